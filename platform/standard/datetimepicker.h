// The class library's date and time picker: an edit showing a date (or a time
// of day) in the locale's format, with the classic drop-down button that opens
// a month calendar, or arrow buttons that step it.
#pragma once

#include "datetime.h"
#include "stdedits.h"

#include <QCalendarWidget>
#include <QPointer>

/// A date or time entry with a drop-down calendar.
class TDateTimePicker : public TEdit {
    Q_OBJECT
    Q_PROPERTY(TDTCalAlignment CalAlignment READ CalAlignment WRITE SetCalAlignment)
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(double Time READ Time WRITE SetTime)
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime STORED false)
    Q_PROPERTY(bool ShowCheckbox READ ShowCheckbox WRITE SetShowCheckbox)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TDTDateFormat DateFormat READ DateFormat WRITE SetDateFormat)
    Q_PROPERTY(TDTDateMode DateMode READ DateMode WRITE SetDateMode)
    Q_PROPERTY(QString Format READ Format WRITE SetFormat)
    Q_PROPERTY(TDateTimeKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(double MaxDate READ MaxDate WRITE SetMaxDate)
    Q_PROPERTY(double MinDate READ MinDate WRITE SetMinDate)
    Q_PROPERTY(bool ParseInput READ ParseInput WRITE SetParseInput)
    Q_PROPERTY(TNotifyEvent OnCloseUp READ OnCloseUp WRITE SetOnCloseUp DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDropDown READ OnDropDown WRITE SetOnDropDown DESIGNABLE false)

public:
    enum TDTCalAlignment : int { dtaLeft, dtaRight };
    Q_ENUM(TDTCalAlignment)
    enum TDTDateFormat : int { dfShort, dfLong };
    Q_ENUM(TDTDateFormat)
    enum TDTDateMode : int { dmComboBox, dmUpDown };
    Q_ENUM(TDTDateMode)
    enum TDateTimeKind : int { dtkDate, dtkTime };
    Q_ENUM(TDateTimeKind)

    explicit TDateTimePicker(QWidget* parent = nullptr);
    ~TDateTimePicker() override;

    TDTCalAlignment CalAlignment() const { return m_calAlignment; }
    void SetCalAlignment(TDTCalAlignment value);
    // The day, a whole number of days since 30 December 1899; the time of day
    // stays as it is. A value outside the class library's range of dates, or
    // outside MinDate and MaxDate, is refused.
    double Date() const;
    void SetDate(double value);
    // The time of day, a fraction of a day; the day stays.
    double Time() const;
    void SetTime(double value);
    double DateTime() const { return m_value; }
    void SetDateTime(double value);
    // A check box before the text; unchecked, the text is greyed.
    bool ShowCheckbox() const { return m_showCheckbox; }
    void SetShowCheckbox(bool value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    TDTDateFormat DateFormat() const { return m_dateFormat; }
    void SetDateFormat(TDTDateFormat value);
    // dmUpDown shows arrow buttons that step the day (or the minute) in place
    // of the drop-down button.
    TDTDateMode DateMode() const { return m_dateMode; }
    void SetDateMode(TDTDateMode value);
    // The picker's own letters (d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy,
    // h, hh, H, HH, m, mm for minutes, s, ss; t and tt, the morning and
    // afternoon marks, are left out); text in quotes stands as it is. Empty for
    // the locale's short or long format.
    QString Format() const { return m_format; }
    void SetFormat(const QString& value);
    TDateTimeKind Kind() const { return m_kind; }
    void SetKind(TDateTimeKind value);
    // 0 for no limit.
    double MaxDate() const { return m_maxDate; }
    void SetMaxDate(double value);
    double MinDate() const { return m_minDate; }
    void SetMinDate(double value);
    // Stored: the text is not typed in.
    bool ParseInput() const { return m_parseInput; }
    void SetParseInput(bool value) { m_parseInput = value; }
    TNotifyEvent OnCloseUp() const { return m_onCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& handler) { m_onCloseUp = handler; }
    TNotifyEvent OnDropDown() const { return m_onDropDown; }
    void SetOnDropDown(const TNotifyEvent& handler) { m_onDropDown = handler; }

    // Opens the calendar under the control (a date picker's drop-down mode).
    Q_INVOKABLE void DropDown();
    Q_INVOKABLE void CloseUp();
    // The calendar while it is open, nullptr otherwise.
    QCalendarWidget* Calendar() const { return m_calendar; }
    // The button inside the right edge (two halves in dmUpDown).
    QRect ButtonRect() const;
    QRect CheckboxRect() const;
    // A Format in FormatDateTime's letters.
    static QString ToFormatDateTime(const QString& format);

protected:
    void KeyDown(quint16& Key, Vcl::TShiftState Shift) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintButton(QPainter& painter);
    void PaintCheckbox(QPainter& painter);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Accepts(double value) const;
    void Step(int direction);
    void UpdateText();
    void PlaceText();
    void CalendarPicked(const QDate& date);

    double m_value = 0;
    TDTCalAlignment m_calAlignment = dtaLeft;
    bool m_showCheckbox = false;
    bool m_checked = true;
    TDTDateFormat m_dateFormat = dfShort;
    TDTDateMode m_dateMode = dmComboBox;
    QString m_format;
    TDateTimeKind m_kind = dtkDate;
    double m_maxDate = 0;
    double m_minDate = 0;
    bool m_parseInput = false;
    QPointer<QCalendarWidget> m_calendar;
    TNotifyEvent m_onCloseUp;
    TNotifyEvent m_onDropDown;
};
