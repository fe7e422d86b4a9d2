/*
 * An action holds the state of one command and pushes a change into its registered clients by
 * writing the property of the same name through Qt's meta-object system, so clients need no common
 * base class. A shortcut reaches Execute through the inner QAction, a program by calling it;
 * either way the update handlers are asked first, then the list's handler, then the action's own.
 * List and action point at each other: SetActionList keeps both sides in step, and each destructor
 * undoes the link from its own side.
 */
#include "actions.h"

#include "buttoncontrol.h"
#include "exceptions.h"
#include "menus.h"

#include <QAction>
#include <QMetaProperty>
#include <QWidget>
#include <utility>

namespace {

// Climbs the owners and, for each of them, the QObject parents, because a component that is no
// widget may reach its form by either chain. Null when neither holds a widget.
QWidget* WindowOf(const TComponent* component)
{
    for (const TComponent* c = component; c; c = c->Owner())
        for (const QObject* o = c->Self(); o; o = o->parent())
            if (o->isWidgetType())
                return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

// Writes a published property of a client, if it has one by that name.
void WriteIfPublished(QObject* client, const char* name, const QVariant& value)
{
    const QMetaObject* meta = client->metaObject();
    const int index = meta->indexOfProperty(name);
    // A client without the property is passed over, which is what lets Publish offer its whole set
    // of values to any kind of client.
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return;
    // The action's state reaches a check box or radio button without a click,
    // which would run the action again.
    auto* button = qobject_cast<TButtonControl*>(client);
    if (button && qstrcmp(name, "Checked") == 0)
        button->SetCheckedWithoutClick(value.toBool());
    else
        property.write(client, value);
}

} // namespace

// ---- TAction ---------------------------------------------------------------

TAction::TAction(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_qtAction(new QAction(this))
{
    SetOwner(TComponent::From(owner));
    m_qtAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_qtAction, &QAction::triggered, this, [this] { Execute(); });
}

TAction::~TAction()
{
    // A list hears of an action that goes only by its count: the program may
    // be tearing down the form whose handler OnChange would call.
    if (m_actionList)
        m_actionList->m_actions.removeAll(this);
    m_actionList = nullptr;
    // Each client lets go through UnRegisterClient, which must find the list
    // already empty.
    const QList<QPointer<QObject>> clients = std::exchange(m_clients, {});
    // The copies are still guarded pointers, so a client destroyed by an earlier write in this
    // loop is skipped.
    for (const QPointer<QObject>& client : clients)
        if (client)
            WriteIfPublished(client, "Action", QVariant::fromValue<QObject*>(nullptr));
    DestroyComponents();
}

void TAction::SetCaption(const QString& value)
{
    m_caption = value;
    Changed("Caption", value);
}

void TAction::SetChecked(bool value)
{
    // This test also ends the echo when a client writes the same value back.
    if (m_checked == value)
        return;
    m_checked = value;
    // The recursion is one level deep, since unchecking skips this branch. With A checked and B in
    // the same group, B.SetChecked(true) unchecks A and updates A's clients, then updates B's.
    if (value && m_groupIndex > 0 && m_actionList)
        for (TAction* other : std::as_const(m_actionList->m_actions))
            if (other != this && other->m_groupIndex == m_groupIndex)
                other->SetChecked(false);
    Changed("Checked", value);
}

void TAction::SetEnabled(bool value)
{
    m_enabled = value;
    // A disabled QAction does not trigger, so the shortcut goes dead together with the clients.
    m_qtAction->setEnabled(value);
    Changed("Enabled", value);
}

void TAction::SetGroupIndex(int value)
{
    m_groupIndex = value;
    Changed("GroupIndex", value);
}

void TAction::SetHelpContext(int value)
{
    m_helpContext = value;
    Changed("HelpContext", value);
}

void TAction::SetHint(const QString& value)
{
    m_hint = value;
    Changed("Hint", value);
}

void TAction::SetImageIndex(int value)
{
    m_imageIndex = value;
    Changed("ImageIndex", value);
}

void TAction::SetShortCut(int value)
{
    m_shortCut = value;
    m_qtAction->setShortcut(ShortCutToKeySequence(value));
    ListenForShortCut();
    Changed("ShortCut", value);
}

void TAction::SetVisible(bool value)
{
    m_visible = value;
    Changed("Visible", value);
}

// The old list is left before the new one is joined, and the pointer is set before AddAction, so a
// handler of the new list's OnChange already sees this action's ActionList.
void TAction::SetActionList(TActionList* value)
{
    if (m_actionList == value)
        return;
    if (m_actionList)
        m_actionList->RemoveAction(this);
    m_actionList = value;
    if (m_actionList)
        m_actionList->AddAction(this);
}

bool TAction::Update()
{
    if (m_actionList && m_actionList->UpdateAction(this))
        return true;
    if (!m_onUpdate)
        return false;
    m_onUpdate(this);
    return true;
}

bool TAction::Execute()
{
    if (IsDesigning())
        return false;
    // Tested before Update, so a suspended list does not ask OnUpdate either.
    if (m_actionList && m_actionList->State() != TActionList::asNormal)
        return false;
    // Must come before the test of m_enabled, as the handler may be what enables or disables the
    // action.
    Update();
    if (!m_enabled)
        return false;
    // Checked stays turned over even when no handler runs and the result is false.
    if (m_autoCheck)
        SetChecked(!m_checked);
    if (m_actionList && m_actionList->ExecuteAction(this))
        return true;
    if (!m_onExecute)
        return false;
    m_onExecute(this);
    return true;
}

void TAction::RegisterClient(QObject* client)
{
    // A client is held once; registering it again does not publish the state a second time.
    if (!client || m_clients.contains(client))
        return;
    m_clients.append(client);
    Publish(client);
}

void TAction::UnRegisterClient(QObject* client)
{
    // The client keeps the values last written to it.
    m_clients.removeAll(client);
}

QList<QObject*> TAction::Clients() const
{
    QList<QObject*> clients;
    // A destroyed client leaves a null entry until the next Changed sweeps it out.
    for (const QPointer<QObject>& client : m_clients)
        if (client)
            clients.append(client);
    return clients;
}

void TAction::SetParentComponent(QObject* parent)
{
    // The list becomes the QObject parent too, and so deletes the action with itself. Any other
    // kind of parent is ignored.
    if (auto* list = qobject_cast<TActionList*>(parent)) {
        setParent(list);
        SetActionList(list);
    }
}

void TAction::Loaded()
{
    TComponent::Loaded();
    // A shortcut set during loading was not yet added to a window, so it is tried again here.
    ListenForShortCut();
}

void TAction::Changed(const char* property, const QVariant& value)
{
    m_clients.removeAll(nullptr);
    // Works on a copy, since a client's setter may register or unregister clients.
    const QList<QPointer<QObject>> clients = m_clients;
    for (const QPointer<QObject>& client : clients)
        if (client)
            WriteIfPublished(client, property, value);
}

// The class library's action link: a client takes every property the action
// has and the client publishes. A client that runs its own shortcut (a menu
// item) only shows the action's.
void TAction::Publish(QObject* client) const
{
    WriteIfPublished(client, "Caption", m_caption);
    WriteIfPublished(client, "Hint", m_hint);
    WriteIfPublished(client, "Enabled", m_enabled);
    WriteIfPublished(client, "Visible", m_visible);
    WriteIfPublished(client, "Checked", m_checked);
    WriteIfPublished(client, "GroupIndex", m_groupIndex);
    WriteIfPublished(client, "HelpContext", m_helpContext);
    WriteIfPublished(client, "ImageIndex", m_imageIndex);
    WriteIfPublished(client, "ShortCut", m_shortCut);
}

void TAction::ListenForShortCut()
{
    if (!m_shortCut || IsLoading())
        return;
    if (QWidget* window = WindowOf(this); window && !window->actions().contains(m_qtAction))
        window->addAction(m_qtAction);
}

// ---- TActionList -----------------------------------------------------------

TActionList::TActionList(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_images(this, [] {})
{
    SetOwner(TComponent::From(owner));
}

TActionList::~TActionList()
{
    // Cleared first, because the loop below goes through RemoveAction, which would call the
    // handler for each action.
    m_onChange = nullptr;
    // A copy, as SetActionList(nullptr) takes the action out of m_actions while the loop runs.
    const QList<TAction*> actions = m_actions;
    for (TAction* action : actions)
        action->SetActionList(nullptr);
    DestroyComponents();
}

void TActionList::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
}

void TActionList::SetState(TActionListState value)
{
    if (!IsEnumValue(value) || m_state == value)
        return;
    m_state = value;
    // Enabled is written once, on entering the state; going back to asNormal does not restore the
    // earlier values.
    if (value == asSuspendedEnabled)
        for (TAction* action : std::as_const(m_actions))
            action->SetEnabled(true);
}

TAction* TActionList::Actions(int index) const
{
    if (index < 0 || index >= m_actions.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_actions[index];
}

bool TActionList::ExecuteAction(TAction* action)
{
    // Without a handler, or with one that leaves this alone, the action goes on to its own
    // OnExecute.
    bool handled = false;
    if (m_onExecute)
        m_onExecute(action, handled);
    return handled;
}

bool TActionList::UpdateAction(TAction* action)
{
    bool handled = false;
    if (m_onUpdate)
        m_onUpdate(action, handled);
    return handled;
}

void TActionList::Notification(TComponent* component, Vcl::TOperation operation)
{
    TComponent::Notification(component, operation);
    m_images.Forgets(component, operation);
}

void TActionList::AddAction(TAction* action)
{
    m_actions.append(action);
    // Actions that arrive while the list is loading are not reported.
    if (m_onChange && !IsLoading())
        m_onChange(this);
}

void TActionList::RemoveAction(TAction* action)
{
    m_actions.removeAll(action);
    if (m_onChange)
        m_onChange(this);
}
