/*
 * Runs a single drag between controls through the one Drag record that Current returns. Begin
 * stores the source and leaves the drag pending or starts it at once; Move starts it past the
 * threshold and then reports positions to the control beneath through Over. Release makes a last
 * Over call, drops if the target accepted and tells the source how it ended, while Cancel ends
 * without a drop. Handlers can free controls midway, so raw pointers are paired with QPointer
 * guards.
 */
#include "dragging.h"

#include "control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace {

struct Drag {
    TControl* source = nullptr;
    QPointer<QObject> sourceObject;
    QPointer<QObject> dragObject;
    QPoint start;
    int threshold = Dragging::kDefaultThreshold;
    bool active = false;
    bool cursorSet = false;
    TControl* target = nullptr;
    QPointer<QObject> targetObject;
    bool accepted = false;
};

Drag& Current()
{
    static Drag drag;
    return drag;
}

// The QPointer turns null when Qt destroys the object, which the raw TControl pointer cannot show,
// so both are tested.
bool Alive(TControl* control, const QPointer<QObject>& object)
{
    return control && object;
}

// The control under a point of the screen, and the point in its client area.
TControl* ControlAt(QPoint global, QPoint& client)
{
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
        if (TControl* control = TControl::FromWidget(w)) {
            client = w->mapFromGlobal(global) - control->ClientOrigin();
            return control;
        }
    return nullptr;
}

void ShowCursor(bool accepted)
{
    Drag& d = Current();
    const Qt::CursorShape shape =
        TControl::CursorShapeOf(accepted ? d.source->DragCursor() : Vcl::crNoDrop);
    // The first call pushes an override cursor and later ones change it, so the single restore in
    // Clear balances the stack.
    if (d.cursorSet) {
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        d.cursorSet = true;
    }
}

void Clear()
{
    Drag& d = Current();
    if (d.cursorSet)
        QGuiApplication::restoreOverrideCursor();
    d = Drag();
}

QObject* SourceObject()
{
    Drag& d = Current();
    // Handlers get the object supplied by DoStartDrag, or the source itself if there is none or it
    // has been freed.
    return d.dragObject ? d.dragObject.data() : d.sourceObject.data();
}

void Start()
{
    Drag& d = Current();
    d.active = true;
    QObject* dragObject = nullptr;
    d.source->DoStartDrag(dragObject);
    d.dragObject = dragObject;
}

// Tells the control under the pointer where the drag is, and the one it left.
void Over(QPoint global)
{
    Drag& d = Current();
    QPoint client;
    TControl* target = ControlAt(global, client);
    if (Alive(d.target, d.targetObject) && d.target != target) {
        bool ignored = false;
        const QPoint left = d.target->Widget()->mapFromGlobal(global) - d.target->ClientOrigin();
        d.target->DragOver(SourceObject(), left.x(), left.y(), Vcl::dsDragLeave, ignored);
    }
    // d.target still holds the previous control here, so it must not be updated before this
    // comparison.
    const Vcl::TDragState state = target == d.target ? Vcl::dsDragMove : Vcl::dsDragEnter;
    d.target = target;
    d.targetObject = target ? target->Self() : nullptr;
    d.accepted = false;
    if (target)
        target->DragOver(SourceObject(), client.x(), client.y(), state, d.accepted);
    if (Alive(d.source, d.sourceObject))
        ShowCursor(d.accepted);
}

} // namespace

namespace Dragging {

void Begin(TControl* source, QPoint globalStart, bool immediate, int threshold)
{
    Cancel();
    Drag& d = Current();
    d.source = source;
    d.sourceObject = source->Self();
    d.start = globalStart;
    d.threshold = threshold < 0 ? kDefaultThreshold : threshold;
    if (immediate) {
        Start();
        if (Alive(d.source, d.sourceObject))
            Over(globalStart);
    }
}

bool IsSource(const TControl* control)
{
    return control && Current().source == control;
}

bool Active()
{
    return Current().active;
}

void Move(QPoint global)
{
    Drag& d = Current();
    if (!Alive(d.source, d.sourceObject))
        return Clear();
    if (!d.active) {
        // Both axes are added: with threshold 5, a move of (2, 2) gives 4 and stays pending, while
        // (3, 2) gives 5 and starts.
        if ((global - d.start).manhattanLength() < d.threshold)
            return;
        Start();
        if (!Alive(d.source, d.sourceObject))
            return Clear();
    }
    Over(global);
}

void Release(QPoint global)
{
    Drag& d = Current();
    if (!d.active)
        return Clear();
    Over(global);
    // Clear resets the record, so what the closing handlers need is copied out first.
    TControl* source = Alive(d.source, d.sourceObject) ? d.source : nullptr;
    QPointer<QObject> sourceObject = d.sourceObject;
    TControl* target = d.accepted && Alive(d.target, d.targetObject) ? d.target : nullptr;
    QPointer<QObject> targetObject = d.targetObject;
    QPointer<QObject> dropped = SourceObject();
    QPoint client;
    if (target)
        client = target->Widget()->mapFromGlobal(global) - target->ClientOrigin();
    Clear();
    if (target)
        target->DragDrop(dropped.data(), client.x(), client.y());
    if (source && sourceObject) {
        // DragDrop may have freed the target; the source then hears nullptr and (0, 0), as after a
        // refused drop.
        const QPoint at = target && targetObject ? client : QPoint();
        source->DoEndDrag(target && targetObject ? target->Self() : nullptr, at.x(), at.y());
    }
}

void Cancel()
{
    // The source is told only if the drag had started; a pending one just disappears.
    Drag& d = Current();
    TControl* source = d.active && Alive(d.source, d.sourceObject) ? d.source : nullptr;
    Clear();
    if (source)
        source->DoEndDrag(nullptr, 0, 0);
}

void Forget(const TControl* control)
{
    Drag& d = Current();
    // A freed source ends the drag without DoEndDrag; a freed target leaves it running.
    if (d.source == control)
        Clear();
    else if (d.target == control)
        d.target = nullptr;
}

} // namespace Dragging
