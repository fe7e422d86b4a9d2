/*
 * Keeps one button per item in m_buttons, where a button's position is its item index. A click
 * passes the button's CNCommand, which asks AllowsChange, then checks the button and arrives in
 * ItemButtonClick, which stores the index and raises the group's click. SetItemIndex takes the
 * same route from code by checking the button. RebuildButtons matches the buttons to the items and
 * restores the check without a click.
 */
#include "zkvradiogroup.h"

#include "application.h"
#include "registry.h"

#include <QKeyEvent>

ZKV_REGISTER_CLASS(TZKVRadioGroup)

TZKVGroupButton::TZKVGroupButton(TZKVRadioGroup* group)
    : TZKVRadioButton(group)
    , m_group(group)
{
    group->m_buttons.append(this);
    hide();
    SetEnabled(group->Enabled());
    SetParentShowHint(false);
    SetOnClick([group](QObject* sender) { group->ItemButtonClick(sender); });
    SetHotTrack(false);
}

TZKVGroupButton::~TZKVGroupButton()
{
    // The group frees its buttons from the last one: finding each at the end
    // keeps shrinking a long list of items linear.
    QList<TZKVGroupButton*>& buttons = m_group->m_buttons;
    if (!buttons.isEmpty() && buttons.constLast() == this)
        buttons.removeLast();
    else
        buttons.removeOne(this);
}

void TZKVGroupButton::CNCommand(int code)
{
    // A command that arrives while a click is still being handled is dropped.
    if (m_handlingClick)
        return;
    m_handlingClick = true;
    try {
        if ((code == BN_CLICKED || code == BN_DOUBLECLICKED) && m_group->AllowsChange())
            TZKVRadioButton::CNCommand(code);
    } catch (const std::exception& error) {
        // The button must keep working: the error goes to the error box.
        if (TApplication* app = Application())
            app->HandleException(error);
    }
    m_handlingClick = false;
}

void TZKVGroupButton::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    // The button's key handler may delete the group and this button with it, so only the local
    // pointer is used afterwards.
    QPointer<TZKVRadioGroup> group(m_group);
    TZKVRadioButton::KeyDown(Key, Shift);
    if (group)
        group->KeyDown(Key, Shift);
}

void TZKVGroupButton::keyPressEvent(QKeyEvent* event)
{
    const bool changes = event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace;
    if (changes && !m_group->AllowsChange()) {
        // Accepting the refused key keeps Qt from offering it to the parent.
        event->accept();
        return;
    }
    TZKVRadioButton::keyPressEvent(event);
}

TZKVRadioGroup::TZKVRadioGroup(QWidget* parent)
    : TCustomRadioGroup(parent)
{
}

TZKVRadioGroup::~TZKVRadioGroup()
{
    // The buttons' destructors remove them from m_buttons, so they must go while that list still
    // exists.
    ResizeButtonList(0);
}

void TZKVRadioGroup::SetItemIndex(int value)
{
    // While reading, the items may not have arrived yet.
    if (IsLoading()) {
        m_itemIndex = value;
        return;
    }
    // With three buttons, 7 becomes 2 and -5 becomes -1; with none, every index becomes -1.
    value = qBound(-1, value, int(m_buttons.size()) - 1);
    if (value == m_itemIndex)
        return;
    if (m_itemIndex >= 0)
        m_buttons[m_itemIndex]->SetChecked(false);
    m_itemIndex = value;
    // Checking the button clicks it, which raises the group's OnClick.
    if (value >= 0)
        m_buttons[value]->SetChecked(true);
}

void TZKVRadioGroup::Loaded()
{
    TZKVCustomGroupBox::Loaded();
    RebuildButtons();
}

void TZKVRadioGroup::ResizeButtonList(int count)
{
    // Each button adds itself to m_buttons when built and removes itself when destroyed, which is
    // what ends both loops.
    while (m_buttons.size() < count)
        new TZKVGroupButton(this);
    while (m_buttons.size() > count)
        delete m_buttons.last();
}

void TZKVRadioGroup::RebuildButtons()
{
    ResizeButtonList(ButtonCount());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetCaption(m_items->Strings(i));
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size()) {
        // Checking clicks the button; the flag makes ItemButtonClick ignore that, so a rebuild
        // raises no OnClick.
        m_updatingButtons = true;
        m_buttons[m_itemIndex]->SetChecked(true);
        m_updatingButtons = false;
    }
    LayOutButtons();
    Invalidate();
}

void TZKVRadioGroup::ItemButtonClick(QObject* sender)
{
    if (m_updatingButtons)
        return;
    m_itemIndex = int(m_buttons.indexOf(static_cast<TZKVGroupButton*>(sender)));
    Click();
}
