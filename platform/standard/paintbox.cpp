/*
 * Lends the OnPaint handler a painter for the length of one paint event and keeps nothing of what
 * it draws, so a new handler only has to ask for a repaint.
 */
#include "paintbox.h"

#include "canvas.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetClickEvents(true);
    SetParentColor(true);
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::SetOnPaint(const TNotifyEvent& handler)
{
    m_onPaint = handler;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ToQColor(Font()->Color()));
    painter.setBrush(ToQColor(Color()));
    // Comes before the handler test, so a box without a handler still shows its outline in the
    // designer.
    if (IsDesigning())
        PaintDesignFrame(painter);
    if (!m_onPaint)
        return;
    m_canvas = &painter;
    // The canvas must not outlive the paint, even when the handler throws.
    struct Reset {
        QPainter*& canvas;
        ~Reset() { canvas = nullptr; }
    } reset{m_canvas};
    m_onPaint(this);
}

void TPaintBox::PaintDesignFrame(QPainter& painter)
{
    // Saving and restoring keeps the dashed pen and the empty brush from reaching the handler,
    // which draws with this same painter.
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.restore();
}
