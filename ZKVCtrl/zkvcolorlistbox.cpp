/*
 * Shows the shared colour entries as list rows and keeps the chosen colour in m_value. A left
 * press takes the colour of the row under the mouse and calls Click; a double click on "Custom"
 * runs the dialog and stores the accepted colour in that row. CreateWnd refills the rows whenever
 * the window is made, then selects m_value again. The rows are painted on the viewport, a widget
 * of its own, so changes to their look refresh it as well as the control.
 */
#include "zkvcolorlistbox.h"

#include "registry.h"
#include "zkvcolorentries.h"

ZKV_REGISTER_CLASS(TZKVColorListBox)

namespace {

// Beside the object slot the base keeps for Items: each entry's colour.
constexpr int kColorRole = Qt::UserRole + 1;

} // namespace

TZKVColorListBox::TZKVColorListBox(QWidget* parent)
    : TZKVCustomListBox(parent)
    , m_customColor(ColorEntries::kDefaultCustomColor)
    , m_colorDialog(new TColorDialog(this))
{
    // Rows are drawn by DrawItem and share one height, which FitItemHeight sets next.
    SetStyle(lbOwnerDrawFixed);
    FitItemHeight();
    m_colorDialog->setObjectName(QStringLiteral("ColorDialog"));
    m_colorDialog->SetOptions(m_colorDialog->Options() | TColorDialog::cdFullOpen);
    m_colorDialog->SetColor(m_customColor);
    SetParentFont(false);
}

TZKVColorListBox::~TZKVColorListBox()
{
    delete m_colorDialog;
}

void TZKVColorListBox::SetShowNames(bool value)
{
    if (value == m_showNames)
        return;
    m_showNames = value;
    Invalidate();
    viewport()->update();
}

void TZKVColorListBox::SetValue(TColor value)
{
    // Asking for the selection creates the window, and with it the entries.
    HandleNeeded();
    if (ItemIndex() >= 0 && value == m_value)
        return;
    const int index = IndexOfColor(value);
    // A colour in no row is ignored: m_value and the selection both stay.
    if (index < 0)
        return;
    m_value = value;
    // After a mouse press the row is usually selected already, so just m_value changes.
    if (index != ItemIndex())
        SetItemIndex(index);
}

void TZKVColorListBox::SetCustomColor(TColor value)
{
    if (value != m_customColor) {
        m_customColor = value;
        m_colorDialog->SetColor(value);
    }
    // Outside the test, so an unchanged value also rebuilds the rows and gives "Custom" the colour
    // in m_customColor again.
    RecreateWnd();
}

void TZKVColorListBox::SetBoxWidth(int value)
{
    if (value != m_boxWidth)
        m_boxWidth = qMax(1, value);
    Repaint();
    viewport()->repaint();
}

TColorDialog::TColorDialogOptions TZKVColorListBox::ColorDlgOptions() const
{
    return m_colorDialog->Options();
}

void TZKVColorListBox::SetColorDlgOptions(TColorDialog::TColorDialogOptions value)
{
    m_colorDialog->SetOptions(value);
}

TColor TZKVColorListBox::ItemColor(int index) const
{
    const QListWidgetItem* entry = item(index);
    // item() returns null for an index outside the list; such an index reads as clBlack.
    return entry ? TColor(entry->data(kColorRole).toInt()) : clBlack;
}

void TZKVColorListBox::SetItemColor(int index, TColor color)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(kColorRole, color);
}

void TZKVColorListBox::AddEntry(const QString& name, TColor color)
{
    const int index = Items()->Add(name);
    SetItemColor(index, color);
}

int TZKVColorListBox::IndexOfColor(TColor color) const
{
    // The default custom colour 0x4080FF equals none of the sixteen named ones, so it is found at
    // 16. Where two rows share a colour, the lower index wins.
    for (int i = 0; i < count(); ++i)
        if (ItemColor(i) == color)
            return i;
    return -1;
}

