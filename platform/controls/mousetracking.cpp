/*
 * Finds the control under the mouse and sends leave and enter when it changes. An application-wide
 * event filter merely schedules a check; Update, run by the timer or directly by Settle, does the
 * lookup and the notifying. One shared tracker remembers the current control.
 */
#include "mousetracking.h"

#include "control.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

namespace {
MouseTracker* g_tracker = nullptr;
}

MouseTracker* MouseTracker::Instance()
{
    // Without an application object this returns null, which callers must expect.
    if (!g_tracker && qApp) {
        g_tracker = new MouseTracker;
        g_tracker->setParent(qApp);
        qApp->installEventFilter(g_tracker);
        QObject::connect(qApp, &QObject::destroyed, [] { g_tracker = nullptr; });
    }
    return g_tracker;
}

void MouseTracker::Install() { Instance(); }

void MouseTracker::Settle()
{
    QApplication::processEvents();
    if (MouseTracker* t = Instance())
        t->Update();
}

// Drops the control without a leave, so that Update won't call it through the raw pointer.
void MouseTracker::Forget(TControl* control)
{
    if (g_tracker && g_tracker->m_currentControl == control) {
        g_tracker->m_currentControl = nullptr;
        g_tracker->m_current = nullptr;
    }
}

TControl* MouseTracker::Current() { return g_tracker ? g_tracker->m_currentControl : nullptr; }

bool MouseTracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::Hide:
        if (watched->isWidgetType())
            ScheduleUpdate();
        break;
    default: break;
    }
    // False lets the event go on to its receiver.
    return false;
}

void MouseTracker::ScheduleUpdate()
{
    if (m_pending)
        return;
    m_pending = true;
    // Qt sends leaves and enters in several steps; look once they are all in.
    QTimer::singleShot(0, this, [this] { Update(); });
}

void MouseTracker::Update()
{
    // Cleared first, so that events during the calls below can schedule another check.
    m_pending = false;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    TControl* control = nullptr;
    // A widget without a control of its own counts as its nearest ancestor that has one.
    for (QWidget* w = under; w && !control; w = w->parentWidget())
        control = TControl::FromWidget(w);
    if (control && !control->Widget()->isVisible())
        control = nullptr;
    // An equal address with a null m_current means the remembered widget is gone, so the control
    // is entered afresh.
    if (control == m_currentControl && (control == nullptr || m_current))
        return;
    // The guarded widget pointer decides whether the old control may still be called.
    TControl* old = m_current ? m_currentControl : nullptr;
    m_currentControl = control;
    m_current = control ? control->Widget() : nullptr;
    if (old)
        old->CMMouseLeave(nullptr);
    if (control)
        control->CMMouseEnter(nullptr);
}
