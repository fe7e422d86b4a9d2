// A non-visual component that calls OnTimer every Interval milliseconds while
// it is enabled and has a handler.
#pragma once

#include "component.h"

#include <QObject>

class QTimer;

class TTimer : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(TNotifyEvent OnTimer READ OnTimer WRITE SetOnTimer DESIGNABLE false)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    ZKV_DESIGN_POSITION

public:
    explicit TTimer(QObject* owner = nullptr);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    int Interval() const { return m_interval; }
    void SetInterval(int value);
    TNotifyEvent OnTimer() const { return m_onTimer; }
    void SetOnTimer(const TNotifyEvent& handler);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    // Whether the underlying timer is counting.
    bool Running() const;
    // One tick: calls OnTimer.
    void Timer();

private:
    void UpdateTimer();

    QTimer* m_timer;
    TNotifyEvent m_onTimer;
    int m_interval = 1000;
    int m_tag = 0;
    bool m_enabled = true;
};
