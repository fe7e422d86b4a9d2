// The date edit: the eight orders with their month and year forms, the Date
// setter, OnChange and OnDropDown, the flat frame and button, and the calendar
// pop-up: placement at the screen's edges, picks, month steps by click and by
// repeat ticks, Today, and one pop-up at a time.
#include "datetime.h"
#include "form.h"
#include "testing.h"
#include "zkvcalendarpopup.h"
#include "zkvedit.h"
#include "zkveditdate.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using zkvtest::PixelAt;

namespace {

// The value counts whole days from 30 December 1899, which is day 0, and a fraction is the time of
// day, so 37210.75 is 18:00 on 15 November 2001. FormatDateTimeLetters checks this number against
// EncodeDate.
constexpr TDate k15Nov2001 = 37210;
// These two colours differ from the system colours expected elsewhere in the frame, so a pixel
// shows whether it took the edit's own colour, its disabled colour or a default such as clWindow.
constexpr TColor kInner = clYellow;
constexpr TColor kDisabled = clAqua;

// The names are spelled out here and installed by SetUp, so that the expected texts don't depend
// on the locale of the machine running the tests.
const QStringList kLongMonths{"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};
const QStringList kShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const QStringList kLongDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                            "Thursday", "Friday", "Saturday"};
const QStringList kShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// An English locale with "/" for the date separator, a window with a date edit
// at (10, 10) and a flat edit to take the focus.
class EditDate : public ::testing::Test {
protected:
    // The order matters. The global settings are saved before they are overwritten, and the edits
    // are built only afterwards, because a new edit writes its date at once in the short date
    // format. The last steps move the mouse to an empty spot and give the focus to the other edit,
    // so each test starts with the date edit at rest, neither hot nor focused.
    void SetUp() override
    {
        saved = FormatSettings();
        FormatSettings().DateSeparator = QLatin1Char('/');
        FormatSettings().ShortDateFormat = QStringLiteral("M/d/yyyy");
        FormatSettings().LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
        FormatSettings().LongMonthNames = kLongMonths;
        FormatSettings().ShortMonthNames = kShortMonths;
        FormatSettings().LongDayNames = kLongDays;
        FormatSettings().ShortDayNames = kShortDays;
        // ScreenSize() hands out a reference to a replaceable function, so a test may put its own
        // screen size there. The current one is kept here for TearDown.
        savedScreen = TZKVCalendarPopup::ScreenSize();
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 320, 200);
        // The window is the parent and owns both edits. The raw pointers are valid until TearDown
        // resets the window, and nothing here may delete them.
        edit = new TZKVEditDate(window.get());
        edit->SetBounds(10, 10, 145, 21);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 150, 121, 21);
        zkvtest::ShowAndWait(window.get());
        zkvtest::MoveMouse(window.get(), kAway);
        other->setFocus();
    }
    // The window and its edits go first, while the settings they were built under are still in
    // force. Only then do the global screen function and format settings get their old values
    // back, so that no later test sees the ones used here.
    void TearDown() override
    {
        zkvtest::MoveMouse(nullptr);
        window.reset();
        TZKVCalendarPopup::ScreenSize() = savedScreen;
        FormatSettings() = saved;
    }

    // Presses and releases the left button on the drop-down button.
    TZKVCalendarPopup* DropDown(TZKVEditDate* target)
    {
        // The press is what opens the pop-up; the release only lets the button up again. Popup()
        // is read after both, so a caller that needs an open pop-up should still check the result
        // before using it.
        QTest::mousePress(target, Qt::LeftButton, {}, kOnButton);
        QTest::mouseRelease(target, Qt::LeftButton, {}, kOnButton);
        return target->Popup();
    }

    // Columns run from 0 for Sunday to 6 for Saturday. Row 0 holds the day names, and the weeks of
    // the month start at row 1.
    static void ClickDay(TCalendar* calendar, int column, int row)
    {
        QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->CellRect(column, row).center());
    }

    // The point lies inside the 320 x 200 window but outside both edits, which end at x = 154 and
    // y = 170. Tests that add or move controls must keep it free, or the "at rest" looks are no
    // longer at rest.
    const QPoint kAway{310, 190};
    // In the edit's own coordinates. The button of a 145 x 21 edit spans (127, 2) to (142, 18), so
    // the point depends on that size and holds for other edits only if they share it.
    const QPoint kOnButton{135, 10};
    TFormatSettings saved;
    std::function<QSize()> savedScreen;
    std::unique_ptr<TForm> window;
    TZKVEditDate* edit = nullptr;
    TZKVEdit* other = nullptr;
};

