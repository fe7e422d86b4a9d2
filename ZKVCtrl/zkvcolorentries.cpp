#include "zkvcolorentries.h"

namespace ColorEntries {

const std::array<TColor, 16> kNamed = {
    clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
    clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

namespace {

// A rectangle as the native calls give it: right and bottom are outside.
QRect WinRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Two pixels inside the entry; with names, BoxWidth wide, else up to five
// pixels short of the right edge.
QRect SwatchRect(const QRect& entry, const EntryLook& look)
{
    const int right = look.showNames ? entry.left() + 2 + look.boxWidth : entry.right() + 1 - 5;
    return WinRect(entry.left() + 2, entry.top() + 2, right, entry.bottom() + 1 - 2);
}

// Returns the inside of the outline, where the colour goes.
QRect DrawSwatch(QPainter& canvas, const QRect& swatch, TColor color, const EntryLook& look)
{
    FrameRect(canvas, swatch, look.outline);
    const QRect inside = swatch.adjusted(1, 1, -1, -1);
    if (look.filled)
        FillRect(canvas, inside, color);
    return inside;
}

void DrawName(QPainter& canvas, const QRect& entry, const QRect& swatchInside, const QString& name,
              TColor color)
{
    const QRect text =
        WinRect(swatchInside.right() + 1 + 5, entry.top(), entry.right() + 1, entry.bottom() + 1);
    canvas.setPen(ToQColor(color));
    DrawText(canvas, name, text, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

} // namespace

QString CustomName()
{
    return QStringLiteral("Custom");
}

void Build(const std::function<void(const QString& name, TColor color)>& add, TColor custom)
{
    // The identifiers without their "cl", as the class library names them.
    for (TColor color : kNamed)
        add(ColorToIdent(color).mid(2, 40), color);
    add(CustomName(), custom);
}

void DrawEntry(QPainter& canvas, const QRect& rect, const QString& name, TColor color,
               const EntryLook& look)
{
    FillRect(canvas, rect, look.background);
    const QRect inside = DrawSwatch(canvas, SwatchRect(rect, look), color, look);
    if (look.showNames)
        DrawName(canvas, rect, inside, name, look.text);
}

} // namespace ColorEntries
