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
      object ZKVGroupBox1: TZKVGroupBox
        Left = 24
        Top = 24
        Width = 229
        Height = 285
        Caption = 'Flat Style'
        CaptionColor = clBtnHighlight
        Color = clBtnFace
        TabOrder = 0
        object ZKVEdit1: TZKVEdit
          Left = 8
          Top = 20
          Width = 121
          Height = 21
          Caption = 'ZKVEdit1'
          AutoSize = False
          Color = clWindow
          TabOrder = 0
          Text = 'ZKVEdit1'
        end
        object ZKVEditB1: TZKVEditB
          Left = 8
          Top = 44
          Width = 121
          Height = 21
          AutoSize = False
          Color = clWindow
          TabOrder = 1
          Text = 'ZKVEditB1'
          ButtonGlyph.Resource = 'glyph_magnifier'
          ButtonEnabled = True
        end
        object ZKVSpinEdit1: TZKVSpinEdit
          Left = 8
          Top = 68
          Width = 121
          Height = 21
          AutoSize = False
          Color = clWindow
          MaxValue = 0
          MinValue = 0
          TabOrder = 2
          Value = 0
        end
        object ZKVComboBox1: TZKVComboBox
          Left = 8
          Top = 92
          Width = 145
          Height = 21
          Color = clWindow
          ItemHeight = 13
          Items.Strings = (
            'fdgfdgdfg'
            'fdgdfg'
            'fdgfdgdfg'
            'fdgdfgdf'
            'rtretert'
            'hgfhfgh'
            'ghfhfghfgh')
          TabOrder = 3
          Text = 'ZKVComboBox1'
        end
        object ZKVColorComboBox1: TZKVColorComboBox
          Left = 8
          Top = 116
          Width = 145
          Height = 21
          ColorDlgOptions = [cdFullOpen]
          BoxWidth = 20
          ShowNames = True
          Value = clRed
          Color = clWindow
          TabOrder = 4
        end
        object ZKVBandBox1: TZKVBandBox
          Left = 8
          Top = 140
          Width = 145
          Height = 23
          Images = ImageList1
          BBItems = <
            item
              Caption = 'Bla, Bla'
              ImageIndex = 15
            end
            item
              Caption = 'Demo'
              ImageIndex = 26
            end
            item
              Caption = 'Brrrrrrrrrr'
              ImageIndex = 12
            end
            item
              Caption = 'XDAREHJAGh'
              ImageIndex = 30
            end
            item
              Caption = 'Ewewhjjdkjdsd'
              ImageIndex = 2
            end
            item
              Caption = 'Pebble'
              ImageIndex = 19
            end
            item
              ImageIndex = 29
            end
            item
              Caption = 'Only Text'
            end>
          Color = clWindow
          TabOrder = 5
        end
        object ZKVDirListBox1: TZKVDirListBox
          Left = 8
          Top = 140
          Width = 145
          Height = 129
          Color = clWindow
          ItemHeight = 16
          TabOrder = 6
        end
      end
      object ZKVGroupBox2: TZKVGroupBox
        Left = 280
        Top = 24
        Width = 237
        Height = 285
        Caption = 'No Flat Style'
        CaptionColor = clBtnHighlight
        Color = clBtnFace
        TabOrder = 1
        object ZKVEdit2: TZKVEdit
          Left = 12
          Top = 20
          Width = 121
          Height = 21
          Flat = False
          AutoSize = False
          Color = clWindow
          TabOrder = 0
          Text = 'ZKVEdit2'
        end
        object ZKVEditB2: TZKVEditB
          Left = 12
          Top = 44
          Width = 121
          Height = 21
          Flat = False
          AutoSize = False
          Color = clWindow
          TabOrder = 1
          Text = 'ZKVEditB2'
          ButtonGlyph.Resource = 'glyph_up'
        end
        object ZKVSpinEdit2: TZKVSpinEdit
          Left = 12
          Top = 68
          Width = 121
          Height = 21
          Flat = False
          AutoSize = False
          Color = clWindow
          MaxValue = 0
          MinValue = 0
          TabOrder = 2
          Value = 0
        end
        object ZKVComboBox2: TZKVComboBox
          Left = 12
          Top = 92
          Width = 145
          Height = 21
          Flat = False
          Color = clWindow
          ItemHeight = 13
          Items.Strings = (
            'fdgfdgdfg'
            'fdgdfg'
            'fdgfdgdfg'
            'fdgdfgdf'
            'rtretert'
            'hgfhfgh'
            'ghfhfghfgh')
          TabOrder = 3
          Text = 'ZKVComboBox1'
        end
        object ZKVColorComboBox2: TZKVColorComboBox
          Left = 12
          Top = 116
          Width = 145
          Height = 21
          Flat = False
          CustomColor = 2872755
          BoxWidth = 20
          ShowNames = True
          Value = 2872755
          Color = clWindow
          TabOrder = 4
        end
        object ZKVBandBox2: TZKVBandBox
          Left = 12
          Top = 140
          Width = 145
          Height = 23
          Flat = False
          ColorBand = clAqua
          Images = ImageList1
          BBItems = <
            item
              Caption = 'Bla, Bla'
              ImageIndex = 15
            end
            item
              Caption = 'Demo'
              ImageIndex = 26
            end
            item
              Caption = 'Brrrrrrrrrr'
              ImageIndex = 12
            end
            item
              Caption = 'XDAREHJAGh'
              ImageIndex = 30
            end
            item
              Caption = 'Ewewhjjdkjdsd'
              ImageIndex = 2
            end
            item
              Caption = 'Pebble'
              ImageIndex = 19
            end
            item
              ImageIndex = 29
            end
            item
              Caption = 'Only Text'
            end>
          Color = clWindow
          TabOrder = 5
        end
        object ZKVDirListBox2: TZKVDirListBox
          Left = 12
          Top = 140
          Width = 145
          Height = 129
          Flat = False
          Color = clWindow
          ItemHeight = 16
          TabOrder = 6
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Edits'
      object ZKVLabel1: TZKVLabel
        Left = 16
        Top = 20
        Width = 38
        Height = 13
        Caption = 'ZKVEdit'
      end
      object ZKVLabel2: TZKVLabel
        Left = 16
        Top = 67
        Width = 45
        Height = 13
        Caption = 'ZKVEditB'
      end
      object ZKVLabel3: TZKVLabel
        Left = 16
        Top = 113
        Width = 59
        Height = 13
        Caption = 'ZKVSpinEdit'
      end
      object ZKVLabel4: TZKVLabel
        Left = 16
        Top = 160
        Width = 82
        Height = 13
        Caption = 'ZKVSpinFloatEdit'
      end
      object ZKVEdit3: TZKVEdit
        Left = 112
        Top = 16
        Width = 121
        Height = 21
        Color = clWindow
        TabOrder = 0
        Text = 'ZKVEdit3'
      end
      object ZKVEditB3: TZKVEditB
        Left = 112
        Top = 63
        Width = 145
        Height = 21
        Color = clWindow
        TabOrder = 1
        Text = 'ZKVEditB3'
        ButtonGlyph.Resource = 'glyph_dots'
        ButtonEnabled = True
      end
      object ZKVSpinEdit3: TZKVSpinEdit
        Left = 112
        Top = 109
        Width = 121
        Height = 21
        Color = clWindow
        MaxValue = 35
        MinValue = -35
        TabOrder = 2
        Value = 0
      end
      object ZKVSpinFloatEdit1: TZKVSpinFloatEdit
        Left = 112
        Top = 156
        Width = 121
        Height = 21
        Color = clWindow
        Digits = 2
        Precision = 9
        Increment = 0.01
        TabOrder = 3
      end
      object ZKVRadioGroup1: TZKVRadioGroup
        Left = 16
        Top = 200
        Width = 217
        Height = 117
        Caption = 'FloatFormat'
        CaptionColor = clBtnFace
        Color = clBtnFace
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
        'ffNumber'
        'ffCurrency'
        'ffExponent'
        'ffFixed'
        'ffGeneral')
        TabOrder = 4
        OnClick = ZKVRadioGroup1Click
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'EditDate'
      object ZKVLabel5: TZKVLabel
        Left = 180
        Top = 200
        Width = 62
        Height = 13
        Caption = 'FormatMonth'
      end
      object ZKVLabel6: TZKVLabel
        Left = 348
        Top = 200
        Width = 54
        Height = 13
        Caption = 'FormatYear'
      end
      object Label3: TLabel
        Left = 180
        Top = 252
        Width = 230
        Height = 26
        Caption = 'You cant change FormatMonth and FormtYear if FormatDate=dfWinDefault'
        WordWrap = True
      end
      object ZKVEditDate1: TZKVEditDate
        Left = 12
        Top = 16
        Width = 145
        Height = 21
        FormatDate = dfAmerican
        Date = 37210
        CalendarButtonCaption = '&Today'
        Color = clWindow
        TabOrder = 0
      end
      object ZKVRadioGroup2: TZKVRadioGroup
        Left = 180
        Top = 16
        Width = 229
        Height = 173
        Caption = 'FormatDate'
        CaptionColor = clBtnFace
        Color = clBtnFace
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
        'dfAmerican'
        'dfBritish'
        'dfFrench'
        'dfGerman'
        'dfItalian'
        'dfSpanish'
        'dfSerbian'
        'dfWinDefault')
        TabOrder = 1
        OnClick = ZKVRadioGroup2Click
      end
      object ZKVComboBox3: TZKVComboBox
        Left = 180
        Top = 220
        Width = 145
        Height = 21
        Color = clWindow
        ItemHeight = 13
        Items.Strings = (
          'mfShort'
          'mfLong')
        TabOrder = 2
        Text = 'mfShort'
        OnChange = ZKVComboBox3Change
      end
      object ZKVComboBox4: TZKVComboBox
        Left = 348
        Top = 220
        Width = 145
        Height = 21
        Color = clWindow
        ItemHeight = 13
        Items.Strings = (
          'yfShort'
          'yfLong')
        TabOrder = 3
        Text = 'yfShort'
        OnChange = ZKVComboBox4Change
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Color and Font '
      object Bevel2: TBevel
        Left = 173
        Top = 12
        Width = 3
        Height = 333
        Shape = bsLeftLine
      end
      object ZKVLabel7: TZKVLabel
        Left = 192
        Top = 12
        Width = 159
        Height = 13
        Caption = 'Change ZKVMemo Font propertys'
      end
      object ZKVColorComboBox3: TZKVColorComboBox
        Left = 12
        Top = 16
        Width = 145
        Height = 21
        ColorDlgOptions = [cdFullOpen]
        CustomColor = 13100888
        BoxWidth = 20
        ShowNames = True
        Value = 13100888
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        TabOrder = 0
        OnClick = ZKVColorComboBox3Click
      end
      object ZKVColorListBox1: TZKVColorListBox
        Left = 12
        Top = 125
        Width = 145
        Height = 108
        ColorDlgOptions = [cdFullOpen]
        BoxWidth = 20
        ShowNames = True
        Value = clYellow
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        TabOrder = 1
        OnClick = ZKVColorListBox1Click
      end
      object Panel1: TPanel
        Left = 12
        Top = 47
        Width = 145
        Height = 65
        BevelOuter = bvLowered
        Color = 13100888
        TabOrder = 2
      end
      object Panel2: TPanel
        Left = 12
        Top = 244
        Width = 145
        Height = 65
        BevelOuter = bvLowered
        Color = clYellow
        TabOrder = 3
      end
      object ZKVMemo1: TZKVMemo
        Left = 192
        Top = 72
        Width = 333
        Height = 237
        Flat = False
        Color = clWindow
        Lines.Strings = (
            '01  Alpha, beta and gamma walk into a memo.'
            '02  The quick brown fox jumps over the lazy dog.'
            '03  Flat frames turn sunken under the mouse.'
            '04  Pick a font above and watch this text change.'
            '05  Pack my box with five dozen liquor jugs.'
            '06  Sphinx of black quartz, judge my vow.'
            '07  How vexingly quick daft zebras jump!'
            '08  The five boxing wizards jump quickly.'
            '09  Every line here is sample text of our own.'
            '10  Scroll down: there are forty of them.'
            '11  Alpha, beta and gamma walk into a memo.'
            '12  The quick brown fox jumps over the lazy dog.'
            '13  Flat frames turn sunken under the mouse.'
            '14  Pick a font above and watch this text change.'
            '15  Pack my box with five dozen liquor jugs.'
            '16  Sphinx of black quartz, judge my vow.'
            '17  How vexingly quick daft zebras jump!'
            '18  The five boxing wizards jump quickly.'
            '19  Every line here is sample text of our own.'
            '20  Scroll down: there are forty of them.'
            '21  Alpha, beta and gamma walk into a memo.'
            '22  The quick brown fox jumps over the lazy dog.'
            '23  Flat frames turn sunken under the mouse.'
            '24  Pick a font above and watch this text change.'
            '25  Pack my box with five dozen liquor jugs.'
            '26  Sphinx of black quartz, judge my vow.'
            '27  How vexingly quick daft zebras jump!'
            '28  The five boxing wizards jump quickly.'
            '29  Every line here is sample text of our own.'
            '30  Scroll down: there are forty of them.'
            '31  Alpha, beta and gamma walk into a memo.'
            '32  The quick brown fox jumps over the lazy dog.'
            '33  Flat frames turn sunken under the mouse.'
            '34  Pick a font above and watch this text change.'
            '35  Pack my box with five dozen liquor jugs.'
            '36  Sphinx of black quartz, judge my vow.'
            '37  How vexingly quick daft zebras jump!'
            '38  The five boxing wizards jump quickly.'
            '39  Every line here is sample text of our own.'
            '40  Scroll down: there are forty of them.')
        ScrollBars = ssBoth
        TabOrder = 4
      end
      object ZKVFontComboBox1: TZKVFontComboBox
        Left = 192
        Top = 36
        Width = 145
        Height = 21
        FontSizeBox = ZKVFontSizeBox1
        Value = 'MS Sans Serif'
        UseItemFont = False
        UpdateAllForms = False
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        TabOrder = 5
        OnClick = ZKVFontComboBox1Click
      end
      object ZKVFontSizeBox1: TZKVFontSizeBox
        Left = 344
        Top = 36
        Width = 41
        Height = 21
        UpdateAllForms = False
        FontSize = '8'
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        TabOrder = 6
        OnClick = ZKVFontSizeBox1Click
      end
      object ZKVColorComboBox4: TZKVColorComboBox
        Left = 392
        Top = 36
        Width = 45
        Height = 21
        ColorDlgOptions = [cdFullOpen]
        BoxWidth = 20
        ShowNames = False
        Value = clBlack
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        TabOrder = 7
        OnClick = ZKVColorComboBox4Click
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Drive and Folders'
      object Label4: TLabel
        Left = 16
        Top = 268
        Width = 190
        Height = 13
        Caption = 'the current folder'
      end
      object ZKVDriveComboBox1: TZKVDriveComboBox
        Left = 16
        Top = 20
        Width = 197
        Height = 21
        TextCase = ptUpperCase
        DirList = ZKVDirListBox3
        Color = clWindow
        TabOrder = 0
      end
      object ZKVDirListBox3: TZKVDirListBox
        Left = 16
        Top = 48
        Width = 197
        Height = 209
        DirLabel = Label4
        Color = clWindow
        ItemHeight = 16
        TabOrder = 1
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'ImageCheckLists'
      object SpeedButton1: TSpeedButton
        Left = 168
        Top = 44
        Width = 99
        Height = 25
        Caption = 'AddCLItem'
        Hint = 'AddCLItem(''New Item'',2,17,cbUnchecked)'
        NumGlyphs = 2
        OnClick = SpeedButton1Click
      end
      object SpeedButton2: TSpeedButton
        Left = 168
        Top = 71
        Width = 99
        Height = 22
        Caption = 'InsertCLItem'
        Hint = 'InsertCLItem(3,''Insert Item'',12,3,cbGrayed)'
        NumGlyphs = 2
        OnClick = SpeedButton2Click
      end
      object SpeedButton3: TSpeedButton
        Left = 168
        Top = 98
        Width = 99
        Height = 22
        Caption = 'DeleteCLItem'
        Hint = 'DeleteCLItem(5)'
        NumGlyphs = 2
        OnClick = SpeedButton3Click
      end
      object SpeedButton4: TSpeedButton
        Left = 168
        Top = 125
        Width = 99
        Height = 22
        Caption = 'MoveCLItem'
        Hint = 'MoveCLItem(3,2)'
        OnClick = SpeedButton4Click
      end
      object SpeedButton5: TSpeedButton
        Left = 168
        Top = 178
        Width = 99
        Height = 22
        Caption = 'ClearCLItems'
        OnClick = SpeedButton5Click
      end
      object SpeedButton6: TSpeedButton
        Left = 168
        Top = 205
        Width = 99
        Height = 22
        Caption = 'CopyCLItems'
        Hint = 'CopyCLItems(0,4,ZKVImageCheckList2)'
        OnClick = SpeedButton6Click
      end
      object SpeedButton7: TSpeedButton
        Left = 436
        Top = 44
        Width = 99
        Height = 22
        Caption = 'AssignCLItems'
        Hint = 'AssignCLItems(ZKVImageCheckList1)'
        OnClick = SpeedButton7Click
      end
      object SpeedButton8: TSpeedButton
        Left = 168
        Top = 151
        Width = 99
        Height = 22
        Caption = 'ModifyCLItem'
        Hint = 'ModifyCLItem(6,''Change Item'',1,0,cbChecked)'
        OnClick = SpeedButton8Click
      end
      object ZKVLabel8: TZKVLabel
        Left = 8
        Top = 24
        Width = 102
        Height = 13
        Caption = 'ZKVImageCheckList1'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
      end
      object ZKVLabel9: TZKVLabel
        Left = 276
        Top = 24
        Width = 102
        Height = 13
        Caption = 'ZKVImageCheckList2'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
      end
      object Label5: TLabel
        Left = 124
        Top = 24
        Width = 3
        Height = 13
        Caption = ' '
      end
      object ZKVImageCheckList1: TZKVImageCheckList
        Left = 8
        Top = 44
        Width = 153
        Height = 197
        Images = ImageList1
        HotChecked = True
        AllowGrayed = True
        ColorFrame = 16744576
        Color = clWindow
        TabOrder = 0
        OnClickCheck = ZKVImageCheckList1ClickCheck
        OnDragDrop = ZKVImageCheckList1DragDrop
        OnDragOver = ZKVImageCheckList1DragOver
        CLItems = <
          item
            Caption = 'fdfsdfsdfds'
            ImageIndex = 2
            HotImageIndex = 13
            State = cbChecked
          end
          item
            Caption = 'sdfasdfsdf'
            ImageIndex = 25
            HotImageIndex = 8
            State = cbUnchecked
          end
          item
            Caption = 'dsfsdfsdf'
            ImageIndex = 18
            HotImageIndex = 6
            State = cbChecked
          end
          item
            Caption = 'dfsdfsdfsdf'
            ImageIndex = 15
            HotImageIndex = 18
            State = cbUnchecked
          end
          item
            Caption = 'fsdafsdf'
            ImageIndex = 12
            HotImageIndex = 11
            State = cbChecked
          end
          item
            Caption = 'dfdsfsdfsdf'
            ImageIndex = 30
            HotImageIndex = 5
            State = cbUnchecked
          end
          item
            Caption = 'sdfsdfsdf'
            ImageIndex = 23
            HotImageIndex = 5
            State = cbChecked
          end
          item
            Caption = 'dfsdfsdf'
            ImageIndex = 21
            HotImageIndex = 14
            State = cbChecked
          end
          item
            Caption = 'dsfsdfsdf'
            ImageIndex = 24
            HotImageIndex = 22
            State = cbUnchecked
          end
          item
            Caption = 'dsfsdf'
            ImageIndex = 19
            HotImageIndex = 17
            State = cbUnchecked
          end>
      end
      object ZKVCheckBox1: TZKVCheckBox
        Left = 8
        Top = 252
        Width = 317
        Height = 17
        Caption = 'HotChecked ( Different Glyph in state Checked / UnCheckd )'
        ColorFrame = 55552
        Checked = True
        State = cbChecked
        TabOrder = 1
        OnClick = ZKVCheckBox1Click
      end
      object ZKVCheckBox2: TZKVCheckBox
        Left = 8
        Top = 276
        Width = 97
        Height = 17
        Caption = 'FlatBox'
        ColorFrame = 4227327
        Checked = True
        State = cbChecked
        TabOrder = 2
        OnClick = ZKVCheckBox2Click
      end
      object ZKVCheckBox3: TZKVCheckBox
        Left = 8
        Top = 300
        Width = 189
        Height = 17
        Caption = 'ZKVImageCheckList1.CLState [1]'
        ColorFrame = clBlue
        TabOrder = 3
        OnClick = ZKVCheckBox3Click
      end
      object ZKVImageCheckList2: TZKVImageCheckList
        Left = 276
        Top = 44
        Width = 153
        Height = 197
        Images = ImageList1
        HotChecked = True
        AllowGrayed = True
        Color = clWindow
        TabOrder = 4
        OnDragDrop = ZKVImageCheckList1DragDrop
        OnDragOver = ZKVImageCheckList1DragOver
        CLItems = <
          item
            Caption = 'dsfds'
            ImageIndex = 11
            HotImageIndex = 14
            State = cbUnchecked
          end
          item
            Caption = 'dsfdsf'
            ImageIndex = 13
            HotImageIndex = 8
            State = cbGrayed
          end
          item
            Caption = 'sadasd'
            ImageIndex = 16
            HotImageIndex = 4
            State = cbUnchecked
          end
          item
            Caption = 'sdasdsa'
            ImageIndex = 23
            HotImageIndex = 5
            State = cbGrayed
          end>
      end
      object ZKVCheckBox9: TZKVCheckBox
        Left = 8
        Top = 324
        Width = 161
        Height = 17
        Caption = 'Drag and Drop CLItem'
        TabOrder = 5
        OnClick = ZKVCheckBox9Click
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'ComboBoxs'
      object ZKVLabel10: TZKVLabel
        Left = 16
        Top = 16
        Width = 191
        Height = 13
        Caption = 'ZKVFindComboBox ( Complete function )'
      end
      object ZKVLabel11: TZKVLabel
        Left = 16
        Top = 80
        Width = 73
        Height = 13
        Caption = 'ZKVImageBox1'
      end
      object ZKVLabel12: TZKVLabel
        Left = 96
        Top = 80
        Width = 3
        Height = 13
        Caption = ' '
      end
      object SpeedButton9: TSpeedButton
        Left = 168
        Top = 100
        Width = 99
        Height = 22
        Caption = 'AddIBItem'
        Hint = 'AddIBItem(''New Item'',17,41,12)'
        OnClick = SpeedButton9Click
      end
      object SpeedButton10: TSpeedButton
        Left = 168
        Top = 126
        Width = 99
        Height = 22
        Caption = 'InsertIBItem'
        Hint = 'InsertIBItem(2,''Insert Item'',14,13,25)'
        OnClick = SpeedButton10Click
      end
      object SpeedButton11: TSpeedButton
        Left = 168
        Top = 152
        Width = 99
        Height = 22
        Caption = 'DeleteIBItem'
        Hint = 'DeleteIBItem(3)'
        OnClick = SpeedButton11Click
      end
      object SpeedButton12: TSpeedButton
        Left = 168
        Top = 178
        Width = 99
        Height = 22
        Caption = 'MoveIBItem'
        Hint = 'MoveIBItem(3,1)'
        OnClick = SpeedButton12Click
      end
      object SpeedButton13: TSpeedButton
        Left = 168
        Top = 204
        Width = 99
        Height = 22
        Caption = 'ModifyIBItem'
        Hint = 'ModifyIBItem(4,''Change Item'',30,14,2)'
        OnClick = SpeedButton13Click
      end
      object SpeedButton14: TSpeedButton
        Left = 168
        Top = 230
        Width = 99
        Height = 22
        Caption = 'ClearIBItems'
        OnClick = SpeedButton14Click
      end
      object SpeedButton15: TSpeedButton
        Left = 168
        Top = 256
        Width = 99
        Height = 22
        Caption = 'CopyIBItems'
        Hint = 'CopyIBItems(0,ZKVImageBox1.IBItems.Count-1,ZKVImageBox2)'
        OnClick = SpeedButton15Click
      end
      object SpeedButton16: TSpeedButton
        Left = 340
        Top = 284
        Width = 157
        Height = 22
        Caption = 'Export IBItems in ILItems'
        NumGlyphs = 2
        Glyph.Resource = 'glyph_export_down'
        Margin = 5
        OnClick = SpeedButton16Click
      end
      object ZKVLabel13: TZKVLabel
        Left = 276
        Top = 80
        Width = 73
        Height = 13
        Caption = 'ZKVImageBox2'
      end
      object SpeedButton17: TSpeedButton
        Left = 432
        Top = 100
        Width = 99
        Height = 22
        Caption = 'AssignIBItems'
        Hint = 'AssignIBItems(ZKVImageBox1)'
        OnClick = SpeedButton17Click
      end
      object ZKVLabel14: TZKVLabel
        Left = 276
        Top = 16
        Width = 63
        Height = 13
        Caption = 'ZKVBandBox'
      end
      object ZKVLabel15: TZKVLabel
        Left = 432
        Top = 16
        Width = 60
        Height = 13
        Caption = 'BBItemIndex'
      end
      object ZKVLabel16: TZKVLabel
        Left = 172
        Top = 300
        Width = 56
        Height = 13
        Caption = 'IBItemIndex'
      end
      object ZKVLabel17: TZKVLabel
        Left = 340
        Top = 148
        Width = 65
        Height = 13
        Caption = 'ZKVImageList'
      end
      object SpeedButton18: TSpeedButton
        Left = 340
        Top = 312
        Width = 157
        Height = 22
        Caption = 'Export ILItems in IBItems'
        NumGlyphs = 2
        Glyph.Resource = 'glyph_export_up'
        Margin = 5
        OnClick = SpeedButton18Click
      end
      object ZKVFindComboBox1: TZKVFindComboBox
        Left = 16
        Top = 36
        Width = 145
        Height = 21
        Hint = 'Type letter D in ZKVFindComboBox'
        HintSecondLine = 'and You see what happened !'
        Color = clWindow
        ItemHeight = 13
        Items.Strings = (
        'Marigold'
        'Domino'
        'Bramble'
        'Pebble'
        'ComboBox')
        MinLengthComplete = 0
        TabOrder = 0
      end
      object ZKVImageBox1: TZKVImageBox
        Left = 16
        Top = 100
        Width = 145
        Height = 21
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 1
        OnClick = ZKVImageBox1Click
        IBItems = <
          item
            Caption = 'dsadas'
            ImageIndex = 2
            HotImageIndex = 0
          end
          item
            Caption = 'sadasdsad'
            ImageIndex = 18
            HotImageIndex = 24
            Left = 10
          end
          item
            Caption = 'sadsadas'
            ImageIndex = 23
            HotImageIndex = 42
            Left = 20
          end
          item
            Caption = 'sadasdasd'
            ImageIndex = 16
            HotImageIndex = 46
            Left = 30
          end
          item
            Caption = 'sadasdsd'
            ImageIndex = 30
            HotImageIndex = 20
          end
          item
            Caption = 'sadasd'
            ImageIndex = 19
            HotImageIndex = 24
          end
          item
            Caption = 'asdasdasd'
            ImageIndex = 13
            HotImageIndex = 36
          end>
      end
      object ZKVImageBox2: TZKVImageBox
        Left = 276
        Top = 100
        Width = 145
        Height = 21
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 2
        IBItems = <
          item
            Caption = 'erttrtrttgfdfg'
            ImageIndex = 16
            HotImageIndex = 26
          end
          item
            Caption = 'fdgsdfgfdgfdg'
            ImageIndex = 8
            HotImageIndex = 22
          end>
      end
      object ZKVImageList1: TZKVImageList
        Left = 340
        Top = 168
        Width = 157
        Height = 105
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 3
      end
      object ZKVBandBox3: TZKVBandBox
        Left = 276
        Top = 36
        Width = 145
        Height = 21
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 4
        BBItems = <
          item
            Caption = 'dsfdsff'
            ImageIndex = 2
            HotImageIndex = 3
          end
          item
            Caption = 'dfgdfgdfg'
            ImageIndex = 5
            HotImageIndex = 43
          end
          item
            Caption = 'fdghtryuyu'
            ImageIndex = 12
            HotImageIndex = 44
          end
          item
            Caption = 'tryreughfgh'
            ImageIndex = 24
            HotImageIndex = 47
          end
          item
            Caption = 'ertyrtyuqtret'
            ImageIndex = 13
            HotImageIndex = 41
          end
          item
            Caption = 'ghdghgfh'
            ImageIndex = 16
            HotImageIndex = 39
          end
          item
            Caption = 'fgdhdfghghtry'
            ImageIndex = 15
            HotImageIndex = 28
          end
          item
            Caption = 'ghdfhgfhtry'
            ImageIndex = 4
            HotImageIndex = 27
          end>
      end
      object ZKVSpinEdit4: TZKVSpinEdit
        Left = 432
        Top = 36
        Width = 53
        Height = 21
        MaxValue = 8
        MinValue = -1
        Value = 0
        Color = clWindow
        TabOrder = 5
        OnChange = ZKVSpinEdit4Change
      end
      object ZKVSpinEdit5: TZKVSpinEdit
        Left = 172
        Top = 316
        Width = 53
        Height = 21
        MaxValue = 100
        MinValue = -1
        Value = 0
        Color = clWindow
        TabOrder = 6
        OnChange = ZKVSpinEdit5Change
      end
      object ZKVRadioGroup4: TZKVRadioGroup
        Left = 8
        Top = 284
        Width = 133
        Height = 53
        Caption = 'HotOverlay'
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
          'True'
          'False')
        CaptionColor = clBtnFace
        Color = clBtnFace
        TabOrder = 7
        OnClick = ZKVRadioGroup4Click
      end
    end
    object TabSheet8: TTabSheet
      Caption = 'ListBoxs'
      object SpeedButton19: TSpeedButton
        Left = 172
        Top = 28
        Width = 99
        Height = 22
        Caption = 'AddILItem'
        Hint = 'AddILItem(''New Item'',23,14,8)'
        OnClick = SpeedButton19Click
      end
      object SpeedButton20: TSpeedButton
        Left = 172
        Top = 54
        Width = 99
        Height = 22
        Caption = 'InsertILItem'
        Hint = 'InsertILItem(3,''Insert Item'',4,5,12)'
        OnClick = SpeedButton20Click
      end
      object SpeedButton21: TSpeedButton
        Left = 172
        Top = 79
        Width = 99
        Height = 22
        Caption = 'DeleteILItem'
        Hint = 'DeleteILItem(4)'
        OnClick = SpeedButton21Click
      end
      object SpeedButton22: TSpeedButton
        Left = 172
        Top = 105
        Width = 99
        Height = 22
        Caption = 'MoveILItem'
        Hint = 'MoveILItem(3,1)'
        OnClick = SpeedButton22Click
      end
      object SpeedButton23: TSpeedButton
        Left = 172
        Top = 130
        Width = 99
        Height = 22
        Caption = 'ModifyILItem'
        Hint = 'ModifyILItem(1,''Change Item'',3,1,2)'
        OnClick = SpeedButton23Click
      end
      object SpeedButton24: TSpeedButton
        Left = 172
        Top = 156
        Width = 99
        Height = 22
        Caption = 'ClearILItems'
        OnClick = SpeedButton24Click
      end
      object SpeedButton25: TSpeedButton
        Left = 440
        Top = 28
        Width = 99
        Height = 22
        Caption = 'AddBLItem'
        Hint = 'AddBLItem(''New Item'',2,6)'
        OnClick = SpeedButton25Click
      end
      object SpeedButton26: TSpeedButton
        Left = 440
        Top = 54
        Width = 99
        Height = 22
        Caption = 'InsertBLItem'
        Hint = 'InsertBLItem(3,''Insert Item'',30,15)'
        OnClick = SpeedButton26Click
      end
      object SpeedButton27: TSpeedButton
        Left = 440
        Top = 79
        Width = 99
        Height = 22
        Caption = 'DeleteBLItem'
        Hint = 'DeleteBLItem(5)'
        OnClick = SpeedButton27Click
      end
      object SpeedButton28: TSpeedButton
        Left = 440
        Top = 105
        Width = 99
        Height = 22
        Caption = 'MoveBLItem'
        Hint = 'MoveBLItem(3,0)'
        OnClick = SpeedButton28Click
      end
      object SpeedButton29: TSpeedButton
        Left = 440
        Top = 130
        Width = 99
        Height = 22
        Caption = 'ModifyBLItem'
        Hint = 'ModifyBLItem(2,''Change Item'',2,13)'
        OnClick = SpeedButton29Click
      end
      object SpeedButton30: TSpeedButton
        Left = 440
        Top = 156
        Width = 99
        Height = 22
        Caption = 'ClearBLItems'
        OnClick = SpeedButton30Click
      end
      object ZKVLabel18: TZKVLabel
        Left = 8
        Top = 8
        Width = 65
        Height = 13
        Caption = 'ZKVImageList'
      end
      object ZKVLabel19: TZKVLabel
        Left = 276
        Top = 8
        Width = 61
        Height = 13
        Caption = 'ZKVBandList'
      end
      object ZKVLabel20: TZKVLabel
        Left = 86
        Top = 8
        Width = 3
        Height = 13
        Caption = ' '
      end
      object ZKVLabel21: TZKVLabel
        Left = 328
        Top = 248
        Width = 113
        Height = 13
        Caption = 'ZKVBandList.ColorBand'
      end
      object ZKVLabel22: TZKVLabel
        Left = 328
        Top = 280
        Width = 143
        Height = 13
        Caption = 'ZKVBandList.ColorSelectBand'
      end
      object ZKVImageList2: TZKVImageList
        Left = 8
        Top = 28
        Width = 157
        Height = 205
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 0
        OnClick = ZKVImageList2Click
        OnDragDrop = ZKVImageList2DragDrop
        OnDragOver = ZKVImageList2DragOver
        ILItems = <
          item
            Caption = 'sadasdda'
            ImageIndex = 12
            HotImageIndex = 5
          end
          item
            Caption = 'sadasdrewrw'
            ImageIndex = 2
            HotImageIndex = 15
            Left = 10
          end
          item
            Caption = 'asdasdasd'
            ImageIndex = 14
            HotImageIndex = 18
            Left = 20
          end
          item
            Caption = 'aswwere'
            ImageIndex = 22
            HotImageIndex = 25
            Left = 30
          end
          item
            Caption = 'rtygvbngh'
            ImageIndex = 0
            HotImageIndex = 5
          end
          item
            Caption = 'dsfDferwe'
            ImageIndex = 8
            HotImageIndex = 6
            Left = 35
          end
          item
            Caption = 'ewrdsfsgdfg'
            ImageIndex = 11
            HotImageIndex = 9
          end
          item
            Caption = 'kjhlndsfgdag'
            ImageIndex = 9
            HotImageIndex = 10
          end
          item
            Caption = 'fdgsrygbvnbvn'
            ImageIndex = 30
            HotImageIndex = 23
          end>
      end
      object ZKVBandList1: TZKVBandList
        Left = 276
        Top = 28
        Width = 157
        Height = 205
        ColorBand = clLime
        ColorSelectBand = 4227327
        Images = ImageList1
        HotOverlay = True
        Color = clWindow
        TabOrder = 1
        OnDragDrop = ZKVBandList1DragDrop
        OnDragOver = ZKVBandList1DragOver
        BLItems = <
          item
            Caption = 'fdgdfgrt'
            ImageIndex = 4
            HotImageIndex = 12
          end
          item
            Caption = 'fdgsfgsdhh'
            ImageIndex = 18
            HotImageIndex = 19
          end
          item
            Caption = 'gfhgfhfgh'
            ImageIndex = 11
            HotImageIndex = 12
          end
          item
            Caption = 'gfhfdghfghfghfgh'
            ImageIndex = 12
            HotImageIndex = 30
          end
          item
            Caption = 'tyrtyghdfhfhdfgh'
            ImageIndex = 18
            HotImageIndex = 14
          end
          item
            Caption = 'gfdhfdghtyerty'
            ImageIndex = 3
            HotImageIndex = 13
          end
          item
            Caption = 'gfhfdghdfghfg'
            ImageIndex = 13
            HotImageIndex = 24
          end
          item
            Caption = 'fghdfdffgh'
            ImageIndex = 23
            HotImageIndex = 30
          end>
      end
      object ZKVCheckBox4: TZKVCheckBox
        Left = 8
        Top = 244
        Width = 85
        Height = 17
        Caption = 'HotOverlay'
        Checked = True
        State = cbChecked
        TabOrder = 2
        OnClick = ZKVCheckBox4Click
      end
      object ZKVColorComboBox5: TZKVColorComboBox
        Left = 276
        Top = 244
        Width = 45
        Height = 21
        Value = clLime
        ShowNames = False
        BoxWidth = 20
        ColorDlgOptions = [cdFullOpen]
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
        TabOrder = 3
        OnClick = ZKVColorComboBox5Click
      end
      object ZKVColorComboBox6: TZKVColorComboBox
        Left = 276
        Top = 276
        Width = 45
        Height = 21
        Value = 4227327
        ShowNames = False
        BoxWidth = 20
        ColorDlgOptions = [cdFullOpen]
        Color = clWindow
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
        ParentShowHint = False
        ShowHint = True
        TabOrder = 4
        OnClick = ZKVColorComboBox6Click
      end
      object ZKVCheckBox5: TZKVCheckBox
        Left = 8
        Top = 272
        Width = 193
        Height = 17
        Caption = 'Drag and Drop ILItem and IBItem'
        TabOrder = 5
        OnClick = ZKVCheckBox5Click
      end
    end
    object TabSheet9: TTabSheet
      Caption = 'Check and RadioButton'
      object ZKVCheckBox6: TZKVCheckBox
        Left = 20
        Top = 28
        Width = 97
        Height = 17
        Caption = 'ZKVCheckBox6'
        TabOrder = 0
      end
      object ZKVCheckBox7: TZKVCheckBox
        Left = 20
        Top = 52
        Width = 97
        Height = 17
        Caption = 'ZKVCheckBox7'
        ColorFrame = 1175145
        Checked = True
        State = cbChecked
        TabOrder = 1
      end
      object ZKVCheckBox8: TZKVCheckBox
        Left = 20
        Top = 76
        Width = 97
        Height = 17
        Caption = 'ZKVCheckBox8'
        ColorFrame = 16711808
        AllowGrayed = True
        TabOrder = 2
      end
      object ZKVRadioButton1: TZKVRadioButton
        Left = 192
        Top = 28
        Width = 113
        Height = 17
        Caption = 'ZKVRadioButton1'
        TabOrder = 3
      end
      object ZKVRadioButton2: TZKVRadioButton
        Left = 192
        Top = 52
        Width = 113
        Height = 17
        Caption = 'ZKVRadioButton2'
        Checked = True
        TabOrder = 4
        TabStop = True
      end
      object ZKVRadioButton3: TZKVRadioButton
        Left = 192
        Top = 76
        Width = 113
        Height = 17
        Caption = 'ZKVRadioButton3'
        TabOrder = 5
      end
      object ZKVCheckButton1: TZKVCheckButton
        Left = 376
        Top = 28
        Width = 113
        Height = 17
        Caption = 'ZKVCheckButton1'
        Checked = True
        TabOrder = 6
        TabStop = True
      end
      object ZKVCheckButton2: TZKVCheckButton
        Left = 376
        Top = 52
        Width = 113
        Height = 17
        Caption = 'ZKVCheckButton2'
        TabOrder = 7
      end
      object ZKVCheckButton3: TZKVCheckButton
        Left = 376
        Top = 76
        Width = 113
        Height = 17
        Caption = 'ZKVCheckButton3'
        TabOrder = 8
      end
      object ZKVRadioGroup3: TZKVRadioGroup
        Left = 16
        Top = 128
        Width = 205
        Height = 169
        Caption = 'ZKVRadioGroup3 '
        CaptionColor = clWhite
        Color = clBtnFace
        Columns = 2
        ItemIndex = 0
        Items.Strings = (
        'fsdfdsf'
        'dsfsdfdsf'
        'dsfsdfsdf'
        'sdfsdfsdf'
        'sdfsdfsd'
        'fsdfsdfsd'
        'fsdfsdf'
        'sdfsdfs'
        'fsdfsdfsdf'
        'dfdsfsdf')
        TabOrder = 9
      end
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
