inherited Form1: TFuzzForm
  Caption = 'a'#55357 +
    #56836'b'#55356#57225
  object Splitter1: TPanel [0]
    Left = 0
    Top = 0
    Width = 4
    Height = 100
  end
  inline Frame1: TPanel [1]
    Left = 4
    Width = 200
    Height = 100
    inherited Inner: TPanel
      Caption = #55357#56836
    end
    object TPanel
      Left = 8
    end
  end
  inline Frame2: TPanel
    inherited Inner: TPanel
    end
  end
  object TPanel
    object TPanel
    end
  end
end
