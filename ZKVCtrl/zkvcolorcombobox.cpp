/*
 * Offers colours in a drop-down and keeps the chosen one in m_value. The entries belong to the
 * window: CreateWnd clears and refills them, storing each colour under kColorRole, where the
 * search in SetValue and the drawing in DrawItem find it. A pick reaches Click, which for "Custom"
 * first runs the dialog and writes the accepted colour into the entry, then passes the entry's
 * colour to SetValue.
 */
#include "zkvcolorcombobox.h"

#include "registry.h"
#include "zkvcolorentries.h"

ZKV_REGISTER_CLASS(TZKVColorComboBox)

namespace {

// Beside the object slot the base keeps for Items: each entry's colour.
constexpr int kColorRole = Qt::UserRole + 1;

} // namespace

TZKVColorComboBox::TZKVColorComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent, scOwnerDrawFixed)
    , m_customColor(ColorEntries::kDefaultCustomColor)
    , m_colorDialog(new TColorDialog(this))
{
    FitItemHeight();
    m_colorDialog->setObjectName(QStringLiteral("ColorDialog"));
    // Adds to the dialog's own defaults, whereas SetColorDlgOptions replaces the whole set, this
    // flag included.
    m_colorDialog->SetOptions(m_colorDialog->Options() | TColorDialog::cdFullOpen);
    // The dialog opens on the custom colour even before the first mouse press.
    m_colorDialog->SetColor(m_customColor);
    SetParentFont(false);
}

TZKVColorComboBox::~TZKVColorComboBox()
{
    delete m_colorDialog;
}

void TZKVColorComboBox::SetShowNames(bool value)
{
    if (value == m_showNames)
        return;
    m_showNames = value;
    Invalidate();
}

void TZKVColorComboBox::SetValue(TColor value)
{
    // Asking for the selection creates the window, and with it the entries.
    HandleNeeded();
    // An equal value still goes on when nothing is selected, so that the list can get its
    // selection back.
    if (ItemIndex() < 0 || value != m_value) {
        const int index = IndexOfColor(value);
        if (index >= 0) {
            m_value = value;
            // After a user's pick the entry is already selected: choosing Red gives index 9 on
            // both sides, so just Change() runs.
            if (index != ItemIndex())
                setCurrentIndex(index);
            Change();
        }
    }
    Invalidate();
}

void TZKVColorComboBox::SetCustomColor(TColor value)
{
    if (value != m_customColor) {
        m_customColor = value;
        m_colorDialog->SetColor(value);
    }
    RecreateWnd();
}

void TZKVColorComboBox::SetBoxWidth(int value)
{
    // Zero and negative widths become 1. The default 20 gives a 20-pixel outline with 18 pixels of
    // colour inside.
    if (value != m_boxWidth)
        m_boxWidth = qMax(1, value);
    Repaint();
}

TColorDialog::TColorDialogOptions TZKVColorComboBox::ColorDlgOptions() const
{
    return m_colorDialog->Options();
}

void TZKVColorComboBox::SetColorDlgOptions(TColorDialog::TColorDialogOptions value)
{
    m_colorDialog->SetOptions(value);
}

TColor TZKVColorComboBox::ItemColor(int index) const
{
    // An index outside the list yields an invalid QVariant, hence colour 0 and no error.
    return TColor(itemData(index, kColorRole).toInt());
}

void TZKVColorComboBox::SetItemColor(int index, TColor color)
{
    setItemData(index, color, kColorRole);
}

void TZKVColorComboBox::AddEntry(const QString& name, TColor color)
{
    const int index = Items()->Add(name);
    SetItemColor(index, color);
}

int TZKVColorComboBox::IndexOfColor(TColor color) const
{
    // The lowest index wins: if "Custom" (16) also holds clRed, the search returns 9, the named
    // entry.
    for (int i = 0; i < count(); ++i)
        if (ItemColor(i) == color)
            return i;
    return -1;
}

void TZKVColorComboBox::FitItemHeight()
{
    SetItemHeight(TextHeight(*Font()) + 2);
}

void TZKVColorComboBox::CreateWnd()
{
    TZKVCustomComboBox::CreateWnd();
    // Starting from an empty list keeps a recreated window from holding entries twice.
    Items()->Clear();
    ColorEntries::Build([this](const QString& name, TColor color) { AddEntry(name, color); },
                        m_customColor);
    Change();
    SetValue(m_value);
}

void TZKVColorComboBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const bool selected = state.testFlag(Vcl::odSelected);
    const bool enabled = Enabled();
    // A control disabled at design time keeps its normal outline and text colours, though its
    // swatches are still empty.
    const bool greyed = !enabled && !IsDesigning();
    ColorEntries::EntryLook look;
    look.background = selected ? clHighlight : (enabled ? EnabledColor() : ColorDisable());
    look.outline = (selected || !greyed) ? clBlack : clBtnShadow;
    look.text = greyed ? clBtnShadow : (selected ? clHighlightText : Font()->Color());
    look.filled = enabled;
    look.showNames = m_showNames;
    look.boxWidth = m_boxWidth;
    canvas.setFont(font());
    ColorEntries::DrawEntry(canvas, rect, itemText(index), ItemColor(index), look);
}

void TZKVColorComboBox::Click()
{
    const int index = ItemIndex();
    if (index >= 0) {
        if (itemText(index) == ColorEntries::CustomName()) {
            // Cancelling ends the click here: the entry, m_value and m_customColor stay as they
            // were and the base Click is not called.
            if (!m_colorDialog->Execute())
                return;
            // Must come before SetValue, which looks the colour up among the entries and ignores
            // one it cannot find.
            SetItemColor(index, m_colorDialog->Color());
            m_pickedCustomColor = m_colorDialog->Color();
            Invalidate();
        }
        SetValue(ItemColor(index));
        SetValue(m_value);
    }
    TZKVCustomComboBox::Click();
    // Kept for the next CreateWnd, which gives this colour to the rebuilt "Custom" entry.
    m_customColor = m_colorDialog->Color();
}

void TZKVColorComboBox::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState, int, int)
{
    // The press only takes the colour: the pressed-button look and OnMouseDown
    // of the base stay out.
    if (Button != Vcl::mbLeft || ItemIndex() < 0)
        return;
    SetValue(ItemColor(ItemIndex()));
    m_colorDialog->SetColor(m_customColor);
}

void TZKVColorComboBox::CMFontChanged()
{
    TZKVCustomComboBox::CMFontChanged();
    // Read before RecreateWnd, because CreateWnd clears the list and selects by colour.
    m_savedItemIndex = ItemIndex();
    FitItemHeight();
    RecreateWnd();
    if (m_pickedCustomColor != 0) {
        SetValue(m_value);
        // Build adds "Custom" last, so this removes entry 16 and AddEntry puts it back with the
        // picked colour. The count stays 17 and the saved index still fits.
        Items()->Delete(count() - 1);
        AddEntry(ColorEntries::CustomName(), m_pickedCustomColor);
    }
    setCurrentIndex(m_savedItemIndex);
}
