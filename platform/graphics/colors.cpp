#include "colors.h"

#include <QGuiApplication>
#include <QtMath>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Classic Windows system colours, indexed by the low byte of a system TColor.
constexpr std::array<TColor, 25> kSystemColors = {
    0xC8D0D4, // scroll bar
    0xA56E3A, // desktop
    0x6A240A, // active caption
    0x808080, // inactive caption
    0xC8D0D4, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC8D0D4, // active border
    0xC8D0D4, // inactive border
    0x808080, // application work space
    0x6A240A, // highlight
    0xFFFFFF, // highlight text
    0xC8D0D4, // button face
    0x808080, // button shadow
    0x808080, // gray text
    0x000000, // button text
    0xC8D0D4, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3D dark shadow
    0xC8D0D4, // 3D light
    0x000000, // info text
    0xE1FFFF, // info background
};

// The palette role each system colour takes under desktop colours, in the
// same order. Text on the window and on fields is Qt's Text; the face of
// windows and buttons is the window's, which is what a Qt window around the
// controls shows; the edges come from the palette's light and dark shades.
struct DesktopRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr std::array<DesktopRole, 25> kDesktopRoles = {{
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Window},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Mid},           // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::WindowText},      // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Mid},             // application work space
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Window},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // gray text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::Midlight},      // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // info text
    {QPalette::Active, QPalette::ToolTipBase},     // info background
}};

