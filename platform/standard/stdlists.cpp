/*
 * Draws and drives a combo box and a check list box in the classic look. The combo box paints its
 * edge, button and field, and puts Qt's edit back inside the edge on each resize and paint. List
 * notifications arrive in CNCommand, which marks a pick with a flag that Change reads to choose
 * the event. The check list keeps box states as data on the list items and paints them in a column
 * left of the text. Mouse and space bar meet in ToggleClickCheck, which stores the next state,
 * then raises the event; the state setters raise none.
 */
#include "stdlists.h"

#include "classiclook.h"
#include "exceptions.h"
#include "font.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// The width of the combo box's arrow button, a scroll bar's.
constexpr int kButtonWidth = 16;
// Where a check list row keeps its box state.
constexpr int kStateRole = Qt::UserRole + 0x5A1;
// Stores the negative, so a row that was never given this data reads as enabled.
constexpr int kDisabledRole = Qt::UserRole + 0x5A2;

} // namespace

TComboBox::TComboBox(QWidget* parent)
    : TCustomComboBox(parent)
{
}

void TComboBox::SetCharCase(TEditCharCase value)
{
    if (!IsEnumValue(value))
        return;
    m_charCase = value;
    // Text already in the edit is converted at once; ecNormal leaves it as it stands. Without an
    // edit the value is only kept, for KeyPress to apply.
    if (QLineEdit* edit = lineEdit()) {
        if (value == ecUpperCase)
            edit->setText(edit->text().toUpper());
        else if (value == ecLowerCase)
            edit->setText(edit->text().toLower());
    }
}

void TComboBox::SetTextHint(const QString& value)
{
    // Kept even when there is no edit yet: PlaceEditField hands it over once the box has one.
    m_textHint = value;
    if (QLineEdit* edit = lineEdit())
        edit->setPlaceholderText(value);
}

QRect TComboBox::ButtonRect() const
{
    const int edge = ClassicLook::kClientEdge;
    // With an edge of 2, a box 100 wide and 21 high has its button at x 82, 16 wide and 17 high.
    return QRect(width() - edge - kButtonWidth, edge, kButtonWidth, height() - 2 * edge);
}

QRect TComboBox::FieldRect() const
{
    const int edge = ClassicLook::kClientEdge;
    // A csSimple box paints no button, so its field runs on to the right edge. The qMax calls
    // below keep a very small box from giving negative sizes.
    const int right = Style() == csSimple ? width() - edge : ButtonRect().left();
    return QRect(edge, edge, qMax(0, right - edge), qMax(0, height() - 2 * edge));
}

void TComboBox::CNCommand(int code)
{
    if (code != CBN_SELCHANGE) {
        TCustomComboBox::CNCommand(code);
        if (code == CBN_CLOSEUP && m_onCloseUp)
            m_onCloseUp(Self());
        // The button is drawn pushed while the list is down, so it has to be repainted when that
        // changes.
        update();
        return;
    }
    // A pick raises OnSelect in place of OnChange, when there is one.
    m_selecting = true;
    // The flag must also be cleared when a handler throws; left set, a later change by typing
    // would raise OnSelect instead of OnChange.
    try {
        TCustomComboBox::CNCommand(code);
    } catch (...) {
        m_selecting = false;
        throw;
    }
    m_selecting = false;
}

void TComboBox::Change()
{
    if (m_selecting && m_onSelect)
        m_onSelect(Self());
    else
        TCustomComboBox::Change();
}

void TComboBox::KeyPress(QChar& Key)
{
    // The base runs first, so the case is applied to whatever character it leaves in Key.
    TCustomComboBox::KeyPress(Key);
    if (m_charCase == ecUpperCase)
        Key = Key.toUpper();
    else if (m_charCase == ecLowerCase)
        Key = Key.toLower();
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    // Arrow and modifier keys carry no text, and Backspace or Return give a character that is not
    // printable, so none of them opens the list. The key itself still goes to the base afterwards.
    if (m_autoDropDown && !DroppedDown() && !event->text().isEmpty() && event->text()[0].isPrint())
        showPopup();
    TCustomComboBox::keyPressEvent(event);
}

