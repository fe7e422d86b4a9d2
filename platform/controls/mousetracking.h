// The class library's mouse tracking: one control at a time is under the mouse;
// when that changes, the old one gets a leave and the new one an enter. Each
// control passes both on to its parent, so moving onto a child gives the parent a
// leave followed by an enter. Qt sends no such pair, so we track it ourselves.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class TControl;

class MouseTracker : public QObject {
    Q_OBJECT
public:
    // Starts tracking for the application (once).
    static void Install();
    // Brings the tracking up to date with the pointer now, so tests are
    // deterministic.
    static void Settle();
    static void Forget(TControl* control);
    static TControl* Current();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static MouseTracker* Instance();
    void ScheduleUpdate();
    void Update();

    QPointer<QWidget> m_current;
    TControl* m_currentControl = nullptr;
    bool m_pending = false;
};
