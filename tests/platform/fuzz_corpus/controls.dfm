object FuzzForm: TFuzzForm
  Caption = 'It''s a form'#13#10'second line'
  ClientWidth = 300
  ClientHeight = 200
  Font.Style = [fsBold, fsItalic]
  Font.Color = clRed
  object Panel1: TPanel
    Left = 8
    Top = 16
    Width = 121
    Height = 60
    BevelWidth = 2
    BorderWidth = 3
    Caption = 'first'
    OnClick = Click
    object Label1: TLabel
      Caption = 'inner'
      FocusControl = Edit1
    end
    object Edit1: TZKVEdit
      Text = 'text'
    end
  end
  object Group1: TZKVRadioGroup
    Columns = 2
    ItemIndex = 1
    Items.Strings = (
      'one'
      'two'
      'three')
  end
  object Date1: TZKVEditDate
    Date = 45000.5
    FormatMonth = mfLong
  end
  object Images1: TImageList
    Width = 16
    Height = 16
  end
end