void TComboBox::PlaceEditField()
{
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    const QRect field = FieldRect().adjusted(1, 1, -1, -1);
    // This runs inside paintEvent, so geometry, hint and palette are set only where they differ;
    // setting them each time could ask for another paint without end.
    if (edit->geometry() != field)
        edit->setGeometry(field);
    if (edit->placeholderText() != m_textHint)
        edit->setPlaceholderText(m_textHint);
    // A disabled box shows the button face behind its text, the edit included.
    const QColor base = ToQColor(Enabled() ? BaseColor() : TColor(clBtnFace));
    if (edit->palette().color(QPalette::Base) != base) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, base);
        edit->setPalette(palette);
    }
}

void TComboBox::resizeEvent(QResizeEvent* event)
{
    TCustomComboBox::resizeEvent(event);
    PlaceEditField();
}

void TComboBox::paintEvent(QPaintEvent*)
{
    // Qt would place its edit field where its style wants it; ours lies inside the edge.
    PlaceEditField();
    QPainter painter(this);
    painter.setFont(font());
    FillRect(painter, rect(), Enabled() ? BaseColor() : TColor(clBtnFace));
    PaintEdge(painter);
    if (Style() != csSimple)
        PaintButton(painter);
    // An editable box shows its text in the child edit, which paints itself.
    if (!isEditable())
        PaintField(painter);
}

void TComboBox::PaintEdge(QPainter& painter)
{
    DrawRings(painter, rect(), ClassicLook::ClientEdge());
}

void TComboBox::PaintButton(QPainter& painter)
{
    unsigned state = DFCS_SCROLLCOMBOBOX;
    if (DroppedDown())
        state |= DFCS_PUSHED | DFCS_FLAT;
    if (!Enabled())
        state |= DFCS_INACTIVE;
    DrawFrameControl(painter, ButtonRect(), DFC_SCROLL, state);
}

