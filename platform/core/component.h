// Components: named objects with an owner that frees what it owns, a state
// (loading, designing) and notifications when a component they refer to is freed.
// A component is a mix-in beside a QObject base, so that pack controls can be
// Qt widgets of the matching kind.
#pragma once

#include "vcl.h"

#include <QList>
#include <QObject>
#include <QPoint>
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
    // A description nests a component inside the one it belongs to (a menu
    // item in its menu, an action in its list): the reader tells the inner one
    // where it was written. Controls are placed by their parent widget instead.
    virtual void SetParentComponent(QObject* parent) { (void)parent; }

    // Asks to be told (through Notification) when `component` is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    virtual void Notification(TComponent* component, Vcl::TOperation operation);

    static TComponent* From(QObject* object);

    // Where the form designer showed a non-visual component on its form. Kept
    // so that a description reads as written; it means nothing at run time.
    // Controls have a real position instead and publish that as Left and Top.
    QPoint DesignInfo() const { return m_designInfo; }
    void SetDesignInfo(QPoint value) { m_designInfo = value; }
    int DesignLeft() const { return m_designInfo.x(); }
    void SetDesignLeft(int value) { m_designInfo.setX(value); }
    int DesignTop() const { return m_designInfo.y(); }
    void SetDesignTop(int value) { m_designInfo.setY(value); }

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
    QPoint m_designInfo;
};

// The design position a non-visual component publishes as Left and Top. Used
// inside a Q_OBJECT class that derives from QObject and TComponent.
#define ZKV_DESIGN_POSITION                                                                        \
    Q_PROPERTY(int Left READ DesignLeft WRITE SetDesignLeft)                                       \
    Q_PROPERTY(int Top READ DesignTop WRITE SetDesignTop)

// Ties a component's default owner to the component that owns its parent object.
TComponent* DefaultOwnerFor(QObject* parent);
