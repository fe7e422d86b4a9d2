object Form1: TFuzzForm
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
      end
    end
  end
end
