/*
 * Draws a month grid and runs the drop-down window that lets a user pick a date from it for an
 * edit. The grid stores one date and derives its cells from it; mouse and arrow keys both end in
 * ChooseCell, which clicks and then sets the date. In the pop-up a click raises a pick flag, and
 * TitleUpdate, run after clicks and date changes, hides the window and hands the date to the edit
 * when the flag is up. Month stepping clears the flag first, so the window stays open. Popup
 * connects the handlers before showing anything.
 */
#include "zkvcalendarpopup.h"

#include "canvas.h"
#include "font.h"
#include "registry.h"
#include "zkveditdate.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

ZKV_REGISTER_CLASS(TCalendar)

namespace {

constexpr int kColumns = 7;
// Six weeks are enough for the worst case: 31 days starting on a Saturday put the last day at
// index 6 + 30 = 36, and 36 / 7 + 1 is row 6.
constexpr int kRows = 7; // the day names and six weeks
constexpr int kRepeatInterval = 300;

// The pop-up's outline: a panel with a one-pixel line for its border.
class LinedPanel : public TPanel {
public:
    using TPanel::TPanel;

    // The line is the window's border, outside its client area.
    QRect ClientRect() const override { return rect().adjusted(1, 1, -1, -1); }

protected:
    // The line is drawn last, over the panel's own background. Children stay clear of it because
    // ClientRect leaves out that pixel on each side: 185 x 159 outside gives 183 x 157 inside.
    void Paint(QPainter& painter) override
    {
        TPanel::Paint(painter);
        FrameRect(painter, rect(), clWindowFrame);
    }
};

TSpeedButton* MakeButton(QWidget* parent, const char* name, QRect bounds)
{
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return button;
}

TTimer* MakeTimer(QObject* owner, const char* name)
{
    auto* timer = new TTimer(owner);
    timer->setObjectName(QLatin1String(name));
    // Starts stopped; the pop-up's event filter runs it only while an arrow button is held down.
    timer->SetEnabled(false);
    timer->SetInterval(kRepeatInterval);
    return timer;
}

} // namespace

// --- TCalendar ----------------------------------------------------------------

TCalendar::TCalendar(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetBounds(0, 0, 320, 120);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background under this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetColor(clWindow);
    SetTabStop(true);
}

// Does not compare with the old value, so setting the same date again still repaints, announces
// and calls the handler. The handler comes last, when the new date is already in place; in the
// pop-up it may hide the window.
void TCalendar::SetCalendarDate(TDateTime value)
{
    m_date = value;
    update();
    DateShown();
    if (m_onChange)
        m_onChange(this);
}

