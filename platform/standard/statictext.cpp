/*
 * Puts an optional one-pixel border around a label's text, keeping measuring and drawing in step
 * so that a fitted label has room for both.
 */
#include "statictext.h"

#include "classiclook.h"

#include <QPainter>

TStaticText::TStaticText(QWidget* parent)
    : TCustomLabel(parent)
{
}

void TStaticText::SetBorderStyle(TStaticBorderStyle value)
{
    if (!IsEnumValue(value) || value == m_borderStyle)
        return;
    m_borderStyle = value;
    // The border's width counts in the measured size, so the bounds are fitted again before
    // repainting.
    AdjustBounds();
    update();
}

void TStaticText::DoDrawText(QPainter& painter, QRect& rect, unsigned flags)
{
    const int border = BorderWidth();
    // Measuring adds the border on both sides: text of 40 by 13 reports 42 by 15.
    if (flags & DT_CALCRECT) {
        TCustomLabel::DoDrawText(painter, rect, flags);
        rect.adjust(0, 0, 2 * border, 2 * border);
        return;
    }
    QRect inside = rect.adjusted(border, border, -border, -border);
    TCustomLabel::DoDrawText(painter, inside, flags);
}

void TStaticText::Paint(QPainter& painter)
{
    TCustomLabel::Paint(painter);
    PaintBorder(painter);
}

void TStaticText::PaintBorder(QPainter& painter)
{
    if (m_borderStyle == sbsSingle)
        ClassicLook::DrawBevel(painter, rect(), {ClassicLook::BevelRing::Solid(clWindowFrame)});
    else if (m_borderStyle == sbsSunken)
        ClassicLook::DrawBevel(painter, rect(), {{clBtnShadow, clBtnHighlight}});
}
