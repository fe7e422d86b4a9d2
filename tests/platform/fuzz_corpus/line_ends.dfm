object FuzzForm: TFuzzForm  Caption = #65601  object P: TPanel
    Tag = $8000000F
  endend