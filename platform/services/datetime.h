// Dates as the class library keeps them: a double counting days since
// 30 December 1899, the fraction being the time of day; and the routines that
// write them as text with the locale of FormatSettings().
#pragma once

#include "formatsettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>

using TDateTime = double;
using TDate = TDateTime;

// The values of 1 January 0001 and of 31 December 9999, the class library's
// range of dates.
constexpr TDateTime kMinDateValue = -693593;
constexpr TDateTime kMaxDateValue = 2958465;
// Whether a value is a finite date in that range, its time of day included.
bool IsValidDateValue(TDateTime value);
// The day of a date value: the whole part, truncated toward zero; an invalid
// QDate for a value outside the range of dates, NaN or an infinity.
QDate DateOf(TDateTime value);
TDateTime DateToValue(const QDate& date);
TDateTime DateTimeToValue(const QDateTime& moment);
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime value, int& year, int& month, int& day);

// The current moment with its time of day, and the current day alone.
TDateTime Now();
TDateTime Today();

// Letters, in either case: d, dd (day), ddd, dddd (short and long day name),
// ddddd (the short date format), dddddd (the long date format), m, mm (month),
// mmm, mmmm (short and long month name), yy, yyyy (year), h, hh, n, nn, s, ss
// (time); '/' is the date separator and ':' stays itself; text in quotes is
// written as it stands; anything else is copied, the era letters e and g among
// them.
QString FormatDateTime(const QString& format, TDateTime value,
                       const TFormatSettings& settings = FormatSettings());
// The value in the short date format.
QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
