// Components that stand for the application rather than a window: the
// application's events on a form (TApplicationEvents), and the manifest that
// asked the desktop for its themed controls (TXPManifest).
#pragma once

#include "component.h"
#include "vcl.h"

#include <QObject>

class QTimer;

// Idle processing: Done set to false asks to be called again at once; left
// true, the handler runs again after the next input.
using TIdleEvent = std::function<void(QObject* Sender, bool& Done)>;

class TApplicationEvents : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE SetOnActivate DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE SetOnDeactivate DESIGNABLE false)
    Q_PROPERTY(TIdleEvent OnIdle READ OnIdle WRITE SetOnIdle DESIGNABLE false)
    ZKV_DESIGN_POSITION

public:
    explicit TApplicationEvents(QObject* owner = nullptr);

    // The application became the active one, or stopped being it.
    TNotifyEvent OnActivate() const { return m_onActivate; }
    void SetOnActivate(const TNotifyEvent& handler) { m_onActivate = handler; }
    TNotifyEvent OnDeactivate() const { return m_onDeactivate; }
    void SetOnDeactivate(const TNotifyEvent& handler) { m_onDeactivate = handler; }
    // Runs when the events waiting have been handled.
    TIdleEvent OnIdle() const { return m_onIdle; }
    void SetOnIdle(const TIdleEvent& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StateChanged(Qt::ApplicationState state);
    void Idle();

    QTimer* m_idle = nullptr;
    bool m_active = false;
    TNotifyEvent m_onActivate;
    TNotifyEvent m_onDeactivate;
    TIdleEvent m_onIdle;
};

// Nothing to do on Qt, which draws with the application's style anyway: the
// component is kept so that a description naming it reads.
class TXPManifest : public QObject, public TComponent {
    Q_OBJECT
    ZKV_DESIGN_POSITION

public:
    explicit TXPManifest(QObject* owner = nullptr);
};
