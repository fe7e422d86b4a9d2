/*
 * Draws and drives a slider whose range, value and step sizes live in QAbstractSlider, while the
 * class itself keeps the look and the drag state. Geometry starts from ChannelRect: PixelOf maps a
 * value onto it, ThumbRect is centred on that pixel, and painting and mouse handling both use
 * these, so what is drawn and what is hit agree. Keys and presses beside the thumb go through
 * triggerAction, drags through ValueAt and setValue. Changes come back through sliderChange, which
 * repaints and raises the change handler.
 */
#include "trackbar.h"

#include "canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The channel is four pixels thick, a sunken edge round the window colour,
// eight pixels in from the ends, where the thumb's half stands at Min and Max.
constexpr int kChannelThickness = 4;
constexpr int kChannelInset = 8;
// Ticks stand three pixels clear of the thumb and are three pixels long.
constexpr int kTickLength = 3;

FrameLook ChannelFrame()
{
    return {FrameRing::MakeEdge(EDGE_SUNKEN)};
}

} // namespace

TTrackBar::TTrackBar(QWidget* parent)
    : TWidgetControl<QAbstractSlider>(parent)
{
    // These replace the defaults of QAbstractSlider, which are a range of 0 to 99 and a page of
    // 10.
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(2);
    setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetMin(int value)
{
    // Qt keeps the range in order: a minimum above the maximum raises the maximum with it, and the
    // value is pulled into the new range, which can raise the change handler.
    setMinimum(value);
    update();
}

void TTrackBar::SetMax(int value)
{
    setMaximum(value);
    update();
}

void TTrackBar::SetFrequency(int value)
{
    // A frequency of zero or less is stored as it is; PaintTicks then draws only the two end
    // ticks.
    if (value == m_frequency)
        return;
    m_frequency = value;
    update();
}

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    // Leaving early on an unchanged value matters here, because a second pass would swap the sides
    // back. Turning the default 150 by 45 bar gives 45 by 150.
    if (!IsEnumValue(value) || value == m_orientation)
        return;
    m_orientation = value;
    setOrientation(value == trVertical ? Qt::Vertical : Qt::Horizontal);
    // A vertical bar is the horizontal one turned: its width and height swap.
    if (!IsLoading())
        SetBounds(Left(), Top(), Height(), Width());
    update();
}

void TTrackBar::SetTickMarks(TTickMark value)
{
    if (!IsEnumValue(value))
        return;
    m_tickMarks = value;
    update();
}

void TTrackBar::SetTickStyle(TTickStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_tickStyle = value;
    update();
}

void TTrackBar::SetSelStart(int value)
{
    m_selStart = value;
    update();
}

void TTrackBar::SetSelEnd(int value)
{
    m_selEnd = value;
    update();
}

void TTrackBar::SetThumbLength(int value)
{
    // At the lower bound of 4, ThumbRect still gets a half of 1 and so a thumb three pixels long.
    m_thumbLength = qBound(4, value, 1000);
    update();
}

void TTrackBar::SetSliderVisible(bool value)
{
    m_sliderVisible = value;
    update();
}

// The channel runs along the bar, level with the middle of the thumb.
QRect TTrackBar::ChannelRect() const
{
    // With the default thumb of 20 and ticks below, this is 8 + 10 - 2 = 16, which puts the
    // thumb's top edge at 7. With tmTopLeft it is 18, two pixels more room for the ticks above.
    const int across = (m_tickMarks == tmTopLeft ? 2 * kTickLength + 4 : 8) + m_thumbLength / 2 -
                       kChannelThickness / 2;
    const int length = (Vertical() ? height() : width()) - 2 * kChannelInset;
    return Vertical() ? QRect(across, kChannelInset, kChannelThickness, qMax(0, length))
                      : QRect(kChannelInset, across, qMax(0, length), kChannelThickness);
}

int TTrackBar::PixelOf(int v) const
{
    const QRect channel = ChannelRect();
    const int span = maximum() - minimum();
    // One less than the channel's size, so that the maximum falls on its last pixel. In a bar 150
    // wide the channel is 134 wide; value 5 of 0 to 10 gives 133 * 5 / 10 = 66, so pixel 74.
    const int length = (Vertical() ? channel.height() : channel.width()) - 1;
    const int offset = span > 0 ? int(qint64(length) * (v - minimum()) / span) : 0;
    return (Vertical() ? channel.top() : channel.left()) + offset;
}

QRect TTrackBar::ThumbRect() const
{
    const QRect channel = ChannelRect();
    // The thumb is about half as long along the channel as it is across: a length of 20 gives 11
    // pixels by 20, the odd count leaving the value's pixel in the exact middle.
    const int half = m_thumbLength / 4;
    const int at = PixelOf(value());
    const int across =
        (Vertical() ? channel.center().x() : channel.center().y()) - m_thumbLength / 2;
    return Vertical() ? QRect(across, at - half, m_thumbLength, 2 * half + 1)
                      : QRect(at - half, across, 2 * half + 1, m_thumbLength);
}

