#include "stdgroups.h"

#include "font.h"
#include "stdtoggles.h"
#include "stringlist.h"

#include <QApplication>
#include <QPointer>

void WatchFocusWithin(TControl* container)
{
    QWidget* widget = container->Widget();
    const auto inside = [widget](const QWidget* w) {
        return w && (w == widget || widget->isAncestorOf(w));
    };
    QObject::connect(qApp, &QApplication::focusChanged, widget,
                     [container, inside](QWidget* old, QWidget* now) {
                         const bool was = inside(old);
                         const bool is = inside(now);
                         if (was && !is && container->OnExit())
                             container->OnExit()(container->Self());
                         else if (!was && is && container->OnEnter())
                             container->OnEnter()(container->Self());
                     });
}

TGroupBox::TGroupBox(QWidget* parent)
    : TCustomGroupBox(parent)
{
    WatchFocusWithin(this);
}

TRadioGroup::TRadioGroup(QWidget* parent)
    : TCustomGroupBox(parent)
    , m_items(new TStringList(this))
{
    SetClickEvents(false);
    SetTabStop(true);
    WatchFocusWithin(this);
    connect(m_items, &TStrings::Changed, this, [this] { ItemsChanged(); });
}

TRadioGroup::~TRadioGroup()
{
    disconnect(m_items, nullptr, this, nullptr);
    m_updating = true;
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

void TRadioGroup::SetTabStop(bool value)
{
    TCustomGroupBox::SetTabStop(value);
    setFocusPolicy(Qt::NoFocus);
}

TStrings* TRadioGroup::Items() const
{
    return m_items;
}

void TRadioGroup::SetItems(TStrings* value)
{
    if (value)
        m_items->Assign(*value);
}

void TRadioGroup::SetColumns(int value)
{
    value = qBound(1, value, 16);
    if (value == m_columns)
        return;
    m_columns = value;
    LayOutButtons();
    update();
}

void TRadioGroup::SetItemIndex(int value)
{
    // While reading, the items may not have arrived yet.
    if (IsLoading()) {
        m_itemIndex = value;
        return;
    }
    value = qBound(-1, value, int(m_buttons.size()) - 1);
    if (value == m_itemIndex)
        return;
    m_itemIndex = value;
    if (value >= 0) {
        // Checking the button clicks it, which raises the group's OnClick.
        m_buttons[value]->SetChecked(true);
        return;
    }
    m_updating = true;
    for (TRadioButton* button : m_buttons)
        button->SetChecked(false);
    m_updating = false;
}

void TRadioGroup::Loaded()
{
    TCustomGroupBox::Loaded();
    // An index the description gives outside the items checks none.
    if (m_itemIndex < -1 || m_itemIndex >= qMin(m_items->Count(), kMaxRadioGroupButtons))
        m_itemIndex = -1;
    RebuildButtons();
}

void TRadioGroup::ItemsChanged()
{
    if (IsLoading())
        return;
    const int count = qMin(m_items->Count(), kMaxRadioGroupButtons);
    if (m_itemIndex >= count)
        m_itemIndex = count - 1;
    RebuildButtons();
}

void TRadioGroup::RebuildButtons()
{
    m_updating = true;
    const int count = qMin(m_items->Count(), kMaxRadioGroupButtons);
    while (m_buttons.size() < count) {
        auto* button = new TRadioButton(this);
        button->SetTabStop(false);
        button->SetOnClick([this, button](QObject*) { ButtonClicked(button); });
        m_buttons.append(button);
    }
    while (m_buttons.size() > count)
        delete m_buttons.takeLast();
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->SetCaption(m_items->Strings(i));
        m_buttons[i]->SetEnabled(Enabled());
        m_buttons[i]->SetChecked(i == m_itemIndex);
    }
    m_updating = false;
    LayOutButtons();
    update();
}

void TRadioGroup::LayOutButtons()
{
    if (m_buttons.isEmpty() || IsLoading())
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
        m_buttons[i]->SetBounds((i / perColumn) * buttonWidth + 8,
                                (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                buttonHeight);
        m_buttons[i]->show();
    }
}

void TRadioGroup::ButtonClicked(TRadioButton* button)
{
    if (m_updating || !button->GetChecked())
        return;
    m_itemIndex = int(m_buttons.indexOf(button));
    Click();
}

void TRadioGroup::CMEnabledChanged()
{
    TCustomGroupBox::CMEnabledChanged();
    for (TRadioButton* button : m_buttons)
        button->SetEnabled(Enabled());
}

void TRadioGroup::CMFontChanged()
{
    TCustomGroupBox::CMFontChanged();
    LayOutButtons();
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    TCustomGroupBox::resizeEvent(event);
    LayOutButtons();
}
