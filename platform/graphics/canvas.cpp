/*
 * Draws classic 3D edges, check boxes, radio buttons, scroll arrows, pictures and text through a
 * QPainter that the caller owns. The frame drawing rests on Ring, which paints one pixel ring, and
 * Shrink, which moves the rectangle in past it; DrawEdge chains the two up to twice, and DrawRings
 * chains whole frames. The rectangle that comes back from one step is the place for the next, so a
 * control is drawn from the outside in. Functions that change the painter's transform, clip, pen
 * or hints put them back before returning, so calls can follow each other in any order.
 */
#include "canvas.h"

#include <cmath>

#include <QFontMetrics>
#include <QPolygon>
#include <QWidget>

namespace {

// Fills the pixel span from (x1, y1) to (x2, y2), both ends included.
void Line(QPainter& p, int x1, int y1, int x2, int y2, TColor color)
{
    // A QRect made from two points contains both, so equal x or equal y gives a line one pixel
    // thick. Filling instead of stroking leaves the painter's pen out of it.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), ToQColor(color));
}

struct RingColors {
    TColor topLeft;
    TColor bottomRight;
};

// The tests run in order of precedence: BF_MONO beats BF_FLAT, and both beat the edge kind. A
// raised outer ring is what remains after the sunken test, so the caller must already know that
// the edge has an outer ring.
RingColors OuterColors(unsigned edge, unsigned flags)
{
    if (flags & BF_MONO)
        return {clWindowFrame, clWindowFrame};
    if (flags & BF_FLAT)
        return {clBtnShadow, clBtnShadow};
    if (edge & BDR_SUNKENOUTER)
        return {clBtnShadow, clBtnHighlight};
    return {cl3DLight, cl3DDkShadow};
}

// Same precedence as OuterColors. With BF_FLAT this ring takes the face colour, so a flat two-ring
// edge shows a single shadow line yet still takes up two pixels.
RingColors InnerColors(unsigned edge, unsigned flags)
{
    if (flags & BF_MONO)
        return {clWindow, clWindow};
    if (flags & BF_FLAT)
        return {clBtnFace, clBtnFace};
    if (edge & BDR_SUNKENINNER)
        return {cl3DDkShadow, cl3DLight};
    return {clBtnHighlight, clBtnShadow};
}

// One ring; the right and bottom lines own the corners, as on the classic desktop.
void Ring(QPainter& p, const QRect& r, unsigned sides, RingColors colors)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // The top and left lines stop one pixel short of the far corner, which leaves the top right
    // pixel to the right line and the bottom left one to the bottom line. The short ends stay even
    // when the right or bottom side isn't drawn.
    if (sides & BF_TOP)
        Line(p, l, t, rt - 1, t, colors.topLeft);
    if (sides & BF_LEFT)
        Line(p, l, t, l, b - 1, colors.topLeft);
    if (sides & BF_BOTTOM)
        Line(p, l, b, rt, b, colors.bottomRight);
    if (sides & BF_RIGHT)
        Line(p, rt, t, rt, b, colors.bottomRight);
}

// Moves in only the sides that were drawn: a 20 x 20 rectangle with BF_TOP alone becomes 20 x 19.
QRect Shrink(const QRect& r, unsigned sides)
{
    return r.adjusted(sides & BF_LEFT ? 1 : 0, sides & BF_TOP ? 1 : 0, sides & BF_RIGHT ? -1 : 0,
                      sides & BF_BOTTOM ? -1 : 0);
}

// A filled triangle pointing down, w pixels wide at its top row.
void DownTriangle(QPainter& p, int cx, int top, int w, TColor color)
{
    // Each row loses one pixel at both ends. With w = 7 and cx = 10 the rows run 7..13, 8..12,
    // 9..11 and 10..10, then 7 - 8 is negative and the loop stops.
    for (int row = 0; w - 2 * row > 0; ++row)
        Line(p, cx - w / 2 + row, top + row, cx - w / 2 + w - 1 - row, top + row, color);
}