void TZKVColorListBox::FitItemHeight()
{
    SetItemHeight(TextHeight(*Font()) + 2);
}

void TZKVColorListBox::CreateWnd()
{
    TZKVCustomListBox::CreateWnd();
    Items()->Clear();
    ColorEntries::Build([this](const QString& name, TColor color) { AddEntry(name, color); },
                        m_customColor);
    // Clearing dropped the selection, so SetValue gets past its early return although the value
    // equals m_value, and selects the row again.
    SetValue(m_value);
}

void TZKVColorListBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const bool enabled = Enabled();
    const bool greyed = !enabled && !IsDesigning();
    // A disabled list shows even its selected entry on the disabled colour.
    ColorEntries::EntryLook look;
    if (!enabled)
        look.background = ColorDisable();
    else
        look.background = state.testFlag(Vcl::odSelected) ? clHighlight : EnabledColor();
    look.outline = greyed ? clBtnShadow : clBlack;
    // An enabled row takes its text colour from the pen as the caller left it. It has to be read
    // before DrawEntry, which sets the pen itself.
    look.text = greyed ? clBtnShadow : FromQColor(canvas.pen().color());
    look.filled = enabled;
    look.showNames = m_showNames;
    look.boxWidth = m_boxWidth;
    ColorEntries::DrawEntry(canvas, rect, item(index)->text(), ItemColor(index), look);
}

void TZKVColorListBox::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    // Other buttons stop here and do not reach the base handler either.
    if (Button != Vcl::mbLeft)
        return;
    if (ItemIndex() >= 0) {
        // The native list has already moved the selection under the mouse.
        SetValue(ItemColor(ItemIndex()));
        m_colorDialog->SetColor(m_value);
        // The handler captures this, which holds because the destructor deletes the dialog. Each
        // press sets it anew.
        m_colorDialog->SetOnClose(
            [this](QObject*) { m_pickedCustomColor = m_colorDialog->Color(); });
        // Called once m_value is set, so a click handler reads the new Value.
        Click();
    }
    TZKVCustomListBox::MouseDown(Button, Shift, X, Y);
}

void TZKVColorListBox::DblClick()
{
    const int index = ItemIndex();
    if (index >= 0) {
        if (item(index)->text() == ColorEntries::CustomName()) {
            // Cancelling leaves the row's colour and m_customColor alone and skips the base
            // DblClick.
            if (!m_colorDialog->Execute())
                return;
            // The row must carry the new colour before SetValue searches for it.
            SetItemColor(index, m_colorDialog->Color());
            m_pickedCustomColor = m_colorDialog->Color();
            Invalidate();
            viewport()->update();
        }
        SetValue(ItemColor(index));
        SetValue(m_value);
    }
    TZKVCustomListBox::DblClick();
    m_customColor = m_colorDialog->Color();
}

void TZKVColorListBox::CMFontChanged()
{
    TZKVCustomListBox::CMFontChanged();
    // Saved first, since RecreateWnd leads to CreateWnd, which empties the list.
    m_savedItemIndex = ItemIndex();
    FitItemHeight();
    RecreateWnd();
    if (m_pickedCustomColor != 0) {
        SetValue(m_value);
        // "Custom" is the last row, 16 of 0 to 16. Deleting and adding it again with the picked
        // colour leaves the other indexes unchanged, so the saved one can be restored below.
        Items()->Delete(count() - 1);
        AddEntry(ColorEntries::CustomName(), m_pickedCustomColor);
    }
    SetItemIndex(m_savedItemIndex);
}

void TZKVColorListBox::resizeEvent(QResizeEvent* event)
{
    TZKVCustomListBox::resizeEvent(event);
    Repaint();
    // Without names a swatch ends five pixels short of the row's right edge, so a new width
    // changes rows that were already visible. In a 100-pixel row it runs from 2 to 95, 93 pixels
    // wide.
    viewport()->repaint();
}
