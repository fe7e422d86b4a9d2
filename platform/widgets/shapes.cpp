#include "shapes.h"

#include "canvas.h"
#include "registry.h"

#include <QPainter>
#include <QPainterPath>

ZKV_REGISTER_CLASS(TShape)
ZKV_REGISTER_CLASS(TBevel)

namespace {

// Dash patterns of the classic one-pixel pens, in pixels on and off.
QList<qreal> DashPattern(TPen::TPenStyle style)
{
    switch (style) {
    case TPen::psDash:
        return {18, 6};
    case TPen::psDot:
        return {3, 3};
    case TPen::psDashDot:
        return {9, 6, 3, 6};
    case TPen::psDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

bool IsDashed(const TPen& pen)
{
    // Wide pens are always drawn solid, as the classic desktop drew them.
    return pen.Width() <= 1 && !DashPattern(pen.Style()).isEmpty();
}

QPen OutlinePen(const TPen& pen)
{
    if (pen.Style() == TPen::psClear)
        return Qt::NoPen;
    QPen result(ToQColor(pen.Color()), qMax(1, pen.Width()), Qt::SolidLine, Qt::FlatCap,
                Qt::MiterJoin);
    if (IsDashed(pen))
        result.setDashPattern(DashPattern(pen.Style()));
    return result;
}

QBrush FillBrush(const TBrush& brush)
{
    const QColor color = ToQColor(brush.Color());
    switch (brush.Style()) {
    case TBrush::bsSolid:
        return QBrush(color, Qt::SolidPattern);
    case TBrush::bsHorizontal:
        return QBrush(color, Qt::HorPattern);
    case TBrush::bsVertical:
        return QBrush(color, Qt::VerPattern);
    case TBrush::bsFDiagonal:
        return QBrush(color, Qt::FDiagPattern);
    case TBrush::bsBDiagonal:
        return QBrush(color, Qt::BDiagPattern);
    case TBrush::bsCross:
        return QBrush(color, Qt::CrossPattern);
    case TBrush::bsDiagCross:
        return QBrush(color, Qt::DiagCrossPattern);
    default:
        return Qt::NoBrush;
    }
}

bool IsSquare(TShape::TShapeType shape)
{
    return shape == TShape::stSquare || shape == TShape::stRoundSquare || shape == TShape::stCircle;
}

// The pixel span from (x1, y1) up to but not including (x2, y2), as a classic
// line is drawn; only horizontal and vertical spans occur.
void Span(QPainter& p, int x1, int y1, int x2, int y2, TColor color)
{
    if (x1 == x2)
        FillRect(p, QRect(x1, qMin(y1, y2 + 1), 1, qAbs(y2 - y1)), color);
    else
        FillRect(p, QRect(qMin(x1, x2 + 1), y1, qAbs(x2 - x1), 1), color);
}

// A box whose corners are the pixels (l, t) and (r, b): `topLeft` along the left
// and top, `bottomRight` along the right and bottom, which own the top-right and
// bottom-right corners.
void BevelBox(QPainter& p, int l, int t, int r, int b, TColor topLeft, TColor bottomRight)
{
    Span(p, l, b, l, t - 1, topLeft);
    Span(p, l, t, r, t, topLeft);
    Span(p, r, t, r, b, bottomRight);
    Span(p, r, b, l, b, bottomRight);
}

} // namespace

TPen::TPen(QObject* parent)
    : QObject(parent)
{
}

void TPen::SetColor(TColor value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit Changed();
}

void TPen::SetStyle(TPenStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (m_style == value)
        return;
    m_style = value;
    emit Changed();
}

void TPen::SetWidth(int value)
{
    // Wider than any shape: the rest would only overflow the shape's geometry.
    value = qMin(value, 10000);
    if (m_width == value || value < 0)
        return;
    m_width = value;
    emit Changed();
}

void TPen::Assign(const TPen& other)
{
    if (m_color == other.m_color && m_style == other.m_style && m_width == other.m_width)
        return;
    m_color = other.m_color;
    m_style = other.m_style;
    m_width = other.m_width;
    emit Changed();
}

TBrush::TBrush(QObject* parent)
    : QObject(parent)
{
}

void TBrush::SetColor(TColor value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit Changed();
}

void TBrush::SetStyle(TBrushStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (m_style == value)
        return;
    m_style = value;
    emit Changed();
}

void TBrush::Assign(const TBrush& other)
{
    if (m_color == other.m_color && m_style == other.m_style)
        return;
    m_color = other.m_color;
    m_style = other.m_style;
    emit Changed();
}

TShape::TShape(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_brush(new TBrush(this))
    , m_pen(new TPen(this))
{
    connect(m_brush, &TBrush::Changed, this, [this] { update(); });
    connect(m_pen, &TPen::Changed, this, [this] { update(); });
    SetBounds(0, 0, 65, 65);
}

void TShape::SetBrush(TBrush* value)
{
    if (value)
        m_brush->Assign(*value);
}

void TShape::SetPen(TPen* value)
{
    if (value)
        m_pen->Assign(*value);
}

void TShape::SetShape(TShapeType value)
{
    if (!IsEnumValue(value))
        return;
    if (m_shape == value)
        return;
    m_shape = value;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TShape::Paint(QPainter& painter)
{
    const QRect box = FigureBox();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool rectangular = m_shape == stRectangle || m_shape == stSquare;
    if (rectangular && m_pen->Style() != TPen::psClear && !IsDashed(*m_pen))
        PaintRectangle(painter, box);
    else
        PaintFigure(painter, box);
}

QRect TShape::FigureBox() const
{
    if (!IsSquare(m_shape))
        return rect();
    const int side = qMin(width(), height());
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void TShape::PaintRectangle(QPainter& painter, const QRect& box)
{
    // Bands rather than a stroke, so that the outline covers exactly the outer
    // W pixels even of a rectangle no larger than the outline itself.
    const int w = qMax(1, m_pen->Width());
    if (m_brush->Style() != TBrush::bsClear)
        painter.fillRect(box.adjusted(w, w, -w, -w), FillBrush(*m_brush));
    const QColor color = ToQColor(m_pen->Color());
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w) & box, color);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w) & box, color);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()) & box, color);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()) & box, color);
}

