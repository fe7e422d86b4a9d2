object Form1: TFuzzForm
  Caption = 'déjà'
end
