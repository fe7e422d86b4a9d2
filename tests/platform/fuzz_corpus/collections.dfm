object FuzzForm: TFuzzForm
  object StatusBar1: TStatusBar
    Panels = <
      item
        Alignment = taCenter
        Text = 'first'
        Width = 150
      end
      item
        Text = 'second'#0'x'
        Width = 50
      end>
  end
  object Button1: TSpeedButton
    Margin = 4
    Spacing = -1
    Glyph.Data = {0A0B0C0D}
  end
end