// The inverse of PixelOf, rounded to the nearest value and held within the range. Adding half the
// length undoes the truncation there: pixel 74 gives (66 * 10 + 66) / 133 = 5, where plain
// division would give 4 and a thumb picked up at 5 would slip back.
int TTrackBar::ValueAt(QPoint pos) const
{
    const QRect channel = ChannelRect();
    const int length = (Vertical() ? channel.height() : channel.width()) - 1;
    const int offset = (Vertical() ? pos.y() - channel.top() : pos.x() - channel.left());
    if (length <= 0)
        return minimum();
    const qint64 span = qint64(maximum()) - minimum();
    return minimum() + int(qBound<qint64>(0, (qint64(offset) * span + length / 2) / length, span));
}

void TTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The order is the stacking order: the thumb comes last because it lies over the channel.
    FillRect(painter, rect(), BaseColor());
    PaintChannel(painter);
    PaintTicks(painter);
    PaintThumb(painter);
}

void TTrackBar::PaintChannel(QPainter& painter)
{
    const QRect inside = DrawRings(painter, ChannelRect(), ChannelFrame());
    FillRect(painter, inside, clWindow);
    if (m_selEnd <= m_selStart)
        return;
    // The ends are held to the range, and the intersection with the inside keeps the highlight off
    // the sunken edge.
    const int from = PixelOf(qMax(m_selStart, minimum()));
    const int to = PixelOf(qMin(m_selEnd, maximum()));
    const QRect selection = Vertical() ? QRect(inside.left(), from, inside.width(), to - from + 1)
                                       : QRect(from, inside.top(), to - from + 1, inside.height());
    FillRect(painter, selection & inside, clHighlight);
}

void TTrackBar::PaintTicks(QPainter& painter)
{
    if (m_tickStyle == tsNone)
        return;
    // The two ends get a tick in both tsAuto and tsManual; the loop below adds the ones between.
    QList<int> values{minimum(), maximum()};
    // More ticks than the channel has pixels would only paint it solid, and a
    // range of millions would take that long: one tick a pixel at most.
    const qint64 span = qint64(maximum()) - minimum();
    const int length = Vertical() ? ChannelRect().height() : ChannelRect().width();
    // The division rounds up: a span of 1000 over 134 pixels gives a step of at least 8. The loop
    // counts in 64 bits so that adding the step near the largest int cannot wrap.
    const qint64 step = qMax<qint64>(m_frequency, length > 0 ? (span + length - 1) / length : span);
    if (m_tickStyle == tsAuto && m_frequency > 0 && span > 0)
        for (qint64 v = qint64(minimum()) + step; v < maximum(); v += step)
            values << int(v);
    const QRect thumb = ThumbRect();
    QList<int> edges;
    // tmBoth passes this test and the next one, and so gets two rows of ticks.
    if (m_tickMarks != tmTopLeft)
        edges << (Vertical() ? thumb.right() + 3 : thumb.bottom() + 3);
    if (m_tickMarks != tmBottomRight)
        edges << (Vertical() ? thumb.left() - 3 - kTickLength : thumb.top() - 3 - kTickLength);
    for (const int edge : edges)
        for (const int v : values) {
            const int at = PixelOf(v);
            const QRect tick =
                Vertical() ? QRect(edge, at, kTickLength, 1) : QRect(at, edge, 1, kTickLength);
            FillRect(painter, tick, clWindowText);
        }
}

void TTrackBar::PaintThumb(QPainter& painter)
{
    if (!m_sliderVisible)
        return;
    const QRect thumb = ThumbRect();
    FillRect(painter, thumb, clBtnFace);
    DrawEdge(painter, thumb, EDGE_RAISED, BF_RECT);
}

// The classic bar's keys: right and down, and Page Down, move towards Max
// whichever way the bar lies; Qt's slider moves Page Down towards Min.
void TTrackBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        // An ignored key goes on to the parent widget.
        event->ignore();
        break;
    }
}

void TTrackBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (ThumbRect().contains(pos)) {
        m_dragging = true;
        // Where in the thumb it was gripped, measured from the value's pixel. Without it the thumb
        // would jump to centre itself under the pointer at the first move.
        m_dragOffset = (Vertical() ? pos.y() : pos.x()) - PixelOf(value());
        setSliderDown(true);
        return;
    }
    // A press beside the thumb pages towards the press.
    const int at = Vertical() ? pos.y() : pos.x();
    triggerAction(at < PixelOf(value()) ? SliderPageStepSub : SliderPageStepAdd);
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    QPoint pos = event->position().toPoint();
    (Vertical() ? pos.ry() : pos.rx()) -= m_dragOffset;
    // Gripped at 77 with the thumb at 74, the offset is 3; a move to 90 then looks up pixel 87,
    // which is value 6 in the default bar.
    setValue(ValueAt(pos));
}

void TTrackBar::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    setSliderDown(false);
}

// Qt calls this for changes of range, steps and orientation too, so the handler is raised for
// value changes alone, and not while loading.
void TTrackBar::sliderChange(SliderChange change)
{
    QAbstractSlider::sliderChange(change);
    update();
    if (change == SliderValueChange && m_onChange && !IsLoading())
        m_onChange(this);
}
