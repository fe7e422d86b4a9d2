object Orders: TOrderForm
  OldCreateOrder = False
  Menu = MainMenu1
  object Grid: TNoSuchGrid [0]
    Left = 10
    Top = 20
    Width = 200
    Height = 100
    Columns = <
      item
        Title.Caption = 'Name'
        Width = 64
      end>
    Data.Series._Floats = (
      1.5
      2)
    object Inside: TPanel
      Left = 5
      Caption = 'in'
      OnClick = Click
    end
  end
  object MainMenu1: TMainMenu
    Left = 8
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        ShortCut = 16463
      end
    end
  end
  object P: TPanel
    BevelOuter = bvSideways
    Color = 'red'
  end
  object P: TPanel
  end
end
