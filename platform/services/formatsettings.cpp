/*
 * Fills TFormatSettings from a QLocale and converts integers and floating-point values to and from
 * text. A locale's currency layout is found by formatting sample amounts, reducing them to a shape
 * and looking that up in the tables that later serve to write money. For output, FloatToStrF
 * rounds the value into a FloatRec, which is then laid out in fixed or scientific form. For input,
 * the text is checked character by character; the Try functions and TextToFloat report failure by
 * returning false and leave the caller's value alone, while StrToInt and StrToFloat throw.
 * FormatSettings() holds the shared settings used by default.
 */
#include "formatsettings.h"

#include "exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// --- Reading the system locale ----------------------------------------------

QChar FirstChar(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

// Takes the first character that is not a letter, quote or space: "dd.MM.yyyy" gives '.'. A format
// without one gives '/'.
QChar DateSeparatorOf(const QString& qtFormat)
{
    for (QChar c : qtFormat)
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return c;
    return QLatin1Char('/');
}

// Qt's d, M and y mean what the class library's do; only the separator becomes '/'.
QString ShortDateFormatOf(const QString& qtFormat, QChar separator)
{
    QString result = qtFormat;
    result.replace(separator, QLatin1Char('/'));
    return result;
}

// The arrangement of a currency text as a word over S (the symbol), N (the
// amount), '-', '(', ')' and ' '.
QString CurrencyShape(const QLocale& locale, const QString& text, const QString& symbol)
{
    const QString minus = locale.negativeSign();
    QString shape;
    // Runs of one class collapse, so all the digits and separators of "1,234.00" become a single
    // N. Minus signs are exempt and are added one by one.
    auto add = [&shape](QChar c) {
        if (shape.isEmpty() || shape.back() != c || c == QLatin1Char('-'))
            shape += c;
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        // The symbol is tested before anything else, so none of its characters can be taken for a
        // sign or a separator.
        if (text.mid(i).startsWith(symbol)) {
            add(QLatin1Char('S'));
            i += symbol.size();
            continue;
        }
        // The locale's minus may be longer than one character or differ from the ASCII hyphen; it
        // is written as '-' so that the shape can match the tables.
        if (!minus.isEmpty() && text.mid(i).startsWith(minus)) {
            add(QLatin1Char('-'));
            i += minus.size();
            continue;
        }
        if (c.isDigit() || locale.decimalPoint().contains(c) || locale.groupSeparator().contains(c))
            add(QLatin1Char('N'));
        else if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('-'))
            add(c);
        else if (c.isSpace())
            add(QLatin1Char(' '));
        // Characters of no class are skipped without a trace, so they cannot spoil the match.
        ++i;
    }
    return shape;
}

// The index of the class library's layouts, in the order of TFormatSettings.
const char* const kPositiveLayouts[] = {"SN", "NS", "S N", "N S"};
// The position of an entry is the value of NegCurrFormat. PlaceCurrency reads the same table as a
// template, so moving an entry changes both what a locale maps to and what is written.
const char* const kNegativeLayouts[] = {"(SN)", "-SN",  "S-N",   "SN-",  "(NS)", "-NS",
                                        "N-S",  "NS-",  "-N S",  "-S N", "N S-", "S N-",
                                        "S -N", "N- S", "(S N)", "(N S)"};

// The match is exact, spaces included; a shape that is not in the table gives `fallback`.
template <size_t N>
int LayoutIndex(const QString& shape, const char* const (&layouts)[N], int fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (shape == QLatin1String(layouts[i]))
            return int(i);
    return fallback;
}

// Counts the digits that follow the decimal point in a formatted sample: "1.00" gives 2, and "1"
// gives 0.
int CurrencyDecimalsOf(const QLocale& locale, const QString& text)
{
    const qsizetype point = text.indexOf(locale.decimalPoint());
    if (locale.decimalPoint().isEmpty() || point < 0)
        return 0;
    int count = 0;
    for (qsizetype i = point + locale.decimalPoint().size();
         i < text.size() && text.at(i).isDigit(); ++i)
        ++count;
    return count;
}

// --- Integers ---------------------------------------------------------------

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    // In base 10 an 'a' has the value 10 and is refused here; the -1 of an unknown character
    // passes through.
    return digit < base ? digit : -1;
}

