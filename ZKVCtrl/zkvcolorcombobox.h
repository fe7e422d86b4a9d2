// A drop-down list of the sixteen basic colours and a "Custom" entry whose
// colour comes from the colour dialog. Each entry is a framed swatch, followed
// by the colour's name unless ShowNames is off. The chosen colour is Value.
#pragma once

#include "colordialog.h"
#include "zkvcombobox.h"

/// Flat combo box of colour swatches with their names, and a custom colour.
class TZKVColorComboBox : public TZKVCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(TColorDialog::TColorDialogOptions ColorDlgOptions READ ColorDlgOptions WRITE
                   SetColorDlgOptions)
    Q_PROPERTY(int CustomColor READ CustomColor WRITE SetCustomColor)
    Q_PROPERTY(int BoxWidth READ BoxWidth WRITE SetBoxWidth)
    Q_PROPERTY(bool ShowNames READ ShowNames WRITE SetShowNames)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    explicit TZKVColorComboBox(QWidget* parent = nullptr);
    ~TZKVColorComboBox() override;

    bool ShowNames() const { return m_showNames; }
    void SetShowNames(bool value);
    TColor Value() const { return m_value; }
    // Selects the first entry of that colour and fires OnChange; a colour in
    // no entry is ignored. Repaints in every case.
    void SetValue(TColor value);
    // The colour last accepted in the dialog; 0 for none.
    TColor PickedCustomColor() const { return m_pickedCustomColor; }
    TColor CustomColor() const { return m_customColor; }
    // Recreates the window, changed or not, so that "Custom" shows the colour.
    void SetCustomColor(TColor value);
    int BoxWidth() const { return m_boxWidth; }
    // At least 1; repaints in every case.
    void SetBoxWidth(int value);
    TColorDialog::TColorDialogOptions ColorDlgOptions() const;
    void SetColorDlgOptions(TColorDialog::TColorDialogOptions value);
    TColorDialog* ColorDialog() const { return m_colorDialog; }
    // The colour of entry `index`.
    TColor ItemColor(int index) const;

protected:
    void CreateWnd() override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void Click() override;
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void CMFontChanged() override;

private:
    void AddEntry(const QString& name, TColor color);
    void SetItemColor(int index, TColor color);
    int IndexOfColor(TColor color) const;
    void FitItemHeight();

    bool m_showNames = true;
    TColor m_value = clBlack;
    TColor m_pickedCustomColor = 0;
    TColor m_customColor;
    int m_boxWidth = 20;
    int m_savedItemIndex = 0;
    TColorDialog* m_colorDialog;
};
