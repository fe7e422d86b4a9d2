// Drawing primitives with the pixel rules of the classic window system, over
// QPainter. Rectangles are QRects; the painter is not transformed.
#pragma once

#include "colors.h"
#include "vcl.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <vector>

// DrawEdge edge kinds.
enum : unsigned {
    BDR_RAISEDOUTER = 0x0001,
    BDR_SUNKENOUTER = 0x0002,
    BDR_RAISEDINNER = 0x0004,
    BDR_SUNKENINNER = 0x0008,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

// DrawEdge flags.
enum : unsigned {
    BF_LEFT = 0x0001,
    BF_TOP = 0x0002,
    BF_RIGHT = 0x0004,
    BF_BOTTOM = 0x0008,
    BF_TOPLEFT = BF_TOP | BF_LEFT,
    BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x0800,
    BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000,
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

// DrawFrameControl kinds and states.
enum : unsigned {
    DFC_CAPTION = 1,
    DFC_MENU = 2,
    DFC_SCROLL = 3,
    DFC_BUTTON = 4,

    DFCS_SCROLLUP = 0x0000,
    DFCS_SCROLLDOWN = 0x0001,
    DFCS_SCROLLLEFT = 0x0002,
    DFCS_SCROLLRIGHT = 0x0003,
    DFCS_SCROLLCOMBOBOX = 0x0005,

    DFCS_BUTTONCHECK = 0x0000,
    DFCS_BUTTONRADIO = 0x0004,
    DFCS_BUTTON3STATE = 0x0008,
    DFCS_BUTTONPUSH = 0x0010,

    DFCS_INACTIVE = 0x0100,
    DFCS_PUSHED = 0x0200,
    DFCS_CHECKED = 0x0400,
    DFCS_FLAT = 0x4000,
    DFCS_MONO = 0x8000,
};

// DrawText formats.
enum : unsigned {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
    DT_END_ELLIPSIS = 0x8000,
};

// Draws a one- or two-ring 3D edge and returns r, moved in by the rings drawn
// when BF_ADJUST is given.
QRect DrawEdge(QPainter& p, const QRect& r, unsigned edge, unsigned flags);
// A one-pixel ring just inside r.
void FrameRect(QPainter& p, const QRect& r, TColor color);
void FillRect(QPainter& p, const QRect& r, TColor color);
// Draws a picture with its top-left corner at `at` (logical pixels), or the
// part `source` of it. On a screen of a fractional device pixel ratio a
// picture scaled by that ratio loses or doubles whole rows of pixels (a
// five-pixel arrow turns into a bar), so there it is drawn at the largest
// whole scale that fits, from a whole device pixel, centred in the place it
// has at that ratio: crisp, never blurred.
void DrawPicture(QPainter& p, QPoint at, const QImage& image, const QRect& source = QRect());
void DrawPicture(QPainter& p, QPoint at, const QPixmap& pixmap);

// Native-looking scroll arrows, combo arrow, check box and radio glyphs.
void DrawFrameControl(QPainter& p, const QRect& r, unsigned kind, unsigned state);
// The classic 7 x 7 check mark with its top left corner at `at`: columns three
// pixels tall, the short stroke falling to the third column and the long one
// rising from there. Every check box draws this one.
void DrawCheckMark(QPainter& p, QPoint at, TColor color);
// Text in r with the format flags; with DT_CALCRECT, returns the needed rectangle
// and draws nothing. '&' marks an accelerator unless DT_NOPREFIX is given.
QRect DrawText(QPainter& p, const QString& text, const QRect& r, unsigned format);
// The DrawText format that aligns text as a control's Alignment says.
unsigned AlignmentFormat(Vcl::TAlignment alignment);
QRect CalcTextRect(const QFont& font, const QString& text, const QRect& r, unsigned format);
// The text with '&' accelerators removed ("&&" stays a single '&').
QString StripAccelerator(const QString& text);

// A frame described from the outside in: each ring is either a 3D edge or a
// one-pixel solid colour. Drawing returns the rectangle left inside the rings.
struct FrameRing {
    enum Kind { Edge, Solid };
    Kind kind;
    unsigned edge = 0;
    unsigned flags = 0;
    TColor color = clNone;

    static FrameRing MakeEdge(unsigned edge, unsigned flags = BF_RECT)
    {
        return {Edge, edge, flags, clNone};
    }
    static FrameRing MakeSolid(TColor color) { return {Solid, 0, 0, color}; }
};
using FrameLook = std::vector<FrameRing>;

QRect DrawRings(QPainter& p, QRect r, const FrameLook& rings);
