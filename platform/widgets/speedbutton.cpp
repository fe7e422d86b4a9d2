/*
 * Draws a push button and tracks the mouse over it. The mouse handlers move m_state between up,
 * pushed and held down, and a release inside the button ends in SetDown for a grouped button and
 * then in Click. Going down calls UpdateExclusive, which has the sibling buttons compare groups in
 * ButtonPressed and come up. Painting takes State, draws the frame, lets CalcButtonLayout place
 * glyph and caption, then draws both. A changed glyph is only marked as pending; SettleGlyph must
 * run before m_glyphImage or m_numGlyphs is read, which GlyphSize sees to.
 */
#include "speedbutton.h"

#include "canvas.h"
#include "registry.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

ZKV_REGISTER_CLASS(TSpeedButton)

namespace {

// Both points are relative to the client area's top left corner; Paint adds the origin and the
// pushed offset.
struct ButtonLayout {
    QPoint glyph;
    QPoint text;
};

// Places the glyph and the caption in a client area of `client` size. Margin -1
// centres the pair as one block; Spacing -1 spreads the spare room evenly.
ButtonLayout CalcButtonLayout(const QSize& client, const QSize& glyph, const QSize& text,
                              TSpeedButton::TButtonLayout layout, int margin, int spacing)
{
    // The axis across the pair is centred at once, and the one along it follows from margin and
    // spacing. The + 1 puts an odd spare pixel before the item: a text 13 high in 22 starts at 5,
    // with 4 left below.
    const bool horizontal =
        layout == TSpeedButton::blGlyphLeft || layout == TSpeedButton::blGlyphRight;
    ButtonLayout result;
    if (horizontal) {
        result.glyph.setY((client.height() - glyph.height() + 1) / 2);
        result.text.setY((client.height() - text.height() + 1) / 2);
    } else {
        result.glyph.setX((client.width() - glyph.width() + 1) / 2);
        result.text.setX((client.width() - text.width() + 1) / 2);
    }
    // With only one of the two present there is no gap to keep, and a leftover spacing would push
    // the lone item off centre. This also replaces a spacing of -1, so the lone item is then
    // centred as a block.
    if (glyph.width() == 0 || text.width() == 0)
        spacing = 0;

    const int room = horizontal ? client.width() : client.height();
    const int glyphLength = horizontal ? glyph.width() : glyph.height();
    const int textLength = horizontal ? text.width() : text.height();
    // In a client 75 wide with a glyph of 16 and a text of 30, spacing 4 gives margin (75 - 50 +
    // 1) / 2 = 13 and the text at 33. Spacing -1 gives 29 / 3 = 9 for both gaps, with the text at
    // 34. With a fixed margin of 5 and spacing -1, the gap is (75 - 21 - 30) / 2 = 12.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (room - glyphLength - textLength) / 3;
            spacing = margin;
        } else {
            margin = (room - (glyphLength + spacing + textLength) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (room - (margin + glyphLength) - textLength) / 2;
    }

    switch (layout) {
    case TSpeedButton::blGlyphLeft:
        result.glyph.setX(margin);
        result.text.setX(margin + glyph.width() + spacing);
        break;
    // For the right and bottom layouts the margin counts from the far edge, and the text is placed
    // back from the glyph.
    case TSpeedButton::blGlyphRight:
        result.glyph.setX(client.width() - margin - glyph.width());
        result.text.setX(result.glyph.x() - spacing - text.width());
        break;
    case TSpeedButton::blGlyphTop:
        result.glyph.setY(margin);
        result.text.setY(margin + glyph.height() + spacing);
        break;
    case TSpeedButton::blGlyphBottom:
        result.glyph.setY(client.height() - margin - glyph.height());
        result.text.setY(result.glyph.y() - spacing - text.height());
        break;
    }
    return result;
}

// The cell of the glyph strip shown in a state, or -1 when the disabled look has
// to be made from the up cell.
int CellFor(TSpeedButton::TButtonState state, int numGlyphs)
{
    switch (state) {
    case TSpeedButton::bsDisabled:
        return numGlyphs >= 2 ? 1 : -1;
    // A strip without a fourth cell shows the down cell for a button that stays down, and one with
    // fewer than three shows the up cell. The pushed look then comes from the frame and the one
    // pixel shift.
    case TSpeedButton::bsExclusive:
        if (numGlyphs >= 4)
            return 3;
        [[fallthrough]];
    case TSpeedButton::bsDown:
        return numGlyphs >= 3 ? 2 : 0;
    default:
        return 0;
    }
}

// The classic disabled glyph is one colour: the pixels darker than the face,
// and nothing of the lighter ones.
QImage DisabledMask(const QImage& cell, TColor color)
{
    const int faceGray = qGray(ToQColor(clBtnFace).rgb());
    const QRgb ink = ToQColor(color).rgb();
    QImage mask(cell.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb pixel = cell.pixel(x, y);
            // Half transparent and fainter pixels are left out, since the ink is written at full
            // opacity and would turn a soft edge into a hard one.
            if (qAlpha(pixel) >= 128 && qGray(pixel) < faceGray)
                mask.setPixel(x, y, ink);
        }
    return mask;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_glyph(new TPicture(this))
{
    setFocusPolicy(Qt::NoFocus);
    // SetGlyph copies into this same picture and never replaces it, so one connection also catches
    // changes made through Glyph().
    connect(m_glyph, &TPicture::Changed, this, [this] { GlyphChanged(); });
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetAllowAllUp(bool value)
{
    if (m_allowAllUp == value)
        return;
    m_allowAllUp = value;
    // Siblings in the group take over the new value, so the group agrees on whether all its
    // buttons may be up.
    UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int value)
{
    if (m_groupIndex == value)
        return;
    m_groupIndex = value;
    // Joining a group while down raises the button that was down there, and the group takes this
    // button's AllowAllUp.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool value)
{
    // Only a button of a group can stay down.
    if (m_groupIndex == 0)
        value = false;
    if (m_down == value)
        return;
    // The one down button of a group that must keep one down stays down.
    if (m_down && !m_allowAllUp)
        return;
    m_down = value;
    m_state = value ? bsExclusive : bsUp;
    update();
    // The event only names the flag that changed, so m_down has to hold its new value before this
    // call.
    DownChanged();
    if (value)
        UpdateExclusive();
}

void TSpeedButton::DownChanged()
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TSpeedButton::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    update();
}

void TSpeedButton::SetFlat(bool value)
{
    if (m_flat == value)
        return;
    m_flat = value;
    update();
}

void TSpeedButton::SetGlyph(TPicture* value)
{
    if (value)
        m_glyph->Assign(*value);
    else
        m_glyph->SetImage(QImage());
}

void TSpeedButton::SetLayout(TButtonLayout value)
{
    // CalcButtonLayout has no default case, so a value outside the enum would leave one coordinate
    // of each item at zero.
    if (!IsEnumValue(value))
        return;
    if (m_layout == value)
        return;
    m_layout = value;
    update();
}

// Margin and spacing beyond any button's size add nothing but overflow to the
// layout's sums.
constexpr int kMaxButtonGap = 10000;

void TSpeedButton::SetMargin(int value)
{
    // Too large a margin is cut to the limit, but one below -1 is ignored: 20000 becomes 10000,
    // while -5 keeps the old margin.
    value = qMin(value, kMaxButtonGap);
    if (m_margin == value || value < -1)
        return;
    m_margin = value;
    update();
}

void TSpeedButton::SetNumGlyphs(int value)
{
    // The glyph's own count first, so that this one has the last word.
    SettleGlyph();
    // The lower bound of 1 matters because GlyphSize divides by this count.
    value = qBound(1, value, 4);
    if (m_numGlyphs == value)
        return;
    m_numGlyphs = value;
    update();
}

void TSpeedButton::SetSpacing(int value)
{
    // Negative spacing is allowed and lets glyph and caption overlap, except -1, which asks for an
    // even spread.
    value = qBound(-kMaxButtonGap, value, kMaxButtonGap);
    if (m_spacing == value)
        return;
    m_spacing = value;
    update();
}

void TSpeedButton::SetTransparent(bool value)
{
    if (m_transparent == value)
        return;
    m_transparent = value;
    update();
}

TSpeedButton::TButtonState TSpeedButton::State() const
{
    // Disabled is worked out here and never stored in m_state, so enabling the button again brings
    // back the look it had.
    return Enabled() ? m_state : bsDisabled;
}

QSize TSpeedButton::GlyphSize() const
{
    SettleGlyph();
    if (m_glyphImage.isNull())
        return QSize(0, 0);
    // The division rounds down: a strip 50 wide with 4 cells has cells of 12, and its last two
    // columns are not shown.
    return QSize(m_glyphImage.width() / m_numGlyphs, m_glyphImage.height());
}

void TSpeedButton::GlyphChanged()
{
    // Several changes before the next paint cost a single decoding.
    m_glyphPending = true;
    update();
}

void TSpeedButton::SettleGlyph() const
{
    if (!m_glyphPending)
        return;
    m_glyphPending = false;
    m_glyphImage = WithTransparentBottomLeft(m_glyph->Image());
    // A strip of square cells tells how many cells it has.
    const int w = m_glyphImage.width(), h = m_glyphImage.height();
    // A 64 by 16 strip has 4 cells; 80 by 16 would make 5, more than there are states, so it
    // counts as one picture. If the width is no multiple of the height, as in 40 by 16, or the
    // image is empty, the count stays as it was.
    if (h > 0 && w % h == 0)
        m_numGlyphs = w / h <= 4 ? w / h : 1;
}

void TSpeedButton::UpdateExclusive()
{
    if (m_groupIndex == 0 || !parentWidget())
        return;
    // Only direct children of the same parent are asked, so equal group indexes on different
    // panels do not affect each other. The list includes this button, which ButtonPressed skips.
    const auto siblings = parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (TSpeedButton* sibling : siblings)
        sibling->ButtonPressed(this);
}

void TSpeedButton::ButtonPressed(TSpeedButton* sender)
{
    if (sender == this || sender->m_groupIndex != m_groupIndex)
        return;
    if (sender->m_down && m_down) {
        // The fields are set directly because SetDown would refuse to raise the down button of a
        // group without AllowAllUp.
        m_down = false;
        m_state = bsUp;
        update();
        DownChanged();
    }
    m_allowAllUp = sender->m_allowAllUp;
}

void TSpeedButton::CMMouseEnter(TControl* source)
{
    TWidgetControl<QWidget>::CMMouseEnter(source);
    if (source || m_mouseInControl || !Enabled())
        return;
    m_mouseInControl = true;
    if (m_flat)
        update();
}

void TSpeedButton::CMMouseLeave(TControl* source)
{
    TWidgetControl<QWidget>::CMMouseLeave(source);
    // A button held down stays hot until it is let go.
    if (source || !m_mouseInControl || m_dragging)
        return;
    m_mouseInControl = false;
    if (m_flat)
        update();
}

void TSpeedButton::CMEnabledChanged()
{
    // Disabling in the middle of a press drops it: the release that follows finds m_dragging false
    // and does not click, and the pushed look does not come back on enabling.
    if (!Enabled()) {
        m_dragging = false;
        m_mouseInControl = false;
        m_state = m_down ? bsExclusive : bsUp;
    }
    TWidgetControl<QWidget>::CMEnabledChanged();
}

void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !Enabled())
        return;
    // A button that is already down keeps its bsExclusive look, but the press is still tracked so
    // that the release can raise it.
    if (!m_down) {
        m_state = bsDown;
        update();
    }
    m_dragging = true;
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Sliding off an up button releases it and sliding back pushes it again. A down button looks
    // the same either way, so it is not repainted.
    TButtonState state = m_down ? bsExclusive : bsUp;
    if (rect().contains(event->position().toPoint()))
        state = m_down ? bsExclusive : bsDown;
    if (state != m_state) {
        m_state = state;
        update();
    }
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    // The press is over before SetDown or Click runs, so a handler sees the button settled, with
    // the new value of Down.
    m_dragging = false;
    const bool inside = rect().contains(event->position().toPoint());
    if (m_groupIndex == 0) {
        m_state = bsUp;
        update();
    } else if (inside) {
        SetDown(!m_down);
    } else {
        m_state = m_down ? bsExclusive : bsUp;
        update();
    }
    // CMMouseLeave skipped this while the button was held, so the hot look ends here.
    if (!inside && m_mouseInControl) {
        m_mouseInControl = false;
        update();
    }
    if (inside)
        Click();
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click presses the button again as well.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && Enabled())
        DblClick();
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TSpeedButton::Paint(QPainter& painter)
{
    const TButtonState state = State();
    const QRect client = PaintFrame(painter, state);
    const bool pushed = state == bsDown || state == bsExclusive;
    // Pushed content moves one pixel right and down, as if it sank with the face.
    const QPoint origin = client.topLeft() + (pushed ? QPoint(1, 1) : QPoint());
    const QSize textSize =
        m_caption.isEmpty()
            ? QSize(0, 0)
            : CalcTextRect(font(), m_caption, QRect(0, 0, client.width(), 0), 0).size();
    const ButtonLayout layout =
        CalcButtonLayout(client.size(), GlyphSize(), textSize, m_layout, m_margin, m_spacing);
    PaintGlyph(painter, origin + layout.glyph, state);
    PaintCaption(painter, QRect(origin + layout.text, textSize), state);
}

QRect TSpeedButton::PaintFrame(QPainter& painter, TButtonState state)
{
    const bool pushed = state == bsDown || state == bsExclusive;
    // Transparent has no effect here: a button that is not flat fills its face in either case.
    if (!m_flat) {
        const QRect inner =
            DrawEdge(painter, rect(), pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
        FillRect(painter, inner, BaseColor());
        return inner;
    }
    if (!m_transparent)
        FillRect(painter, rect(), BaseColor());
    if (pushed)
        DrawEdge(painter, rect(), BDR_SUNKENOUTER, BF_RECT);
    else if ((m_mouseInControl && state != bsDisabled) || IsDesigning())
        DrawEdge(painter, rect(), BDR_RAISEDINNER, BF_RECT);
    // The content keeps its place whether the edge is drawn or not.
    return rect().adjusted(1, 1, -1, -1);
}

void TSpeedButton::PaintGlyph(QPainter& painter, const QPoint& at, TButtonState state)
{
    // GlyphSize settles a pending glyph, so it must come before m_numGlyphs and m_glyphImage are
    // used below.
    const QSize size = GlyphSize();
    if (size.isEmpty())
        return;
    const int cell = CellFor(state, m_numGlyphs);
    if (cell >= 0) {
        DrawPicture(painter, at, m_glyphImage, QRect(QPoint(cell * size.width(), 0), size));
        return;
    }
    const QImage up = m_glyphImage.copy(QRect(QPoint(0, 0), size));
    // The highlight goes first, one pixel off, and the shadow over it. In the other order the
    // highlight would cover parts of the shadow and blur the engraved look.
    DrawPicture(painter, at + QPoint(1, 1), DisabledMask(up, clBtnHighlight));
    DrawPicture(painter, at, DisabledMask(up, clBtnShadow));
}

void TSpeedButton::PaintCaption(QPainter& painter, const QRect& bounds, TButtonState state)
{
    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    const unsigned format = DT_CENTER | DT_VCENTER;
    // Engraved in the same order as the disabled glyph, highlight below and shadow on top.
    if (state == bsDisabled) {
        painter.setPen(ToQColor(clBtnHighlight));
        DrawText(painter, m_caption, bounds.translated(1, 1), format);
        painter.setPen(ToQColor(clBtnShadow));
        DrawText(painter, m_caption, bounds, format);
    } else {
        painter.setPen(FontColorOnBackground());
        DrawText(painter, m_caption, bounds, format);
    }
}
