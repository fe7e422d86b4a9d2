/*
 * Turns mouse drags on a thin aligned bar into size changes of the sibling control it touches. A
 * left press looks up that neighbour and records its size and the mouse position; each move works
 * out a new size from those two starting values and sets it at once, and the release ends the drag
 * and raises OnMoved. The sizes are computed from the start of the drag, not from the last move,
 * so clamping never accumulates an error. Painting is separate: bar, optional bevel, then the
 * OnPaint handler over both.
 */
#include "splitter.h"

#include "canvas.h"

#include <QPainter>

TSplitter::TSplitter(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    // Three pixels is the bar's thickness while it stands at the left; the cursor comes last
    // because it is chosen from Align.
    SetBounds(0, 0, 3, 100);
    SetAlign(Vcl::alLeft);
    UpdateCursor();
}

void TSplitter::SetBeveled(bool value)
{
    if (m_beveled == value)
        return;
    m_beveled = value;
    update();
}

void TSplitter::SetResizeStyle(TResizeStyle value)
{
    if (IsEnumValue(value))
        m_resizeStyle = value;
}

void TSplitter::UpdateCursor()
{
    // The class library's splitter keeps crHSplit whatever its side; the
    // cursor that shows the direction is the useful one.
    setCursor(Horizontal() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

TControl* TSplitter::FindControl() const
{
    const TControl* parent = Parent();
    // Without a side there is no edge to compare, so alNone and alClient have no neighbour.
    if (!parent || Align() == Vcl::alNone || Align() == Vcl::alClient)
        return nullptr;
    const QRect me = geometry();
    for (QObject* child : parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        TControl* control = widget ? TControl::FromWidget(widget) : nullptr;
        if (!control || control == this || control->Align() != Align() || widget->isHidden())
            continue;
        const QRect r = widget->geometry();
        // QRect's right() and bottom() are the last pixel inside, hence the + 1: a neighbour at x
        // 0 and 100 wide has right() 99 and touches a splitter whose left is 100.
        const bool touches = (Align() == Vcl::alLeft && r.right() + 1 == me.left()) ||
                             (Align() == Vcl::alRight && r.left() == me.right() + 1) ||
                             (Align() == Vcl::alTop && r.bottom() + 1 == me.top()) ||
                             (Align() == Vcl::alBottom && r.top() == me.bottom() + 1);
        if (touches)
            return control;
    }
    return nullptr;
}

// The splitter moves as its neighbour grows: the mouse is measured in the
// parent's client area, where the press and every move compare.
int TSplitter::Along(int X, int Y) const
{
    return Horizontal() ? Y + Top() : X + Left();
}

int TSplitter::SizeFor(int along) const
{
    const int delta = along - m_downAt;
    // Right and bottom neighbours grow as the mouse moves away from them.
    const bool growsForward = Align() == Vcl::alLeft || Align() == Vcl::alTop;
    int size = m_startSize + (growsForward ? delta : -delta);
    // What lies on the far side keeps at least MinSize too.
    const TControl* parent = Parent();
    const int room = Horizontal() ? parent->ClientHeight() : parent->ClientWidth();
    const int mine = Horizontal() ? height() : width();
    int others = 0;
    for (QObject* child : parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const TControl* control = widget ? TControl::FromWidget(widget) : nullptr;
        if (!control || widget == this || widget == m_control || widget->isHidden())
            continue;
        const bool sameAxis =
            Horizontal() ? control->Align() == Vcl::alTop || control->Align() == Vcl::alBottom
                         : control->Align() == Vcl::alLeft || control->Align() == Vcl::alRight;
        // Other visible controls aligned along the same axis keep their sizes, so their room is
        // not available to the neighbour.
        if (sameAxis)
            others += Horizontal() ? widget->height() : widget->width();
    }
    // The upper limit is applied first, the lower one after it. In a parent 300 wide with a
    // 3-pixel bar, no others and MinSize 30, the neighbour stops at 267. Below 30 it stays at 30,
    // but with AutoSnap a size under 15 becomes 0: 20 gives 30, 14 gives 0.
    size = qMin(size, room - mine - others - m_minSize);
    if (size < m_minSize)
        size = m_autoSnap && size < m_minSize / 2 ? 0 : m_minSize;
    return qMax(0, size);
}

void TSplitter::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != Vcl::mbLeft || m_resizeStyle == rsNone)
        return;
    TControl* control = FindControl();
    if (!control)
        return;
    // Held through a QPointer, so if the neighbour is destroyed during the drag, MouseMove finds
    // null and does nothing.
    m_control = control->Widget();
    m_dragging = true;
    m_downAt = Along(X, Y);
    m_startSize = Horizontal() ? control->Height() : control->Width();
}

void TSplitter::MouseMove(Vcl::TShiftState Shift, int X, int Y)
{
    TControl::MouseMove(Shift, X, Y);
    if (!m_dragging || !m_control)
        return;
    TControl* control = TControl::FromWidget(m_control);
    const int size = SizeFor(Along(X, Y));
    if (Horizontal())
        control->SetHeight(size);
    else
        control->SetWidth(size);
}

void TSplitter::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    TControl::MouseUp(Button, Shift, X, Y);
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_onMoved)
        m_onMoved(this);
}

void TSplitter::resizeEvent(QResizeEvent* event)
{
    TWidgetControl<QWidget>::resizeEvent(event);
    UpdateCursor();
}

void TSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBar(painter);
    PaintBevel(painter);
    if (m_onPaint) {
        // The painter lives on this stack frame, so Canvas() is set just for the handler and
        // cleared before the painter goes away.
        m_canvas = &painter;
        m_onPaint(this);
        m_canvas = nullptr;
    }
}

void TSplitter::PaintBar(QPainter& painter)
{
    FillRect(painter, rect(), BaseColor());
}

void TSplitter::PaintBevel(QPainter& painter)
{
    if (!m_beveled)
        return;
    // A raised line down the middle, one pixel in from each side.
    const QRect r = Horizontal() ? rect().adjusted(0, 1, 0, -1) : rect().adjusted(1, 0, -1, 0);
    DrawEdge(painter, r, BDR_RAISEDINNER, BF_RECT);
}
