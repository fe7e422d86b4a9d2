/*
 * Converts between day-count doubles and Qt dates, and writes such values as text from a format
 * made of letter runs. The whole part of a value counts days from 30 December 1899, and the size
 * of its fraction is the time of day, whatever the sign. FormatDateTime splits a value once
 * through DateOf and TimeOfDayMs, then AppendDateTime walks the format and looks up names and
 * separators in the settings. A value out of range counts as no date, at midnight.
 */
#include "datetime.h"

#include <cmath>

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMillisecondsPerDay = 86400000.0;

qsizetype RunLength(const QString& format, qsizetype at)
{
    const QChar c = format.at(at).toLower();
    qsizetype end = at;
    while (end < format.size() && format.at(end).toLower() == c)
        ++end;
    return end - at;
}

QString Padded(int value, qsizetype width)
{
    // Pads but never cuts: day 5 gives "5" at width 1 and "05" at width 2, while 12 stays whole at
    // either.
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString MonthName(const QStringList& names, int month)
{
    return month >= 1 && month <= names.size() ? names.at(month - 1) : QString::number(month);
}

// The time of day in whole milliseconds; negative values count their fraction
// forward from midnight as well.
qint64 TimeOfDayMs(TDateTime value)
{
    if (!IsValidDateValue(value))
        return 0;
    const double fraction = std::fabs(value - std::trunc(value));
    // Rounding just before midnight can reach a full 86400000; the remainder turns that into 0, so
    // the hour stays below 24.
    return qint64(std::llround(fraction * kMillisecondsPerDay)) % qint64(kMillisecondsPerDay);
}

} // namespace

// The upper bound lies one day past kMaxDateValue, so that a time of day on that last date still
// passes.
bool IsValidDateValue(TDateTime value)
{
    // Also false for NaN, which compares false with everything.
    return value >= kMinDateValue && value < kMaxDateValue + 1;
}

QDate DateOf(TDateTime value)
{
    if (!IsValidDateValue(value))
        return QDate();
    // Truncation goes toward zero, as negative values need: -1.25 is 29 December 1899 at 06:00,
    // where rounding down would give the 28th.
    return kEpoch.addDays(qint64(std::trunc(value)));
}

TDateTime DateToValue(const QDate& date)
{
    return double(kEpoch.daysTo(date));
}

TDateTime DateTimeToValue(const QDateTime& moment)
{
    const double days = DateToValue(moment.date());
    const double time = moment.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
    // Before the epoch the fraction still counts forward from midnight.
    return days >= 0 ? days + time : days - time;
}

TDateTime EncodeDate(int year, int month, int day)
{
    // An impossible date such as 30 February makes an invalid QDate, for which daysTo gives 0, the
    // same value as the epoch.
    return DateToValue(QDate(year, month, day));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    DateOf(value).getDate(&year, &month, &day);
}

TDateTime Now()
{
    return DateTimeToValue(QDateTime::currentDateTime());
}

TDateTime Today()
{
    return DateToValue(QDate::currentDate());
}

namespace {

// A moment taken apart once for all the letters of a format.
struct DateTimeParts {
    int year = 0, month = 0, day = 0;
    int dayOfWeek = 0; // 1 for Sunday to 7 for Saturday; 0 for no date
    int hour = 0, minute = 0, second = 0;
};

QString DayName(const QStringList& names, int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= names.size() ? names.at(dayOfWeek - 1)
                                                       : QString::number(dayOfWeek);
}

// The format given may name the short or long date format; as in the class
// library, a format named there is written but one named inside that is not, so
// that formats naming themselves or each other still end.
constexpr int kMaxFormatLevel = 2;

void AppendDateTime(QString& out, const QString& format, const DateTimeParts& p,
                    const TFormatSettings& settings, int level)
{
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quoted part is copied without its quotes; one left open runs to the end of the
            // format.
            const qsizetype close = format.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += settings.DateSeparator;
            ++i;
            continue;
        }
        if (lower != QLatin1Char('d') && lower != QLatin1Char('m') && lower != QLatin1Char('y') &&
            lower != QLatin1Char('h') && lower != QLatin1Char('n') && lower != QLatin1Char('s')) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype run = RunLength(format, i);
        i += run;
        if (lower == QLatin1Char('d')) {
            // Five letters or more name a whole date format, which is written one level deeper; at
            // the last level the run adds nothing.
            if (run <= 2)
                out += Padded(p.day, run);
            else if (run == 3)
                out += DayName(settings.ShortDayNames, p.dayOfWeek);
            else if (run == 4)
                out += DayName(settings.LongDayNames, p.dayOfWeek);
            else if (level < kMaxFormatLevel)
                AppendDateTime(out, run == 5 ? settings.ShortDateFormat : settings.LongDateFormat,
                               p, settings, level + 1);
        } else if (lower == QLatin1Char('m')) {
            if (run >= 4)
                out += MonthName(settings.LongMonthNames, p.month);
            else if (run == 3)
                out += MonthName(settings.ShortMonthNames, p.month);
            else
                out += Padded(p.month, run);
        } else if (lower == QLatin1Char('y')) {
            // For 2024, one or two letters give "24" and three or more give "2024".
            out += run <= 2 ? Padded(p.year % 100, 2) : Padded(p.year, 4);
        } else if (lower == QLatin1Char('h')) {
            out += Padded(p.hour, qMin<qsizetype>(run, 2));
        } else if (lower == QLatin1Char('n')) {
            out += Padded(p.minute, qMin<qsizetype>(run, 2));
        } else {
            out += Padded(p.second, qMin<qsizetype>(run, 2));
        }
    }
}

} // namespace

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings)
{
    DateTimeParts parts;
    const QDate date = DateOf(value);
    date.getDate(&parts.year, &parts.month, &parts.day);
    // Qt numbers Monday 1 to Sunday 7, so Sunday becomes 7 % 7 + 1 = 1 and Monday 2.
    if (date.isValid())
        parts.dayOfWeek = date.dayOfWeek() % 7 + 1;
    const qint64 ms = TimeOfDayMs(value);
    // 45296000 ms gives 12 hours, 754 % 60 = 34 minutes and 45296 % 60 = 56 seconds; leftover
    // milliseconds are dropped.
    parts.hour = int(ms / 3600000);
    parts.minute = int(ms / 60000 % 60);
    parts.second = int(ms / 1000 % 60);

    QString out;
    AppendDateTime(out, format, parts, settings, 1);
    return out;
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}
