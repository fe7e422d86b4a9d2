/*
 * Gives group boxes enter and exit events for focus anywhere inside them, and keeps a radio
 * group's buttons in step with its items. Selection runs in a loop: SetItemIndex checks a button,
 * the button's click arrives in ButtonClicked, and that raises the group's own Click. While
 * m_updating is set, ButtonClicked ignores such clicks, so rebuilding or clearing buttons is not
 * reported as a choice.
 */
#include "stdgroups.h"

#include <QApplication>
#include <QPointer>

void WatchFocusWithin(TControl* container)
{
    QWidget* widget = container->Widget();
    const auto inside = [widget](const QWidget* w) {
        return w && (w == widget || widget->isAncestorOf(w));
    };
    // Focus moving between two children is inside both times and raises nothing; focus going to no
    // widget counts as leaving. The widget is the connection's context, so the connection ends
    // with it and the captured container is not used afterwards.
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
    : TCustomRadioGroup(parent, kMaxRadioGroupButtons)
{
    SetTabStop(true);
    WatchFocusWithin(this);
}

TRadioGroup::~TRadioGroup()
{
    // The buttons are deleted here, while the members their click handlers use still exist.
    m_updating = true;
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

void TRadioGroup::SetTabStop(bool value)
{
    TCustomGroupBox::SetTabStop(value);
    // Set after the base class, so the group itself takes no focus whatever the tab stop.
    setFocusPolicy(Qt::NoFocus);
}

void TRadioGroup::SetItemIndex(int value)
{
    // While reading, the items may not have arrived yet.
    if (IsLoading()) {
        m_itemIndex = value;
        return;
    }
    // With three buttons, 7 becomes 2 and -5 becomes -1; with none, the result is -1.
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
    if (m_itemIndex < -1 || m_itemIndex >= ButtonCount())
        m_itemIndex = -1;
    RebuildButtons();
}

void TRadioGroup::RebuildButtons()
{
    m_updating = true;
    const int count = ButtonCount();
    while (m_buttons.size() < count) {
        auto* button = new TRadioButton(this);
        button->SetTabStop(false);
        // Captures the button rather than its index, which ButtonClicked looks up at the time of
        // the click.
        button->SetOnClick([this, button](QObject*) { ButtonClicked(button); });
        m_buttons.append(button);
    }
    // Surplus buttons go from the end, so the remaining ones keep their places and are reused.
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

void TRadioGroup::ButtonClicked(TRadioButton* button)
{
    // A button that is being unchecked is ignored too; only the newly checked one sets the index.
    if (m_updating || !button->GetChecked())
        return;
    m_itemIndex = int(m_buttons.indexOf(button));
    Click();
}
