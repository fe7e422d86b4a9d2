#include "placeholder.h"

#include "canvas.h"
#include "font.h"

#include <QPainter>

namespace {

// A shadow ring with a highlight ring inside it: plain enough that it cannot
// pass for a control of the class library.
const FrameLook& PlaceholderLook()
{
    static const FrameLook look{FrameRing::MakeSolid(clBtnShadow),
                                FrameRing::MakeSolid(clBtnHighlight)};
    return look;
}

} // namespace

TPlaceholder::TPlaceholder(const QString& className, QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_className(className)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TPlaceholder::Label() const
{
    return objectName().isEmpty() ? m_className : objectName() + QStringLiteral(": ") + m_className;
}

void TPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter);
    PaintLabel(painter);
}

void TPlaceholder::PaintFrame(QPainter& painter)
{
    FillRect(painter, rect(), BaseColor());
    DrawRings(painter, rect(), PlaceholderLook());
}

void TPlaceholder::PaintLabel(QPainter& painter)
{
    // At the top left, where children placed inside cover it least.
    const QRect inside = rect().adjusted(3, 2, -3, -2);
    painter.setFont(font());
    painter.setPen(ToQColor(clBtnShadow));
    DrawText(painter, Label(), inside, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
