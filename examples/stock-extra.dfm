object StockExtraForm: TStockExtraForm
  Left = 0
  Top = 0
  Caption = 'Standard controls: menus, actions, dialogs, bars, views and grids'
  ClientHeight = 440
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  PopupMenu = PopupMenu1
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 640
    Height = 29
    Caption = 'ToolBar1'
    Images = ImageList1
    TabOrder = 0
    object tbOpen: TToolButton
      Left = 0
      Top = 0
      Action = actOpen
    end
    object tbSave: TToolButton
      Left = 23
      Top = 0
      Action = actSave
    end
    object tbSep: TToolButton
      Left = 46
      Top = 0
      Width = 8
      Caption = 'tbSep'
      Style = tbsSeparator
    end
    object tbWrap: TToolButton
      Left = 54
      Top = 0
      Action = actWrap
      Style = tbsCheck
    end
    object tbView: TToolButton
      Left = 77
      Top = 0
      DropdownMenu = PopupMenu1
      ImageIndex = 5
      Style = tbsDropDown
    end
  end
  object TreeView1: TTreeView
    Left = 0
    Top = 29
    Width = 160
    Height = 411
    Align = alLeft
    Images = ImageList1
    Indent = 19
    ReadOnly = True
    TabOrder = 1
    OnChange = TreeView1Change
    Items.NodeData = {
      0303000000300000000000000000000000FFFFFFFFFFFFFFFFFFFFFFFF000000
      0002000000010944006F00630075006D0065006E00740073002C000000010000
      0001000000FFFFFFFFFFFFFFFFFFFFFFFF000000000000000001074C00650074
      0074006500720073002C0000000100000001000000FFFFFFFFFFFFFFFFFFFFFF
      FF000000000200000001075200650070006F0072007400730026000000010000
      0001000000FFFFFFFFFFFFFFFFFFFFFFFF000000000000000001043200300032
      003500260000000100000001000000FFFFFFFFFFFFFFFFFFFFFFFF0000000000
      000000010432003000320036002E0000000000000000000000FFFFFFFFFFFFFF
      FFFFFFFFFF000000000000000001085000690063007400750072006500730028
      0000000000000000000000FFFFFFFFFFFFFFFFFFFFFFFF000000000000000001
      054D007500730069006300}
  end
  object Splitter1: TSplitter
    Left = 160
    Top = 29
    Width = 4
    Height = 411
    Beveled = True
    MinSize = 60
  end
  object Panel1: TPanel
    Left = 164
    Top = 29
    Width = 476
    Height = 411
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 2
    object PaintBox1: TPaintBox
      Left = 320
      Top = 140
      Width = 140
      Height = 110
      OnPaint = PaintBox1Paint
    end
    object Image1: TImage
      Left = 320
      Top = 260
      Width = 32
      Height = 32
      Center = True
      Picture.Data = {
      07544269746D617036030000424D360300000000000036000000280000001000
      000010000000010018000000000000030000130B0000130B0000000000000000
      0000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFC85000C850
      00C85000C85000C85000C85000C85000C85000C85000C85000FF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFC85000C85000C85000C85000C85000C85000C85000
      C85000C85000C85000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFC85000C850
      00C85000C85000C85000C85000C85000C85000C85000C85000FF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFC85000C85000C85000C85000C85000C85000C85000
      C85000C85000C85000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFC85000C850
      00C85000C85000C85000C85000C85000C85000C85000C85000FF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFC85000C85000C85000C85000C85000C85000C85000
      C85000C85000C85000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFC85000C850
      00C85000C85000C85000C85000C85000C85000C85000C85000FF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFC85000C85000C85000C85000C85000C85000C85000
      C85000C85000C85000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFC85000C850
      00C85000C85000C85000C85000C85000C85000C85000C85000FF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFC85000C85000C85000C85000C85000C85000C85000
      C85000C85000C85000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FF}
    end
    object ListView1: TListView
      Left = 8
      Top = 8
      Width = 300
      Height = 124
      Columns = <
        item
          Caption = 'Name'
          Width = 140
        end
        item
          Alignment = taRightJustify
          Caption = 'Size'
          Width = 70
        end
        item
          AutoSize = True
          Caption = 'Kind'
        end>
      GridLines = True
      HideSelection = False
      Items.ItemData = {
      05D90000000300000002000000FFFFFFFFFFFFFFFF02000000FFFFFFFF000000
      000A72006500610064006D0065002E0074007800740004340020004B004200FF
      FFFFFF045400650078007400FFFFFFFF03000000FFFFFFFFFFFFFFFF02000000
      FFFFFFFF00000000086C006F0067006F002E0070006E00670005310032002000
      4B004200FFFFFFFF075000690063007400750072006500FFFFFFFF02000000FF
      FFFFFFFFFFFFFF02000000FFFFFFFF00000000086E006F007400650073002E00
      6D00640004310020004B004200FFFFFFFF045400650078007400FFFFFFFF}
      ReadOnly = True
      RowSelect = True
      SmallImages = ImageList1
      TabOrder = 0
      ViewStyle = vsReport
      OnSelectItem = ListView1SelectItem
    end
    object StringGrid1: TStringGrid
      Left = 8
      Top = 140
      Width = 300
      Height = 110
      ColCount = 4
      DefaultColWidth = 70
      DefaultRowHeight = 20
      RowCount = 6
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing, goEditing]
      TabOrder = 1
      OnSelectCell = StringGrid1SelectCell
      ColWidths = (
        40
        90
        70
        70)
    end
    object ScrollBox1: TScrollBox
      Left = 320
      Top = 8
      Width = 148
      Height = 124
      TabOrder = 2
      object Panel2: TPanel
        Left = 8
        Top = 8
        Width = 100
        Height = 260
        Caption = 'Scrolled'
        TabOrder = 0
      end
    end
    object ProgressBar1: TProgressBar
      Left = 8
      Top = 260
      Width = 300
      Height = 16
      Position = 60
      TabOrder = 3
    end
    object TrackBar1: TTrackBar
      Left = 8
      Top = 284
      Width = 300
      Height = 45
      Max = 20
      Frequency = 2
      Position = 8
      SelEnd = 12
      SelStart = 4
      TabOrder = 4
      OnChange = TrackBar1Change
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    Left = 200
    Top = 360
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Action = actOpen
      end
      object Save1: TMenuItem
        Action = actSave
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Font1: TMenuItem
        Caption = '&Font...'
        OnClick = Font1Click
      end
      object Colour1: TMenuItem
        Caption = '&Colour...'
        OnClick = Colour1Click
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32883
        OnClick = Exit1Click
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object WordWrap1: TMenuItem
        Action = actWrap
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Small1: TMenuItem
        Caption = '&Small icons'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object Large1: TMenuItem
        Caption = '&Large icons'
        GroupIndex = 1
        RadioItem = True
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Images = ImageList1
    OnPopup = PopupMenu1Popup
    Left = 240
    Top = 360
    object Refresh1: TMenuItem
      Caption = '&Refresh'
      ImageIndex = 6
      ShortCut = 116
    end
    object Details1: TMenuItem
      Caption = '&Details'
      Default = True
    end
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 280
    Top = 360
    object actOpen: TAction
      Category = 'File'
      Caption = '&Open...'
      Hint = 'Open a file'
      ImageIndex = 0
      ShortCut = 16463
      OnExecute = actOpenExecute
    end
    object actSave: TAction
      Category = 'File'
      Caption = '&Save as...'
      Hint = 'Save under a new name'
      ImageIndex = 1
      ShortCut = 16467
      OnExecute = actSaveExecute
    end
    object actWrap: TAction
      Category = 'View'
      AutoCheck = True
      Caption = '&Word wrap'
      Checked = True
      ImageIndex = 4
    end
  end
  object ImageList1: TImageList
    ResourceFolder = ':/resources/imagelist1/'
    Left = 320
    Top = 360
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text files (*.txt)|*.txt|All files (*.*)|*.*'
    Options = [ofHideReadOnly, ofFileMustExist, ofEnableSizing]
    Title = 'Open a text'
    Left = 360
    Top = 360
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text files (*.txt)|*.txt'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]
    Left = 400
    Top = 360
  end
  object FontDialog1: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Options = [fdEffects, fdLimitSize]
    MinFontSize = 6
    MaxFontSize = 48
    Left = 440
    Top = 360
  end
  object ColorDialog1: TColorDialog
    Left = 480
    Top = 360
  end
  object ApplicationEvents1: TApplicationEvents
    OnIdle = ApplicationEvents1Idle
    Left = 520
    Top = 360
  end
  object XPManifest1: TXPManifest
    Left = 560
    Top = 360
  end
end
