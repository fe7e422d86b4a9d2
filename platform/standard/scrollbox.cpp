/*
 * Scrolls by moving the child controls themselves, with an offset that records how far they have
 * been shifted. UpdateScrollBars measures the contents, decides which bars show, sets their ranges
 * and ends in Scrolled, which turns a difference between the bars and the offset into a ScrollBy.
 * A bar moved by the user or through SetPosition enters at Scrolled too. The updating flag keeps
 * Scrolled from acting on bars that are only half set up.
 */
#include "scrollbox.h"

#include "canvas.h"

#include <QChildEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// The system's scroll bar thickness.
constexpr int kBarThickness = 16;

FrameLook BoxFrame()
{
    return {FrameRing::MakeEdge(EDGE_SUNKEN)};
}

} // namespace

// ---- TControlScrollBar -----------------------------------------------------

TControlScrollBar::TControlScrollBar(TScrollBox* box, Qt::Orientation orientation)
    : QObject(box)
    , m_box(box)
    , m_bar(new QScrollBar(orientation, box))
{
    const bool horizontal = orientation == Qt::Horizontal;
    setObjectName(horizontal ? QStringLiteral("HorzScrollBar") : QStringLiteral("VertScrollBar"));
    m_bar->setObjectName(objectName());
    m_bar->hide();
    m_bar->setSingleStep(m_increment);
    // Scrolled reads both bars, so neither value may change until the box has made both.
    connect(m_bar, &QScrollBar::valueChanged, box, [box] { box->Scrolled(); });
}

void TControlScrollBar::SetIncrement(int value)
{
    m_increment = qBound(1, value, 32767);
    m_bar->setSingleStep(m_increment);
}

int TControlScrollBar::Position() const
{
    return m_bar->value();
}

void TControlScrollBar::SetPosition(int value)
{
    // Qt limits the value to the bar's range and signals a change, which moves the controls
    // through Scrolled.
    m_bar->setValue(value);
}

void TControlScrollBar::SetRange(int value)
{
    // A range above 0 replaces the measured extent; 0 goes back to measuring when AutoScroll is
    // on.
    m_range = qBound(0, value, 1 << 24);
    m_box->UpdateScrollBars();
}

bool TControlScrollBar::Tracking() const
{
    return m_bar->hasTracking();
}

void TControlScrollBar::SetTracking(bool value)
{
    m_bar->setTracking(value);
}

void TControlScrollBar::SetVisible(bool value)
{
    // True only permits the bar: it still shows only when the contents exceed the room.
    m_visible = value;
    m_box->UpdateScrollBars();
}

// ---- TScrollBox ------------------------------------------------------------

TScrollBox::TScrollBox(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_horz(new TControlScrollBar(this, Qt::Horizontal))
    , m_vert(new TControlScrollBar(this, Qt::Vertical))
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetAutoScroll(bool value)
{
    m_autoScroll = value;
    UpdateScrollBars();
}

void TScrollBox::SetBorderStyle(TFormBorderStyle value)
{
    if (!IsEnumValue(value) || value == m_borderStyle)
        return;
    m_borderStyle = value;
    UpdateScrollBars();
    update();
}

QRect TScrollBox::ClientRect() const
{
    QRect r = rect().adjusted(EdgeWidth(), EdgeWidth(), -EdgeWidth(), -EdgeWidth());
    // isVisibleTo asks whether the bar would show once the box does, so the result also holds
    // before the box is on screen.
    if (m_vert->Bar()->isVisibleTo(this))
        r.setRight(r.right() - kBarThickness);
    if (m_horz->Bar()->isVisibleTo(this))
        r.setBottom(r.bottom() - kBarThickness);
    return r;
}

QSize TScrollBox::ContentsExtent() const
{
    QRect extent;
    const QPoint origin = ClientOrigin();
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == m_horz->Bar() || widget == m_vert->Bar() || widget->isHidden() ||
            !TControl::FromWidget(widget))
            continue;
        // Undoes the scrolling, so the extent does not depend on the offset. With offset 30 and
        // origin 2, a control 100 wide now at 22 counts from 50 to 149, an extent of 150.
        extent |= widget->geometry().translated(m_offset - origin);
    }
    // A null QRect has right() and bottom() of -1, so a box with no controls measures 0 by 0.
    return {qMax(0, extent.right() + 1), qMax(0, extent.bottom() + 1)};
}

