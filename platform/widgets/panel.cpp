/*
 * Draws a bevelled panel and keeps the room for its aligned children in step with its borders.
 * Setters drop invalid or unchanged values; those that alter a bevel or the border go through
 * BordersChanged, which resets the margins, realigns the children and repaints, while alignment
 * and caption only repaint. Painting fills the background, then works inwards from outer bevel to
 * border to inner bevel, and centres the caption vertically in what remains.
 */
#include "panel.h"

#include "accessibleevents.h"
#include "canvas.h"
#include "font.h"
#include "registry.h"

#include <QMouseEvent>
#include <QPainter>

ZKV_REGISTER_CLASS(TPanel)

namespace {

// Rings of one bevel; bvSpace leaves them in the panel's colour.
QRect PaintBevel(QPainter& p, QRect r, Vcl::TBevelCut cut, int width)
{
    if (cut == Vcl::bvNone)
        return r;
    const unsigned edge = cut == Vcl::bvLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
    // Each pass takes one pixel off every side, so width 2 turns 100 x 40 into 96 x 36.
    for (int i = 0; i < width; ++i) {
        if (cut == Vcl::bvSpace)
            r.adjust(1, 1, -1, -1);
        else
            r = DrawEdge(p, r, edge, BF_RECT | BF_ADJUST);
    }
    return r;
}

} // namespace

TPanel::TPanel(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetClickEvents(true);
    // Qt no longer erases the background, so Paint has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBounds(0, 0, 185, 41);
    BordersChanged();
}

void TPanel::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    if (m_alignment == value)
        return;
    m_alignment = value;
    update();
}

void TPanel::SetBevelInner(Vcl::TBevelCut value)
{
    if (!IsEnumValue(value))
        return;
    if (m_bevelInner == value)
        return;
    m_bevelInner = value;
    BordersChanged();
}

void TPanel::SetBevelOuter(Vcl::TBevelCut value)
{
    if (!IsEnumValue(value))
        return;
    if (m_bevelOuter == value)
        return;
    m_bevelOuter = value;
    BordersChanged();
}

void TPanel::SetBevelWidth(int value)
{
    // Capped before the comparison, so repeating an oversized value changes nothing.
    value = qMin(value, kMaxPanelBorder);
    if (m_bevelWidth == value || value < 1)
        return;
    m_bevelWidth = value;
    BordersChanged();
}

void TPanel::SetBorderWidth(int value)
{
    value = qMin(value, kMaxPanelBorder);
    if (m_borderWidth == value || value < 0)
        return;
    m_borderWidth = value;
    BordersChanged();
}

void TPanel::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    update();
    NotifyNameChanged(this);
}

void TPanel::BordersChanged()
{
    // Must add up to what PaintBevels takes off each side: border 2 with two bevels of width 3
    // gives 8. bvSpace counts, bvNone does not.
    int inset = m_borderWidth;
    if (m_bevelOuter != Vcl::bvNone)
        inset += m_bevelWidth;
    if (m_bevelInner != Vcl::bvNone)
        inset += m_bevelWidth;
    // The contents rectangle is what TControl lays aligned children out in.
    setContentsMargins(inset, inset, inset, inset);
    AlignControls();
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TPanel::Paint(QPainter& painter)
{
    // Comes first, since bvSpace rings and the border are left showing this fill.
    FillRect(painter, rect(), BaseColor());
    PaintCaption(painter, PaintBevels(painter));
}

QRect TPanel::PaintBevels(QPainter& painter)
{
    QRect r = PaintBevel(painter, rect(), m_bevelOuter, m_bevelWidth);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    return PaintBevel(painter, r, m_bevelInner, m_bevelWidth);
}

void TPanel::PaintCaption(QPainter& painter, const QRect& inside)
{
    if (m_caption.isEmpty())
        return;
    // One line high, centred vertically in what the bevels leave.
    const int lineHeight = TextHeight(font());
    // With top 1, height 39 and a 13-pixel line this gives 14.
    const int top = (inside.top() + inside.top() + inside.height() - lineHeight) / 2;
    const QRect line(inside.left(), top, inside.width(), lineHeight);
    painter.setFont(font());
    painter.setPen(FontColorOnBackground());
    DrawText(painter, m_caption, line, DT_EXPANDTABS | DT_VCENTER | AlignmentFormat(m_alignment));
}



