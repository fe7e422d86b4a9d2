/*
 * Sends accessibility events to Qt and filters out ones that would repeat a change already told.
 * DropQtCheckedChange counts an awaited event per button and routes Qt's updates through
 * DropAwaitedQtWord, which swallows matches and passes the rest on. Once no button is awaited, the
 * earlier handler goes back. DropQtCheckedChange must therefore run before Qt sends its event.
 */
#include "accessibleevents.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

void NotifyNameChanged(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectionChanged(QWidget* sheet)
{
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(sheet, changed);
    QAccessible::updateAccessibility(&event);
}

namespace {

// The words of Qt's setChecked() still to drop, per button, and the update
// handler that hears the others; installed only while a word is awaited.
struct QtCheckedChanges {
    QHash<QObject*, int> pending;
    QAccessible::UpdateHandler previous = nullptr;
    bool lookSpeaking = false;
};

QtCheckedChanges& Awaited()
{
    static QtCheckedChanges awaited;
    return awaited;
}

bool IsCheckedChangeOnly(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    QAccessible::State checkedOnly;
    checkedOnly.checked = true;
    // The whole set must match: checked reported together with another state is passed on.
    return static_cast<QAccessibleStateChangeEvent*>(event)->changedStates() == checkedOnly;
}

void DropAwaitedQtWord(QAccessibleEvent* event)
{
    QtCheckedChanges& awaited = Awaited();
    const auto it = awaited.pending.find(event->object());
    // The look's own event passes even if it reports checked alone while a drop is pending.
    if (!awaited.lookSpeaking && it != awaited.pending.end() && IsCheckedChangeOnly(event)) {
        // With two changes awaited, the first event leaves 1 and the second removes the entry.
        if (--*it == 0)
            ForgetQtCheckedChange(event->object());
        return;
    }
    if (awaited.previous) {
        awaited.previous(event);
        return;
    }
    // Without a handler, Qt hands the word to the platform's accessibility bridge.
    QAccessible::installUpdateHandler(nullptr);
    // Were this handler still installed, the call would come straight back here without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(DropAwaitedQtWord);
}

} // namespace

void NotifyCheckLookChange(QObject* button, QAccessible::State changed)
{
    QtCheckedChanges& awaited = Awaited();
    const bool before = awaited.lookSpeaking;
    awaited.lookSpeaking = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
    awaited.lookSpeaking = before;
}

void DropQtCheckedChange(QObject* button)
{
    // Qt says nothing while no assistive technology listens.
    if (!QAccessible::isActive())
        return;
    QtCheckedChanges& awaited = Awaited();
    // A second install would return DropAwaitedQtWord as its own predecessor, and forwarding would
    // recurse.
    if (awaited.pending.isEmpty())
        awaited.previous = QAccessible::installUpdateHandler(DropAwaitedQtWord);
    ++awaited.pending[button];
}

void ForgetQtCheckedChange(QObject* button)
{
    QtCheckedChanges& awaited = Awaited();
    // A button not awaited removes nothing, so the handler stays as it is.
    if (awaited.pending.remove(button) && awaited.pending.isEmpty())
        QAccessible::installUpdateHandler(awaited.previous);
}