TEST_F(EditDate, FormatDateTimeLetters)
{
    struct Case {
        const char* format;
        // Whole days plus a fraction of a day: 0.75 is 18:00, and 30.0 / 86400 adds thirty
        // seconds, as a day has 86400 of them.
        TDateTime value;
        const char* text;
    } const cases[] = {
        {"mmmm yyyy", k15Nov2001, "November 2001"},
        {"d/m/y", EncodeDate(2009, 3, 5), "5/3/09"},
        {"dd mmm yyyy", EncodeDate(2009, 3, 5), "05 Mar 2009"},
        {"'dd' \"at\" DD", k15Nov2001, "dd at 15"},
        {"yyyy-mm-dd hh:nn:ss", k15Nov2001 + 0.75 + 30.0 / 86400, "2001-11-15 18:00:30"},
        {"DD/MM/YYYY", 0, "30/12/1899"},
        // Before the epoch the fraction still counts from midnight.
        {"DD/MM/YYYY hh:nn", -1.25, "29/12/1899 06:00"},
        // 15 November 2001 was a Thursday; the names run from Sunday to Saturday.
        {"ddd dd mmm", k15Nov2001, "Thu 15 Nov"},
        {"dddd", EncodeDate(2001, 11, 18), "Sunday"},
        {"DDD", EncodeDate(2001, 11, 17), "Sat"},
        {"ddddd", k15Nov2001, "11/15/2001"},
        {"'due' ddddd hh:nn", k15Nov2001 + 0.5, "due 11/15/2001 12:00"},
        {"dddddd", k15Nov2001, "Thursday, November 15, 2001"},
        {"ddddddd", k15Nov2001, "Thursday, November 15, 2001"},
        // Era letters mean something only in calendars of eras.
        {"gg ee yyyy", k15Nov2001, "gg ee 2001"},
    };
    // The cases also fix that letters work in either case, that text in single or double quotes is
    // copied without its quotes, and that a run longer than six d's reads like six. The "mm" after
    // "hh:" is not covered; minutes are written with "nn" here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(QLatin1String(c.format), c.value), QLatin1String(c.text));
    }
    EXPECT_EQ(DateToStr(k15Nov2001), QStringLiteral("11/15/2001"));
    // The way back for a negative value: 29 December 1899 is day -1, and 06:00 adds 0.25 to the
    // size of the number, not to the number. The result is therefore -1.25 and not -0.75.
    EXPECT_EQ(DateTimeToValue(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(EncodeDate(2001, 11, 15), k15Nov2001);
}

TEST_F(EditDate, FormatDateTimeDateFormatsInsideFormats)
{
    struct Case {
        const char* shortFormat;
        const char* longFormat;
        const char* format;
        const char* text;
    } const cases[] = {
        // The format given may name the short or long date format, but a named
        // format naming one in turn writes nothing for it, so that formats
        // naming themselves or each other still end.
        {"m/d", "'week of' ddddd", "dddddd", "week of "},
        {"d 'in' dddddd", "yyyy", "ddddd", "15 in "},
        {"ddddd", "dddddd", "ddddd|dddddd", "|"},
    };
    // In the first case "dddddd" expands to the long format, whose quoted text and space are
    // written, while the "ddddd" inside it yields nothing, leaving "week of ". In the last, both
    // formats name only themselves, so just the bar between them remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        FormatSettings().ShortDateFormat = QLatin1String(c.shortFormat);
        FormatSettings().LongDateFormat = QLatin1String(c.longFormat);
        EXPECT_EQ(FormatDateTime(QLatin1String(c.format), k15Nov2001), QLatin1String(c.text));
    }
}