void TComboBox::PaintField(QPainter& painter)
{
    const QRect field = FieldRect();
    const QRect selection = field.adjusted(1, 1, -1, -1);
    const bool selected = hasFocus() && !DroppedDown() && Enabled();
    TColor text = Enabled() ? Font()->Color() : TColor(clGrayText);
    if (selected) {
        FillRect(painter, selection, clHighlight);
        text = clHighlightText;
    }
    painter.setPen(ToQColor(text));
    DrawText(painter, currentText(), selection.adjusted(2, 0, 0, 0),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (selected)
        ClassicLook::DrawFocusRect(painter, selection);
}

TListBox::TListBox(QWidget* parent)
    : TCustomListBox(parent)
{
}

TCheckListBox::TCheckListBox(QWidget* parent)
    : TListBox(parent)
{
    // Calls the base directly: the class's own SetStyle would also record the drawing style in
    // m_style, which is to stay lbStandard. The row height is at least 13 so that the box fits.
    TCustomListBox::SetStyle(lbOwnerDrawFixed);
    SetItemHeight(qMax(13, TextHeight(*Font())));
}

void TCheckListBox::SetFlat(bool value)
{
    m_flat = value;
    viewport()->update();
}

void TCheckListBox::SetStyle(TListBoxStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_style = value;
    // Variable heights stay variable; every other style is drawn as fixed rows.
    TCustomListBox::SetStyle(value == lbOwnerDrawVariable ? value : lbOwnerDrawFixed);
}

// Has to run before item(index) is used, since Qt returns null for a row that does not exist and
// the callers dereference it.
void TCheckListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

Vcl::TCheckBoxState TCheckListBox::State(int index) const
{
    CheckIndex(index);
    return Vcl::TCheckBoxState(item(index)->data(kStateRole).toInt());
}

void TCheckListBox::SetState(int index, Vcl::TCheckBoxState value)
{
    CheckIndex(index);
    // A bad state is ignored quietly, whereas a bad index has already thrown above.
    if (!IsEnumValue(value) || State(index) == value)
        return;
    item(index)->setData(kStateRole, int(value));
}

bool TCheckListBox::Checked(int index) const
{
    return State(index) == Vcl::cbChecked;
}

void TCheckListBox::SetChecked(int index, bool value)
{
    SetState(index, value ? Vcl::cbChecked : Vcl::cbUnchecked);
}

bool TCheckListBox::ItemEnabled(int index) const
{
    CheckIndex(index);
    return !item(index)->data(kDisabledRole).toBool();
}

void TCheckListBox::SetItemEnabled(int index, bool value)
{
    CheckIndex(index);
    item(index)->setData(kDisabledRole, !value);
}

void TCheckListBox::CheckAll(Vcl::TCheckBoxState state, bool allowGrayed, bool allowDisabled)
{
    for (int i = 0; i < count(); ++i) {
        if (!allowDisabled && !ItemEnabled(i))
            continue;
        // Tests the state the row has now, not the one being set: with allowGrayed false, grayed
        // rows stay grayed while the others take the new state.
        if (!allowGrayed && State(i) == Vcl::cbGrayed)
            continue;
        SetState(i, state);
    }
}

void TCheckListBox::ClickCheck()
{
    if (m_onClickCheck)
        m_onClickCheck(Self());
}

QRect TCheckListBox::CheckRect(int index) const
{
    const QRect row = ItemRect(index);
    if (row.isEmpty())
        return QRect();
    // Centres the box in the row: a row at y 32, 16 high, leaves (16 - 13) / 2 = 1 above it, so
    // the box starts at y 33. CNDrawItem uses the same sums, and the two must agree.
    return QRect(row.left() + 1, row.top() + (row.height() - 13) / 2, 13, 13);
}

void TCheckListBox::CNDrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& painter = *Canvas();
    // The box column is filled with the base colour and cut off the rectangle the base gets, so
    // the base draws its part of the row 15 pixels further right.
    const QRect column(rect.left(), rect.top(), kCheckWidth, rect.height());
    FillRect(painter, column, BaseColor());
    const bool enabled = Enabled() && ItemEnabled(index);
    const QPoint box(rect.left() + 1, rect.top() + (rect.height() - 13) / 2);
    ClassicLook::DrawCheckGlyph(painter, box, State(index), enabled, m_flat);
    if (!ItemEnabled(index))
        painter.setPen(ToQColor(clGrayText));
    TListBox::CNDrawItem(index, rect.adjusted(kCheckWidth, 0, 0, 0), state);
}

void TCheckListBox::ToggleClickCheck(int index)
{
    if (index < 0 || index >= count() || !ItemEnabled(index))
        return;
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it, a row
    // grayed from code still goes to checked on the first click.
    Vcl::TCheckBoxState next = Vcl::cbUnchecked;
    switch (State(index)) {
    case Vcl::cbUnchecked:
        next = m_allowGrayed ? Vcl::cbGrayed : Vcl::cbChecked;
        break;
    case Vcl::cbChecked:
        next = Vcl::cbUnchecked;
        break;
    case Vcl::cbGrayed:
        next = Vcl::cbChecked;
        break;
    }
    SetState(index, next);
    ClickCheck();
}

void TCheckListBox::mousePressEvent(QMouseEvent* event)
{
    // The base press can run handlers that delete this control, so nothing of it may be touched
    // until the pointer has been tested.
    QPointer<QObject> alive(this);
    TListBox::mousePressEvent(event);
    if (!alive || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int index = ItemAtPos(pos, true);
    if (index >= 0 && pos.x() - ItemRect(index).left() < kCheckWidth)
        ToggleClickCheck(index);
}

void TCheckListBox::keyPressEvent(QKeyEvent* event)
{
    // Space is used up here and never reaches the base; with a modifier held it does. With no
    // current row the index is -1, which ToggleClickCheck ignores.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ToggleClickCheck(ItemIndex());
        return;
    }
    TListBox::keyPressEvent(event);
}
