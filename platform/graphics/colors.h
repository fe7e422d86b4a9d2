// Colours as the class library knows them: 0x00BBGGRR values, or a system colour
// index in the low byte with 0x80 in the high byte.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <optional>

using TColor = std::int32_t;

enum : TColor {
    clScrollBar = TColor(0x80000000),
    clBackground = TColor(0x80000001),
    clActiveCaption = TColor(0x80000002),
    clInactiveCaption = TColor(0x80000003),
    clMenu = TColor(0x80000004),
    clWindow = TColor(0x80000005),
    clWindowFrame = TColor(0x80000006),
    clMenuText = TColor(0x80000007),
    clWindowText = TColor(0x80000008),
    clCaptionText = TColor(0x80000009),
    clActiveBorder = TColor(0x8000000A),
    clInactiveBorder = TColor(0x8000000B),
    clAppWorkSpace = TColor(0x8000000C),
    clHighlight = TColor(0x8000000D),
    clHighlightText = TColor(0x8000000E),
    clBtnFace = TColor(0x8000000F),
    clBtnShadow = TColor(0x80000010),
    clGrayText = TColor(0x80000011),
    clBtnText = TColor(0x80000012),
    clInactiveCaptionText = TColor(0x80000013),
    clBtnHighlight = TColor(0x80000014),
    cl3DDkShadow = TColor(0x80000015),
    cl3DLight = TColor(0x80000016),
    clInfoText = TColor(0x80000017),
    clInfoBk = TColor(0x80000018),

    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clLtGray = 0xC0C0C0,
    clDkGray = 0x808080,
    clWhite = 0xFFFFFF,
    clMoneyGreen = 0xC0DCC0,
    clSkyBlue = 0xF0CAA6,
    clCream = 0xF0FBFF,
    clMedGray = 0xA4A0A0,
    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,
};

// Where system colours come from. Classic: the fixed table the class library's
// look was drawn with. Desktop: the roles of the application's QPalette, so
// that the controls turn light or dark with the rest of the program.
enum class TSystemColors { Classic, Desktop };

// The source in effect: what SetSystemColors chose, else the environment
// variable ZKV_SYSTEM_COLORS ("classic" or "desktop"), else the program's
// default (desktop colours; the pack's application object makes it classic).
TSystemColors SystemColors();
// Chooses the source for the rest of the program, over the environment.
// Controls take the new colours at once. The pack's application object
// offers the same call, which also gives Qt's own widgets the matching palette.
void SetSystemColors(TSystemColors source);
// The default that the environment and SetSystemColors override.
void SetDefaultSystemColors(TSystemColors source);
// Called whenever the source in effect changes (the control layer repaints
// every control through it).
using SystemColorsChangedHandler = void (*)();
void SetSystemColorsChangedHandler(SystemColorsChangedHandler handler);

// The RGB value of a colour; system colours come from the source in effect.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
bool IsSystemColor(TColor color);

// The class library's colour names ("clBtnFace", "clCream", the 140 web colours
// "clWebAliceBlue" ... "clWebYellowGreen"), both ways. A value with several
// names reads back as the classic one (clBlack, not clWebBlack).
std::optional<TColor> IdentToColor(const QString& ident);
QString ColorToIdent(TColor color);

// The application palette built from the classic system colour table, so that
// parts Qt draws itself (text, selection, scroll bars) match the frames we draw.
QPalette SystemPalette();

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, from 1 (the same luminance) to 21 (black on white).
qreal ContrastRatio(const QColor& a, const QColor& b);
// `text` itself when it has a contrast of 4.5 : 1 on `background`; else `text`
// moved towards black or white, whichever the background leaves more room for,
// as far as a contrast of 7 : 1 (all the way where that is out of reach).
QColor ReadableOn(const QColor& text, const QColor& background);
// The colour that text of colour `text` is drawn in on `background`. Desktop
// colours can put a light text colour on a fixed light background (or a fixed
// dark text on a dark window): where one of the two follows the desktop, the
// text is kept readable. Classic colours draw it as given.
QColor TextColorOn(TColor text, TColor background);
QColor TextColorOn(TColor text, const QColor& desktopBackground);
