/*
 * Draws the classic control parts pixel by pixel from system colours, so they look the same under
 * any Qt style. Bevels are lists of rings painted from the outside in, while the glyphs have fixed
 * sizes and are placed by their top left corner. The functions keep no state of their own.
 */
#include "classiclook.h"

namespace ClassicLook {

QRect DrawBevel(QPainter& p, QRect r, const BevelLook& rings)
{
    for (const BevelRing& ring : rings) {
        if (r.width() <= 0 || r.height() <= 0)
            break;
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        FillRect(p, QRect(QPoint(l, t), QPoint(rt - 1, t)), ring.topLeft);
        FillRect(p, QRect(QPoint(l, t), QPoint(l, b - 1)), ring.topLeft);
        FillRect(p, QRect(QPoint(l, b), QPoint(rt, b)), ring.bottomRight);
        FillRect(p, QRect(QPoint(rt, t), QPoint(rt, b)), ring.bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

BevelLook PushButtonLook(PushState state)
{
    // The soft raised edge: the highlight on the very outside, the 3D light
    // inside it, as the class library's buttons are drawn (not DrawEdge's order).
    const BevelRing outer{clBtnHighlight, cl3DDkShadow};
    const BevelRing inner{cl3DLight, clBtnShadow};
    const BevelRing black = BevelRing::Solid(clWindowFrame);
    // Pressed wins over default. The default look has three rings where the others have two, so
    // the face inside it is a pixel smaller on each side.
    if (state.down)
        return {black, BevelRing::Solid(clBtnShadow)};
    if (state.isDefault)
        return {black, outer, inner};
    return {outer, inner};
}

FrameLook ClientEdge()
{
    return {FrameRing::MakeEdge(EDGE_SUNKEN)};
}

namespace {

// The glyph's rings: 'o' the outer ring, 'i' the inner one, 'w' the inside.
// Pixels above the diagonal from bottom left to top right take the ring's
// shadow colour, the others its light colour.
const char* const kRadioRings[12] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

} // namespace

void DrawCheckGlyph(QPainter& p, QPoint at, Vcl::TCheckBoxState state, bool enabled, bool flat)
{
    const QRect box(at, QSize(13, 13));
    const QRect inside = flat ? DrawRings(p, box, {FrameRing::MakeSolid(clBtnShadow)})
                              : DrawRings(p, box, ClientEdge());
    const bool dim = !enabled || state == Vcl::cbGrayed;
    FillRect(p, inside, dim ? clBtnFace : clWindow);
    if (state == Vcl::cbUnchecked)
        return;
    // The offset of 3 centres the mark: 3 + 7 + 3 = 13.
    DrawCheckMark(p, at + QPoint(3, 3), dim ? clBtnShadow : clWindowText);
}

void DrawRadioGlyph(QPainter& p, QPoint at, bool checked, bool enabled)
{
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Pixel 9,1 sums to 10 and is shadow; pixel 10,2 sums to 12 and is light.
            const bool upper = x + y < 11;
            TColor color;
            switch (kRadioRings[y][x]) {
            case 'o':
                color = upper ? clBtnShadow : clBtnHighlight;
                break;
            case 'i':
                color = upper ? cl3DDkShadow : cl3DLight;
                break;
            case 'w':
                color = enabled ? clWindow : clBtnFace;
                break;
            default:
                // Outside the circle the background is left as it was.
                continue;
            }
            FillRect(p, QRect(at.x() + x, at.y() + y, 1, 1), color);
        }
    }
    if (!checked)
        return;
    const TColor dot = enabled ? clWindowText : clBtnShadow;
    // Two crossing bars, 2 x 4 and 4 x 2, make the 4 x 4 dot without its corners.
    FillRect(p, QRect(at.x() + 5, at.y() + 4, 2, 4), dot);
    FillRect(p, QRect(at.x() + 4, at.y() + 5, 4, 2), dot);
}

void DrawFocusRect(QPainter& p, const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const auto dot = [&](int x, int y) {
        // The pattern follows the painter's coordinates, not the rectangle's corner, so
        // neighbouring rectangles share one grid of dots.
        if (((x + y) & 1) == 0)
            FillRect(p, QRect(x, y, 1, 1), clWindowText);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // The corners already belong to the top and bottom lines.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
}

void DrawDisabledText(QPainter& p, const QString& text, const QRect& r, unsigned format)
{
    // The highlight goes first so that the shadow text covers it; the pen is left at the shadow
    // colour.
    p.setPen(ToQColor(clBtnHighlight));
    DrawText(p, text, r.translated(1, 1), format);
    p.setPen(ToQColor(clBtnShadow));
    DrawText(p, text, r, format);
}

} // namespace ClassicLook