void TScrollBox::UpdateScrollBars()
{
    // Setting a range or showing a bar can lead back here. During loading nothing is measured;
    // Loaded does it once at the end.
    if (m_updating || IsLoading())
        return;
    m_updating = true;
    const QSize extent = ContentsExtent();
    const int width = m_horz->Range() > 0 || !m_autoScroll ? m_horz->Range() : extent.width();
    const int height = m_vert->Range() > 0 || !m_autoScroll ? m_vert->Range() : extent.height();
    const QSize room = rect().size() - QSize(2 * EdgeWidth(), 2 * EdgeWidth());
    // A bar takes room from the other direction, which may then need its bar too.
    bool horizontal = m_horz->Visible() && width > room.width();
    bool vertical = m_vert->Visible() && height > room.height() - (horizontal ? kBarThickness : 0);
    // In a room of 100 by 100, contents of 90 by 120 need no horizontal bar at first, but the
    // vertical one leaves 84 and so calls for it. No third test is needed: this one can only add
    // the horizontal bar when the vertical bar already shows.
    horizontal = m_horz->Visible() && width > room.width() - (vertical ? kBarThickness : 0);
    // Has to come before ClientRect, which reads the bars' visibility.
    PlaceBars(horizontal, vertical);
    const QRect client = ClientRect();
    // The furthest position brings the end of the contents to the client's edge: 150 in a client
    // of 100 gives 0..50. A shrinking range may pull the value back, and Scrolled ignores that
    // signal while the flag is set.
    m_horz->Bar()->setRange(0, qMax(0, width - client.width()));
    m_horz->Bar()->setPageStep(qMax(1, client.width()));
    m_vert->Bar()->setRange(0, qMax(0, height - client.height()));
    m_vert->Bar()->setPageStep(qMax(1, client.height()));
    // Cleared before Scrolled, which would otherwise return without moving the controls to the new
    // positions.
    m_updating = false;
    Scrolled();
}

void TScrollBox::PlaceBars(bool horizontal, bool vertical)
{
    const int e = EdgeWidth();
    const QRect inside = rect().adjusted(e, e, -e, -e);
    m_horz->Bar()->setVisible(horizontal);
    m_vert->Bar()->setVisible(vertical);
    // When both bars show, each stops 16 pixels short and leaves the corner free.
    m_horz->Bar()->setGeometry(inside.left(), inside.bottom() + 1 - kBarThickness,
                               inside.width() - (vertical ? kBarThickness : 0), kBarThickness);
    m_vert->Bar()->setGeometry(inside.right() + 1 - kBarThickness, inside.top(), kBarThickness,
                               inside.height() - (horizontal ? kBarThickness : 0));
    // Controls added after the bars would otherwise cover them.
    m_horz->Bar()->raise();
    m_vert->Bar()->raise();
}

// The controls sit where the bars say the contents are scrolled to.
void TScrollBox::Scrolled()
{
    if (m_updating)
        return;
    const QPoint wanted(m_horz->Position(), m_vert->Position());
    // At offset 30 with the bar at 50 the delta is -20: the controls move 20 left and ScrollBy
    // brings the offset to 50.
    const QPoint delta = m_offset - wanted;
    if (!delta.isNull())
        ScrollBy(delta.x(), delta.y());
}

void TScrollBox::ScrollBy(int DeltaX, int DeltaY)
{
    m_offset -= QPoint(DeltaX, DeltaY);
    // Hidden controls move as well, unlike in the measuring, so they are in the right place when
    // shown again.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != m_horz->Bar() && widget != m_vert->Bar() &&
            TControl::FromWidget(widget))
            widget->move(widget->pos() + QPoint(DeltaX, DeltaY));
    }
    // Without the blockers, setting the first bar would call Scrolled while the second still holds
    // its old value.
    const QSignalBlocker horz(m_horz->Bar());
    const QSignalBlocker vert(m_vert->Bar());
    m_horz->Bar()->setValue(m_offset.x());
    m_vert->Bar()->setValue(m_offset.y());
}

void TScrollBox::ScrollInView(QObject* AControl)
{
    auto* widget = qobject_cast<QWidget*>(AControl);
    if (!widget || widget->parentWidget() != this)
        return;
    const QRect client = ClientRect();
    const QRect r = widget->geometry();
    int dx = 0;
    int dy = 0;
    // The right edge is tested first and the left last, so a control wider than the client shows
    // its left part. With a client of 0..99, a control at 120..149 gives dx -50, and the position
    // grows by 50.
    if (r.right() > client.right())
        dx = client.right() - r.right();
    if (r.left() + dx < client.left())
        dx = client.left() - r.left();
    if (r.bottom() > client.bottom())
        dy = client.bottom() - r.bottom();
    if (r.top() + dy < client.top())
        dy = client.top() - r.top();
    // Goes through the bars rather than ScrollBy, so the target is held to their ranges.
    m_horz->SetPosition(m_offset.x() - dx);
    m_vert->SetPosition(m_offset.y() - dy);
}

void TScrollBox::Loaded()
{
    TWidgetControl<QWidget>::Loaded();
    UpdateScrollBars();
}

bool TScrollBox::event(QEvent* e)
{
    const bool result = TWidgetControl<QWidget>::event(e);
    if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)
        UpdateScrollBars();
    return result;
}

void TScrollBox::childEvent(QChildEvent* event)
{
    TWidgetControl<QWidget>::childEvent(event);
    // A control that comes or goes changes the extent: measured once the
    // events under way are done, when it has its place.
    if (event->added() || event->removed())
        QMetaObject::invokeMethod(
            this, [this] { UpdateScrollBars(); }, Qt::QueuedConnection);
}

void TScrollBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), BaseColor());
    PaintEdge(painter);
}

void TScrollBox::PaintEdge(QPainter& painter)
{
    if (m_borderStyle == bsSingle)
        DrawRings(painter, rect(), BoxFrame());
}
