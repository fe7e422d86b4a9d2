object Fé: TFuzzForm
  // résumé €
  Caption = 'café “ok”'
  object Pé: TPanel
  end
end
