/*
 * Drives widgets and reads back what they painted. A test can show a window, place the pointer,
 * turn the widget into an image with Grab or RenderAt, and examine that image with PixelAt or
 * Colours. Error messages take a separate path through one list shared by the whole process, which
 * stays filled until TakeErrors empties it.
 */
#include "testing.h"

#include "darkpalette.h"
#include "mousetracking.h"

#include <QCursor>
#include <QTest>
#include <QtMath>

namespace zkvtest {

namespace {
QStringList g_errors;
}

void RecordError(const QString& message)
{
    g_errors << message;
}

QStringList TakeErrors()
{
    QStringList errors = g_errors;
    g_errors.clear();
    return errors;
}

TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage();
}

void MoveMouse(QWidget* widget, QPoint pos)
{
    if (widget) {
        // The default argument stands for the centre, so the point (-1, -1) itself cannot be asked
        // for.
        if (pos == QPoint(-1, -1))
            pos = widget->rect().center();
        QTest::mouseMove(widget, pos);
    } else {
        QCursor::setPos(QPoint(-1000, -1000));
    }
    MouseTracker::Settle();
}

void ShowAndWait(QWidget* window)
{
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
}

QImage RenderAt(QWidget* widget, qreal ratio)
{
    QImage image(QSize(qCeil(widget->width() * ratio), qCeil(widget->height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

QSet<QRgb> Colours(const QImage& image, const QRect& logical, TPixels pixels)
{
    const qreal r = image.devicePixelRatio();
    const bool inside = pixels == TPixels::WhollyInside;
    // At ratio 1.5, logical pixel 1 spans 1.5 to 3: WhollyInside starts at 2, Touched at 1, and
    // both stop before 3.
    const auto first = [&](int at) { return inside ? qCeil(at * r) : qFloor(at * r); };
    const auto end = [&](int at) { return inside ? qFloor(at * r) : qCeil(at * r); };
    QSet<QRgb> colours;
    for (int y = first(logical.top()); y < end(logical.bottom() + 1); ++y)
        for (int x = first(logical.left()); x < end(logical.right() + 1); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

QPalette DarkPalette()
{
    return DarkDesktopPalette();
}

} // namespace zkvtest