void TCalendar::DateShown()
{
    // The day's cell is the grid's selection, and the focus within it while
    // the grid has the focus: a screen reader announces the day from these.
    const QPoint current = CurrentCell();
    // Children are numbered row by row with the day names as 0 to 6, matching the accessible
    // table. In a month starting on Wednesday the 15th is in column 3, row 3, so it is child 3 * 7
    // + 3 = 24.
    const int child = current.y() * kColumns + current.x();
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

int TCalendar::Year() const
{
    return DateOf(m_date).year();
}
int TCalendar::Month() const
{
    return DateOf(m_date).month();
}
int TCalendar::Day() const
{
    return DateOf(m_date).day();
}

void TCalendar::PrevMonth()
{
    const QDate date = DateOf(m_date);
    // addMonths shortens the day to fit the target month: 31 March becomes 28 or 29 February, and
    // stepping forward again gives that day in March, not the 31st. Passing through QDate also
    // drops any time of day.
    SetCalendarDate(DateToValue(date.addMonths(-1)));
}

void TCalendar::NextMonth()
{
    const QDate date = DateOf(m_date);
    SetCalendarDate(DateToValue(date.addMonths(1)));
}

// Steps back from the current day to the 1st and takes its weekday; the remainder by 7 turns
// Sunday into 0 and leaves Monday to Saturday as 1 to 6.
int TCalendar::FirstColumn() const
{
    // Qt counts Monday as 1 and Sunday as 7; the grid starts on Sunday.
    return DateOf(m_date).addDays(1 - Day()).dayOfWeek() % 7;
}

// The inverse of CurrentCell. Returns 0 for the day names, for cells outside the grid and for
// blanks before the 1st or after the last day. With the 1st on Wednesday, column 3 of row 3 gives
// 2 * 7 + 3 - 3 + 1 = 15, while column 2 of row 1 gives 0.
int TCalendar::DayAt(int column, int row) const
{
    if (row < 1 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    const int day = (row - 1) * kColumns + column - FirstColumn() + 1;
    return day >= 1 && day <= DateOf(m_date).daysInMonth() ? day : 0;
}

QRect TCalendar::CellRect(int column, int row) const
{
    // Whole-number division leaves a strip at the right and bottom that belongs to no cell: at 183
    // x 101 the cells are 26 x 14, leaving 1 and 3 pixels. CellAt must divide the same way or
    // clicks would miss the painted cells.
    const int w = width() / kColumns, h = height() / kRows;
    return QRect(column * w, row * h, w, h);
}

QPoint TCalendar::CellAt(QPoint pos) const
{
    const int w = width() / kColumns, h = height() / kRows;
    // Negative positions are refused before dividing, since -5 / 26 rounds to 0 and would pass for
    // the first column. A widget under 7 pixels wide or high has cells of size 0, which would
    // divide by zero.
    if (pos.x() < 0 || pos.y() < 0 || w == 0 || h == 0)
        return QPoint(-1, -1);
    const int column = pos.x() / w, row = pos.y() / h;
    // Catches the leftover strip: at width 183, x = 182 gives column 7.
    if (column >= kColumns || row >= kRows)
        return QPoint(-1, -1);
    return QPoint(column, row);
}

QPoint TCalendar::CurrentCell() const
{
    // Zero-based position counted from the Sunday of the first week; the row gets 1 added below to
    // skip the day names.
    const int index = FirstColumn() + Day() - 1;
    return QPoint(index % kColumns, index / kColumns + 1);
}

void TCalendar::ChooseCell(int column, int row)
{
    // The click comes before the date changes and happens even for a blank cell or the day already
    // shown. Choosing the current day in the pop-up depends on this, because no date change
    // follows to report it.
    Click();
    const int day = DayAt(column, row);
    if (day != 0 && day != Day()) {
        const QDate date = DateOf(m_date);
        SetCalendarDate(EncodeDate(date.year(), date.month(), day));
    }
}

void TCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // A point outside the cells comes back as (-1, -1), which the row test below turns away along
    // with the day names.
    const QPoint cell = CellAt(event->position().toPoint());
    // The row of day names cannot be chosen.
    if (cell.y() >= 1)
        ChooseCell(cell.x(), cell.y());
}

void TCalendar::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    default:
        // Keys other than the four arrows go to the base class, so they keep their usual handling.
        TWidgetControl<QWidget>::keyPressEvent(event);
        return;
    }
    const QPoint target = CurrentCell() + step;
    // The step does not wrap: Left on a Sunday or Right on a Saturday does nothing. A step that
    // stays in the grid goes through ChooseCell, so an arrow key clicks just as the mouse does.
    if (target.x() >= 0 && target.x() < kColumns && target.y() >= 1 && target.y() < kRows)
        ChooseCell(target.x(), target.y());
}

void TCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Covers the blank cells and the leftover strip too, which nothing later paints over.
    FillRect(painter, rect(), BaseColor());
    painter.setFont(font());
    PaintDayNames(painter);
    PaintDays(painter);
}

