object FuzzForm: TFuzzForm
  ClientWidth = 200
  ClientHeight = 120
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 180
    Height = 100
    object Panel2: TPanel
      Left = 4
      Top = 4
      Width = 100
      Height = 40
      object Label1: TLabel
        Caption = 'lost its end'
    end
    object Edit1: TZKVEdit
      Top = 50
      Text = 'sibling'
    end
  end
end