void DrawArrowGlyph(QPainter& p, const QRect& r, unsigned direction, bool inactive)
{
    const int w = 7; // classic arrow: 7 pixels wide, 4 rows
    const int cx = r.left() + r.width() / 2;
    const int top = r.top() + (r.height() - 4) / 2;
    QPainter::RenderHints hints = p.renderHints();
    p.save();
    p.setRenderHints(hints);
    // Rotate the down arrow for the other directions around the rectangle's centre.
    const QPointF centre(cx + 0.5, top + 2.0);
    int angle = 0;
    switch (direction) {
    case DFCS_SCROLLUP:
        angle = 180;
        break;
    case DFCS_SCROLLLEFT:
        angle = 90;
        break;
    case DFCS_SCROLLRIGHT:
        angle = -90;
        break;
    default:
        break;
    }
    if (angle) {
        // Turns the painter about the glyph's middle: the seven columns cx - 3 to cx + 3 have
        // their centre at cx + 0.5, and the four rows at top + 2. Positive angles turn clockwise,
        // so 90 makes the down arrow point left. The restore below undoes the transform.
        p.translate(centre);
        p.rotate(angle);
        p.translate(-centre);
    }
    if (inactive) {
        // The highlight copy goes first, one pixel down and right, so that the shadow-coloured
        // arrow covers it and only its rim shows, which gives the engraved look.
        DownTriangle(p, cx + 1, top + 1, w, clBtnHighlight);
        DownTriangle(p, cx, top, w, clBtnShadow);
    } else {
        DownTriangle(p, cx, top, w, clBtnText);
    }
    p.restore();
}

