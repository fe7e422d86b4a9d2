#include "testing.h"

#include "mousetracking.h"

#include <QCursor>
#include <QTest>

namespace zkvtest {

namespace {
QStringList g_errors;
}

void RecordError(const QString& message) { g_errors << message; }

QStringList TakeErrors()
{
    QStringList errors = g_errors;
    g_errors.clear();
    return errors;
}

TColor PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

void MoveMouse(QWidget* widget, QPoint pos)
{
    if (widget) {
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

} // namespace zkvtest
