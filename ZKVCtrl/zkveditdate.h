// The pack's date edit: a read-only edit that shows one date in one of eight
// orders and opens a calendar pop-up from its drop-down button. It paints the
// pack's flat frame and button itself, hot-tracks the mouse and swaps colours
// when disabled, like the flat edit, without deriving from it.
#pragma once

#include "customedit.h"
#include "datetime.h"
#include "flatstyle.h"

#include <QPointer>

class TZKVCalendarPopup;

using TOnDropDownEvent = TNotifyEvent;

/// Flat date edit in a chosen date order, with a calendar pop-up.
class TZKVEditDate : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TMonthFormat FormatMonth READ FormatMonth WRITE SetFormatMonth)
    Q_PROPERTY(TYearFormat FormatYear READ FormatYear WRITE SetFormatYear)
    Q_PROPERTY(TDateFormat FormatDate READ FormatDate WRITE SetFormatDate)
    Q_PROPERTY(QString HintSecondLine READ HintSecondLine WRITE SetHintSecondLine)
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(
        QString CalendarButtonCaption READ CalendarButtonCaption WRITE SetCalendarButtonCaption)
    Q_PROPERTY(int ColorDisable READ ColorDisable WRITE SetColorDisable)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(
        int CalendarTitleBackColor READ CalendarTitleBackColor WRITE SetCalendarTitleBackColor)
    Q_PROPERTY(
        int CalendarTitleTextColor READ CalendarTitleTextColor WRITE SetCalendarTitleTextColor)
    Q_PROPERTY(int CalendarColor READ CalendarColor WRITE SetCalendarColor)
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDropDown READ OnDropDown WRITE SetOnDropDown DESIGNABLE false)

public:
    enum TDateFormat : int {
        dfAmerican,
        dfBritish,
        dfFrench,
        dfGerman,
        dfItalian,
        dfSpanish,
        dfSerbian,
        dfWinDefault
    };
    Q_ENUM(TDateFormat)
    enum TMonthFormat : int { mfShort, mfLong };
    Q_ENUM(TMonthFormat)
    enum TYearFormat : int { yfShort, yfLong };
    Q_ENUM(TYearFormat)

    explicit TZKVEditDate(QWidget* parent = nullptr);
    ~TZKVEditDate() override;

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    TMonthFormat FormatMonth() const { return m_formatMonth; }
    // The three format setters re-format on every assignment.
    void SetFormatMonth(TMonthFormat value);
    TYearFormat FormatYear() const { return m_formatYear; }
    void SetFormatYear(TYearFormat value);
    TDateFormat FormatDate() const { return m_formatDate; }
    void SetFormatDate(TDateFormat value);
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    TDate Date() const { return m_date; }
    // A different value is stored as whole days; an equal one does nothing.
    void SetDate(TDate value);
    QString CalendarButtonCaption() const { return m_calendarButtonCaption; }
    void SetCalendarButtonCaption(const QString& value) { m_calendarButtonCaption = value; }
    TColor ColorDisable() const { return m_colorDisable; }
    // Repaints on every assignment.
    void SetColorDisable(TColor value);
    TColor Color() const override { return m_enabledColor; }
    void SetColor(TColor value) override;
    TColor CalendarTitleBackColor() const { return m_calendarColors[0]; }
    void SetCalendarTitleBackColor(TColor value) { SetCalendarColorAt(1, value); }
    TColor CalendarTitleTextColor() const { return m_calendarColors[1]; }
    void SetCalendarTitleTextColor(TColor value) { SetCalendarColorAt(2, value); }
    TColor CalendarColor() const { return m_calendarColors[2]; }
    void SetCalendarColor(TColor value) { SetCalendarColorAt(3, value); }
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }
    TOnDropDownEvent OnDropDown() const { return m_onDropDown; }
    void SetOnDropDown(const TOnDropDownEvent& handler) { m_onDropDown = handler; }

    TColor EnabledColor() const { return m_enabledColor; }
    bool MouseInside() const { return m_mouseInside; }
    bool ButtonPressed() const { return m_buttonPressed; }
    // The scroll bar's width less two: 14.
    int ButtonWidth() const { return m_buttonWidth; }
    // The format text the three format properties chose last.
    QString CurrentFormat() const { return m_currentFormat; }
    // The format for an order, month and year; empty for dfWinDefault.
    static QString FormatFor(TDateFormat date, TMonthFormat month, TYearFormat year);
    // Inside the native two-pixel client edge.
    QRect ClientRect() const override { return rect().adjusted(2, 2, -2, -2); }
    // The drop-down button in client coordinates.
    QRect ButtonRect() const;
    // Sunken frame and raised button: at design time while enabled; at run
    // time under the mouse or with the focus.
    bool IsActive() const;
    // The frame as it should look now, outermost ring first.
    FrameLook BorderLook() const;
    void RedrawFrame();

    // The pop-up this edit built last, and the one any edit built last.
    TZKVCalendarPopup* Popup() const;
    static TZKVCalendarPopup* CurrentPopup();

    // The pop-up's deactivation: closes `sender` and, with the focus here,
    // repaints the frame.
    virtual void PopupDeactivate(QObject* sender);

protected:
    friend class TZKVCalendarPopup;
    friend class TZKVEditDateAccessible;
    // Writes the date in the current format; OnChange only for a new text.
    void FormatText();
    // A date from the pop-up: kept as it is, time of day included.
    void TakeCalendarDate(TDate value);

    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void DropDownCalendar();

    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void CMEnabledChanged() override;
    void CMFontChanged() override;
    void CMParentFontChanged() override;
    void CMColorChanged() override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetCalendarColorAt(int index, TColor value);
    void ApplyRightMargin();
    void PaintComboButton(QPainter& painter) const;
    void PaintFrame(QPainter& painter) const;
    void PaintButton(QPainter& painter) const;

    bool m_flat = true;
    TDateFormat m_formatDate = dfWinDefault;
    TMonthFormat m_formatMonth = mfShort;
    TYearFormat m_formatYear = yfShort;
    TDate m_date = 0;
    int m_buttonWidth;
    TColor m_enabledColor = clWindow;
    TColor m_colorDisable = clBtnFace;
    bool m_mouseInside = false;
    bool m_buttonPressed = false;
    QString m_hintSecondLine;
    QString m_calendarButtonCaption;
    QString m_currentFormat;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    TOnDropDownEvent m_onDropDown;
    TColor m_calendarColors[3] = {clHighlight, clWindow, clWindow};
    QPointer<TZKVCalendarPopup> m_popup;
};
