// The colour combo box's list-box twin: the same seventeen entries, always
// open. A left press takes the colour under the mouse at once; the dialog of
// the "Custom" entry opens on a double-click.
#pragma once

#include "colordialog.h"
#include "zkvlistbox.h"

/// Flat list box of colour swatches with their names, and a custom colour.
class TZKVColorListBox : public TZKVCustomListBox {
    Q_OBJECT
    Q_PROPERTY(TColorDialog::TColorDialogOptions ColorDlgOptions READ ColorDlgOptions WRITE
                   SetColorDlgOptions)
    Q_PROPERTY(int CustomColor READ CustomColor WRITE SetCustomColor)
    Q_PROPERTY(int BoxWidth READ BoxWidth WRITE SetBoxWidth)
    Q_PROPERTY(bool ShowNames READ ShowNames WRITE SetShowNames)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    explicit TZKVColorListBox(QWidget* parent = nullptr);
    ~TZKVColorListBox() override;

    bool ShowNames() const { return m_showNames; }
    void SetShowNames(bool value);
    TColor Value() const { return m_value; }
    // Selects the first entry of that colour; a colour in no entry is ignored.
    // Neither repaints nor notifies: the selection shows itself.
    void SetValue(TColor value);
    // The colour the dialog held when it last closed, or the one accepted
    // there; 0 for none.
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
    void DblClick() override;
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void CMFontChanged() override;
    void resizeEvent(QResizeEvent* event) override;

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
