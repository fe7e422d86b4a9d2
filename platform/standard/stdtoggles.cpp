/*
 * Turns clicks, accelerator keys and arrow keys into state changes of the two toggles, and paints
 * them. The input paths lead to TCheckBox::SetState or TRadioButton::SetChecked, which drop a
 * value that is already set, store the new one, pass it to the base class and only then raise
 * Click. Code run on the way may delete the control, so both hold a QPointer to themselves and
 * test it before going on. CreateWnd applies the stored state again whenever the window is made.
 */
#include "stdtoggles.h"

#include "classiclook.h"
#include "font.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// A caption broken into lines at word boundaries, the block centred on the box.
void PaintWrappedCaption(const TButtonControl& button, QPainter& painter)
{
    const QString caption = button.Caption();
    if (caption.isEmpty())
        return;
    painter.setFont(button.font());
    QRect area = button.TextRect();
    const QRect block = CalcTextRect(button.font(), caption, area, DT_WORDBREAK);
    // The lower bound of 0 keeps a block taller than the box at its top edge instead of starting
    // above it. A block 26 high in an area 40 high moves down by 7.
    area.setTop(area.top() + qMax(0, (area.height() - block.height()) / 2));
    const unsigned format = DT_LEFT | DT_WORDBREAK;
    if (button.Enabled()) {
        painter.setPen(ToQColor(button.Font()->Color()));
        DrawText(painter, caption, area, format);
    } else {
        ClassicLook::DrawDisabledText(painter, caption, area, format);
    }
}

bool IsLeftOrRight(Vcl::TAlignment value)
{
    return value == Vcl::taLeftJustify || value == Vcl::taRightJustify;
}

} // namespace

TCheckBox::TCheckBox(QWidget* parent)
    : TButtonControl(parent)
{
    SetBounds(Left(), Top(), 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetAlignment(Vcl::TAlignment value)
{
    if (!IsLeftOrRight(value) || m_alignment == value)
        return;
    m_alignment = value;
    RecreateWnd();
}

void TCheckBox::SetChecked(bool value)
{
    // False also clears a grayed box: GetChecked is already false there, but the state still
    // changes and Click follows.
    SetState(value ? Vcl::cbChecked : Vcl::cbUnchecked);
}

void TCheckBox::SetState(Vcl::TCheckBoxState value)
{
    // A handler that sets the same state again stops here, so it cannot raise Click in a loop.
    if (!IsEnumValue(value) || m_state == value)
        return;
    m_state = value;
    // The cast needs TLookState to number its looks in the same order as TCheckBoxState.
    SetCheckLook(TLookState(value));
    QPointer<QObject> alive(this);
    ShowChecked(value == Vcl::cbChecked);
    if (alive && !ClicksDisabled())
        Click();
}

void TCheckBox::SetWordWrap(bool value)
{
    m_wordWrap = value;
    update();
}

void TCheckBox::Toggle()
{
    // A box that is already grayed goes on to checked even when AllowGrayed is off.
    switch (m_state) {
    case Vcl::cbUnchecked:
        SetState(m_allowGrayed ? Vcl::cbGrayed : Vcl::cbChecked);
        break;
    case Vcl::cbChecked:
        SetState(Vcl::cbUnchecked);
        break;
    case Vcl::cbGrayed:
        SetState(Vcl::cbChecked);
        break;
    }
}

void TCheckBox::CNCommand(int code)
{
    // Click is not called here, because SetState raises it as part of the change.
    if (code == BN_CLICKED)
        Toggle();
}

bool TCheckBox::CMDialogChar(QChar c)
{
    if (!IsAccel(c) || !CanFocus())
        return TButtonControl::CMDialogChar(c);
    SetFocus();
    // The focus may not arrive, and then the state stays as it was, though the key still counts as
    // handled.
    if (Focused())
        Toggle();
    return true;
}

void TCheckBox::CreateWnd()
{
    TButtonControl::CreateWnd();
    SetCheckLook(TLookState(m_state));
}

void TCheckBox::Paint(QPainter& painter)
{
    PaintBackground(painter);
    PaintClassicBox(painter);
    if (m_wordWrap)
        PaintWrappedCaption(*this, painter);
    else
        PaintCaption(painter);
    if (hasFocus())
        PaintFocusRect(painter);
}

void TCheckBox::PaintClassicBox(QPainter& painter)
{
    ClassicLook::DrawCheckGlyph(painter, BoxRect().topLeft(), m_state, Enabled(), false);
}

TRadioButton::TRadioButton(QWidget* parent)
    : TButtonControl(parent)
{
    SetBounds(Left(), Top(), 113, 17);
}

void TRadioButton::SetAlignment(Vcl::TAlignment value)
{
    if (!IsLeftOrRight(value) || m_alignment == value)
        return;
    m_alignment = value;
    RecreateWnd();
}

void TRadioButton::SetChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    // The checked button of a group is the one Tab stops at.
    SetTabStop(value);
    SetCheckLook(value ? lsChecked : lsUnchecked);
    QPointer<QObject> alive(this);
    ShowChecked(value);
    // Unchecking ends here: it raises no Click and leaves the siblings alone, so a group may have
    // no checked button.
    if (!alive || !value)
        return;
    UncheckSiblings(
        [](TButtonControl* mate) { return qobject_cast<TRadioButton*>(mate) != nullptr; });
    // Tested a second time because unchecking the siblings can run code of theirs.
    if (alive && !ClicksDisabled())
        Click();
}

void TRadioButton::SetWordWrap(bool value)
{
    m_wordWrap = value;
    update();
}

void TRadioButton::CNCommand(int code)
{
    // A click on a button that is already checked changes nothing and so raises no OnClick.
    if (code == BN_CLICKED)
        SetChecked(true);
    else if (code == BN_DOUBLECLICKED)
        DblClick();
}

bool TRadioButton::CMDialogChar(QChar c)
{
    if (!IsAccel(c) || !CanFocus())
        return TButtonControl::CMDialogChar(c);
    SetFocus();
    if (Focused())
        SetChecked(true);
    return true;
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    QWidget* parent = parentWidget();
    if ((!back && !forward) || !parent) {
        TButtonControl::keyPressEvent(event);
        return;
    }
    event->accept();
    // Disabled buttons stay in the list and are passed over in the loop below; hidden ones are
    // left out.
    QList<TRadioButton*> mates;
    for (QObject* child : parent->children())
        if (auto* mate = qobject_cast<TRadioButton*>(child); mate && mate->isVisible())
            mates.append(mate);
    const int count = int(mates.size());
    const int at = int(mates.indexOf(this));
    // The next one that can take the focus, round the ends.
    for (int step = 1; step < count; ++step) {
        // Going back adds count - step, which keeps the operand of % from going negative: from
        // button 0 of 4, one step back gives (0 + 3) % 4 = 3.
        TRadioButton* next = mates[(at + (forward ? step : count - step)) % count];
        if (next->isEnabled()) {
            next->SetFocus();
            next->SetChecked(true);
            return;
        }
    }
}

void TRadioButton::CreateWnd()
{
    TButtonControl::CreateWnd();
    SetCheckLook(m_checked ? lsChecked : lsUnchecked);
}

void TRadioButton::Paint(QPainter& painter)
{
    PaintBackground(painter);
    ClassicLook::DrawRadioGlyph(painter, BoxRect().topLeft(), m_checked, Enabled());
    if (m_wordWrap)
        PaintWrappedCaption(*this, painter);
    else
        PaintCaption(painter);
    if (hasFocus())
        PaintFocusRect(painter);
}
