/*
 * Calls a notification handler from a QTimer; the property setters store their value and pass
 * through UpdateTimer, the one place that stops or starts the timer.
 */
#include "timer.h"

#include "registry.h"

#include <QTimer>

ZKV_REGISTER_CLASS(TTimer)

TTimer::TTimer(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_timer(new QTimer(this))
{
    SetOwner(TComponent::From(owner));
    connect(m_timer, &QTimer::timeout, this, [this] { Timer(); });
}

void TTimer::SetEnabled(bool value)
{
    if (m_enabled == value)
        return;
    m_enabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value)
{
    // A negative interval is ignored and the old one stays.
    if (m_interval == value || value < 0)
        return;
    m_interval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& handler)
{
    m_onTimer = handler;
    UpdateTimer();
}

bool TTimer::Running() const
{
    return m_timer->isActive();
}

void TTimer::Timer()
{
    if (m_onTimer)
        m_onTimer(this);
}

void TTimer::UpdateTimer()
{
    // Every change starts a fresh period, as re-creating the system timer did.
    m_timer->stop();
    // An interval of 0 means off here, whereas QTimer itself would fire continuously.
    if (m_interval != 0 && m_enabled && m_onTimer)
        m_timer->start(m_interval);
}
