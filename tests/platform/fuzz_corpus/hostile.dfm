object FuzzForm: TFuzzForm
  Caption = ((((((((((((((((((((
  object A: TPanel
    object B: TPanel
      height = 14
      visible = False
    end
  end
end
