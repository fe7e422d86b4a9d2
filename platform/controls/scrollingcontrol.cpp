#include "scrollingcontrol.h"

#include "canvas.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

namespace {

// Fusion's bars are 14 pixels; the classic desktop's are 16. The area asks its
// own style when it makes room for a bar, so area and bars both get this one.
class ClassicScrollStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return 16;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* ScrollStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicScrollStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

void WatchBar(QAbstractScrollArea* area, QScrollBar* bar, const std::function<void()>& hook)
{
    QObject::connect(bar, &QAbstractSlider::actionTriggered, area, [bar, hook](int action) {
        // The wheel moves the slider without holding it; that is no use of the bar.
        if (action == QAbstractSlider::SliderMove && !bar->isSliderDown())
            return;
        hook();
    });
    QObject::connect(bar, &QAbstractSlider::sliderPressed, area, hook);
}

} // namespace

namespace ClientEdge {

void Install(QAbstractScrollArea* area, std::function<void()> onHScroll,
             std::function<void()> onVScroll)
{
    // A frame rather than viewport margins: the scroll bars belong inside the
    // edge too. Its pixels are painted over by the edge.
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setLineWidth(kWidth);
    const QList<QWidget*> styled{area, area->horizontalScrollBar(), area->verticalScrollBar()};
    for (QWidget* widget : styled)
        widget->setStyle(ScrollStyle());
    WatchBar(area, area->horizontalScrollBar(), onHScroll);
    WatchBar(area, area->verticalScrollBar(), onVScroll);
}

void Paint(QPainter& painter, const QAbstractScrollArea& area)
{
    DrawEdge(painter, area.rect(), EDGE_SUNKEN, BF_RECT);
    // Qt fills the square between two bars with the control's colour; the
    // classic one is the face colour, as the bars are.
    const QScrollBar* vertical = area.verticalScrollBar();
    const QScrollBar* horizontal = area.horizontalScrollBar();
    if (vertical->isVisible() && horizontal->isVisible())
        FillRect(painter,
                 QRect(vertical->mapTo(&area, QPoint(0, 0)).x(),
                       horizontal->mapTo(&area, QPoint(0, 0)).y(), vertical->width(),
                       horizontal->height()),
                 clBtnFace);
}

} // namespace ClientEdge
