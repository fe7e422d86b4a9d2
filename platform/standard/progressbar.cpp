/*
 * Keeps a position inside a range and draws it as a filled share of a framed channel. The setters
 * store a value and ask for a repaint, and changes to the position go through SetPosition, which
 * holds it in the range. A paint first draws the channel and then hands the rectangle left inside
 * the frame to PaintBar.
 */
#include "progressbar.h"

#include "canvas.h"

#include <QPainter>

namespace {

// The bar's frame from the outside in: a sunken one-pixel edge, then a ring
// of the channel's colour between it and the blocks.
FrameLook ProgressFrame(TColor channel)
{
    return {FrameRing::MakeEdge(BDR_SUNKENOUTER), FrameRing::MakeSolid(channel)};
}

} // namespace

TProgressBar::TProgressBar(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetMin(int value)
{
    // Min may equal Max; PaintBar then draws no bar.
    if (value > m_max || value == m_min)
        return;
    m_min = value;
    // Brings the position into the new range: at 0 with Min raised to 20 it becomes 20.
    // SetPosition skips the repaint when the position stays, yet the filled share has changed,
    // hence the update below.
    SetPosition(m_position);
    update();
}

void TProgressBar::SetMax(int value)
{
    if (value < m_min || value == m_max)
        return;
    m_max = value;
    SetPosition(m_position);
    update();
}

void TProgressBar::SetPosition(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_position)
        return;
    m_position = value;
    update();
}

void TProgressBar::SetSmooth(bool value)
{
    if (m_smooth == value)
        return;
    m_smooth = value;
    update();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value)
{
    if (!IsEnumValue(value) || m_orientation == value)
        return;
    m_orientation = value;
    update();
}

void TProgressBar::SetBarColor(TColor value)
{
    m_barColor = value;
    update();
}

void TProgressBar::SetBackgroundColor(TColor value)
{
    m_backgroundColor = value;
    update();
}

void TProgressBar::SetStyle(TProgressBarStyle value)
{
    if (IsEnumValue(value))
        m_style = value;
}

void TProgressBar::SetState(TProgressBarState value)
{
    if (IsEnumValue(value))
        m_state = value;
}

void TProgressBar::StepIt()
{
    StepBy(m_step);
}

void TProgressBar::StepBy(int Delta)
{
    // Added in 64 bits, so a large Delta cannot overflow before the comparison with Max.
    const qint64 next = qint64(m_position) + Delta;
    // With 0..100, 95 plus 10 passes Max and goes to 0, while 90 plus 10 stays at 100. A negative
    // Delta stops at Min and does not wrap.
    SetPosition(next > m_max ? m_min : int(qMax<qint64>(next, m_min)));
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBar(painter, PaintChannel(painter));
}

QRect TProgressBar::PaintChannel(QPainter& painter)
{
    const TColor channel = m_backgroundColor == clDefault ? clBtnFace : m_backgroundColor;
    FillRect(painter, rect(), channel);
    return DrawRings(painter, rect(), ProgressFrame(channel));
}

void TProgressBar::PaintBar(QPainter& painter, const QRect& channel)
{
    // An empty range would divide by zero below.
    if (m_max <= m_min || channel.isEmpty())
        return;
    const bool vertical = m_orientation == pbVertical;
    const int length = vertical ? channel.height() : channel.width();
    // Multiplies before dividing, in 64 bits: a channel 146 long at 50 of 0..100 fills 73.
    const int filled = int(qint64(length) * (m_position - m_min) / (qint64(m_max) - m_min));
    const TColor color = m_barColor == clDefault ? clHighlight : m_barColor;
    if (m_smooth) {
        // A vertical bar grows upwards. QRect's bottom() is the last row inside, so the edge below
        // it is bottom() + 1.
        const QRect bar =
            vertical ? QRect(channel.left(), channel.bottom() + 1 - filled, channel.width(), filled)
                     : QRect(channel.topLeft(), QSize(filled, channel.height()));
        FillRect(painter, bar, color);
        return;
    }
    // Whole blocks only, as many as the filled length reaches into.
    const int block = BlockSize(vertical ? channel.width() : channel.height());
    // A channel 12 thick has blocks of 8, one every 10: a filled length of 73 draws eight, the
    // last from 70 to 77. At the channel's end a block is cut to fit, so with length 146 the one
    // at 140 is 6 long.
    for (int at = 0; at < filled; at += block + kBlockGap) {
        const int size = qMin(block, length - at);
        const QRect r =
            vertical
                ? QRect(channel.left(), channel.bottom() + 1 - at - size, channel.width(), size)
                : QRect(channel.left() + at, channel.top(), size, channel.height());
        FillRect(painter, r, color);
    }
}