TEST_F(EditDate, EveryOrderMonthAndYearForm)
{
    using E = TZKVEditDate;
    // Each row pairs an order and a locale separator with the four texts for 15 November 2001.
    // Separators other than "/" belong to the order itself, which is why the rows with "." differ
    // from the earlier ones only for some orders.
    struct Case {
        E::TDateFormat order;
        const char* separator;
        const char*
            texts[4]; // (mfShort, yfShort), (mfShort, yfLong), (mfLong, yfShort), (mfLong, yfLong)
    } const cases[] = {
        {E::dfAmerican, "/", {"11/15/01", "11/15/2001", "November/15/01", "November/15/2001"}},
        {E::dfBritish, "/", {"15/11/01", "15/11/2001", "15/November/01", "15/November/2001"}},
        {E::dfFrench, "/", {"15/11/01", "15/11/2001", "15/November/01", "15/November/2001"}},
        {E::dfGerman, "/", {"15.11.01", "15.11.2001", "15.November.01", "15.November.2001"}},
        {E::dfItalian, "/", {"15-11-01", "15-11-2001", "15-November-01", "15-November-2001"}},
        {E::dfSpanish, "/", {"11-15-01", "11-15-2001", "November-15-01", "November-15-2001"}},
        {E::dfSerbian, "/", {"15.11.01.", "15.11.2001.", "15.November.01.", "15.November.2001."}},
        // The system's short date format whatever the month and year forms say.
        {E::dfWinDefault, "/", {"11/15/2001", "11/15/2001", "11/15/2001", "11/15/2001"}},
        // Only "/" follows the locale's separator.
        {E::dfAmerican, ".", {"11.15.01", "11.15.2001", "November.15.01", "November.15.2001"}},
        {E::dfSpanish, ".", {"11-15-01", "11-15-2001", "November-15-01", "November-15-2001"}},
        {E::dfSerbian, ".", {"15.11.01.", "15.11.2001.", "15.November.01.", "15.November.2001."}},
        {E::dfWinDefault, ".", {"11.15.2001", "11.15.2001", "11.15.2001", "11.15.2001"}},
    };
    edit->SetDate(k15Nov2001);
    for (const Case& c : cases) {
        // Changing the separator does not touch the text already shown. The new one appears
        // because the setters below write the text again, and because each row has another order
        // than the row before it.
        FormatSettings().DateSeparator = QLatin1Char(c.separator[0]);
        // The column encodes both forms: its upper half selects the long month and an odd number
        // the long year. Column 2 is thus the long month with the short year, "November/15/01" in
        // the first row.
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message()
                         << QMetaEnum::fromType<E::TDateFormat>().valueToKey(c.order)
                         << " separator " << c.separator << " column " << column);
            edit->SetFormatMonth(column >= 2 ? E::mfLong : E::mfShort);
            edit->SetFormatYear(column % 2 ? E::yfLong : E::yfShort);
            edit->SetFormatDate(c.order);
            EXPECT_EQ(edit->Text(), QLatin1String(c.texts[column]));
        }
    }
}

// CurrentFormat() is the format built for the last order other than dfWinDefault. While
// dfWinDefault is in force, the text comes from the system's short date format, and a new month
// form does not rebuild the kept one: the result stays "DD.MM.YY" and does not become
// "DD.MMMM.YY".
TEST_F(EditDate, WinDefaultKeepsThePreviousFormat)
{
    edit->SetFormatDate(TZKVEditDate::dfGerman);
    edit->SetFormatDate(TZKVEditDate::dfWinDefault);
    edit->SetFormatMonth(TZKVEditDate::mfLong);
    EXPECT_EQ(edit->CurrentFormat(), QStringLiteral("DD.MM.YY"));
}

TEST_F(EditDate, DateSetterStoresWholeDaysAndIgnoresAnEqualValue)
{
    int changes = 0;
    edit->SetOnChange([&changes](QObject*) { ++changes; });
    edit->SetFormatDate(TZKVEditDate::dfAmerican);
    // The time of day is dropped on the way in: 37210.75 is stored as 37210.
    edit->SetDate(k15Nov2001 + 0.75);
    EXPECT_EQ(edit->Date(), k15Nov2001);
    EXPECT_EQ(edit->Text(), QStringLiteral("11/15/01"));

    // An equal value does not even re-format: the new separator does not show.
    FormatSettings().DateSeparator = QLatin1Char('-');
    // The count is cleared so that only the calls below are measured, not the change from the
    // edit's initial date.
    changes = 0;
    edit->SetDate(k15Nov2001);
    EXPECT_EQ(edit->Text(), QStringLiteral("11/15/01"));
    EXPECT_EQ(changes, 0);

    // The value is compared as given, before its fraction is cut off. 37210.5 differs from the
    // stored 37210, so the setter goes on, stores the same day again and writes the text with the
    // new separator. That text is new, so OnChange fires although the date is the same.
    edit->SetDate(k15Nov2001 + 0.5);
    EXPECT_EQ(edit->Date(), k15Nov2001);
    EXPECT_EQ(edit->Text(), QStringLiteral("11-15-01"));
    EXPECT_EQ(changes, 1);
}

