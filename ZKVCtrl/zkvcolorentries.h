// What the colour combo box and the colour list box share: their seventeen
// entries and the look of one entry, a framed swatch and the colour's name.
#pragma once

#include "canvas.h"

#include <QString>
#include <array>
#include <functional>

namespace ColorEntries {

// The sixteen colours of the 16-colour palette, in list order.
extern const std::array<TColor, 16> kNamed;
// The last entry, whose colour comes from the colour dialog.
QString CustomName();
constexpr TColor kDefaultCustomColor = 0x4080FF;

// Adds the named colours and then "Custom" with `custom`, through `add`.
void Build(const std::function<void(const QString& name, TColor color)>& add, TColor custom);

// One entry as it is to be drawn, gathered before drawing.
struct EntryLook {
    TColor background;
    TColor outline;
    TColor text;
    // Only an enabled control fills its swatches; a disabled one shows them empty.
    bool filled;
    bool showNames;
    int boxWidth;
};

void DrawEntry(QPainter& canvas, const QRect& rect, const QString& name, TColor color,
               const EntryLook& look);

} // namespace ColorEntries