// Reads blanks, a sign, a prefix and digits, in that order: " -$10" gives -16. A sign or prefix
// without digits fails, and so does a trailing blank, since the digit loop must reach the end of
// the text.
std::optional<int> ParseInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    int base = 10;
    if (i < text.size() && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (text.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text.at(i), base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the 64-bit product from overflowing: the magnitude is at
        // most 32 bits wide before it is multiplied by 16 or less.
        if (magnitude > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal fills all 32 bits, as the class library reads it: $FFFFFFFF is -1.
        const auto bits = std::uint32_t(magnitude);
        // Negating the unsigned value wraps modulo 2^32, so "-$1" gives -1 and "-$FFFFFFFF" gives
        // 1.
        return std::int32_t(negative ? 0u - bits : bits);
    }
    // The sign is applied in 64 bits because -2147483648 is a valid int while its magnitude is
    // not.
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// --- Floating point ---------------------------------------------------------

// A value as 0.Digits × 10^Exponent, Digits without trailing zeros; no digits
// for zero.
struct FloatRec {
    // Stays false for zero, including a value that rounds to zero, so "-0.00" is not written.
    bool negative = false;
    // 123.45 has the digits "12345" and exponent 3; 0.00123 has "123" and exponent -2.
    int exponent = 0;
    std::string digits;
};

// The class library keeps 18 significant digits of an extended value.
constexpr int kMaxPrecision = 18;

// Rounds half away from zero to at most `precision` significant digits and at
// most `decimals` digits after the decimal separator.
FloatRec FloatToDecimal(long double value, int precision, int decimals)
{
    FloatRec rec;
    rec.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (magnitude == 0) {
        rec.negative = false;
        return rec;
    }
    char buffer[64];
    // One digit before the point and 17 after it make 18. 123.45 prints as 1.2345 followed by
    // zeros and "e+02"; dropping the point and adding 1 to the exponent gives the 0.Digits form.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, kMaxPrecision - 1);
    const std::string text(buffer, written.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1)) + 1;

    // The number of digits to keep, whichever limit is tighter: 123.456 with 2 decimals has
    // exponent 3 and keeps 5, giving 123.46.
    const long long wanted = std::min<long long>(precision, (long long)exponent + decimals);
    // The value lies more than one place below the last decimal, so it cannot round up: 0.0004
    // with 2 decimals gives -1. A result of exactly 0 must go on, since 0.006 still rounds to
    // 0.01.
    if (wanted < 0) {
        rec.negative = false;
        return rec;
    }
    if (size_t(wanted) < digits.size()) {
        const bool up = digits[size_t(wanted)] >= '5';
        digits.resize(size_t(wanted));
        if (up) {
            size_t i = digits.size();
            // Carries through trailing nines. 9.99 to one decimal keeps "99", which turns to "00";
            // the inserted 1 makes "100" and the exponent goes from 1 to 2, which reads 10.
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Nothing was left after rounding, as with -0.004 to 2 decimals, so the result is a plain zero
    // without a sign.
    if (digits.empty()) {
        rec.negative = false;
        return rec;
    }
    rec.exponent = exponent;
    rec.digits = digits;
    return rec;
}

QString Sign(const FloatRec& rec)
{
    return rec.negative ? QStringLiteral("-") : QString();
}

QString ExponentPart(int exponent, int minDigits, bool plusSign)
{
    QString result = QStringLiteral("E");
    if (exponent < 0)
        result += QLatin1Char('-');
    else if (plusSign)
        result += QLatin1Char('+');
    // Padding only lengthens: an exponent of 5 with 3 digits and a plus sign gives "E+005", and
    // one longer than `minDigits` is written whole.
    return result + QString::number(std::abs(exponent)).rightJustified(minDigits, QLatin1Char('0'));
}

// d.ddd E±xx with `mantissaDigits` digits in all (padded with zeros when longer
// than the value's digits).
QString Scientific(const FloatRec& rec, int mantissaDigits, int exponentDigits, bool plusSign,
                   QChar separator)
{
    // Zero has no digits in the record, so it needs one here to be written as the leading digit.
    std::string digits = rec.digits.empty() ? std::string("0") : rec.digits;
    if (int(digits.size()) < mantissaDigits)
        digits.append(size_t(mantissaDigits) - digits.size(), '0');
    QString result = Sign(rec) + QLatin1Char(digits[0]);
    if (digits.size() > 1)
        result += separator + QString::fromStdString(digits.substr(1));
    // The record puts the point before the first digit and this form puts it after, hence one
    // less: digits "12345" with exponent 3 become 1.2345 with exponent 2.
    const int exponent = rec.digits.empty() ? 0 : rec.exponent - 1;
    return result + ExponentPart(exponent, exponentDigits, plusSign);
}

// The general format's scientific form: no padding, no '+' in the exponent.
QString GeneralScientific(const FloatRec& rec, int exponentDigits, QChar separator)
{
    return Scientific(rec, 0, exponentDigits, false, separator);
}

QString GroupThousands(const QString& integerPart, QChar separator)
{
    if (separator.isNull())
        return integerPart;
    QString result;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        // Groups are counted from the right: in "1234567" separators go in before indexes 1 and 4,
        // giving 1,234,567.
        if (i > 0 && (integerPart.size() - i) % 3 == 0)
            result += separator;
        result += integerPart.at(i);
    }
    return result;
}

// The unsigned digits of a fixed-point text with `decimals` decimals.
QString FixedDigits(const FloatRec& rec, int decimals, QChar decimalSeparator, QChar thousands)
{
    // Positions outside the stored digits read as zero, which supplies zeros on both sides. 0.05
    // is "5" with exponent -1, so 3 decimals read indexes -1, 0 and 1 and give 0.050; 12000 is
    // "12" with exponent 5 and reads three zeros after its digits.
    auto digitAt = [&rec](long long index) {
        return index >= 0 && index < (long long)rec.digits.size()
                   ? QLatin1Char(rec.digits[size_t(index)])
                   : QLatin1Char('0');
    };
    QString integerPart;
    for (long long i = 0; i < rec.exponent; ++i)
        integerPart += digitAt(i);
    if (integerPart.isEmpty())
        integerPart = QStringLiteral("0");
    QString result = GroupThousands(integerPart, thousands);
    if (decimals > 0) {
        result += decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            result += digitAt((long long)rec.exponent + i);
    }
    return result;
}

// `amount` must be unsigned, because the layout brings the minus or the parentheses: "1.50" in
// layout 0 for negatives gives "($1.50)". The indexes are clamped because programs may set the
// format fields to any int.
QString PlaceCurrency(const QString& amount, bool negative, const TFormatSettings& settings)
{
    const char* layout = negative ? kNegativeLayouts[qBound(0, settings.NegCurrFormat, 15)]
                                  : kPositiveLayouts[qBound(0, settings.CurrencyFormat, 3)];
    QString result;
    for (const char* c = layout; *c; ++c) {
        if (*c == 'S')
            result += settings.CurrencyString;
        else if (*c == 'N')
            result += amount;
        else
            result += QLatin1Char(*c);
    }
    return result;
}

QString NonFiniteText(long double value)
{
    // NaN has to be tested first: it compares false with 0 and would otherwise come out as INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale)
{
    TFormatSettings s;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // Must be set before ShortDateFormat, which replaces this character with '/'.
    s.DateSeparator = DateSeparatorOf(shortDate);
    s.ShortDateFormat = ShortDateFormatOf(shortDate, s.DateSeparator);
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    s.LongDateFormat = locale.dateFormat(QLocale::LongFormat);
    // Qt counts the days from Monday = 1 to Sunday = 7.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        s.ShortDayNames << locale.dayName(day, QLocale::ShortFormat);
        s.LongDayNames << locale.dayName(day, QLocale::LongFormat);
    }
    s.DecimalSeparator = FirstChar(locale.decimalPoint(), QLatin1Char('.'));
    // A locale without a group separator gets a null character, which makes GroupThousands return
    // its text unchanged.
    s.ThousandSeparator = FirstChar(locale.groupSeparator(), QChar());
    s.CurrencyString = locale.currencySymbol(QLocale::CurrencySymbol);
    // A symbol that no locale uses, to find where the locale puts its own.
    const QString symbol(QChar(0x00A4));
    // This one sample gives both the positive layout and, further down, the number of decimals.
    const QString positive = locale.toCurrencyString(1.0, symbol);
    s.CurrencyFormat = LayoutIndex(CurrencyShape(locale, positive, symbol), kPositiveLayouts, 0);
    s.NegCurrFormat = LayoutIndex(
        CurrencyShape(locale, locale.toCurrencyString(-1.0, symbol), symbol), kNegativeLayouts, 1);
    s.CurrencyDecimals = CurrencyDecimalsOf(locale, positive);
    return s;
}

TFormatSettings& FormatSettings()
{
    // Built on the first call and kept, so a later change of the system locale is not picked up.
    // Callers get a reference, and whatever they change applies to each later call that relies on
    // the default argument.
    static TFormatSettings settings = TFormatSettings::FromLocale(QLocale::system());
    return settings;
}

bool TryStrToInt(const QString& text, int& value)
{
    const std::optional<int> parsed = ParseInt(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// A number outside the range of int gives `fallback` too, just like a text that is no number.
int StrToIntDef(const QString& text, int fallback)
{
    int value = fallback;
    return TryStrToInt(text, value) ? value : fallback;
}

bool TextToFloat(const QString& text, long double& value, const TFormatSettings& settings)
{
    const QString& s = text;
    qsizetype i = 0, end = s.size();
    while (i < end && s.at(i) == QLatin1Char(' '))
        ++i;
    while (end > i && s.at(end - 1) == QLatin1Char(' '))
        --end;
    // Collects the text in the form from_chars reads, with '.' and 'e' whatever the settings say:
    // with ',' as decimal separator, "-1,5E+3" becomes "-1.5e+3".
    std::string number;
    if (i < end && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        number += char(s.at(i++).unicode());
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        const QChar c = s.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += char(c.unicode());
            // Only digits count, so ".5" and "5." are accepted and a separator alone is not.
            ++mantissaDigits;
        } else if (c == settings.DecimalSeparator && !separatorSeen) {
            number += '.';
            separatorSeen = true;
        } else {
            // A second decimal separator or a thousand separator stops the mantissa here, and the
            // check that the whole text was used then refuses it.
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
        number += 'e';
        ++i;
        if (i < end && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
            number += char(s.at(i++).unicode());
        int exponentDigits = 0;
        for (; i < end && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
             ++i, ++exponentDigits)
            number += char(s.at(i).unicode());
        // An exponent letter must be followed by at least one digit, so "1E" and "1E+" fail.
        if (exponentDigits == 0)
            return false;
    }
    if (i != end)
        return false;
    // from_chars takes no '+'.
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    long double parsed = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), parsed);
    // A number beyond the range of long double is reported as an error by from_chars and refused
    // here, before `value` is touched.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return false;
    value = parsed;
    return true;
}

long double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    long double value = 0;
    if (!TextToFloat(text, value, settings))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

QString FloatToStrF(long double value, Vcl::TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings)
{
    // Infinities and NaN have no decimal digits, so they must not reach FloatToDecimal.
    if (!std::isfinite(value))
        return NonFiniteText(value);
    precision = qBound(1, precision, kMaxPrecision);
    const QChar separator = settings.DecimalSeparator;
    switch (format) {
    case Vcl::ffExponent: {
        // 9999 decimals exceed what the smallest long double exponent can use up, so `precision`
        // alone limits the digits.
        const FloatRec rec = FloatToDecimal(value, precision, 9999);
        return Scientific(rec, precision, qBound(0, digits, 4), true, separator);
    }
    case Vcl::ffFixed:
    case Vcl::ffNumber:
    case Vcl::ffCurrency: {
        digits = qBound(0, digits, kMaxPrecision);
        const FloatRec rec = FloatToDecimal(value, precision, digits);
        QString amount;
        // More integer digits than `precision` would have to be filled up with zeros, so the
        // scientific form is used: 123456 with precision 3 gives 1.23E5. The value is rounded
        // again without its sign, which is added below.
        if (rec.exponent > precision)
            amount =
                GeneralScientific(FloatToDecimal(std::fabs(value), precision, 9999), 0, separator);
        else
            amount = FixedDigits(rec, digits, separator,
                                 format == Vcl::ffFixed ? QChar() : settings.ThousandSeparator);
        if (format == Vcl::ffCurrency)
            return PlaceCurrency(amount, rec.negative, settings);
        return Sign(rec) + amount;
    }
    case Vcl::ffGeneral:
    default: {
        const FloatRec rec = FloatToDecimal(value, precision, 9999);
        if (rec.digits.empty())
            return QStringLiteral("0");
        // Fixed notation down to 0.00001, whose exponent in 0.d × 10^e form is -4.
        if (rec.exponent > precision || rec.exponent < -4)
            return GeneralScientific(rec, qBound(0, digits, 4), separator);
        // Just enough decimals to show each stored digit: 1234.5 has 5 digits and exponent 4, so
        // 1; 1200 has 2 and 4, and the negative difference becomes 0.
        return Sign(rec) + FixedDigits(rec, std::max<int>(0, int(rec.digits.size()) - rec.exponent),
                                       separator, QChar());
    }
    }
}
