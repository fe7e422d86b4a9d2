object StockBasicForm: TStockBasicForm
  Left = 0
  Top = 0
  Caption = 'Standard controls: buttons, text and lists'
  ClientWidth = 560
  ClientHeight = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object OkButton: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
  object CancelButton: TButton
    Left = 88
    Top = 8
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 1
  end
  object YesBitBtn: TBitBtn
    Left = 168
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Yes'
    Kind = bkYes
    TabOrder = 2
  end
  object HelpBitBtn: TBitBtn
    Left = 248
    Top = 8
    Width = 75
    Height = 25
    Kind = bkHelp
    TabOrder = 3
  end
  object CloseBitBtn: TBitBtn
    Left = 328
    Top = 8
    Width = 75
    Height = 25
    Kind = bkClose
    TabOrder = 4
  end
  object DisabledButton: TButton
    Left = 408
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Disabled'
    Enabled = False
    TabOrder = 5
  end
  object WordsCheckBox: TCheckBox
    Left = 8
    Top = 44
    Width = 110
    Height = 17
    Caption = 'Match &words'
    Checked = True
    State = cbChecked
    TabOrder = 6
  end
  object CaseCheckBox: TCheckBox
    Left = 124
    Top = 44
    Width = 110
    Height = 17
    AllowGrayed = True
    Caption = 'Match case'
    State = cbGrayed
    TabOrder = 7
  end
  object ForwardRadio: TRadioButton
    Left = 240
    Top = 44
    Width = 80
    Height = 17
    Caption = 'Forward'
    Checked = True
    TabOrder = 8
    TabStop = True
  end
  object BackwardRadio: TRadioButton
    Left = 324
    Top = 44
    Width = 80
    Height = 17
    Caption = 'Backward'
    TabOrder = 9
  end
  object NoteText: TStaticText
    Left = 412
    Top = 44
    Width = 88
    Height = 17
    BorderStyle = sbsSunken
    Caption = 'Static text'
    TabOrder = 10
  end
  object NameEdit: TEdit
    Left = 8
    Top = 72
    Width = 121
    Height = 21
    TabOrder = 11
    Text = 'Edit'
  end
  object CityEdit: TLabeledEdit
    Left = 136
    Top = 88
    Width = 121
    Height = 21
    EditLabel.Width = 20
    EditLabel.Height = 13
    EditLabel.Caption = '&City'
    TabOrder = 12
    Text = 'Labeled edit'
  end
  object DateMaskEdit: TMaskEdit
    Left = 264
    Top = 72
    Width = 89
    Height = 21
    EditMask = '!99/99/0000;1;_'
    MaxLength = 10
    TabOrder = 13
    Text = '18/12/2026'
  end
  object CountSpin: TSpinEdit
    Left = 360
    Top = 72
    Width = 65
    Height = 22
    MaxValue = 100
    MinValue = 1
    TabOrder = 14
    Value = 12
  end
  object PortEdit: TEdit
    Left = 432
    Top = 72
    Width = 41
    Height = 21
    TabOrder = 15
    Text = '8'
  end
  object PortUpDown: TUpDown
    Left = 473
    Top = 72
    Width = 16
    Height = 21
    Associate = PortEdit
    Max = 64
    Position = 8
    TabOrder = 16
  end
  object DatePicker: TDateTimePicker
    Left = 8
    Top = 120
    Width = 121
    Height = 21
    Date = 46374.000000000000000000
    Time = 0.500000000000000000
    TabOrder = 17
  end
  object StyleCombo: TComboBox
    Left = 136
    Top = 120
    Width = 121
    Height = 21
    Style = csDropDownList
    ItemIndex = 1
    TabOrder = 18
    Items.Strings = (
      'Plain'
      'Bold'
      'Italic')
  end
  object FindCombo: TComboBox
    Left = 264
    Top = 120
    Width = 145
    Height = 21
    TabOrder = 19
    Text = 'Editable combo'
    Items.Strings = (
      'First'
      'Second')
  end
  object OptionsGroup: TGroupBox
    Left = 8
    Top = 152
    Width = 161
    Height = 105
    Caption = 'Group box'
    TabOrder = 20
    object WrapCheckBox: TCheckBox
      Left = 12
      Top = 24
      Width = 97
      Height = 17
      Caption = 'Wrap lines'
      TabOrder = 0
    end
  end
  object OriginGroup: TRadioGroup
    Left = 176
    Top = 152
    Width = 185
    Height = 105
    Caption = 'Radio group'
    Columns = 2
    ItemIndex = 0
    Items.Strings = (
      'From cursor'
      'Entire scope'
      'Selection'
      'Document')
    TabOrder = 21
  end
  object NotesMemo: TMemo
    Left = 368
    Top = 152
    Width = 185
    Height = 105
    Lines.Strings = (
      'A memo with'
      'three lines'
      'of text.')
    ScrollBars = ssVertical
    TabOrder = 22
  end
  object ReadMeRich: TRichEdit
    Left = 8
    Top = 264
    Width = 161
    Height = 128
    Lines.Strings = (
      
        '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0 Rich \b edit\b0\par S' +
        'tored as rich text.\par}')
    TabOrder = 23
  end
  object FruitList: TListBox
    Left = 176
    Top = 264
    Width = 185
    Height = 128
    ItemHeight = 13
    Items.Strings = (
      'Apple'
      'Banana'
      'Cherry')
    TabOrder = 24
  end
  object TaskCheckList: TCheckListBox
    Left = 368
    Top = 264
    Width = 185
    Height = 128
    AllowGrayed = True
    ItemHeight = 13
    Items.Strings = (
      'Check list box'
      'Second item')
    TabOrder = 25
  end
end
