object frmBinEditor: TfrmBinEditor
  Left = 0
  Top = 0
  Caption = 'Binary editor'
  ClientHeight = 95
  ClientWidth = 215
  Color = clBtnFace
  Constraints.MinHeight = 100
  Constraints.MinWidth = 130
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poMainFormCenter
  OnClose = FormClose
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  DesignSize = (
    215
    95)
  TextHeight = 14
  object lblTextLength: TLabel
    Left = 103
    Top = 77
    Width = 65
    Height = 13
    Anchors = [akLeft, akBottom]
    BiDiMode = bdLeftToRight
    Caption = 'lblTextLength'
    ParentBiDiMode = False
  end
  object memoText: TMemo
    Left = 0
    Top = 0
    Width = 215
    Height = 72
    Align = alTop
    Anchors = [akLeft, akTop, akRight, akBottom]
    Lines.Strings = (
      'memoText')
    ScrollBars = ssBoth
    TabOrder = 0
    WantTabs = True
    OnChange = memoTextChange
    OnKeyDown = memoTextKeyDown
  end
  object tlbStandard: TToolBar
    Left = 0
    Top = 73
    Width = 97
    Height = 22
    Align = alNone
    Anchors = [akLeft, akBottom]
    Caption = 'tlbStandard'
    Images = MainForm.VirtualImageListMain
    ParentShowHint = False
    ShowHint = True
    TabOrder = 1
    object btnWrap: TToolButton
      Left = 0
      Top = 0
      Hint = 'Wrap long lines'
      Caption = 'Wrap long lines'
      ImageIndex = 62
      ImageName = 'icons8-word-wrap'
      OnClick = btnWrapClick
    end
    object btnLoadBinary: TToolButton
      Left = 23
      Top = 0
      Hint = 'Load binary file'
      Caption = 'Load binary file'
      ImageIndex = 52
      ImageName = 'icons8-opened-folder'
      OnClick = btnLoadBinaryClick
    end
    object btnCancel: TToolButton
      Left = 46
      Top = 0
      Hint = 'Cancel'
      Caption = 'Cancel'
      ImageIndex = 26
      ImageName = 'icons8-close-button'
      OnClick = btnCancelClick
    end
    object btnApply: TToolButton
      Left = 69
      Top = 0
      Hint = 'Apply changes'
      Caption = 'Apply changes'
      ImageIndex = 55
      ImageName = 'icons8-checked'
      OnClick = btnApplyClick
    end
  end
end
