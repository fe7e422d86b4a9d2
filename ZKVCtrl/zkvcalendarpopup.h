// The date edit's drop-down: a borderless window with the month and year
// between two arrow buttons, a month grid and a Today button. A pick, Today or
// the window losing activation closes it; a closed pop-up is never shown again.
#pragma once

#include "control.h"
#include "datetime.h"
#include "form.h"
#include "panel.h"
#include "shapes.h"
#include "speedbutton.h"
#include "timer.h"

#include <QSize>
#include <functional>

class TZKVEditDate;

// The month grid: seven columns from Sunday, a row of day names and six rows of
// days, no grid lines. A press on a day cell, or an arrow key, raises OnClick
// and then moves the date to that day (OnChange); cells outside the month only
// raise OnClick.
class TCalendar : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    Q_PROPERTY(double CalendarDate READ CalendarDate WRITE SetCalendarDate)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)

public:
    explicit TCalendar(QWidget* parent = nullptr);

    TDateTime CalendarDate() const { return m_date; }
    // Keeps the value as given, time of day included; raises OnChange.
    void SetCalendarDate(TDateTime value);
    int Year() const;
    int Month() const;
    int Day() const;
    // One month back or forward, the day clipped to the month's length.
    Q_INVOKABLE void PrevMonth();
    Q_INVOKABLE void NextMonth();

    // The day shown in a cell, 0 for the header row and the empty cells.
    int DayAt(int column, int row) const;
    // Cell coordinates of a point, (-1, -1) outside the grid.
    QPoint CellAt(QPoint pos) const;
    QRect CellRect(int column, int row) const;
    // The cell of the current date.
    QPoint CurrentCell() const;
    // The short name of the week day a column shows, Sunday first.
    QString DayName(int column) const;
    // The user chose a cell: OnClick, then the day if the cell has one.
    void ChooseCell(int column, int row);

    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintDayNames(QPainter& painter);
    void PaintDays(QPainter& painter);
    int FirstColumn() const;
    // Tells assistive technology which day the grid now shows as chosen.
    void DateShown();

    TDateTime m_date = 0;
    TNotifyEvent m_onChange;
};

/// The date edit's pop-up window with its month calendar.
class TZKVCalendarPopup : public TForm {
    Q_OBJECT

public:
    // Builds the parts with the edit's colours and Today caption, the
    // calendar on the edit's Date; nothing is shown or wired yet.
    explicit TZKVCalendarPopup(TZKVEditDate* edit);

    TZKVEditDate* Edit() const { return m_edit; }
    // Attaches the handlers, places the pop-up under (or over) the edit and
    // shows it with the focus in the calendar.
    void Popup();
    // Hides the pop-up; it is not shown again.
    void Close();
    bool PickFlag() const { return m_pick; }

    // Where the pop-up goes for the edit's bottom-left corner `corner` in screen
    // coordinates.
    static QPoint Placement(QPoint corner, QSize popup, QSize edit, QSize screen);
    // The screen size that placement reads; replaceable by tests.
    static std::function<QSize()>& ScreenSize();

    TPanel* FramePanel;
    TPanel* TitlePanel;
    TCalendar* Calendar;
    TSpeedButton* PrevButton;
    TSpeedButton* NextButton;
    TPanel* FooterPanel;
    TSpeedButton* TodayButton;
    TBevel* FooterBevel;
    TTimer* NextTimer;
    TTimer* PrevTimer;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildFrame();
    void BuildTitle();
    void BuildCalendar();
    void BuildFooter();
    void Wire();
    void TitleUpdate();
    void Pick();
    void StepBack();
    void StepForward();
    void TodayClick();
    void TakeDate();

    TZKVEditDate* m_edit;
    bool m_pick = false;
    bool m_wired = false;
};
