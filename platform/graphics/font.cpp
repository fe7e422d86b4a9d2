#include "font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <cmath>

namespace {

struct Substitute {
    const char* family;
    const char* installed;
};

// Chosen for matching metrics: DejaVu Sans Condensed at 11 pixels is 13 pixels
// high and about as wide as the classic 8-point dialog font; Liberation fonts
// share Arial's metrics.
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"MS Shell Dlg", "DejaVu Sans Condensed"},
    {"MS Shell Dlg 2", "DejaVu Sans Condensed"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"System", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

int MulDiv(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

} // namespace

QString SubstituteFamily(const QString& family)
{
    // Without the condensed face (another package), the regular one has the
    // same height.
    static const bool condensed = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed"));
    for (const auto& s : kSubstitutes)
        if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0) {
            const QString installed = QLatin1String(s.installed);
            return condensed || !installed.endsWith(QLatin1String(" Condensed"))
                       ? installed
                       : installed.chopped(int(qstrlen(" Condensed")));
        }
    return family;
}

int TextHeight(const QFont& font)
{
    const QFontMetrics fm(font);
    return fm.ascent() + fm.descent();
}

int TextHeight(const TFont& font)
{
    return TextHeight(font.ToQFont());
}

TFont::TFont(QObject* parent)
    : QObject(parent)
{
}

void TFont::Change()
{
    emit Changed();
}

void TFont::SetCharset(Vcl::TFontCharset value)
{
    if (!IsEnumValue(value))
        return;
    if (m_charset == value)
        return;
    m_charset = value;
    Change();
}

void TFont::SetColor(TColor value)
{
    if (m_color == value)
        return;
    m_color = value;
    Change();
}

void TFont::SetHeight(int value)
{
    // No screen font is taller; a larger one would only make the font engine
    // build enormous glyphs, and the arithmetic on heights overflow.
    value = qBound(-kMaxFontHeight, value, kMaxFontHeight);
    if (m_height == value)
        return;
    m_height = value;
    Change();
}

void TFont::SetName(const QString& value)
{
    if (m_name == value || value.isEmpty())
        return;
    m_name = value;
    Change();
}

void TFont::SetPitch(Vcl::TFontPitch value)
{
    if (!IsEnumValue(value))
        return;
    if (m_pitch == value)
        return;
    m_pitch = value;
    Change();
}

int TFont::Size() const
{
    return -MulDiv(m_height, 72, 96);
}

void TFont::SetSize(int value)
{
    const int limit = kMaxFontHeight * 72 / 96;
    SetHeight(-MulDiv(qBound(-limit, value, limit), 96, 72));
}

void TFont::SetStyle(Vcl::TFontStyles value)
{
    if (m_style == value)
        return;
    m_style = value;
    Change();
}

bool TFont::SameAs(const TFont& o) const
{
    return m_charset == o.m_charset && m_color == o.m_color && m_height == o.m_height &&
           m_name == o.m_name && m_pitch == o.m_pitch && m_style == o.m_style;
}

void TFont::Assign(const TFont& other)
{
    if (SameAs(other))
        return;
    m_charset = other.m_charset;
    m_color = other.m_color;
    m_height = other.m_height;
    m_name = other.m_name;
    m_pitch = other.m_pitch;
    m_style = other.m_style;
    Change();
}

QFont TFont::ToQFont() const
{
    QFont f(SubstituteFamily(m_name));
    if (m_height < 0) {
        f.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // A positive height is the cell height: leave room for the internal leading.
        f.setPixelSize(qMax(1, MulDiv(m_height, 11, 13)));
    }
    f.setBold(m_style.testFlag(Vcl::fsBold));
    f.setItalic(m_style.testFlag(Vcl::fsItalic));
    f.setUnderline(m_style.testFlag(Vcl::fsUnderline));
    f.setStrikeOut(m_style.testFlag(Vcl::fsStrikeOut));
    if (m_pitch == Vcl::fpFixed)
        f.setFixedPitch(true);
    f.setKerning(false);
    return f;
}