// The web colours are written as CSS writes them (0xRRGGBB); a TColor holds
// the same bytes the other way round.
constexpr TColor Web(std::uint32_t rgb)
{
    return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

struct ColorName {
    TColor color;
    const char* name;
};

constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {Web(0xF0F8FF), "clWebAliceBlue"},
    {Web(0xFAEBD7), "clWebAntiqueWhite"},
    {Web(0x00FFFF), "clWebAqua"},
    {Web(0x7FFFD4), "clWebAquamarine"},
    {Web(0xF0FFFF), "clWebAzure"},
    {Web(0xF5F5DC), "clWebBeige"},
    {Web(0xFFE4C4), "clWebBisque"},
    {Web(0x000000), "clWebBlack"},
    {Web(0xFFEBCD), "clWebBlanchedAlmond"},
    {Web(0x0000FF), "clWebBlue"},
    {Web(0x8A2BE2), "clWebBlueViolet"},
    {Web(0xA52A2A), "clWebBrown"},
    {Web(0xDEB887), "clWebBurlyWood"},
    {Web(0x5F9EA0), "clWebCadetBlue"},
    {Web(0x7FFF00), "clWebChartreuse"},
    {Web(0xD2691E), "clWebChocolate"},
    {Web(0xFF7F50), "clWebCoral"},
    {Web(0x6495ED), "clWebCornflowerBlue"},
    {Web(0xFFF8DC), "clWebCornsilk"},
    {Web(0xDC143C), "clWebCrimson"},
    {Web(0x00FFFF), "clWebCyan"},
    {Web(0x00008B), "clWebDarkBlue"},
    {Web(0x008B8B), "clWebDarkCyan"},
    {Web(0xB8860B), "clWebDarkGoldenRod"},
    {Web(0xA9A9A9), "clWebDarkGray"},
    {Web(0x006400), "clWebDarkGreen"},
    {Web(0xBDB76B), "clWebDarkKhaki"},
    {Web(0x8B008B), "clWebDarkMagenta"},
    {Web(0x556B2F), "clWebDarkOliveGreen"},
    {Web(0xFF8C00), "clWebDarkOrange"},
    {Web(0x9932CC), "clWebDarkOrchid"},
    {Web(0x8B0000), "clWebDarkRed"},
    {Web(0xE9967A), "clWebDarkSalmon"},
    {Web(0x8FBC8F), "clWebDarkSeaGreen"},
    {Web(0x483D8B), "clWebDarkSlateBlue"},
    {Web(0x2F4F4F), "clWebDarkSlateGray"},
    {Web(0x00CED1), "clWebDarkTurquoise"},
    {Web(0x9400D3), "clWebDarkViolet"},
    {Web(0xFF1493), "clWebDeepPink"},
    {Web(0x00BFFF), "clWebDeepSkyBlue"},
    {Web(0x696969), "clWebDimGray"},
    {Web(0x1E90FF), "clWebDodgerBlue"},
    {Web(0xB22222), "clWebFireBrick"},
    {Web(0xFFFAF0), "clWebFloralWhite"},
    {Web(0x228B22), "clWebForestGreen"},
    {Web(0xFF00FF), "clWebFuchsia"},
    {Web(0xDCDCDC), "clWebGainsboro"},
    {Web(0xF8F8FF), "clWebGhostWhite"},
    {Web(0xFFD700), "clWebGold"},
    {Web(0xDAA520), "clWebGoldenRod"},
    {Web(0x808080), "clWebGray"},
    {Web(0x008000), "clWebGreen"},
    {Web(0xADFF2F), "clWebGreenYellow"},
    {Web(0xF0FFF0), "clWebHoneyDew"},
    {Web(0xFF69B4), "clWebHotPink"},
    {Web(0xCD5C5C), "clWebIndianRed"},
    {Web(0x4B0082), "clWebIndigo"},
    {Web(0xFFFFF0), "clWebIvory"},
    {Web(0xF0E68C), "clWebKhaki"},
    {Web(0xE6E6FA), "clWebLavender"},
    {Web(0xFFF0F5), "clWebLavenderBlush"},
    {Web(0x7CFC00), "clWebLawnGreen"},
    {Web(0xFFFACD), "clWebLemonChiffon"},
    {Web(0xADD8E6), "clWebLightBlue"},
    {Web(0xF08080), "clWebLightCoral"},
    {Web(0xE0FFFF), "clWebLightCyan"},
    {Web(0xFAFAD2), "clWebLightGoldenRodYellow"},
    {Web(0x90EE90), "clWebLightGreen"},
    {Web(0xD3D3D3), "clWebLightgrey"},
    {Web(0xFFB6C1), "clWebLightPink"},
    {Web(0xFFA07A), "clWebLightSalmon"},
    {Web(0x20B2AA), "clWebLightSeaGreen"},
    {Web(0x87CEFA), "clWebLightSkyBlue"},
    {Web(0x778899), "clWebLightSlateGray"},
    {Web(0xB0C4DE), "clWebLightSteelBlue"},
    {Web(0xFFFFE0), "clWebLightYellow"},
    {Web(0x00FF00), "clWebLime"},
    {Web(0x32CD32), "clWebLimeGreen"},
    {Web(0xFAF0E6), "clWebLinen"},
    {Web(0xFF00FF), "clWebMagenta"},
    {Web(0x800000), "clWebMaroon"},
    {Web(0x66CDAA), "clWebMediumAquamarine"},
    {Web(0x0000CD), "clWebMediumBlue"},
    {Web(0xBA55D3), "clWebMediumOrchid"},
    {Web(0x9370DB), "clWebMediumPurple"},
    {Web(0x3CB371), "clWebMediumSeaGreen"},
    {Web(0x7B68EE), "clWebMediumSlateBlue"},
    {Web(0x00FA9A), "clWebMediumSpringGreen"},
    {Web(0x48D1CC), "clWebMediumTurquoise"},
    {Web(0xC71585), "clWebMediumVioletRed"},
    {Web(0x191970), "clWebMidnightBlue"},
    {Web(0xF5FFFA), "clWebMintCream"},
    {Web(0xFFE4E1), "clWebMistyRose"},
    {Web(0xFFE4B5), "clWebMoccasin"},
    {Web(0xFFDEAD), "clWebNavajoWhite"},
    {Web(0x000080), "clWebNavy"},
    {Web(0xFDF5E6), "clWebOldLace"},
    {Web(0x808000), "clWebOlive"},
    {Web(0x6B8E23), "clWebOliveDrab"},
    {Web(0xFFA500), "clWebOrange"},
    {Web(0xFF4500), "clWebOrangeRed"},
    {Web(0xDA70D6), "clWebOrchid"},
    {Web(0xEEE8AA), "clWebPaleGoldenRod"},
    {Web(0x98FB98), "clWebPaleGreen"},
    {Web(0xAFEEEE), "clWebPaleTurquoise"},
    {Web(0xDB7093), "clWebPaleVioletRed"},
    {Web(0xFFEFD5), "clWebPapayaWhip"},
    {Web(0xFFDAB9), "clWebPeachPuff"},
    {Web(0xCD853F), "clWebPeru"},
    {Web(0xFFC0CB), "clWebPink"},
    {Web(0xDDA0DD), "clWebPlum"},
    {Web(0xB0E0E6), "clWebPowderBlue"},
    {Web(0x800080), "clWebPurple"},
    {Web(0xFF0000), "clWebRed"},
    {Web(0xBC8F8F), "clWebRosyBrown"},
    {Web(0x4169E1), "clWebRoyalBlue"},
    {Web(0x8B4513), "clWebSaddleBrown"},
    {Web(0xFA8072), "clWebSalmon"},
    {Web(0xF4A460), "clWebSandyBrown"},
    {Web(0x2E8B57), "clWebSeaGreen"},
    {Web(0xFFF5EE), "clWebSeaShell"},
    {Web(0xA0522D), "clWebSienna"},
    {Web(0xC0C0C0), "clWebSilver"},
    {Web(0x87CEEB), "clWebSkyBlue"},
    {Web(0x6A5ACD), "clWebSlateBlue"},
    {Web(0x708090), "clWebSlateGray"},
    {Web(0xFFFAFA), "clWebSnow"},
    {Web(0x00FF7F), "clWebSpringGreen"},
    {Web(0x4682B4), "clWebSteelBlue"},
    {Web(0xD2B48C), "clWebTan"},
    {Web(0x008080), "clWebTeal"},
    {Web(0xD8BFD8), "clWebThistle"},
    {Web(0xFF6347), "clWebTomato"},
    {Web(0x40E0D0), "clWebTurquoise"},
    {Web(0xEE82EE), "clWebViolet"},
    {Web(0xF5DEB3), "clWebWheat"},
    {Web(0xFFFFFF), "clWebWhite"},
    {Web(0xF5F5F5), "clWebWhiteSmoke"},
    {Web(0xFFFF00), "clWebYellow"},
    {Web(0x9ACD32), "clWebYellowGreen"},
};

} // namespace