TEST_F(EditDate, OnChangeOnlyForANewText)
{
    using E = TZKVEditDate;
    // The date is set before the handler is attached, so this first change is not counted.
    edit->SetDate(k15Nov2001);
    int changes = 0;
    edit->SetOnChange([&changes](QObject*) { ++changes; });
    // The cases run on one edit and build on each other. The long month and year forms chosen
    // under dfWinDefault change nothing at first, but they are in force when dfBritish turns
    // "11/15/2001" into "15/November/2001". dfFrench then yields the same text, so it stays
    // silent. Reordering the rows would change the expected counts.
    struct Case {
        const char* name;
        std::function<void()> act;
        int changes;
    } const cases[] = {
        {"the same order again", [&] { edit->SetFormatDate(E::dfWinDefault); }, 0},
        {"month form under dfWinDefault", [&] { edit->SetFormatMonth(E::mfLong); }, 0},
        {"year form under dfWinDefault", [&] { edit->SetFormatYear(E::yfLong); }, 0},
        {"a new order", [&] { edit->SetFormatDate(E::dfBritish); }, 1},
        {"an order with the same text", [&] { edit->SetFormatDate(E::dfFrench); }, 0},
        {"a new day", [&] { edit->SetDate(k15Nov2001 + 1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        c.act();
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(EditDate, ANewEditShowsNowInTheShortDateFormat)
{
    // The clock moves on during the test, so the edit's date is held between two readings. The
    // comparison includes the time of day: unlike SetDate, the constructor does not cut the date
    // to whole days.
    const TDate before = Now();
    TZKVEditDate fresh;
    const TDate after = Now();
    EXPECT_GE(fresh.Date(), before);
    EXPECT_LE(fresh.Date(), after);
    EXPECT_EQ(fresh.Text(), DateToStr(fresh.Date()));
    EXPECT_TRUE(fresh.ReadOnly());
    EXPECT_EQ(fresh.FormatDate(), TZKVEditDate::dfWinDefault);
    EXPECT_EQ(fresh.CalendarButtonCaption(), QStringLiteral("&Today"));
}

TEST_F(EditDate, OnDropDownForAnyPressAndOnlyTheLeftButtonOnTheButtonOpens)
{
    // The positions are in the edit's own coordinates. x = 127 is the first column that counts as
    // the button, and (0, 0) lies on the frame, where a press still fires OnDropDown.
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint pos;
        bool opens;
    } const cases[] = {
        {"right button on the drop-down button", Qt::RightButton, QPoint(135, 10), false},
        {"left button on the text", Qt::LeftButton, QPoint(20, 10), false},
        {"middle button on the frame", Qt::MiddleButton, QPoint(0, 0), false},
        {"left button on the drop-down button", Qt::LeftButton, QPoint(135, 10), true},
        {"left button on the button's first column", Qt::LeftButton, QPoint(127, 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dropDowns = 0;
        // It starts as true so that the check after the press also fails if the handler did not
        // run at all.
        bool openAtEvent = true;
        // Opening is detected by comparing with the pop-up known before the press, as an earlier
        // case may have left one behind. A plain test for null would not tell a new pop-up from an
        // old one.
        TZKVCalendarPopup* before = edit->Popup();
        // The handler refers to the locals of this pass, so each pass must install its own before
        // it presses a button.
        edit->SetOnDropDown([&](QObject* sender) {
            ++dropDowns;
            EXPECT_EQ(sender, edit);
            openAtEvent = edit->Popup() != before;
        });
        QTest::mousePress(edit, c.button, {}, c.pos);
        EXPECT_EQ(dropDowns, 1);
        EXPECT_FALSE(openAtEvent) << "fired before the hit test";
        EXPECT_EQ(edit->Popup() != before, c.opens);
        EXPECT_EQ(edit->ButtonPressed(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(edit->Popup()->isVisible());
        }
        // The pop-up opened by the press does not keep the button down: the release reaches the
        // edit and raises it, while the pop-up remains until it is closed below.
        QTest::mouseRelease(edit, c.button, {}, c.pos);
        EXPECT_FALSE(edit->ButtonPressed()) << "the release lets it up";
        if (edit->Popup())
            edit->Popup()->Close();
    }
}

// The corner is the point just below the edit's bottom left, where the pop-up goes if there is
// room. Otherwise it moves left until the right edges meet, here by 185 - 145 = 40, or up until
// its bottom touches the edit's top, by the edit's 21 and its own 159. The two limits differ: a
// right edge at exactly 1024 already moves, while a bottom at exactly 768 stays. For (1000, 700)
// both apply and give (960, 520).
TEST_F(EditDate, PlacementAtTheScreenEdges)
{
    const QSize popup(185, 159), editSize(145, 21), screen(1024, 768);
    struct Case {
        const char* name;
        QPoint corner;
        QPoint expected;
    } const cases[] = {
        {"room everywhere", {100, 100}, {100, 100}},
        {"100 pixels from the right edge", {924, 100}, {924 + 145 - 185, 100}},
        {"right edge exactly on the screen's edge moves",
         {1024 - 185, 100},
         {1024 - 185 - 40, 100}},
        {"one pixel short of it stays", {1024 - 186, 100}, {1024 - 186, 100}},
        {"bottom exactly on the screen's edge stays", {100, 768 - 159}, {100, 768 - 159}},
        {"one pixel past it opens above", {100, 768 - 158}, {100, 768 - 158 - 21 - 159}},
        {"both corners", {1000, 700}, {1000 - 40, 700 - 21 - 159}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TZKVCalendarPopup::Placement(c.corner, popup, editSize, screen), c.expected);
    }
}

TEST_F(EditDate, PopupOpensAboveAndLeftNearTheScreensCorner)
{
    // The y is the edit's height, one past its last row, so this is the same corner that Placement
    // takes. The made-up screen below leaves 100 x 50 pixels beyond it, too little for 185 x 159
    // in both directions.
    const QPoint corner = edit->mapToGlobal(QPoint(0, edit->height()));
    // The screen ends 100 pixels right of the corner and 50 below it.
    TZKVCalendarPopup::ScreenSize() = [corner] { return QSize(corner.x() + 100, corner.y() + 50); };
    TZKVCalendarPopup* popup = DropDown(edit);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos().x() + popup->width(), edit->mapToGlobal(QPoint(edit->width(), 0)).x())
        << "right edges meet";
    EXPECT_EQ(popup->pos().y() + popup->height(), edit->mapToGlobal(QPoint(0, 0)).y())
        << "bottom on the edit's top";
    EXPECT_EQ(popup->size(), QSize(185, 159));
}

// The pop-up takes its colours, its caption and its month from the edit when it opens. The
// settings must therefore come before the drop-down, and the last check shows that later ones do
// not reach an open pop-up.
TEST_F(EditDate, PopupPartsFollowTheEditsSettings)
{
    edit->SetDate(k15Nov2001);
    edit->SetCalendarColor(clAqua);
    edit->SetCalendarTitleBackColor(clNavy);
    edit->SetCalendarButtonCaption(QStringLiteral("Now"));
    TZKVCalendarPopup* popup = DropDown(edit);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->TitlePanel->Caption(), QStringLiteral("November 2001"));
    // The three parts fill the 185 x 159 pop-up inside its border: 1 + 183 + 1 across, and 1 + 24
    // + 101 + 32 + 1 down. A change to one height has to be made good in another or in the
    // pop-up's size.
    EXPECT_EQ(popup->TitlePanel->geometry(), QRect(1, 1, 183, 24));
    EXPECT_EQ(popup->Calendar->geometry(), QRect(1, 25, 183, 101));
    EXPECT_EQ(popup->FooterPanel->geometry(), QRect(1, 126, 183, 32));
    EXPECT_EQ(popup->Calendar->BaseColor(), clAqua);
    EXPECT_EQ(popup->TitlePanel->BaseColor(), clNavy);
    EXPECT_EQ(popup->TodayButton->Caption(), QStringLiteral("Now"));
    EXPECT_FALSE(popup->PrevButton->Glyph()->Empty());
    EXPECT_FALSE(popup->NextButton->Glyph()->Empty());
    // The grid needs the focus from the start, so that the arrow keys work without a click first.
    EXPECT_EQ(popup->focusWidget(), popup->Calendar);
    const QImage image = zkvtest::Grab(popup);
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(clWindowFrame)) << "the one-pixel border";
    EXPECT_EQ(PixelAt(image, 184, 158), ColorToRGB(clWindowFrame)) << "the one-pixel border";
    EXPECT_EQ(PixelAt(image, 100, 2), ColorToRGB(clNavy)) << "title";
    EXPECT_EQ(PixelAt(image, 183, 60), ColorToRGB(clAqua)) << "calendar right of the cells";

    // Changes while it is open wait for the next drop-down.
    edit->SetCalendarButtonCaption(QStringLiteral("Later"));
    EXPECT_EQ(popup->TodayButton->Caption(), QStringLiteral("Now"));
}

TEST_F(EditDate, PickingADayWritesItAndCloses)
{
    edit->SetFormatDate(TZKVEditDate::dfAmerican);
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    TCalendar* calendar = popup->Calendar;
    // November 2001 starts on a Thursday: the 20th is Tuesday of the fourth week.
    ASSERT_EQ(calendar->DayAt(2, 4), 20);
    ClickDay(calendar, 2, 4);
    // The pop-up object outlives its closing, so the pointer may still be asked whether it is
    // visible.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->Date(), k15Nov2001 + 5);
    EXPECT_EQ(edit->Text(), QStringLiteral("11/20/01"));
}

// The Down key moves one row, which is a week: the 15th becomes the 22nd. A move by key counts as
// a pick, just like a click, so it writes the date and closes the pop-up.
TEST_F(EditDate, AnArrowKeyInTheGridPicksTheNextDay)
{
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    QTest::keyClick(popup->Calendar, Qt::Key_Down);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->Date(), k15Nov2001 + 7);
}

TEST_F(EditDate, EmptyCellWritesTheCalendarsDateAndDayNamesDoNothing)
{
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    TCalendar* calendar = popup->Calendar;
    // Stepping to December makes the calendar's date differ from the edit's. Without that, the
    // click on the empty cell could not show which of the two dates gets written.
    QTest::mouseClick(popup->NextButton, Qt::LeftButton, {}, QPoint(12, 8));
    ASSERT_EQ(calendar->CalendarDate(), EncodeDate(2001, 12, 15));

    // A click on the day names is not a pick: the pop-up stays open and the edit keeps November's
    // date.
    ClickDay(calendar, 3, 0);
    EXPECT_TRUE(popup->isVisible()) << "the row of day names";
    EXPECT_EQ(edit->Date(), k15Nov2001);

    // December 2001 starts on a Saturday: Sunday of the first week is empty.
    ASSERT_EQ(calendar->DayAt(0, 1), 0);
    // An empty cell has no day of its own, so the calendar's date stays at 15 December. The click
    // still counts as a pick, and that date goes into the edit.
    ClickDay(calendar, 0, 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(calendar->CalendarDate(), EncodeDate(2001, 12, 15));
    EXPECT_EQ(edit->Date(), EncodeDate(2001, 12, 15));
}

TEST_F(EditDate, ArrowButtonsStepMonthsByClickAndByRepeatTicks)
{
    edit->SetDate(EncodeDate(2002, 1, 31));
    TZKVCalendarPopup* popup = DropDown(edit);
    // The cases share one open pop-up and go on from each other's month. From 31 January 2002 the
    // first step clips to 28 February, and the 28 then stays, as the original 31 is not
    // remembered. Three steps forward from January reach April, and seven back from there reach
    // September 2001.
    struct Case {
        const char* name;
        TSpeedButton* button;
        TTimer* timer;
        int ticks;
        QDate expected;
        const char* title;
    } const cases[] = {
        {"a click forward, the day clipped", popup->NextButton, popup->NextTimer, 0,
         QDate(2002, 2, 28), "February 2002"},
        {"a click back keeps the clipped day", popup->PrevButton, popup->PrevTimer, 0,
         QDate(2002, 1, 28), "January 2002"},
        // Held for 700 ms: two ticks, then the release's click.
        {"held forward", popup->NextButton, popup->NextTimer, 2, QDate(2002, 4, 28), "April 2002"},
        // Held for two seconds: six ticks and the click.
        {"held back", popup->PrevButton, popup->PrevTimer, 6, QDate(2001, 9, 28), "September 2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(12, 8));
        EXPECT_TRUE(c.timer->Enabled());
        EXPECT_EQ(c.timer->Interval(), 300);
        // The ticks are raised by hand, so the test need not wait 300 ms for each and the number
        // of steps is exact.
        for (int i = 0; i < c.ticks; ++i)
            c.timer->Timer();
        // The release does two things: it stops the timer, and as a click it adds one more step.
        // The months moved are therefore the ticks plus one.
        QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(12, 8));
        EXPECT_FALSE(c.timer->Enabled());
        EXPECT_EQ(DateOf(popup->Calendar->CalendarDate()), c.expected);
        EXPECT_EQ(popup->TitlePanel->Caption(), QLatin1String(c.title));
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(edit->Date(), EncodeDate(2002, 1, 31)) << "browsing writes nothing";
    }
    QTest::mousePress(popup->NextButton, Qt::RightButton, {}, QPoint(12, 8));
    EXPECT_FALSE(popup->NextTimer->Enabled()) << "only the left button repeats";
    QTest::mouseRelease(popup->NextButton, Qt::RightButton, {}, QPoint(12, 8));
}

// Today writes the present moment with its fraction, where SetDate would keep only the day. The
// two clock readings catch the difference: a date cut to midnight would lie below the first of
// them. The text has no time in it, so it is compared with the plain day.
TEST_F(EditDate, TodayKeepsTheTimeOfDay)
{
    edit->SetFormatDate(TZKVEditDate::dfAmerican);
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    const TDate before = Now();
    QTest::mouseClick(popup->TodayButton, Qt::LeftButton, {}, QPoint(30, 12));
    const TDate after = Now();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_GE(edit->Date(), before);
    EXPECT_LE(edit->Date(), after);
    EXPECT_EQ(edit->Text(), FormatDateTime(QStringLiteral("MM/DD/YY"), Today()));
}

TEST_F(EditDate, ASecondEditsPopupClosesTheFirst)
{
    // A child added to a window that is already visible stays hidden until it is shown, hence the
    // call to show(). The size matches the first edit's, so that DropDown's fixed point hits this
    // button too.
    auto* second = new TZKVEditDate(window.get());
    second->SetBounds(10, 60, 145, 21);
    second->show();
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* first = DropDown(edit);
    // The first calendar is moved on to December before it is closed from outside. The last check
    // then proves that the browsed month is dropped and not written.
    QTest::mouseClick(first->NextButton, Qt::LeftButton, {}, QPoint(12, 8));
    ASSERT_TRUE(first->isVisible());

    TZKVCalendarPopup* next = DropDown(second);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(next->isVisible());
    // The current pop-up is shared by all edits of the class, which is how opening one can close
    // another edit's.
    EXPECT_EQ(TZKVEditDate::CurrentPopup(), next);
    EXPECT_EQ(edit->Date(), k15Nov2001);
}

TEST_F(EditDate, DeactivationClosesThePopupWithoutAChange)
{
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    // The handler is called directly, so this case does not depend on the window system. The next
    // test takes the way through real activation.
    edit->PopupDeactivate(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->Date(), k15Nov2001);
}

TEST_F(EditDate, ActivatingTheEditsWindowClosesThePopup)
{
    edit->SetDate(k15Nov2001);
    TZKVCalendarPopup* popup = DropDown(edit);
    QApplication::processEvents();
    // The pop-up has to be the active window first, or activating the edit's window would not
    // deactivate it and the test would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), popup);
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->Date(), k15Nov2001);
}

// The expected colours from the outside in, one pixel per ring. Only the outermost ring has two
// colours, one for its top left and one for its bottom right.
struct Rings {
    TColor outerTopLeft;
    TColor outerBottomRight;
    TColor second;
    TColor inner;
};

TEST_F(EditDate, FrameRingsInEveryCase)
{
    edit->SetColor(kInner);
    edit->SetColorDisable(kDisabled);
    // The same sunken look serves several cases: a flat edit takes it on while hot, focused or
    // designing, and an edit that is not flat has it at rest.
    const Rings sunken{clBtnShadow, clBtnHighlight, clBtnFace, kInner};
    struct Case {
        const char* name;
        // The flat cases show that disabling wins over the mouse. A disabled flat edit also has
        // clWindow in its third ring, while the disabling colour appears there only when the edit
        // is not flat.
        bool flat, enabled, designing, hot, focused;
        Rings rings;
    } const cases[] = {
        {"flat at rest",
         true,
         true,
         false,
         false,
         false,
         {clBtnFace, clBtnFace, clBtnFace, kInner}},
        {"flat under the mouse", true, true, false, true, false, sunken},
        {"flat focused", true, true, false, false, true, sunken},
        // The third ring is the client area's own colour.
        {"not flat at rest", false, true, false, false, false, sunken},
        {"not flat disabled",
         false,
         false,
         false,
         false,
         false,
         {clBtnShadow, clBtnHighlight, clBtnFace, kDisabled}},
        {"flat disabled",
         true,
         false,
         false,
         false,
         false,
         {clBtnFace, clBtnFace, clBtnFace, clWindow}},
        {"flat disabled under the mouse",
         true,
         false,
         false,
         true,
         false,
         {clBtnFace, clBtnFace, clBtnFace, clWindow}},
        {"designing", true, true, true, false, false, sunken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetDesigning(c.designing);
        edit->SetFlat(c.flat);
        edit->SetEnabled(c.enabled);
        // The mouse moves only after the edit is enabled or disabled, because a disabled edit does
        // not become hot when the mouse enters it.
        zkvtest::MoveMouse(c.hot ? static_cast<QWidget*>(edit) : window.get(),
                           c.hot ? QPoint(20, 10) : kAway);
        (c.focused ? static_cast<QWidget*>(edit) : other)->setFocus();
        const QImage image = zkvtest::Grab(edit);
        const int w = image.width(), h = image.height();
        // Each ring is probed one pixel further in: column 0, column 1, then (2, 2). For the
        // bottom, row h - 3 = 18 is the third from the edge, so it belongs to the innermost ring
        // as well.
        EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(c.rings.outerTopLeft));
        EXPECT_EQ(PixelAt(image, w - 1, h - 1), ColorToRGB(c.rings.outerBottomRight));
        EXPECT_EQ(PixelAt(image, 1, h / 2), ColorToRGB(c.rings.second));
        EXPECT_EQ(PixelAt(image, 2, 2), ColorToRGB(c.rings.inner));
        EXPECT_EQ(PixelAt(image, w / 2, h - 3), ColorToRGB(c.rings.inner));
        edit->SetEnabled(true);
        edit->SetDesigning(false);
        edit->SetFlat(true);
    }
}

TEST_F(EditDate, ButtonInEveryLook)
{
    // The distinct colour separates the inner ring from the button's face. Column 142 is the third
    // from the right edge and so part of that ring: the raised and pressed looks draw over it,
    // while the plain face at rest leaves it showing.
    edit->SetColor(kInner);
    // For the 145 x 21 edit the button spans (127, 2) to (142, 18); its arrow
    // has its middle column at x = 134.
    struct Pixel {
        // Coordinates count from the edit's outer top left, as in the grabbed image, not from the
        // client area.
        int x, y;
        TColor color;
        const char* role;
    };
    struct Case {
        const char* name;
        bool flat, hot, pressed, enabled;
        std::vector<Pixel> pixels;
    } const cases[] = {
        {"raised while hot",
         true,
         true,
         false,
         true,
         {{127, 2, cl3DLight, "outer edge, top left"},
          {142, 18, cl3DDkShadow, "outer edge, bottom right"},
          {128, 3, clBtnHighlight, "inner edge, top left"},
          {141, 17, clBtnShadow, "inner edge, bottom right"},
          {134, 10, clBtnText, "arrow"}}},
        {"flat while pressed",
         true,
         true,
         true,
         true,
         {{127, 2, clBtnShadow, "outer edge, top left"},
          {142, 18, clBtnShadow, "outer edge, bottom right"},
          {128, 3, clBtnFace, "inner edge, top left"},
          {134, 10, clBtnText, "arrow"}}},
        {"face at rest",
         true,
         false,
         false,
         true,
         {{128, 3, clBtnFace, "face, top left"},
          {141, 17, clBtnFace, "face, bottom right"},
          {142, 10, kInner, "inner ring beside the face"},
          {134, 10, clBtnText, "arrow kept"}}},
        {"native button when not flat",
         false,
         false,
         false,
         true,
         {{128, 3, clBtnHighlight, "native inner edge, top left"},
          {141, 17, clBtnShadow, "native inner edge, bottom right"},
          {134, 10, clBtnText, "arrow"}}},
        {"greyed arrow while disabled",
         true,
         false,
         false,
         false,
         {{128, 3, clBtnFace, "face, top left"},
          {135, 8, clBtnShadow, "arrow in shadow"},
          {136, 12, clBtnHighlight, "its highlight"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetFlat(c.flat);
        edit->SetEnabled(c.enabled);
        zkvtest::MoveMouse(c.hot ? static_cast<QWidget*>(edit) : window.get(),
                           c.hot ? QPoint(20, 10) : kAway);
        // The pressed look needs a real press held down during the grab, and that press also opens
        // the pop-up.
        if (c.pressed)
            QTest::mousePress(edit, Qt::LeftButton, {}, kOnButton);
        // This has to stop the test on failure, since the pop-up is used right below and a press
        // that missed the button would not have opened one.
        ASSERT_EQ(edit->ButtonPressed(), c.pressed);
        if (c.pressed)
            edit->Popup()->hide(); // the pop-up's own look is not under test here
        const QImage image = zkvtest::Grab(edit);
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color))
                << p.role << " at " << p.x << "," << p.y;
        // The button is let up before the next case, which expects it raised at the start.
        if (c.pressed)
            QTest::mouseRelease(edit, Qt::LeftButton, {}, kOnButton);
        edit->SetEnabled(true);
    }
}

TEST_F(EditDate, HotFlagFollowsTheMouseOnlyWhileEnabled)
{
    // Each entry records the event together with the flag as it stood while the handler ran, 0 or
    // 1, so the log shows the order of the two.
    QStringList log;
    edit->SetOnMouseEnter(
        [&](QObject*) { log << QStringLiteral("enter %1").arg(edit->MouseInside()); });
    edit->SetOnMouseExit(
        [&](QObject*) { log << QStringLiteral("exit %1").arg(edit->MouseInside()); });
    struct Case {
        const char* name;
        bool enabled;
        QStringList expected;
    } const cases[] = {
        // The event fires before the flag changes.
        {"enabled", true, {"enter 0", "exit 1"}},
        {"disabled", false, {"enter 0", "exit 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A disabled edit still fires both events, but entering does not set its flag, so the exit
        // finds 0 where an enabled edit has 1.
        edit->SetEnabled(c.enabled);
        zkvtest::MoveMouse(edit, QPoint(20, 10));
        zkvtest::MoveMouse(window.get(), kAway);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(edit->MouseInside());
    }
}

// The zone is 21 pixels from the outer width, but the position tested against
// it is the client one, two pixels in from the outer edge.
TEST_F(EditDate, CursorIsAnArrowOverTheLast21PixelsInClientCoordinates)
{
    // The zone starts at 145 - 21 = 124 in client coordinates. Outer x = 125 is client 123 and
    // still shows the I-beam, while 126 is client 124 and shows the arrow, one column before the
    // button begins at 127.
    struct Case {
        int x;
        Qt::CursorShape shape;
    } const cases[] = {{125, Qt::IBeamCursor}, {126, Qt::ArrowCursor}, {144, Qt::ArrowCursor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QTest::mouseMove(edit, QPoint(c.x, 10));
        EXPECT_EQ(edit->cursor().shape(), c.shape);
    }
}

} // namespace
