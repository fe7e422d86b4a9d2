/*
 * Turns Qt's application-wide signals and events into component events. Activation follows
 * applicationStateChanged, and idle calls come from a zero-interval single-shot timer. That timer
 * is started by the first idle handler, then by keyboard and mouse input seen in an application
 * event filter, or by a handler that sets Done to false.
 */
#include "appcomponents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

TApplicationEvents::TApplicationEvents(QObject* owner)
    : QObject(owner)
    , TComponent(this)
{
    SetOwner(TComponent::From(owner));
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_active = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { StateChanged(state); });
    }
}

void TApplicationEvents::SetOnIdle(const TIdleEvent& handler)
{
    m_onIdle = handler;
    // Timer and filter are made once, with the first handler; clearing the handler leaves them in
    // place but idle.
    if (!m_onIdle || m_idle)
        return;
    // Input is what ends idleness: each event a window gets arms one call.
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    m_idle->setInterval(0);
    connect(m_idle, &QTimer::timeout, this, [this] { Idle(); });
    QCoreApplication::instance()->installEventFilter(this);
    m_idle->start();
}

bool TApplicationEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // A burst of mouse moves arms the timer once, not once per event.
        if (m_onIdle && !m_idle->isActive())
            m_idle->start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TApplicationEvents::StateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended all count as not active, so moving between them reports
    // nothing.
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    const TNotifyEvent& handler = active ? m_onActivate : m_onDeactivate;
    if (handler && !IsLoading())
        handler(this);
}

void TApplicationEvents::Idle()
{
    if (!m_onIdle || IsLoading() || IsDesigning())
        return;
    bool done = true;
    m_onIdle(this, done);
    if (!done)
        m_idle->start();
}

TXPManifest::TXPManifest(QObject* owner)
    : QObject(owner)
    , TComponent(this)
{
    SetOwner(TComponent::From(owner));
}
