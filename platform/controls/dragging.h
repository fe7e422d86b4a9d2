// Dragging one control onto another inside the program, as the class library
// does it: the source keeps the mouse, the control under the pointer is asked
// whether it accepts (OnDragOver), the drop goes to it (OnDragDrop) and the
// source hears how it ended (OnEndDrag). There is one drag at a time.
#pragma once

#include <QPoint>

class QObject;
class TControl;

namespace Dragging {

// The distance the mouse moves from the press before a pending drag starts.
constexpr int kDefaultThreshold = 5;

// Begins a drag of `source`: at once, or once the mouse has moved `threshold`
// pixels from `globalStart` (below 0: the default).
void Begin(TControl* source, QPoint globalStart, bool immediate, int threshold);
bool IsSource(const TControl* control);
// The drag has started (not only pending).
bool Active();
// The source's mouse moved while a drag is pending or running.
void Move(QPoint global);
// The source's button went up: a running drag drops, a pending one is dropped.
void Release(QPoint global);
// Ends any drag without a drop, as Escape or a freed control does.
void Cancel();
// A control is being freed: no drag may keep it.
void Forget(const TControl* control);

} // namespace Dragging
