// The locale as the class library's number and date routines see it: one
// process-wide value, filled from the system locale at start, which programs and
// tests may overwrite; and the integer and floating-point conversions that read
// and write texts with it.
#pragma once

#include "vcl.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

struct TFormatSettings {
    // Dates, in FormatDateTime's letters. ShortDateFormat writes the date
    // separator as '/'; LongDateFormat keeps the locale's own punctuation.
    QChar DateSeparator = QLatin1Char('/');
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    QStringList ShortMonthNames; // January first, 12 names
    QStringList LongMonthNames;
    QStringList ShortDayNames; // Sunday first, 7 names
    QStringList LongDayNames;

    // Numbers. A null ThousandSeparator writes no separators.
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');

    // Money. CurrencyFormat places the currency string around a positive amount:
    // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $". NegCurrFormat, 0 to 15, does the same for
    // a negative one: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$",
    // 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1",
    // 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    QString CurrencyString = QStringLiteral("$");
    int CurrencyFormat = 0;
    int NegCurrFormat = 1;
    int CurrencyDecimals = 2;

    static TFormatSettings FromLocale(const QLocale& locale);
};

// The settings every routine below uses unless it is given others.
TFormatSettings& FormatSettings();

// Decimal, or hexadecimal after '$' or "0x", with an optional sign and leading
// blanks. StrToInt throws EConvertError "'%s' is not a valid integer value".
bool TryStrToInt(const QString& text, int& value);
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int fallback);

// Blanks around an optional sign, digits with at most one decimal separator, and
// an optional exponent (E or e, optional sign, digits). No thousand separators.
// StrToFloat throws EConvertError "'%s' is not a valid floating point value".
bool TextToFloat(const QString& text, long double& value,
                 const TFormatSettings& settings = FormatSettings());
long double StrToFloat(const QString& text, const TFormatSettings& settings = FormatSettings());

// `precision` significant digits (1 to 18); `digits` is the number of decimals
// for ffFixed, ffNumber and ffCurrency (0 to 18) and the minimum number of
// exponent digits for ffGeneral and ffExponent (0 to 4).
QString FloatToStrF(long double value, Vcl::TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings = FormatSettings());
