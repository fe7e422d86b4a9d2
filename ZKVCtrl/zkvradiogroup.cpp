#include "zkvradiogroup.h"

#include "application.h"
#include "registry.h"
#include "stringlist.h"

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
    QPointer<TZKVRadioGroup> group(m_group);
    TZKVRadioButton::KeyDown(Key, Shift);
    if (group)
        group->KeyDown(Key, Shift);
}

void TZKVGroupButton::keyPressEvent(QKeyEvent* event)
{
    const bool changes = event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace;
    if (changes && !m_group->AllowsChange()) {
        event->accept();
        return;
    }
    TZKVRadioButton::keyPressEvent(event);
}

TZKVRadioGroup::TZKVRadioGroup(QWidget* parent)
    : TZKVCustomGroupBox(parent)
    , m_items(new TStringList(this))
{
    SetClickEvents(false);
    connect(m_items, &TStrings::Changed, this, [this] { ItemsChanged(); });
}

TZKVRadioGroup::~TZKVRadioGroup()
{
    ResizeButtonList(0);
    disconnect(m_items, nullptr, this, nullptr);
}

TStrings* TZKVRadioGroup::Items() const
{
    return m_items;
}

void TZKVRadioGroup::SetItems(TStrings* value)
{
    if (value)
        m_items->Assign(*value);
}

void TZKVRadioGroup::SetColumns(int value)
{
    value = qBound(1, value, 16);
    if (value == m_columns)
        return;
    m_columns = value;
    LayOutButtons();
    Invalidate();
}

void TZKVRadioGroup::SetItemIndex(int value)
{
    if (ReadingForm()) {
        m_itemIndex = value;
        return;
    }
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

void TZKVRadioGroup::ItemsChanged()
{
    if (ReadingForm())
        return;
    if (m_itemIndex >= m_items->Count())
        m_itemIndex = m_items->Count() - 1;
    RebuildButtons();
}

void TZKVRadioGroup::ResizeButtonList(int count)
{
    while (m_buttons.size() < count)
        new TZKVGroupButton(this);
    while (m_buttons.size() > count)
        delete m_buttons.last();
}

void TZKVRadioGroup::RebuildButtons()
{
    ResizeButtonList(m_items->Count());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetCaption(m_items->Strings(i));
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size()) {
        m_updatingButtons = true;
        m_buttons[m_itemIndex]->SetChecked(true);
        m_updatingButtons = false;
    }
    LayOutButtons();
    Invalidate();
}

void TZKVRadioGroup::LayOutButtons()
{
    if (m_buttons.isEmpty() || ReadingForm())
        return;
    const int textHeight = TextHeight(*Font());
    const int count = int(m_buttons.size());
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int buttonWidth = (Width() - 10) / m_columns;
    // The caption line takes the top; the spare pixels are split above and below.
    const int space = Height() - textHeight - 5;
    const int buttonHeight = space / perColumn;
    const int topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        TZKVGroupButton* button = m_buttons[i];
        button->SetBounds((i / perColumn) * buttonWidth + 8,
                          (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
        button->show();
    }
}

void TZKVRadioGroup::ItemButtonClick(QObject* sender)
{
    if (m_updatingButtons)
        return;
    m_itemIndex = int(m_buttons.indexOf(static_cast<TZKVGroupButton*>(sender)));
    Click();
}

void TZKVRadioGroup::CMEnabledChanged()
{
    TZKVCustomGroupBox::CMEnabledChanged();
    for (TZKVGroupButton* button : m_buttons)
        button->SetEnabled(Enabled());
}

void TZKVRadioGroup::CMFontChanged()
{
    TZKVCustomGroupBox::CMFontChanged();
    LayOutButtons();
}

void TZKVRadioGroup::resizeEvent(QResizeEvent* event)
{
    TZKVCustomGroupBox::resizeEvent(event);
    LayOutButtons();
}
