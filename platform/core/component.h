// Components: named objects with an owner that frees what it owns, a state
// (loading, designing) and notifications when a component they refer to is freed.
// A component is a mix-in beside a QObject base, so that pack controls can be
// Qt widgets of the matching kind.
#pragma once

#include "vcl.h"

#include <QList>
#include <QObject>
#include <QString>

class TComponent {
public:
    explicit TComponent(QObject* self);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    QObject* Self() const { return m_self; }
    QString Name() const { return m_self->objectName(); }
    void SetName(const QString& name) { m_self->setObjectName(name); }

    TComponent* Owner() const { return m_owner; }
    // Moves the component into the new owner's list (nullptr: no owner).
    void SetOwner(TComponent* owner);
    const QList<TComponent*>& Components() const { return m_components; }
    int ComponentCount() const { return int(m_components.size()); }
    TComponent* FindComponent(const QString& name) const;

    Vcl::TComponentState ComponentState() const { return m_state; }
    void SetComponentStateFlag(Vcl::TComponentStateFlag flag, bool on);
    bool IsLoading() const { return m_state.testFlag(Vcl::csLoading); }
    bool IsDesigning() const { return m_state.testFlag(Vcl::csDesigning); }
    // Marks this component and everything it owns as being designed.
    void SetDesigning(bool on);

    // Called once the form it belongs to has been read completely.
    virtual void Loaded();

    // Asks to be told (through Notification) when `component` is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    virtual void Notification(TComponent* component, Vcl::TOperation operation);

    static TComponent* From(QObject* object);

protected:
    // Frees the owned components. A mix-in whose object still handles events
    // calls this from its own destructor, while its handlers are still valid.
    void DestroyComponents();

private:
    QObject* m_self;
    TComponent* m_owner = nullptr;
    QList<TComponent*> m_components;
    QList<TComponent*> m_freeNotifies;
    Vcl::TComponentState m_state;
};

// Ties a component's default owner to the component that owns its parent object.
TComponent* DefaultOwnerFor(QObject* parent);