void TCalendar::PaintDayNames(QPainter& painter)
{
    painter.setPen(FontColorOnBackground());
    for (int column = 0; column < kColumns; ++column)
        DrawText(painter, DayName(column), CellRect(column, 0),
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

QString TCalendar::DayName(int column) const
{
    // Qt numbers the days from Monday = 1 to Sunday = 7.
    return QLocale().dayName(column == 0 ? 7 : column, QLocale::ShortFormat);
}

void TCalendar::PaintDays(QPainter& painter)
{
    const QPoint current = CurrentCell();
    for (int row = 1; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int day = DayAt(column, row);
            if (day == 0)
                continue;
            const QRect cell = CellRect(column, row);
            const bool selected = QPoint(column, row) == current;
            if (selected)
                FillRect(painter, cell, clHighlight);
            painter.setPen(selected ? TextColorOn(clHighlightText, clHighlight)
                                    : FontColorOnBackground());
            DrawText(painter, QString::number(day), cell,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
}

// --- TZKVCalendarPopup --------------------------------------------------------

TZKVCalendarPopup::TZKVCalendarPopup(TZKVEditDate* edit)
    : TForm(edit)
    , m_edit(edit)
{
    setObjectName(QStringLiteral("CalendarPopup"));
    SetOwner(edit);
    // The height adds up as 2 for the border, 24 for the title, 101 for the grid and 32 for the
    // footer; change one and the others must follow.
    resize(185, 159);
    SetBorderStyle(bsNone);
    SetColor(clBtnFace);
    BuildFrame();
    BuildTitle();
    BuildCalendar();
    BuildFooter();
    NextTimer = MakeTimer(this, "NextTimer");
    PrevTimer = MakeTimer(this, "PrevTimer");
    // No change handler is connected yet, so this only loads the date; the title is filled in when
    // the window is shown.
    Calendar->SetCalendarDate(edit->Date());
}

void TZKVCalendarPopup::BuildFrame()
{
    FramePanel = new LinedPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetBounds(0, 0, 185, 159);
    FramePanel->SetBevelOuter(Vcl::bvNone);
    FramePanel->SetCaption(QString());
    FramePanel->SetAlign(Vcl::alClient);
}

// The title comes before the calendar among the frame's children: both sit at
// the top, and the title above.
void TZKVCalendarPopup::BuildTitle()
{
    TitlePanel = new TPanel(FramePanel);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    TitlePanel->SetBounds(0, 0, 183, 24);
    TitlePanel->SetBevelOuter(Vcl::bvNone);
    TitlePanel->SetColor(m_edit->CalendarTitleBackColor());
    TFont font;
    font.SetCharset(Vcl::DEFAULT_CHARSET);
    font.SetColor(m_edit->CalendarTitleTextColor());
    font.SetHeight(-11);
    font.SetName(QStringLiteral("MS Sans Serif"));
    font.SetStyle(Vcl::fsBold);
    TitlePanel->SetFont(&font);
    TitlePanel->SetParentFont(false);
    TitlePanel->SetTabOrder(1);
    TitlePanel->SetAlign(Vcl::alTop);
    PrevButton = MakeButton(TitlePanel, "PrevButton", QRect(4, 4, 25, 16));
    PrevButton->Glyph()->SetResource(QStringLiteral("ZKVCALPREV"));
    // The arrows show only a glyph; a screen reader says what they do.
    PrevButton->setAccessibleName(tr("Previous month"));
    NextButton = MakeButton(TitlePanel, "NextButton", QRect(155, 4, 25, 16));
    NextButton->Glyph()->SetResource(QStringLiteral("ZKVCALNEXT"));
    NextButton->setAccessibleName(tr("Next month"));
}

void TZKVCalendarPopup::BuildCalendar()
{
    Calendar = new TCalendar(FramePanel);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->SetBounds(0, 24, 183, 101);
    Calendar->SetTabOrder(0);
    Calendar->SetColor(m_edit->CalendarColor());
    Calendar->SetAlign(Vcl::alTop);
}

void TZKVCalendarPopup::BuildFooter()
{
    FooterPanel = new TPanel(FramePanel);
    FooterPanel->setObjectName(QStringLiteral("FooterPanel"));
    FooterPanel->SetBounds(0, 125, 183, 32);
    FooterPanel->SetBevelOuter(Vcl::bvNone);
    FooterPanel->SetColor(m_edit->CalendarColor());
    FooterPanel->SetTabOrder(2);
    // Takes the space left under the two top-aligned panels, so it has to be aligned after them.
    FooterPanel->SetAlign(Vcl::alClient);
    TodayButton = MakeButton(FooterPanel, "TodayButton", QRect(96, 4, 73, 25));
    TodayButton->SetCaption(m_edit->CalendarButtonCaption());
    FooterBevel = new TBevel(FooterPanel);
    FooterBevel->setObjectName(QStringLiteral("FooterBevel"));
    FooterBevel->SetBounds(14, 0, 156, 5);
    FooterBevel->SetShape(TBevel::bsTopLine);
    FooterBevel->SetStyle(TBevel::bsRaised);
}

// Runs at each Popup call. Repeating it is harmless to the filters, because Qt keeps a single
// entry for a filter object installed twice.
void TZKVCalendarPopup::Wire()
{
    Calendar->SetOnChange([this](QObject*) { TitleUpdate(); });
    Calendar->SetOnClick([this](QObject*) { Pick(); });
    PrevButton->SetOnClick([this](QObject*) { StepBack(); });
    NextButton->SetOnClick([this](QObject*) { StepForward(); });
    PrevTimer->SetOnTimer([this](QObject*) { StepBack(); });
    NextTimer->SetOnTimer([this](QObject*) { StepForward(); });
    TodayButton->SetOnClick([this](QObject*) { TodayClick(); });
    // The arrows' press and release start and stop their repeat timers.
    PrevButton->installEventFilter(this);
    NextButton->installEventFilter(this);
    m_wired = true;
}

std::function<QSize()>& TZKVCalendarPopup::ScreenSize()
{
    // Returned by reference, so a caller can put another size source in its place. The default
    // measures the full primary screen, not just the area free of taskbars, and falls back to 640
    // x 480 when there is none.
    static std::function<QSize()> size = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize(640, 480);
    };
    return size;
}

// The corner is the edit's lower left on the screen. For corner (900, 700), pop-up 185 x 159, edit
// 120 x 21 and screen 1024 x 768, both tests hold: x becomes 900 + 120 - 185 = 835, lining up the
// right edges, and y becomes 700 - 21 - 159 = 520, so the pop-up ends where the edit begins.
QPoint TZKVCalendarPopup::Placement(QPoint corner, QSize popup, QSize edit, QSize screen)
{
    QPoint at = corner;
    // "At or past" the right edge but only "past" the bottom, as the original tests.
    if (corner.x() + popup.width() >= screen.width())
        at.setX(corner.x() + edit.width() - popup.width());
    if (corner.y() + popup.height() > screen.height())
        at.setY(corner.y() - edit.height() - popup.height());
    return at;
}

void TZKVCalendarPopup::Popup()
{
    Wire();
    const QPoint corner = m_edit->mapToGlobal(QPoint(0, m_edit->height()));
    move(Placement(corner, size(), m_edit->size(), ScreenSize()()));
    show();
    activateWindow();
    // Gives the grid the keyboard, so the arrow keys work without a click first.
    Calendar->setFocus(Qt::PopupFocusReason);
}

void TZKVCalendarPopup::Close()
{
    // A held arrow must not go on stepping a hidden calendar.
    PrevTimer->SetEnabled(false);
    NextTimer->SetEnabled(false);
    hide();
}

bool TZKVCalendarPopup::event(QEvent* event)
{
    // A pop-up deleted later is gone once the event has been handled.
    if (event->type() == QEvent::DeferredDelete)
        return TForm::event(event);
    const bool result = TForm::event(event);
    // The edit hears of a lost activation only after Popup has wired the window.
    if (event->type() == QEvent::WindowDeactivate && m_wired && m_edit)
        m_edit->PopupDeactivate(this);
    return result;
}

bool TZKVCalendarPopup::eventFilter(QObject* watched, QEvent* event)
{
    // Stays null for any other watched object, which then passes straight through.
    TTimer* timer = watched == PrevButton ? PrevTimer : watched == NextButton ? NextTimer : nullptr;
    if (timer && event->type() == QEvent::MouseButtonPress) {
        m_pick = false;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            timer->SetEnabled(true);
    } else if (timer && event->type() == QEvent::MouseButtonRelease) {
        m_pick = false;
        timer->SetEnabled(false);
    }
    // The event is passed on to the button, which still has to produce its own click. A press
    // shorter than the 300 ms interval ends before the timer fires, leaving that click to do the
    // step.
    return TForm::eventFilter(watched, event);
}

void TZKVCalendarPopup::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    TitleUpdate();
}

void TZKVCalendarPopup::TitleUpdate()
{
    const QString title = FormatDateTime(QStringLiteral("mmmm yyyy"), Calendar->CalendarDate());
    // Moving to another day in the same month leaves the title alone, so screen readers are not
    // told of a new name.
    if (title != TitlePanel->Caption()) {
        TitlePanel->SetCaption(title);
        // The pop-up is named by its title.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // Completes a pick: the window is hidden before the edit receives the date.
    if (m_pick) {
        Close();
        TakeDate();
    }
}

void TZKVCalendarPopup::Pick()
{
    m_pick = true;
    // Called directly because a click on the day already shown brings no date change that would
    // call it.
    TitleUpdate();
}

void TZKVCalendarPopup::StepBack()
{
    // Must come before the month changes: the change handler runs inside PrevMonth and would take
    // a raised flag as a pick and close the window.
    m_pick = false;
    Calendar->PrevMonth();
}

void TZKVCalendarPopup::StepForward()
{
    m_pick = false;
    Calendar->NextMonth();
}

void TZKVCalendarPopup::TodayClick()
{
    // With the flag down, setting the date only refreshes the title, and the date is handed over
    // once, by the explicit calls below.
    m_pick = false;
    Calendar->SetCalendarDate(Now());
    Close();
    TakeDate();
}

void TZKVCalendarPopup::TakeDate()
{
    if (m_edit)
        m_edit->TakeCalendarDate(Calendar->CalendarDate());
}
