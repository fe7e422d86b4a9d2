object Form1: TForm1
  Left = 253
  Top = 116
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Demo ( ZKVCtrl ) '
  ClientHeight = 417
  ClientWidth = 558
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Resource = 'zkvdemo'
  Position = poScreenCenter
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 13
  object StatusBar1: TStatusBar
    Left = 0
    Top = 398
    Width = 558
    Height = 19
    Panels = <
      item
        Alignment = taCenter
        Text = 'ZKVCtrl version 3.00'
        Width = 150
      end
      item
        Text = 'Flat controls for Qt programs, made by Marigold'
        Width = 50
      end>
    SimplePanel = False
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 558
    Height = 398
    ActivePage = TabSheet1
    Align = alClient
    MultiLine = True
    TabOrder = 1
    object TabSheet1: TTabSheet
      Caption = 'New Style ( Flat / No Flat )'
    end
    object TabSheet2: TTabSheet
      Caption = 'Edits'
    end
    object TabSheet3: TTabSheet
      Caption = 'EditDate'
    end
    object TabSheet4: TTabSheet
      Caption = 'Color and Font '
    end
    object TabSheet5: TTabSheet
      Caption = 'Drive and Folders'
    end
    object TabSheet6: TTabSheet
      Caption = 'ImageCheckLists'
    end
    object TabSheet7: TTabSheet
      Caption = 'ComboBoxs'
    end
    object TabSheet8: TTabSheet
      Caption = 'ListBoxs'
    end
    object TabSheet9: TTabSheet
      Caption = 'Check and RadioButton'
    end
    object TabSheet10: TTabSheet
      Caption = 'About...'
      object Panel3: TPanel
        Left = 0
        Top = 0
        Width = 550
        Height = 322
        Align = alClient
        BevelOuter = bvNone
        Color = clWhite
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 0
        object Label6: TLabel
          Left = 16
          Top = 84
          Width = 239
          Height = 29
          Caption = 'ZKVCtrl version 3.00 '
          Font.Charset = ANSI_CHARSET
          Font.Color = clWindowText
          Font.Height = -24
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object Label7: TLabel
          Left = 20
          Top = 116
          Width = 250
          Height = 14
          Caption = 'Flat controls for Qt programs, made by Marigold'
        end
        object Label11: TLabel
          Left = 96
          Top = 220
          Width = 150
          Height = 15
          Cursor = crHandPoint
          Caption = 'www.marigold.example/zkvctrl'
          Font.Charset = ANSI_CHARSET
          Font.Color = clBlue
          Font.Height = -12
          Font.Name = 'Arial'
          Font.Style = [fsUnderline]
          ParentFont = False
          OnClick = Label11Click
        end
        object Label12: TLabel
          Left = 96
          Top = 248
          Width = 150
          Height = 15
          Cursor = crHandPoint
          Caption = 'zkvctrl@marigold.example'
          Font.Charset = ANSI_CHARSET
          Font.Color = clBlue
          Font.Height = -12
          Font.Name = 'Arial'
          Font.Style = [fsUnderline]
          ParentFont = False
          OnClick = Label12Click
        end
        object Label13: TLabel
          Left = 20
          Top = 220
          Width = 68
          Height = 15
          Caption = 'Home page:'
          Font.Charset = ANSI_CHARSET
          Font.Color = clWindowText
          Font.Height = -12
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object Label14: TLabel
          Left = 46
          Top = 248
          Width = 42
          Height = 15
          Caption = 'E-mail:'
          Font.Charset = ANSI_CHARSET
          Font.Color = clWindowText
          Font.Height = -12
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object Panel4: TPanel
          Left = 0
          Top = 0
          Width = 550
          Height = 61
          Align = alTop
          BevelOuter = bvNone
          Color = 16433837
          TabOrder = 0
          object Image2: TImage
            Left = 0
            Top = 0
            Width = 49
            Height = 61
            Align = alLeft
            Center = True
            Picture.Resource = 'logo'
            Transparent = True
          end
          object Label1: TLabel
            Left = 56
            Top = 17
            Width = 94
            Height = 24
            Caption = 'Marigold'
            Font.Charset = ANSI_CHARSET
            Font.Color = clWindowText
            Font.Height = -21
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
          end
        end
      end
    end
  end
  object ImageList1: TImageList
    ResourceFolder = ':/resources/imagelist1/'
  end
end
