/*
 * Two-state buttons whose state lives in m_checked and whose changes all go through SetChecked. A
 * click reaches it through CNCommand, and the check button also calls it on focus. Checking
 * updates the tab stop and the look, unchecks the group mates picked by IsGroupMate and then
 * raises the click; unchecking stops after the look.
 */
#include "zkvradiobutton.h"

#include "registry.h"

#include <QPointer>

ZKV_REGISTER_CLASS(TZKVRadioButton)
ZKV_REGISTER_CLASS(TZKVCheckButton)

TZKVToggleButton::TZKVToggleButton(QWidget* parent)
    : TButtonControl(parent)
{
    // Color is declared clWindow, but the control shows its parent's colour
    // until a Color of its own is set.
    SetColor(clWindow);
    SetParentColor(true);
    SetWidth(113);
    SetHeight(17);
    SetTabStop(false);
}

void TZKVToggleButton::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVToggleButton::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    // A centred alignment is a valid enum value but is still ignored.
    if (value != Vcl::taLeftJustify && value != Vcl::taRightJustify)
        return;
    if (m_alignment == value)
        return;
    m_alignment = value;
    RecreateWnd();
}

void TZKVToggleButton::SetChecked(bool value)
{
    // Clicking a checked button ends here, so it raises no second OnClick.
    if (m_checked == value)
        return;
    m_checked = value;
    SetTabStop(value);
    SetCheckLook(value ? lsChecked : lsUnchecked);
    // ShowChecked may run code that deletes this button, so no member is touched afterwards unless
    // the pointer still holds.
    QPointer<QObject> alive(this);
    ShowChecked(value);
    if (!alive || !value)
        return;
    UncheckSiblings([this](TButtonControl* mate) {
        return qobject_cast<TZKVToggleButton*>(mate) && IsGroupMate(mate);
    });
    Changed();
    // A check that comes from the focus clicks, as a check by the mouse does;
    // one that comes from an action does not run that action again.
    if (!CheckingQuietly())
        Click();
}

void TZKVToggleButton::CNCommand(int code)
{
    if (code == BN_CLICKED)
        SetChecked(true);
    else if (code == BN_DOUBLECLICKED)
        DblClick();
}

bool TZKVToggleButton::CMDialogChar(QChar c)
{
    if (!IsAccel(c) || !CanFocus())
        return TButtonControl::CMDialogChar(c);
    SetFocus();
    return true;
}

void TZKVToggleButton::CMMouseEnter(TControl* source)
{
    TButtonControl::CMMouseEnter(source);
    m_hot.Enter(*this, m_hotTrack);
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVToggleButton::CMMouseLeave(TControl* source)
{
    TButtonControl::CMMouseLeave(source);
    m_hot.Leave(*this, m_hotTrack);
    if (m_onMouseExit)
        m_onMouseExit(Self());
}

void TZKVToggleButton::CreateWnd()
{
    TButtonControl::CreateWnd();
    // A recreated window gets its check mark back from m_checked.
    SetCheckLook(m_checked ? lsChecked : lsUnchecked);
}

TZKVRadioButton::TZKVRadioButton(QWidget* parent)
    : TZKVToggleButton(parent)
{
}

bool TZKVRadioButton::IsGroupMate(QObject* sibling) const
{
    return qobject_cast<TZKVRadioButton*>(sibling) != nullptr;
}

TZKVCheckButton::TZKVCheckButton(QWidget* parent)
    : TZKVToggleButton(parent)
{
}

bool TZKVCheckButton::IsGroupMate(QObject* sibling) const
{
    return qobject_cast<TZKVCheckButton*>(sibling) != nullptr;
}

void TZKVCheckButton::WMSetFocus()
{
    // If the button is already checked this does nothing, so returning the focus raises no click.
    SetChecked(true);
    TZKVToggleButton::WMSetFocus();
}