void TShape::PaintFigure(QPainter& painter, const QRect& box)
{
    // The outline of a pen W wide is centred W / 2 pixels inside the box.
    const int penWidth = qMax(1, m_pen->Width());
    QRectF path =
        QRectF(box).adjusted(penWidth / 2.0, penWidth / 2.0, -penWidth / 2.0, -penWidth / 2.0);
    // Without an outline the fill stops one pixel short on the right and bottom.
    if (m_pen->Style() == TPen::psClear)
        path = QRectF(box.left() + penWidth / 2, box.top() + penWidth / 2, box.width() - penWidth,
                      box.height() - penWidth);
    // The classic corner is an ellipse a quarter of the figure's smaller side wide.
    const int side = qMin(box.width(), box.height()) - penWidth + 1;
    const qreal corner = (side / 4) / 2.0;

    const auto figure = [&] {
        switch (m_shape) {
        case stRoundRect:
        case stRoundSquare:
            painter.drawRoundedRect(path, corner, corner);
            break;
        case stEllipse:
        case stCircle:
            painter.drawEllipse(path);
            break;
        default:
            painter.drawRect(path);
            break;
        }
    };
    // The gaps of a dashed outline show the brush colour over a solid brush.
    if (IsDashed(*m_pen) && m_brush->Style() == TBrush::bsSolid) {
        painter.setPen(
            QPen(ToQColor(m_brush->Color()), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        figure();
    }
    painter.setPen(OutlinePen(*m_pen));
    painter.setBrush(FillBrush(*m_brush));
    figure();
}

TBevel::TBevel(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value)
{
    if (!IsEnumValue(value))
        return;
    if (m_shape == value)
        return;
    m_shape = value;
    update();
}

void TBevel::SetStyle(TBevelStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (m_style == value)
        return;
    m_style = value;
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TBevel::Paint(QPainter& painter)
{
    const TColor first = m_style == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = m_style == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = width(), h = height();
    switch (m_shape) {
    case bsBox:
        BevelBox(painter, 0, 0, w - 1, h - 1, first, second);
        break;
    case bsFrame:
        // Etched: a ring of the second colour one pixel below and right of a
        // ring of the first.
        BevelBox(painter, 1, 1, w - 1, h - 1, second, second);
        BevelBox(painter, 0, 0, w - 2, h - 2, first, first);
        break;
    case bsTopLine:
        Span(painter, 0, 0, w, 0, first);
        Span(painter, 0, 1, w, 1, second);
        break;
    case bsBottomLine:
        Span(painter, 0, h - 2, w, h - 2, first);
        Span(painter, 0, h - 1, w, h - 1, second);
        break;
    case bsLeftLine:
        Span(painter, 0, 0, 0, h, first);
        Span(painter, 1, 0, 1, h, second);
        break;
    case bsRightLine:
        Span(painter, w - 2, 0, w - 2, h, first);
        Span(painter, w - 1, 0, w - 1, h, second);
        break;
    case bsSpacer:
        break;
    }
}