namespace {

TColor ToTColor(const QColor& color)
{
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor FromRGB(TColor rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::optional<TSystemColors> ParseSystemColors(const QByteArray& value)
{
    const QByteArray name = value.trimmed().toLower();
    if (name == "classic")
        return TSystemColors::Classic;
    if (name == "desktop")
        return TSystemColors::Desktop;
    return std::nullopt;
}

// Read once: the environment is the user's choice for the whole run.
std::optional<TSystemColors> EnvironmentChoice()
{
    static const std::optional<TSystemColors> choice = [] {
        const QByteArray value = qgetenv("ZKV_SYSTEM_COLORS");
        if (value.isEmpty())
            return std::optional<TSystemColors>();
        const auto parsed = ParseSystemColors(value);
        if (!parsed)
            qWarning("ZKV_SYSTEM_COLORS=%s is neither \"classic\" nor \"desktop\"; ignored",
                     value.constData());
        return parsed;
    }();
    return choice;
}

struct SystemColorChoice {
    std::optional<TSystemColors> chosen;
    TSystemColors fallback = TSystemColors::Desktop;
    // What the three give, asked for every system colour a control paints.
    TSystemColors effective = TSystemColors::Desktop;
    bool resolved = false;
    SystemColorsChangedHandler changed = nullptr;
};

SystemColorChoice& Choice()
{
    static SystemColorChoice choice;
    return choice;
}

void Resolve()
{
    SystemColorChoice& choice = Choice();
    const TSystemColors before = choice.effective;
    const bool wasResolved = choice.resolved;
    choice.effective =
        choice.chosen ? *choice.chosen : EnvironmentChoice().value_or(choice.fallback);
    choice.resolved = true;
    if (wasResolved && before != choice.effective && choice.changed)
        choice.changed();
}

// The desktop's colours, taken from the application palette again only when
// that palette has changed since the last look.
TColor DesktopColor(std::size_t index)
{
    if (!qGuiApp)
        return kSystemColors[index];
    static std::array<TColor, kDesktopRoles.size()> table{};
    static qint64 seen = -1;
    const QPalette palette = QGuiApplication::palette();
    if (palette.cacheKey() != seen) {
        for (std::size_t i = 0; i < kDesktopRoles.size(); ++i)
            table[i] = ToTColor(palette.color(kDesktopRoles[i].group, kDesktopRoles[i].role));
        seen = palette.cacheKey();
    }
    return table[index];
}

} // namespace

TSystemColors SystemColors()
{
    if (!Choice().resolved)
        Resolve();
    return Choice().effective;
}

void SetSystemColors(TSystemColors source)
{
    Choice().chosen = source;
    Resolve();
}

void SetDefaultSystemColors(TSystemColors source)
{
    Choice().fallback = source;
    Resolve();
}

void SetSystemColorsChangedHandler(SystemColorsChangedHandler handler)
{
    Choice().changed = handler;
}

bool IsSystemColor(TColor color)
{
    return (std::uint32_t(color) & 0xFF000000u) == 0x80000000u;
}

TColor ColorToRGB(TColor color)
{
    if (IsSystemColor(color)) {
        const auto index = std::size_t(color & 0xFF);
        if (index >= kSystemColors.size())
            return 0;
        return SystemColors() == TSystemColors::Desktop ? DesktopColor(index)
                                                        : kSystemColors[index];
    }
    return color & 0x00FFFFFF;
}

QColor ToQColor(TColor color)
{
    return FromRGB(ColorToRGB(color));
}

TColor FromQColor(const QColor& color)
{
    return ToTColor(color);
}

std::optional<TColor> IdentToColor(const QString& ident)
{
    // Asked for every colour a description names: an index sorted by name makes
    // that a handful of comparisons rather than a walk over the whole table.
    // Equal names keep their table order, so the first entry of a name wins.
    static const std::vector<const ColorName*> byName = [] {
        std::vector<const ColorName*> index;
        for (const auto& entry : kColorNames)
            index.push_back(&entry);
        std::stable_sort(index.begin(), index.end(), [](const ColorName* a, const ColorName* b) {
            return QLatin1String(a->name).compare(QLatin1String(b->name), Qt::CaseInsensitive) < 0;
        });
        return index;
    }();
    const auto it = std::lower_bound(
        byName.cbegin(), byName.cend(), ident, [](const ColorName* entry, const QString& name) {
            return QLatin1String(entry->name).compare(name, Qt::CaseInsensitive) < 0;
        });
    if (it != byName.cend() && ident.compare(QLatin1String((*it)->name), Qt::CaseInsensitive) == 0)
        return (*it)->color;
    return std::nullopt;
}

QString ColorToIdent(TColor color)
{
    for (const auto& entry : kColorNames)
        if (entry.color == color)
            return QLatin1String(entry.name);
    return QString();
}

QPalette SystemPalette()
{
    QPalette p;
    const auto classic = [](TColor c) {
        return FromRGB(IsSystemColor(c) ? kSystemColors[std::size_t(c & 0xFF)] : c);
    };
    const auto set = [&](QPalette::ColorRole role, TColor c) {
        p.setColor(QPalette::All, role, classic(c));
    };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    set(QPalette::BrightText, clWhite);
    p.setColor(QPalette::Disabled, QPalette::WindowText, classic(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::Text, classic(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, classic(clGrayText));
    return p;
}

namespace {

qreal RelativeLuminance(const QColor& color)
{
    const auto channel = [](qreal c) {
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// Text below the first ratio is moved; moved text goes as far as the second
// (where black or white can take it), so that it reads comfortably rather than
// just passing.
constexpr qreal kReadableContrast = 4.5;
constexpr qreal kMovedContrast = 7.0;

} // namespace

qreal ContrastRatio(const QColor& a, const QColor& b)
{
    const qreal la = RelativeLuminance(a);
    const qreal lb = RelativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) >= kReadableContrast)
        return text;
    // Black or white reaches at least 4.58 : 1 on any background; where even
    // it stays short of the comfortable ratio, it is the answer.
    const QColor target =
        ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background)
            ? QColor(Qt::white)
            : QColor(Qt::black);
    if (ContrastRatio(target, background) <= kMovedContrast)
        return target;
    const auto mix = [&](qreal f) {
        return QColor::fromRgbF(float(text.redF() + (target.redF() - text.redF()) * f),
                                float(text.greenF() + (target.greenF() - text.greenF()) * f),
                                float(text.blueF() + (target.blueF() - text.blueF()) * f));
    };
    qreal low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const qreal middle = (low + high) / 2;
        if (ContrastRatio(mix(middle), background) >= kMovedContrast)
            high = middle;
        else
            low = middle;
    }
    // The screen gets whole channel values, which may round back below the
    // line: a step further at a time until they pass too.
    for (qreal f = high; f < 1; f += 1.0 / 256) {
        const QColor mixed = mix(f);
        const QColor result(mixed.red(), mixed.green(), mixed.blue());
        if (ContrastRatio(result, background) >= kMovedContrast)
            return result;
    }
    return target;
}

QColor TextColorOn(TColor text, TColor background)
{
    if (SystemColors() == TSystemColors::Classic ||
        (!IsSystemColor(text) && !IsSystemColor(background)))
        return ToQColor(text);
    return ReadableOn(ToQColor(text), ToQColor(background));
}

QColor TextColorOn(TColor text, const QColor& desktopBackground)
{
    if (SystemColors() == TSystemColors::Classic)
        return ToQColor(text);
    return ReadableOn(ToQColor(text), desktopBackground);
}
