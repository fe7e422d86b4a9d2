inherited WaitDlg: TWaitDlg
  Left = 557
  Top = 335
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'WaitDlg'
  ClientHeight = 86
  ClientWidth = 168
  OnClose = FormClose
  ExplicitWidth = 168
  ExplicitHeight = 86
  PixelsPerInch = 96
  TextHeight = 13
  object pnlMain: TPanel
    Left = 0
    Top = 0
    Width = 168
    Height = 86
    Align = alClient
    BevelInner = bvLowered
    TabOrder = 0
    object lblCaption: TLabel
      Left = 4
      Top = 25
      Width = 160
      Height = 16
      Alignment = taCenter
      AutoSize = False
      Caption = 'lblCaption'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
    end
  end
end
