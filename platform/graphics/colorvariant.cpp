// Colour properties are TColor numbers, but a Qt Designer form stores a colour
// as a QColor, and the code uic writes for it sets the property with
// setProperty("Color", QColor(...)). This conversion lets that value arrive as
// the colour it names. It is registered when the library is loaded, so that it
// holds for a program built on plain QApplication too.
#include "colors.h"

#include <QMetaType>

namespace {

// Qt's template refuses a conversion between two of its own types, for fear of
// changing what Qt converts; Qt converts no QColor to int, so this one adds a
// conversion and changes none. An invalid colour converts to nothing.
bool ColorToInt(const void* from, void* to)
{
    const auto& color = *static_cast<const QColor*>(from);
    if (!color.isValid())
        return false;
    *static_cast<int*>(to) = int(FromQColor(color));
    return true;
}

void RegisterColorConversion()
{
    QMetaType::registerConverterFunction(ColorToInt, QMetaType::fromType<QColor>(),
                                         QMetaType::fromType<int>());
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(RegisterColorConversion)