// The box is always 13 x 13, centred in r whatever the size of r. The sunken edge takes two pixels
// a side and leaves 9 x 9, so the 7 x 7 mark starts 1 pixel in; the flat frame leaves 11 x 11, and
// it starts 2 pixels in. Either way the mark lands on the same pixels.
void DrawCheckBox(QPainter& p, const QRect& r, unsigned state)
{
    const QRect box(r.left() + (r.width() - 13) / 2, r.top() + (r.height() - 13) / 2, 13, 13);
    QRect inner = box;
    if (state & DFCS_FLAT) {
        FrameRect(p, inner, clBtnShadow);
        inner.adjust(1, 1, -1, -1);
    } else {
        inner = DrawEdge(p, inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    // The third state is DFCS_BUTTON3STATE together with DFCS_CHECKED; it shows a mark in the
    // shadow colour on a face-coloured ground. DFCS_BUTTON3STATE alone draws an ordinary empty
    // box.
    const bool grayed = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
    const bool dim = (state & (DFCS_INACTIVE | DFCS_PUSHED)) || grayed;
    FillRect(p, inner, dim ? clBtnFace : clWindow);
    if (state & DFCS_CHECKED)
        DrawCheckMark(p,
                      inner.topLeft() + QPoint((inner.width() - 7) / 2, (inner.height() - 7) / 2),
                      (state & DFCS_INACTIVE) || grayed ? clBtnShadow : clWindowText);
}

void DrawRadio(QPainter& p, const QRect& r, unsigned state)
{
    const QRect box(r.left() + (r.width() - 12) / 2, r.top() + (r.height() - 12) / 2, 12, 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ToQColor(state & DFCS_FLAT ? clBtnShadow : clBtnShadow));
    p.setBrush(ToQColor(state & (DFCS_INACTIVE | DFCS_PUSHED) ? clBtnFace : clWindow));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so an 11 x 11
    // rectangle fills the 12 x 12 box.
    p.drawEllipse(box.adjusted(0, 0, -1, -1));
    if (state & DFCS_CHECKED) {
        const TColor dot = state & DFCS_INACTIVE ? clBtnShadow : clWindowText;
        // Without a pen the dot is just its 4 x 4 fill, with 4 pixels of the box left on every
        // side.
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(dot));
        p.drawEllipse(QRect(box.left() + 4, box.top() + 4, 4, 4));
    }
    p.restore();
}

// All three edges take two pixels a side, so the arrow's place doesn't depend on the style; only
// the pressed shift moves it.
void DrawScrollButton(QPainter& p, const QRect& r, unsigned state)
{
    QRect inner;
    if (state & DFCS_FLAT) {
        inner = DrawEdge(p, r, EDGE_RAISED, BF_RECT | BF_FLAT | BF_ADJUST);
    } else if (state & DFCS_PUSHED) {
        inner = DrawEdge(p, r, EDGE_RAISED, BF_RECT | BF_FLAT | BF_ADJUST);
    } else {
        inner = DrawEdge(p, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    FillRect(p, inner, clBtnFace);
    // A pressed button shows its arrow one pixel down and right.
    const QRect glyph = state & DFCS_PUSHED ? inner.translated(1, 1) : inner;
    // The direction is the low four bits of the state. The combo box value, 5, isn't a direction
    // DrawArrowGlyph tells apart, so it is mapped to the down arrow.
    const unsigned direction = (state & 0xF) == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : state & 0xF;
    DrawArrowGlyph(p, glyph, direction, state & DFCS_INACTIVE);
}

} // namespace

// The outer ring is drawn on r and the inner one on what remains, so an edge with just an inner
// ring draws it directly on r. BF_MIDDLE fills what is left inside the rings, whether or not
// BF_ADJUST asks for that rectangle back.
QRect DrawEdge(QPainter& p, const QRect& r, unsigned edge, unsigned flags)
{
    const unsigned sides = flags & BF_RECT;
    QRect rect = r;
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        Ring(p, rect, sides, OuterColors(edge, flags));
        rect = Shrink(rect, sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        Ring(p, rect, sides, InnerColors(edge, flags));
        rect = Shrink(rect, sides);
    }
    if (flags & BF_MIDDLE)
        FillRect(p, rect, flags & BF_MONO ? clWindow : clBtnFace);
    return flags & BF_ADJUST ? rect : r;
}

void FrameRect(QPainter& p, const QRect& r, TColor color)
{
    Ring(p, r, BF_RECT, {color, color});
}

namespace {

// Where a picture of `size` pixels goes: `whole` device pixels per picture
// pixel, from a whole device pixel, in the middle of its place (`at` and
// `size` scaled by the ratio). Smaller than its place, it stays inside the row
// or field that holds the place, centred as at ratio 1; from the place's
// corner it would sit high and, where the place begins under a frame, lose its
// top rows. The painter's device transform holds the screen's ratio (also when
// a widget is rendered into an image of another ratio, where the device itself
// still says 1).
QRectF CrispTarget(const QPainter& p, QPoint at, QSize size, qreal ratio)
{
    // A ratio below 1 would floor to 0 and make the picture vanish, so the scale never goes under
    // 1.
    const qreal whole = qMax(1.0, std::floor(ratio));
    const QTransform toDevice = p.deviceTransform();
    const QPointF device = toDevice.map(QPointF(at));
    // Half the device pixels left over in the place. At ratio 1.5 a 5-pixel picture has a place of
    // 7.5 device pixels and a margin of 1.25; placed at x = 10 with no other offset, it starts at
    // 15 + 1.25, rounded to 16. Its logical width is 5 / 1.5, which the painter scales back to
    // exactly 5.
    const QPointF margin((size.width() * (ratio - whole)) / 2,
                         (size.height() * (ratio - whole)) / 2);
    const QPointF corner = toDevice.inverted().map(
        QPointF(std::round(device.x() + margin.x()), std::round(device.y() + margin.y())));
    return QRectF(corner, QSizeF(size.width() * whole / ratio, size.height() * whole / ratio));
}

qreal RatioOf(const QPainter& p)
{
    return p.deviceTransform().m11();
}

bool IsWhole(qreal ratio)
{
    return ratio == std::floor(ratio);
}

} // namespace

// Pictures are scaled by whole numbers only, pixel by pixel: a painter that
// smooths scaled pictures (Qt's item views ask for it) would blur them and
// wash out their one-pixel details.
class TPixelScaling {
public:
    // Switches smoothing off for the lifetime of the object and back on only if it was on before.
    // It keeps a reference, so the painter must outlive it.
    explicit TPixelScaling(QPainter& p)
        : m_painter(p)
        , m_smooth(p.testRenderHint(kSmooth))
    {
        if (m_smooth)
            p.setRenderHint(kSmooth, false);
    }
    ~TPixelScaling()
    {
        if (m_smooth)
            m_painter.setRenderHint(kSmooth, true);
    }

private:
    static constexpr QPainter::RenderHint kSmooth = QPainter::SmoothPixmapTransform;
    QPainter& m_painter;
    bool m_smooth;
};

void DrawPicture(QPainter& p, QPoint at, const QImage& image, const QRect& source)
{
    const QRect part = source.isNull() ? image.rect() : source;
    const qreal ratio = RatioOf(p);
    const TPixelScaling pixels(p);
    // A whole ratio already maps each picture pixel to a full block of device pixels, so no
    // adjustment is needed. A ratio of zero or less also goes this way, which keeps CrispTarget
    // from dividing by it.
    if (ratio <= 0 || IsWhole(ratio))
        p.drawImage(at, image, part);
    else
        p.drawImage(CrispTarget(p, at, part.size(), ratio), image, part);
}

void DrawPicture(QPainter& p, QPoint at, const QPixmap& pixmap)
{
    const qreal ratio = RatioOf(p);
    const TPixelScaling pixels(p);
    if (ratio <= 0 || IsWhole(ratio))
        p.drawPixmap(at, pixmap);
    else
        p.drawPixmap(CrispTarget(p, at, pixmap.size(), ratio), pixmap, QRectF(pixmap.rect()));
}

void DrawCheckMark(QPainter& p, QPoint at, TColor color)
{
    // The top row of each column. Column 2 covers rows 4 to 6 and column 6 rows 0 to 2, so the
    // mark stays within its 7 x 7 square.
    static const int firstRow[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column)
        FillRect(p, QRect(at.x() + column, at.y() + firstRow[column], 1, 3), color);
}

void FillRect(QPainter& p, const QRect& r, TColor color)
{
    if (r.isValid())
        p.fillRect(r, ToQColor(color));
}

void DrawFrameControl(QPainter& p, const QRect& r, unsigned kind, unsigned state)
{
    if (kind == DFC_SCROLL) {
        DrawScrollButton(p, r, state);
    } else if (kind == DFC_BUTTON) {
        // DFCS_BUTTONCHECK is zero and can't be tested as a bit, so the check box is what remains
        // once radio and push button are ruled out. Kinds other than DFC_SCROLL and DFC_BUTTON
        // draw nothing.
        if (state & DFCS_BUTTONRADIO)
            DrawRadio(p, r, state);
        else if (state & DFCS_BUTTONPUSH)
            FillRect(p, DrawEdge(p, r, EDGE_RAISED, BF_RECT | BF_ADJUST), clBtnFace);
        else
            DrawCheckBox(p, r, state);
    }
}

unsigned AlignmentFormat(Vcl::TAlignment alignment)
{
    switch (alignment) {
    case Vcl::taRightJustify:
        return DT_RIGHT;
    case Vcl::taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

QString StripAccelerator(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Skips the '&' and copies the character after it unexamined, which is how "&&" leaves one
        // '&': "&File" gives "File" and "A&&B" gives "A&B". An '&' at the very end has nothing to
        // mark and is dropped.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out += text[i];
    }
    return out;
}

namespace {

// Where flags conflict, DT_CENTER wins over DT_RIGHT and DT_VCENTER over DT_BOTTOM. Vertical
// alignment counts only with DT_SINGLELINE, which also switches word wrapping off; other text
// starts at the top.
int QtFlags(unsigned format)
{
    int flags = 0;
    flags |= format & DT_CENTER  ? Qt::AlignHCenter
             : format & DT_RIGHT ? Qt::AlignRight
                                 : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= format & DT_VCENTER  ? Qt::AlignVCenter
                 : format & DT_BOTTOM ? Qt::AlignBottom
                                      : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if (format & DT_WORDBREAK && !(format & DT_SINGLELINE))
        flags |= Qt::TextWordWrap;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString ShownText(const QFontMetrics& fm, const QString& text, const QRect& r, unsigned format)
{
    QString shown = text;
    // Line breaks are removed, not turned into spaces: "a\r\nb" is drawn as "ab". This comes
    // before the shortening, so the ellipsis is worked out on the text as drawn.
    if (format & DT_SINGLELINE)
        shown.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QString());
    if (format & DT_END_ELLIPSIS)
        shown = fm.elidedText(shown, Qt::ElideRight, r.width(),
                              format & DT_NOPREFIX ? 0 : Qt::TextShowMnemonic);
    return shown;
}

} // namespace

QRect CalcTextRect(const QFont& font, const QString& text, const QRect& r, unsigned format)
{
    const QFontMetrics fm(font);
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    if (wrap)
        flags |= Qt::TextWordWrap;
    // Wrapped text is measured against the width of r, other text against a practically unlimited
    // one; the height of r plays no part.
    const QRect bound = fm.boundingRect(
        QRect(0, 0, wrap ? r.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), flags, text);
    // Empty text gets width 0 but still the height of one line, so a caller sizing itself by the
    // result doesn't collapse.
    const int height = format & DT_SINGLELINE ? fm.height() : qMax(fm.height(), bound.height());
    return QRect(r.left(), r.top(), text.isEmpty() ? 0 : bound.width(), height);
}

QRect DrawText(QPainter& p, const QString& text, const QRect& r, unsigned format)
{
    if (format & DT_CALCRECT)
        return CalcTextRect(p.font(), text, r, format);
    const QFontMetrics fm(p.font());
    const QString shown = ShownText(fm, text, r, format);
    if (!(format & DT_NOCLIP)) {
        p.save();
        // Intersecting keeps a clip the caller has already set; replacing it would let text paint
        // outside that area. The save and restore pair runs under the same DT_NOCLIP test and must
        // stay matched.
        p.setClipRect(r, Qt::IntersectClip);
    }
    QRect bound;
    p.drawText(r, QtFlags(format), shown, &bound);
    if (!(format & DT_NOCLIP))
        p.restore();
    return bound;
}

QRect DrawRings(QPainter& p, QRect r, const FrameLook& rings)
{
    for (const FrameRing& ring : rings) {
        if (ring.kind == FrameRing::Edge) {
            // BF_ADJUST is forced so that DrawEdge returns the inner rectangle even if the ring's
            // own flags lack it; otherwise the next ring would paint over this one. A 20 x 20
            // rectangle with a full EDGE_SUNKEN and then a solid ring comes back as 14 x 14.
            r = DrawEdge(p, r, ring.edge, ring.flags | BF_ADJUST);
        } else {
            FrameRect(p, r, ring.color);
            r.adjust(1, 1, -1, -1);
        }
    }
    return r;
}
