#include "component.h"

#include <QHash>
#include <QPointer>

namespace {

// A component is in its owner's list once. Owners free their components in
// creation order and most of the others go in reverse order, so looking at the
// two ends first keeps freeing thousands of siblings linear; QList drops its
// first or last element without moving the rest.
void RemoveOwned(QList<TComponent*>& list, TComponent* component)
{
    if (list.isEmpty())
        return;
    if (list.constFirst() == component) {
        list.removeFirst();
    } else if (list.constLast() == component) {
        list.removeLast();
    } else if (const qsizetype at = list.lastIndexOf(component); at >= 0) {
        list.removeAt(at);
    }
}

// Every live component by its object. Finding a component through this is
// far cheaper than a cross cast, and the form reader and ownership ask often.
QHash<const QObject*, TComponent*>& LiveComponents()
{
    static auto* components = new QHash<const QObject*, TComponent*>;
    return *components;
}

} // namespace

TComponent::TComponent(QObject* self)
    : m_self(self)
{
    LiveComponents().insert(self, this);
}

TComponent::~TComponent()
{
    m_state |= Vcl::csDestroying;
    // Those that refer to this component drop their reference first.
    const QList<TComponent*> watchers = m_freeNotifies;
    m_freeNotifies.clear();
    for (TComponent* watcher : watchers) {
        watcher->m_freeNotifies.removeAll(this);
        watcher->Notification(this, Vcl::opRemove);
    }
    if (m_owner) {
        RemoveOwned(m_owner->m_components, this);
        m_owner->Notification(this, Vcl::opRemove);
        m_owner = nullptr;
    }
    DestroyComponents();
    LiveComponents().remove(m_self);
}

void TComponent::DestroyComponents()
{
    // Freeing one owned component can free others (a widget frees its children).
    QList<QPointer<QObject>> owned;
    for (TComponent* c : m_components)
        owned.append(c->Self());
    for (const QPointer<QObject>& object : owned) {
        if (!object)
            continue;
        if (TComponent* c = From(object.data()); c && c->m_owner == this) {
            c->m_owner = nullptr;
            RemoveOwned(m_components, c);
            delete object.data();
        }
    }
}

void TComponent::SetOwner(TComponent* owner)
{
    if (m_owner == owner)
        return;
    if (m_owner)
        RemoveOwned(m_owner->m_components, this);
    m_owner = owner;
    if (m_owner) {
        m_owner->m_components.append(this);
        m_owner->Notification(this, Vcl::opInsert);
    }
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    for (TComponent* c : m_components)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::SetComponentStateFlag(Vcl::TComponentStateFlag flag, bool on)
{
    m_state.setFlag(flag, on);
}

void TComponent::SetDesigning(bool on)
{
    SetComponentStateFlag(Vcl::csDesigning, on);
    for (TComponent* c : m_components)
        c->SetDesigning(on);
}

void TComponent::Loaded()
{
    SetComponentStateFlag(Vcl::csLoading, false);
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    if (!component->m_freeNotifies.contains(this))
        component->m_freeNotifies.append(this);
    // The link works both ways, so that whichever goes first unhooks the other.
    if (!m_freeNotifies.contains(component))
        m_freeNotifies.append(component);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    component->m_freeNotifies.removeAll(this);
    m_freeNotifies.removeAll(component);
}

void TComponent::Notification(TComponent*, Vcl::TOperation) {}

TComponent* TComponent::From(QObject* object)
{
    return object ? LiveComponents().value(object) : nullptr;
}

TComponent* DefaultOwnerFor(QObject* parent)
{
    return parent ? TComponent::From(parent) : nullptr;
}
