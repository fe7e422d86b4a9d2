// Helpers shared by the tests: pixels by colour, recorded error messages, and a
// mouse that moves as the user's does.
#pragma once

#include "application.h"
#include "colors.h"

#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <ostream>

namespace zkvtest {

// Messages that reached the application's error handler since the last call.
void RecordError(const QString& message);
QStringList TakeErrors();

// The RGB value (0xBBGGRR) of a pixel of an image or a grabbed widget.
TColor PixelAt(const QImage& image, int x, int y);
QImage Grab(QWidget* widget);

// Moves the pointer onto `widget` at `pos` (widget coordinates) and lets the
// enter/leave tracking settle; nullptr moves it off every window.
void MoveMouse(QWidget* widget, QPoint pos = QPoint(-1, -1));

// Shows a top-level widget and waits until it is exposed.
void ShowAndWait(QWidget* window);

// A widget drawn at a device pixel ratio, on magenta where it draws nothing.
QImage RenderAt(QWidget* widget, qreal ratio);
// The colours of the device pixels of a logical rectangle of such a picture:
// those wholly inside it, or all that it touches (at 1.5 a pixel on the border
// of two logical pixels belongs to both).
enum class TPixels { WhollyInside, Touched };
QSet<QRgb> Colours(const QImage& image, const QRect& logical, TPixels pixels);

// A dark desktop's palette: dark faces and fields, light text, the light and
// dark shades on either side of the face.
QPalette DarkPalette();

} // namespace zkvtest

// Readable QString in assertion messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}
