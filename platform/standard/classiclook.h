// The classic desktop looks that the standard controls of this folder share:
// push button bevels, the sunken client edge, the round radio glyph and the
// dotted focus rectangle. Internal to the folder; not installed.
#pragma once

#include "canvas.h"

#include <vector>

namespace ClassicLook {

// One ring of a bevel: its top and left lines in one colour, its bottom and
// right lines (which own the corners) in the other.
struct BevelRing {
    TColor topLeft;
    TColor bottomRight;
    // A ring of one colour all round.
    static BevelRing Solid(TColor color) { return {color, color}; }
};
using BevelLook = std::vector<BevelRing>;

// Draws the rings from the outside in and returns the rectangle inside them.
QRect DrawBevel(QPainter& p, QRect r, const BevelLook& rings);

// What a push button shows: raised at rest; a black ring round it while it is
// the default or focused; pressed, a black ring and a shadow ring.
struct PushState {
    bool isDefault = false;
    bool down = false;
};
BevelLook PushButtonLook(PushState state);

// The two rings of the sunken client edge of edits, lists and combo boxes.
FrameLook ClientEdge();
constexpr int kClientEdge = 2;

// The 13 x 13 check box glyph at `at`: the sunken edge (a shadow ring when
// flat) round the window colour, the button face when grayed or disabled, and
// the 7 x 7 check mark when checked or grayed.
void DrawCheckGlyph(QPainter& p, QPoint at, Vcl::TCheckBoxState state, bool enabled, bool flat);

// The 12 x 12 radio glyph at `at`: two shaded rings round the window colour,
// a 4 x 4 dot with cut corners when checked.
void DrawRadioGlyph(QPainter& p, QPoint at, bool checked, bool enabled);

// A one-pixel rectangle of every other pixel, as the focus rectangle is drawn.
void DrawFocusRect(QPainter& p, const QRect& r);

// Text drawn as a disabled control shows it: a highlight copy one pixel down
// and right under the shadow-coloured text.
void DrawDisabledText(QPainter& p, const QString& text, const QRect& r, unsigned format);

} // namespace ClassicLook
