// The spin edits and the locale routines they stand on: limits and clamping,
// the typed-character filter and its beep, arrow keys, the clipboard rule,
// auto-repeat driven tick by tick, exit clamping, the float formats and their
// reading back, the children's geometry and the looks of the buttons.
#include "datetime.h"
#include "exceptions.h"
#include "form.h"
#include "formatsettings.h"
#include "formreader.h"
#include "shapes.h"
#include "speedbutton.h"
#include "testing.h"
#include "timer.h"
#include "zkvspinedit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow; // the edits' Color, easy to tell from face and window

// Decimal '.', thousands ',', '$' before the amount, negative amounts in
// parentheses; the previous settings come back afterwards.
class TestLocale {
public:
    // The member initialiser of m_saved runs before this body, so the copy holds the settings as
    // they were before the first assignment. Fields not assigned here keep the values they had, so
    // a test that depends on another field must set it itself.
    TestLocale()
    {
        TFormatSettings& s = FormatSettings();
        s.DecimalSeparator = QLatin1Char('.');
        s.ThousandSeparator = QLatin1Char(',');
        s.CurrencyString = QStringLiteral("$");
        s.CurrencyFormat = 0;
        s.NegCurrFormat = 0;
        s.CurrencyDecimals = 2;
    }
    // Restoring in a destructor also covers a test that leaves early through a failed assertion or
    // an exception. Tests may therefore change the global settings freely, as those that switch
    // the decimal separator to a comma do.
    ~TestLocale() { FormatSettings() = m_saved; }

private:
    TFormatSettings m_saved = FormatSettings();
};

// As a member of the base fixture the locale is set before SetUp runs and restored last, after the
// members of a derived fixture are gone. Controls created in SetUp thus write their first text
// with these separators.
class Locale : public ::testing::Test {
    TestLocale m_locale;
};

// A window with an integer and a float spin edit and a plain edit to take the
// focus, the mouse resting in a corner.
class SpinEdit : public Locale {
protected:
    // The edits receive the window and are not deleted here; the raw pointers are good only while
    // the window lives. The numbers matter to later tests: the pixel and margin checks count on
    // edits of 121 x 21.
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 220, 140);
        spin = new TZKVSpinEdit(window.get());
        spin->SetBounds(10, 10, 121, 21);
        spin->SetColor(kInner);
        floatSpin = new TZKVSpinFloatEdit(window.get());
        floatSpin->SetBounds(10, 50, 121, 21);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 90, 121, 21);
        zkvtest::ShowAndWait(window.get());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        RestMouse();
        // Each test starts with the focus in the plain edit and the mouse away from the three
        // edits, so the spin edits are at rest. Focusing one of them is then a real change of
        // focus, and focusing this one again is how tests leave a spin edit.
        other->setFocus();
    }
    // TearDown runs before the fixture's members are destroyed, so the mouse is moved while the
    // window still exists.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    // The edits cover x 10 to 130 and end at y 110, so the point (210, 130) lies inside the window
    // but on none of them.
    void RestMouse() { zkvtest::MoveMouse(window.get(), QPoint(210, 130)); }
    // The texts OnChange sees, in order.
    void RecordChanges(TCustomEdit* edit)
    {
        // The handler reads the text at the moment of the event and appends it, so two entries
        // mean two separate changes. It stays installed until SetOnChange(nullptr), and tests
        // clear the log themselves before the part they measure.
        edit->SetOnChange([this, edit](QObject*) { log << edit->Text(); });
    }

    std::unique_ptr<TForm> window;
    TZKVSpinEdit* spin = nullptr;
    TZKVSpinFloatEdit* floatSpin = nullptr;
    TZKVEdit* other = nullptr;
    QStringList log;
};

// The form text names this class, so the two names must agree. Q_OBJECT in a source file also
// needs the moc include at the end of the file, or the meta-object code is not linked.
class TSpinForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

} // namespace

// --- Limits -----------------------------------------------------------------

TEST(SpinEditLimits, ClampValueOfTheIntegerSpinEdit)
{
    // Limits count only when they differ, and the lower one is tested first. With 10 and 5, the
    // value 7 is below 10 and becomes 10 without reaching the upper test; 12 passes the lower test
    // and is cut to 5. A change in the order of the tests would show in the last row.
    struct Case {
        const char* name;
        int min, max, value, expected;
    } const cases[] = {
        {"no limits by default", 0, 0, 123456, 123456},
        {"no limits, negative", 0, 0, -7, -7},
        {"equal limits are no limits", 4, 4, 100, 100},
        {"above", -35, 35, 99, 35},
        {"below", -35, 35, -99, -35},
        {"inside", -35, 35, 7, 7},
        {"on the limit", -35, 35, 35, 35},
        {"crossed limits, below both", 10, 5, 3, 10},
        {"crossed limits, above both", 10, 5, 12, 5},
        {"crossed limits, the lower test comes first", 10, 5, 7, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVSpinEdit edit;
        edit.SetMinValue(c.min);
        // Both limit setters test the text too and throw when it is no integer. Writing 0 between
        // them gives the second call a known, readable text whatever the first one made of it.
        edit.SetText(QStringLiteral("0"));
        edit.SetMaxValue(c.max);
        EXPECT_EQ(edit.ClampValue(c.value), c.expected);
    }
}

// The float version follows the same rules: equal limits are off, and crossed limits favour the
// lower one, so 7 between 10 and 5 gives 10. Exact comparison works because the result is either
// the value passed in or one of the limits, with no arithmetic in between.
TEST_F(Locale, ClampValueOfTheFloatSpinEdit)
{
    struct Case {
        const char* name;
        long double min, max, value, expected;
    } const cases[] = {
        {"no limits", 0, 0, -1e30L, -1e30L}, {"equal limits are no limits", 1.5L, 1.5L, 9, 9},
        {"above", 0, 1, 1.01L, 1},           {"below", 0, 1, -0.01L, 0},
        {"inside", 0, 1, 0.5L, 0.5L},        {"crossed limits", 10, 5, 7, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVSpinFloatEdit edit;
        edit.SetMinValue(c.min);
        edit.SetMaxValue(c.max);
        EXPECT_EQ(edit.ClampValue(c.value), c.expected);
    }
}

// A setter compares the text with the limit it sets and with nothing else. In the third row the
// upper limit is still 0 when -35 is stored, and a full clamp to -35..0 would turn 50 into 0; the
// expected 50 rules that out. Only SetMaxValue(35) brings it down to 35.
TEST(SpinEditLimits, SettersCheckTheirOwnBoundAgainstTheText)
{
    struct Case {
        const char* name;
        QString text;
        bool maxFirst;
        int min, max;
        QString afterFirst, afterSecond;
    } const cases[] = {
        {"the lower limit raises a low text", "-50", false, -35, 35, "-35", "-35"},
        {"the upper limit lowers a high text", "50", true, -35, 35, "35", "35"},
        {"the lower limit leaves a high text to the upper one", "50", false, -35, 35, "50", "35"},
        {"a text inside stays", "7", false, -35, 35, "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVSpinEdit edit;
        edit.SetText(c.text);
        if (c.maxFirst)
            edit.SetMaxValue(c.max);
        else
            edit.SetMinValue(c.min);
        EXPECT_EQ(edit.Text(), c.afterFirst);
        if (c.maxFirst)
            edit.SetMinValue(c.min);
        else
            edit.SetMaxValue(c.max);
        EXPECT_EQ(edit.Text(), c.afterSecond);
    }
}

// The limit is stored before the text is read, so it survives the exception: after SetMinValue(5)
// on "abc" MinValue is 5 and the text is still "abc". A caller that catches the error must not
// assume that the setter did nothing.
TEST(SpinEditLimits, SettersFailOnAnUnreadableTextAfterStoringTheLimit)
{
    struct Case {
        const char* name;
        QString text;
        std::function<void(TZKVSpinEdit&)> set;
        int min, max;
    } const cases[] = {
        {"MinValue, letters", "abc", [](TZKVSpinEdit& e) { e.SetMinValue(5); }, 5, 0},
        {"MaxValue, empty", "", [](TZKVSpinEdit& e) { e.SetMaxValue(9); }, 0, 9},
        {"MaxValue, a decimal separator", "1.5", [](TZKVSpinEdit& e) { e.SetMaxValue(9); }, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVSpinEdit edit;
        edit.SetText(c.text);
        // The message starts empty, so a setter that does not throw fails the comparison below
        // instead of passing unnoticed.
        QString message;
        try {
            c.set(edit);
        } catch (const EConvertError& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, QStringLiteral("'%1' is not a valid integer value").arg(c.text));
        EXPECT_EQ(edit.MinValue(), c.min);
        EXPECT_EQ(edit.MaxValue(), c.max);
        EXPECT_EQ(edit.Text(), c.text);
    }
}

// In contrast to the integer edit, an unreadable text raises no error here because it counts as
// MinValue. The new limit -2 is already stored when "abc" is read, so the text becomes "-2.00";
// later 7 is cut to the new upper limit and written as "5.00".
TEST_F(Locale, FloatLimitSettersNeverFailAndRewriteTheText)
{
    TZKVSpinFloatEdit edit;
    edit.SetText(QStringLiteral("abc"));
    edit.SetMinValue(-2);
    EXPECT_EQ(edit.Text(), QStringLiteral("-2.00"));
    edit.SetText(QStringLiteral("7"));
    edit.SetMaxValue(5);
    EXPECT_EQ(edit.Text(), QStringLiteral("5.00"));
}

// Properties take effect in the order of the text, so the limits must stand before Value for 99 to
// end as 35. In the float edit Digits and FloatFormat come before Value, and -1234.5 is written
// with three decimals, as currency and in parentheses. The locale object is declared first so that
// the form is built and destroyed under its separators.
TEST(SpinEditForm, LimitsAndValueAreReadInStoredOrder)
{
    TestLocale locale;
    TSpinForm form;
    ReadForm(&form, QStringLiteral("object F: TSpinForm\n"
                                   "  object S: TZKVSpinEdit\n"
                                   "    MinValue = -35\n"
                                   "    MaxValue = 35\n"
                                   "    Value = 99\n"
                                   "  end\n"
                                   "  object G: TZKVSpinFloatEdit\n"
                                   "    Digits = 3\n"
                                   "    Precision = 9\n"
                                   "    FloatFormat = ffCurrency\n"
                                   "    Value = -1234.5\n"
                                   "    Increment = 0.5\n"
                                   "  end\n"
                                   "end\n"));
    EXPECT_EQ(form.findChild<TZKVSpinEdit*>()->Text(), QStringLiteral("35"));
    auto* floatSpin = form.findChild<TZKVSpinFloatEdit*>();
    EXPECT_EQ(floatSpin->Text(), QStringLiteral("($1,234.500)"));
    EXPECT_EQ(floatSpin->Increment(), 0.5L);
}

// --- Typed characters, keys and the clipboard --------------------------------

TEST_F(Locale, AcceptsCharWithAndWithoutTheEditor)
{
    // Two columns are needed because turning the editor off does not refuse everything: the
    // control characters 22, 24 and 27 still pass, while Backspace is stopped like a digit. Enter
    // is refused in both states. The decimal separator passes in the integer edit as well, so a
    // text such as "1.5" can be typed there and the other methods have to cope with it.
    struct Case {
        const char* name;
        QChar key;
        bool editing, notEditing;
    } const cases[] = {
        {"digit", QLatin1Char('7'), true, false},
        {"plus", QLatin1Char('+'), true, false},
        {"minus", QLatin1Char('-'), true, false},
        {"decimal separator", QLatin1Char('.'), true, false},
        {"thousand separator", QLatin1Char(','), false, false},
        {"letter E", QLatin1Char('E'), false, false},
        {"space", QLatin1Char(' '), false, false},
        {"parenthesis", QLatin1Char('('), false, false},
        {"currency", QLatin1Char('$'), false, false},
        {"Backspace", QChar(8), true, false},
        {"Enter", QChar(13), false, false},
        {"Ctrl+V", QChar(22), true, true},
        {"Ctrl+X", QChar(24), true, true},
        {"Escape", QChar(27), true, true},
    };
    TZKVSpinEdit integer;
    TZKVSpinFloatEdit floating;
    // The filter is checked through the common base class, one table for both edits; the casts
    // give the two pointers the same type, which the braced list needs.
    for (TZKVCustomSpinEdit* edit : {static_cast<TZKVCustomSpinEdit*>(&integer),
                                     static_cast<TZKVCustomSpinEdit*>(&floating)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            edit->SetEditorEnabled(true);
            EXPECT_EQ(edit->AcceptsChar(c.key), c.editing);
            edit->SetEditorEnabled(false);
            EXPECT_EQ(edit->AcceptsChar(c.key), c.notEditing);
        }
    }
    // The separator is looked up at the time of the call. The edits were created while it was a
    // full stop, yet after this line the comma is accepted and the full stop refused.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    integer.SetEditorEnabled(true);
    EXPECT_TRUE(integer.AcceptsChar(QLatin1Char(',')));
    EXPECT_FALSE(integer.AcceptsChar(QLatin1Char('.')));
}

// A refused key has two effects that must go together: one beep and an untouched text. Enter beeps
// in each of the three states, so it is the character filter and not the read-only state that
// refuses it.
TEST_F(SpinEdit, RefusedKeysBeepAndAreDropped)
{
    struct Case {
        const char* name;
        bool editorEnabled, readOnly;
        Qt::Key key;
        bool beeps;
        QString text;
    } const cases[] = {
        {"digit", true, false, Qt::Key_7, false, "57"},
        {"letter", true, false, Qt::Key_A, true, "5"},
        {"Enter", true, false, Qt::Key_Return, true, "5"},
        {"Enter, editor off", false, false, Qt::Key_Return, true, "5"},
        {"Enter, read-only", true, true, Qt::Key_Return, true, "5"},
        {"Backspace", true, false, Qt::Key_Backspace, false, ""},
        {"digit, editor off", false, false, Qt::Key_7, true, "5"},
        {"Backspace, editor off", false, false, Qt::Key_Backspace, true, "5"},
        {"minus, editor off", false, false, Qt::Key_Minus, true, "5"},
    };
    spin->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetEditorEnabled(c.editorEnabled);
        spin->SetReadOnly(c.readOnly);
        spin->SetText(QStringLiteral("5"));
        // The caret is put behind the 5, so that typing 7 gives "57" and Backspace leaves an empty
        // text. A selection or a caret at the start would give other results.
        spin->end(false);
        // The beep counter runs on across cases and tests, so only the difference counts.
        const int beeps = BeepCount();
        QTest::keyClick(spin, c.key);
        EXPECT_EQ(BeepCount() - beeps, c.beeps ? 1 : 0);
        EXPECT_EQ(spin->Text(), c.text);
    }
}

// Stepping is blocked by read-only but not by a switched-off editor, which stops only typing. With
// the default increments 1 and 0.01, the text 5 becomes "6" and "5.01". The read-only row expects
// "5" in the float edit too, not "5.00": a refused step does not even reformat the text.
TEST_F(SpinEdit, ArrowKeysStepBothSpinEdits)
{
    struct Case {
        const char* name;
        bool editorEnabled, readOnly;
        Qt::Key key;
        QString integer, floating;
        int beeps;
    } const cases[] = {
        {"up", true, false, Qt::Key_Up, "6", "5.01", 0},
        {"down", true, false, Qt::Key_Down, "4", "4.99", 0},
        {"up, editor off", false, false, Qt::Key_Up, "6", "5.01", 0},
        {"down, read-only", true, true, Qt::Key_Down, "5", "5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<TZKVCustomSpinEdit*, QString> edits[] = {{spin, c.integer},
                                                                 {floatSpin, c.floating}};
        for (const auto& [edit, expected] : edits) {
            edit->setFocus();
            edit->SetEditorEnabled(c.editorEnabled);
            edit->SetReadOnly(c.readOnly);
            edit->SetText(QStringLiteral("5"));
            const int beeps = BeepCount();
            QTest::keyClick(edit, c.key);
            EXPECT_EQ(edit->Text(), expected);
            EXPECT_EQ(BeepCount() - beeps, c.beeps);
        }
    }
}

// The character filter lets the control characters of the shortcuts through in every state, so the
// block on pasting and cutting has to sit behind it. That is why a refused paste leaves the text
// alone without a beep, unlike a refused digit.
TEST_F(SpinEdit, PasteAndCutOnlyWhileEditable)
{
    struct Case {
        const char* name;
        bool editorEnabled, readOnly, editable;
    } const cases[] = {
        {"editable", true, false, true},
        {"editor off", false, false, false},
        {"read-only", true, true, false},
    };
    spin->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetEditorEnabled(c.editorEnabled);
        spin->SetReadOnly(c.readOnly);
        const int beeps = BeepCount();

        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        spin->SetText(QStringLiteral("5"));
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->Text(), c.editable ? QStringLiteral("77") : QStringLiteral("5"));

        spin->SetText(QStringLiteral("5"));
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(spin->Text(), c.editable ? QString() : QStringLiteral("5"));

        // In the editable case the cut above has put "5" on the clipboard, so "77" is written
        // again; otherwise the paste would give "55". The expected "577" also shows that SetText
        // leaves the caret behind the text with nothing selected.
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        spin->SetText(QStringLiteral("5"));
        spin->WMPaste();
        EXPECT_EQ(spin->Text(), c.editable ? QStringLiteral("577") : QStringLiteral("5"));
        EXPECT_EQ(BeepCount(), beeps) << "the shortcuts are control characters, which pass";
    }
}

// The edit is not made read-only here; switching the editor off must alone disable Paste and Cut.
// Copy stays available in both rounds, which needs the selection made by selectAll.
TEST_F(SpinEdit, ContextMenuOffersPasteAndCutOnlyWhileEditable)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    spin->setFocus();
    for (bool editorEnabled : {true, false}) {
        SCOPED_TRACE(editorEnabled ? "editor on" : "editor off");
        spin->SetEditorEnabled(editorEnabled);
        spin->selectAll();
        QStringList enabled;
        // The timer is queued before the event is sent, because the list is checked as soon as
        // sendEvent returns. The lambda has to run while the menu is open inside that call; it
        // collects the entries and then closes the menu, which lets the call return.
        QTimer::singleShot(0, spin, [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->isEnabled() && !action->text().isEmpty())
                    enabled << action->text().section(QLatin1Char('\t'), 0, 0);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                spin->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(spin, &event);
        EXPECT_EQ(enabled.contains(QStringLiteral("&Paste")), editorEnabled);
        EXPECT_EQ(enabled.contains(QStringLiteral("Cu&t")), editorEnabled);
        EXPECT_TRUE(enabled.contains(QStringLiteral("&Copy")));
    }
}

// --- Stepping and auto-repeat --------------------------------------------------

TEST_F(SpinEdit, IntegerSteps)
{
    // The changes column lists each OnChange, so an empty list means that no tick altered the
    // text. From -30 with increment 10, the first tick down reaches -40 and is clamped to -35, and
    // the second finds -35 again and reports nothing. An unreadable start counts as MinValue: -35
    // plus 1 gives -34. At the ends of the int range the value must hold and not wrap round, even
    // with the limits off.
    struct Case {
        const char* name;
        int min, max, increment;
        QString start;
        bool up;
        int steps;
        QStringList changes;
    } const cases[] = {
        {"no limits never stop", 0, 0, 1, "1000", true, 2, {"1001", "1002"}},
        {"the upper limit holds without OnChange", -35, 35, 1, "35", true, 2, {}},
        {"the lower limit holds", -35, 35, 10, "-30", false, 2, {"-35"}},
        {"an empty text starts from MinValue", -35, 35, 1, "", true, 1, {"-34"}},
        {"a decimal text starts from MinValue", -35, 35, 1, "1.5", true, 1, {"-34"}},
        {"increment 0 keeps the value", 0, 0, 0, "4", true, 1, {}},
        {"a negative increment makes up count down", 0, 0, -5, "0", true, 2, {"-5", "-10"}},
        {"the end of the integer range holds", 0, 0, 1, "2147483647", true, 1, {}},
        {"the start of the integer range holds", 0, 0, 1, "-2147483648", false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetMinValue(c.min);
        spin->SetMaxValue(c.max);
        spin->SetIncrement(c.increment);
        // The start text is set after the limits, because the integer setters throw on an empty or
        // decimal text and would clamp others. The handler is installed after it, so the log holds
        // only what the ticks do.
        spin->SetText(c.start);
        log.clear();
        RecordChanges(spin);
        for (int i = 0; i < c.steps; ++i)
            (c.up ? spin->UpTimer() : spin->DownTimer())->Timer();
        EXPECT_EQ(log, c.changes);
        spin->SetOnChange(nullptr);
        // The next round begins with the limit setters, so it is handed a text that reads as an
        // integer.
        spin->SetText(QStringLiteral("0"));
    }
}

// Each tick reads the text, adds the increment and writes the result with two decimals, so the
// next tick starts from the rounded number: 1.5 becomes "1.51" although it was typed with one
// decimal. In the last row 1000 empty entries are ticks without a check, and tick 1001 must show
// 1001 times 0.1, which is "100.10".
TEST_F(SpinEdit, FloatStepsStartFromTheDisplayedNumber)
{
    struct Case {
        const char* name;
        long double min, max, increment;
        QString start;
        QStringList ticks;
    } const cases[] = {
        {"0.01 up to the limit, then it stays",
         0,
         1,
         0.01L,
         "0.95",
         {"0.96", "0.97", "0.98", "0.99", "1.00", "1.00"}},
        {"0.05 up to the limit, then it stays", 0, 1, 0.05L, "0.95", {"1.00", "1.00", "1.00"}},
        {"from a typed 1.5", 0, 0, 0.01L, "1.5", {"1.51"}},
        {"a negative increment counts down", 0, 0, -0.5L, "0.00", {"-0.50", "-1.00"}},
        {"thousands of small steps keep no rounding error", 0, 0, 0.1L, "0.00",
         QStringList(1000, QString()) << "100.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floatSpin->SetMinValue(c.min);
        floatSpin->SetMaxValue(c.max);
        floatSpin->SetIncrement(c.increment);
        // The float limit setters rewrite the text, so the start text has to come after them to be
        // the one the first tick reads.
        floatSpin->SetText(c.start);
        for (const QString& expected : c.ticks) {
            floatSpin->UpTimer()->Timer();
            if (!expected.isEmpty()) {
                EXPECT_EQ(floatSpin->Text(), expected);
            }
        }
    }
}

// The press starts the timer but does not step; the steps come from the ticks and from the click
// at the release. Three ticks therefore show 3 while held and 4 afterwards, and a quick click
// without a tick still steps once. The right button must do neither.
TEST_F(SpinEdit, HoldingAButtonRepeatsOnEveryTickAndOnceMoreAtTheRelease)
{
    struct Case {
        const char* name;
        TSpeedButton* button;
        TTimer* timer;
        Qt::MouseButton mouse;
        int ticks;
        QString held, released;
    } const cases[] = {
        {"up, three ticks", spin->UpButton(), spin->UpTimer(), Qt::LeftButton, 3, "3", "4"},
        {"down, one tick", spin->DownButton(), spin->DownTimer(), Qt::LeftButton, 1, "-1", "-2"},
        {"a quick click", spin->UpButton(), spin->UpTimer(), Qt::LeftButton, 0, "0", "1"},
        {"the right button neither repeats nor clicks", spin->UpButton(), spin->UpTimer(),
         Qt::RightButton, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetText(QStringLiteral("0"));
        QTest::mousePress(c.button, c.mouse, {}, QPoint(5, 5));
        EXPECT_EQ(c.timer->Enabled(), c.mouse == Qt::LeftButton);
        EXPECT_EQ(c.timer->Running(), c.mouse == Qt::LeftButton);
        for (int i = 0; i < c.ticks; ++i)
            c.timer->Timer();
        EXPECT_EQ(spin->Text(), c.held);
        QTest::mouseRelease(c.button, c.mouse, {}, QPoint(5, 5));
        EXPECT_FALSE(c.timer->Running());
        EXPECT_EQ(spin->Text(), c.released);
    }
}

// Read-only keeps the text fixed, so the caret can be checked without a step rewriting it. SetText
// leaves the caret at the end, so position 0 with no selection shows that the button's way of
// focusing moved it. The single beep comes from the refused step of the click.
TEST_F(SpinEdit, AButtonFocusesAnUnfocusedSpinEditWithTheCaretAtTheStart)
{
    spin->SetText(QStringLiteral("12345"));
    spin->SetReadOnly(true);
    const int beeps = BeepCount();
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->SelStart(), 0);
    EXPECT_EQ(spin->SelLength(), 0);
    EXPECT_EQ(BeepCount() - beeps, 1) << "a read-only spin edit beeps instead of stepping";
    EXPECT_EQ(spin->Text(), QStringLiteral("12345"));
}

// --- Leaving the control -------------------------------------------------------

TEST_F(SpinEdit, LeavingClampsTheIntegerText)
{
    // The events column fixes the order: OnExit comes first and the clamp follows, reported
    // through OnChange. A handler for OnExit thus still sees the typed 99, not 35. Texts that are
    // no integers are left as typed, with neither an exception nor a change.
    struct Case {
        const char* name;
        int min, max;
        QString typed;
        QStringList events;
        QString after;
    } const cases[] = {
        {"above", -35, 35, "99", {"OnExit", "35"}, "35"},
        {"below", -35, 35, "-99", {"OnExit", "-35"}, "-35"},
        {"inside", -35, 35, "20", {"OnExit"}, "20"},
        {"a decimal text stays", -35, 35, "1.5", {"OnExit"}, "1.5"},
        {"an unreadable text stays", -35, 35, "abc", {"OnExit"}, "abc"},
        {"no limits", 0, 0, "99999", {"OnExit"}, "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left "1.5" or "abc", on which the integer limit setters throw,
        // so a readable text is restored before they are called.
        spin->SetText(QStringLiteral("0"));
        spin->SetMinValue(c.min);
        spin->SetMaxValue(c.max);
        // The edit must have the focus before the text is set, or focusing the other edit below
        // would not count as leaving it.
        spin->setFocus();
        spin->SetText(c.typed);
        log.clear();
        RecordChanges(spin);
        spin->SetOnExit([this](QObject*) { log << QStringLiteral("OnExit"); });
        other->setFocus();
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(spin->Text(), c.after);
        spin->SetOnChange(nullptr);
        spin->SetOnExit(nullptr);
    }
}

TEST_F(SpinEdit, LeavingClampsTheFloatTextAndKeepsOneInside)
{
    struct Case {
        const char* name;
        QString typed, after;
    } const cases[] = {
        {"above", "1.5", "1.00"},
        {"below", "-3", "0.00"},
        {"inside, not reformatted", "0.5", "0.5"},
        {"unreadable", "1.2.3", "1.2.3"},
    };
    floatSpin->SetMinValue(0);
    floatSpin->SetMaxValue(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floatSpin->setFocus();
        floatSpin->SetText(c.typed);
        other->setFocus();
        EXPECT_EQ(floatSpin->Text(), c.after);
    }
}

// When another window is activated, the edit is still the one that gets the focus back, so its
// text must not be clamped yet. The event is sent by hand with that reason, and 99 has to survive
// although the upper limit is 35.
TEST_F(SpinEdit, LosingTheWindowActivationIsNoExit)
{
    spin->SetMinValue(-35);
    spin->SetMaxValue(35);
    spin->setFocus();
    spin->SetText(QStringLiteral("99"));
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(spin, &out);
    EXPECT_EQ(spin->Text(), QStringLiteral("99"));
}

// --- The float text ------------------------------------------------------------

TEST_F(SpinEdit, FloatFormatsWriteAndReadBack)
{
    // Each text is read back through Value, so the separators, the currency string and the
    // parentheses must be undone again. The default precision 9 gives the nine significant digits
    // of the exponent format, and Digits 2 gives its two exponent digits. 1234.5 has an exact
    // binary form, which permits the exact comparison.
    struct Case {
        Vcl::TFloatFormat format;
        long double value;
        QString text;
    } const cases[] = {
        {Vcl::ffNumber, 1234.5L, "1,234.50"},         {Vcl::ffCurrency, 1234.5L, "$1,234.50"},
        {Vcl::ffExponent, 1234.5L, "1.23450000E+03"}, {Vcl::ffFixed, 1234.5L, "1234.50"},
        {Vcl::ffGeneral, 1234.5L, "1234.5"},          {Vcl::ffCurrency, -1234.5L, "($1,234.50)"},
        {Vcl::ffNumber, -1234.5L, "-1,234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        floatSpin->SetFloatFormat(c.format);
        floatSpin->SetValue(c.value);
        EXPECT_EQ(floatSpin->Text(), c.text);
        EXPECT_EQ(floatSpin->Value(), c.value);
    }
}

// Reading is more lenient than typing: spaces and repeated currency strings are ignored, and an
// exponent is understood. An opening parenthesis negates even without its partner, so "(5" is -5
// and "(-5)" is 5. The fallback -7 matches no readable row, so it cannot be confused with a real
// result. With limits -7 and 0, the value 1234 also shows that reading does not clamp.
TEST_F(SpinEdit, FloatTextsReadAsNumbersOrAsMinValue)
{
    struct Case {
        QString text;
        long double value;
    } const cases[] = {
        {"($1,234.50)", -1234.5L},
        {"(5)", -5},
        {"(-5)", 5},
        {"1 234", 1234},
        {"$$7", 7},
        {"(5", -5},
        {"-2.5", -2.5L},
        {"2.5E1", 25},
        {"", -7},
        {"1.2.3", -7},
        {"abc", -7},
        {"-", -7},
    };
    floatSpin->SetMinValue(-7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        floatSpin->SetText(c.text);
        EXPECT_EQ(floatSpin->Value(), c.value);
    }
}

// Five setter calls give four entries, because choosing ffNumber again leaves the text as it is.
// SetDigits(1) drops a decimal, giving "$1,234.5". SetPrecision(4) then rounds to four significant
// digits before the decimal is added, so 1234.5 becomes 1235 and is shown as "$1,235.0".
TEST_F(SpinEdit, FormatSettersReformatAtOnce)
{
    floatSpin->SetValue(1234.5L);
    RecordChanges(floatSpin);
    floatSpin->SetFloatFormat(Vcl::ffNumber);
    floatSpin->SetFloatFormat(Vcl::ffCurrency);
    floatSpin->SetDigits(1);
    floatSpin->SetPrecision(4);
    floatSpin->SetFloatFormat(Vcl::ffGeneral);
    EXPECT_EQ(log, (QStringList{"$1,234.50", "$1,234.5", "$1,235.0", "1235"}));
}

TEST(SpinEditCreation, StartsAtZeroWithTheLocalesSeparator)
{
    TestLocale locale;
    // This must precede the creation of the edit, since the constructor already writes the text.
    // The expected "0,00" has the two decimals of the default Digits.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TZKVSpinFloatEdit floatSpin;
    EXPECT_EQ(floatSpin.Text(), QStringLiteral("0,00"));
    EXPECT_EQ(floatSpin.FloatFormat(), Vcl::ffNumber);
    EXPECT_EQ(floatSpin.Digits(), 2);
    EXPECT_EQ(floatSpin.Precision(), 9);
    // The increment is compared as long double; kept as a plain double, 0.01 would differ wherever
    // long double is the wider type.
    EXPECT_EQ(floatSpin.Increment(), 0.01L);
    TZKVSpinEdit spin;
    EXPECT_EQ(spin.Text(), QStringLiteral("0"));
    EXPECT_EQ(spin.Increment(), 1);
    EXPECT_TRUE(spin.EditorEnabled());
}

// --- Children, geometry and looks ----------------------------------------------

namespace {

// The flat edit's frame band: the children's positions are in the client area.
constexpr int kBand = 3;

// Moves a rectangle from widget coordinates to client coordinates. A child at widget position (98,
// 2) is reported at (95, -1), so a y of -1 means one pixel above the client area.
QRect ClientGeometry(const QWidget* child)
{
    return child->geometry().translated(-kBand, -kBand);
}

} // namespace

// The positions hang on the right edge. For width 121 the up button starts at client x 95 and the
// down button at 105, each 11 wide, so they share one column; together they fill the 21 pixels of
// the background. The height is that of the edit less 4. The second size checks that the children
// move and grow with it: at width 150 the up button starts at 124.
TEST_F(SpinEdit, ChildrenSitAtTheRightEndAndFollowTheSize)
{
    struct Case {
        const char* name;
        int width, height;
    } const sizes[] = {{"as created", 121, 21}, {"resized", 150, 30}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        spin->SetBounds(10, 10, size.width, size.height);
        const int w = size.width, h = size.height;
        const struct {
            QWidget* child;
            const char* name;
            QRect client;
        } children[] = {
            {spin->ButtonBackground(), "ButtonBackground", QRect(w - 26, -1, 21, h - 4)},
            {spin->UpButton(), "UpButton", QRect(w - 26, -1, 11, h - 4)},
            {spin->DownButton(), "DownButton", QRect(w - 16, -1, 11, h - 4)},
            {spin->UpGapLine(), "UpGapLine", QRect(w - 26, -1, 1, h - 4)},
            {spin->DownGapLine(), "DownGapLine", QRect(w - 16, -1, 1, h - 4)},
        };
        for (const auto& c : children) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.child->objectName(), QLatin1String(c.name));
            EXPECT_EQ(ClientGeometry(c.child), c.client);
            EXPECT_EQ(TComponent::From(c.child)->Owner(), spin);
        }
    }
    for (TTimer* timer : {spin->UpTimer(), spin->DownTimer()}) {
        EXPECT_EQ(timer->Interval(), 150);
        EXPECT_FALSE(timer->Enabled());
        EXPECT_EQ(timer->Owner(), spin);
    }
    EXPECT_EQ(spin->UpTimer()->objectName(), QStringLiteral("UpTimer"));
    EXPECT_EQ(spin->DownTimer()->objectName(), QStringLiteral("DownTimer"));
}

// With the band of 3 the right margin is 28, so in an edit 121 wide the text ends before x 93,
// five pixels short of the buttons at 98. The check is repeated after a change of font, which must
// not bring back a margin that ignores the buttons.
TEST_F(SpinEdit, TextKeepsClearOfTheButtons)
{
    EXPECT_EQ(spin->textMargins().right() - kBand, 25);
    spin->Font()->SetHeight(-16);
    EXPECT_EQ(spin->textMargins().right() - kBand, 25);
    EXPECT_EQ(floatSpin->textMargins().right() - kBand, 25);
}

namespace {

// Pixels of a grabbed 121 x 21 spin edit by role, in widget coordinates.
struct ButtonPixels {
    TColor upFace;   // the up button's top row inside the clip, where a raised edge is light
    TColor downFace; // the same for the down button
    TColor upGlyph;  // the tip of the up arrow
    TColor downGlyph;
    TColor gapLine;
};

ButtonPixels ReadButtonPixels(QWidget* spin)
{
    // One grab serves all five pixels, so they show the same state of the control. The columns 103
    // and 113 are the middles of the two buttons, 98 + 5 and 108 + 5, where the tips of the arrows
    // lie.
    const QImage image = zkvtest::Grab(spin);
    // Up button at x 98..108, down button at 108..118; both from y 2, clipped at y 3.
    return {PixelAt(image, 103, 3), PixelAt(image, 113, 3), PixelAt(image, 103, 5),
            PixelAt(image, 113, 14), PixelAt(image, 98, 10)};
}

} // namespace

// The buttons are raised when the edit is not flat, or when a flat one is under the mouse or
// focused; they lie flat otherwise. The margin goes with it, 1 when raised and 2 when flat. Being
// disabled dims the arrows and turns the gap line from the edit's colour to the highlight colour,
// but does not flatten the buttons of an edit that is not flat.
TEST_F(SpinEdit, ButtonLooksByMouseFocusAndEnabledState)
{
    // Grabbed pixels are plain RGB values, so the system colours have to be resolved before they
    // can be compared.
    const TColor raised = ColorToRGB(clBtnHighlight);
    const TColor flat = ColorToRGB(clBtnFace);
    const TColor black = ColorToRGB(clBlack);
    const TColor dim = ColorToRGB(clBtnShadow);
    struct Case {
        const char* name;
        bool flatEdit, enabled, hot, focused;
        ButtonPixels pixels;
        int margin;
    } const cases[] = {
        {"flat at rest",
         true,
         true,
         false,
         false,
         {flat, flat, black, black, ColorToRGB(kInner)},
         2},
        {"flat under the mouse",
         true,
         true,
         true,
         false,
         {raised, raised, black, black, ColorToRGB(kInner)},
         1},
        {"flat focused",
         true,
         true,
         false,
         true,
         {raised, raised, black, black, ColorToRGB(kInner)},
         1},
        {"flat disabled", true, false, false, false, {flat, flat, dim, dim, raised}, 2},
        {"not flat",
         false,
         true,
         false,
         false,
         {raised, raised, black, black, ColorToRGB(kInner)},
         1},
        {"not flat disabled", false, false, false, false, {raised, raised, dim, dim, raised}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetFlat(c.flatEdit);
        spin->SetEnabled(c.enabled);
        if (c.hot)
            zkvtest::MoveMouse(spin, QPoint(5, 5));
        if (c.focused)
            spin->setFocus();
        EXPECT_EQ(spin->UpButton()->Enabled(), c.enabled);
        EXPECT_EQ(spin->DownButton()->Margin(), c.margin);
        const ButtonPixels p = ReadButtonPixels(spin);
        EXPECT_EQ(p.upFace, c.pixels.upFace) << "up button face";
        EXPECT_EQ(p.downFace, c.pixels.downFace) << "down button face";
        EXPECT_EQ(p.upGlyph, c.pixels.upGlyph) << "up arrow";
        EXPECT_EQ(p.downGlyph, c.pixels.downGlyph) << "down arrow";
        EXPECT_EQ(p.gapLine, c.pixels.gapLine) << "gap line";
        // The state is put back after each case: enabled, focus elsewhere, mouse away, flat.
        // Without this, a mouse or focus left over from one case would raise the buttons in the
        // next.
        spin->SetEnabled(true);
        other->setFocus();
        RestMouse();
        spin->SetFlat(true);
    }
}

// The mouse raises the buttons first, so that their edges have colours of their own to look for.
// The down button covers x 108 to 118 and y 2 to 18, but the client area ends at x 117 and y 17.
// Its outermost right column is therefore cut off, and the shadow edge inside it, at x 117, is the
// last one seen.
TEST_F(SpinEdit, ButtonsAreClippedToTheClientArea)
{
    zkvtest::MoveMouse(spin, QPoint(5, 5));
    const QImage image = zkvtest::Grab(spin);
    // Sunken frame: the inner ring lies at 2 pixels from the edge in the edit's colour.
    EXPECT_EQ(PixelAt(image, 103, 2), ColorToRGB(kInner)) << "inner ring above the up button";
    EXPECT_EQ(PixelAt(image, 113, 18), ColorToRGB(kInner)) << "inner ring below the down button";
    EXPECT_EQ(PixelAt(image, 118, 10), ColorToRGB(kInner)) << "inner ring right of the down button";
    EXPECT_EQ(PixelAt(image, 117, 10), ColorToRGB(clBtnShadow)) << "the down button's last column";
}

// The steps build on one another and cannot be reordered: the focus given in the fourth is still
// there in the fifth and is taken away in the sixth. Moving from the text onto a button reports an
// exit and an enter, yet the buttons must end up raised. In the last step they turn flat although
// the mouse is still over the edit, so losing the focus outweighs it.
TEST_F(SpinEdit, ButtonsFollowMouseAndFocusStepByStep)
{
    spin->SetOnMouseEnter([this](QObject*) { log << QStringLiteral("OnMouseEnter"); });
    spin->SetOnMouseExit([this](QObject*) { log << QStringLiteral("OnMouseExit"); });
    struct Step {
        const char* name;
        std::function<void()> run;
        bool raised;
        QStringList events;
    } const steps[] = {
        {"mouse onto the text",
         [&] { zkvtest::MoveMouse(spin, QPoint(5, 5)); },
         true,
         {"OnMouseEnter"}},
        {"mouse onto the up button",
         [&] { zkvtest::MoveMouse(spin->UpButton(), QPoint(5, 5)); },
         true,
         {"OnMouseExit", "OnMouseEnter"}},
        {"mouse away", [&] { RestMouse(); }, false, {"OnMouseExit"}},
        {"focus", [&] { spin->setFocus(); }, true, {}},
        {"mouse in and out while focused",
         [&] {
             zkvtest::MoveMouse(spin, QPoint(5, 5));
             RestMouse();
         },
         true,
         {"OnMouseEnter", "OnMouseExit"}},
        {"focus leaves with the mouse over it",
         [&] {
             zkvtest::MoveMouse(spin, QPoint(5, 5));
             other->setFocus();
         },
         false,
         {"OnMouseEnter"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Only the events of the current step are compared, so those of the steps before are
        // dropped.
        log.clear();
        step.run();
        EXPECT_EQ(log, step.events);
        for (TSpeedButton* button : {spin->UpButton(), spin->DownButton()}) {
            EXPECT_EQ(button->Flat(), !step.raised);
            EXPECT_EQ(button->Margin(), step.raised ? 1 : 2);
        }
    }
}

// In design mode an enabled flat edit shows raised buttons with neither mouse nor focus, while at
// run time it would lie flat. Disabling a flat one still flattens them, and an edit that is not
// flat keeps them raised as at run time.
TEST(SpinEditDesign, DesignTimeLooks)
{
    struct Case {
        const char* name;
        bool flat, enabled, buttonsFlat;
    } const cases[] = {
        {"flat, enabled: raised", true, true, false},
        {"flat, disabled: flat", true, false, true},
        {"not flat, disabled: raised", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVSpinEdit spin;
        // Design mode is switched on before the handle is requested and before Flat and Enabled
        // are set, so those setters already work under the design-time rule.
        spin.SetDesigning(true);
        spin.HandleNeeded();
        spin.SetFlat(c.flat);
        spin.SetEnabled(c.enabled);
        EXPECT_EQ(spin.UpButton()->Flat(), c.buttonsFlat);
        EXPECT_EQ(spin.DownButton()->Flat(), c.buttonsFlat);
    }
}

// --- Locale routines -----------------------------------------------------------

TEST_F(Locale, FloatToStrFFollowsTheClassLibrarysContract)
{
    // In the general format precision limits the digits before the point: 123456789012 has twelve,
    // more than nine, and gets an exponent. Small numbers switch between 0.00001 and 0.000001. For
    // the general and exponent formats digits is the least number of exponent digits, so 3 turns
    // "1E20" into "1E020"; for the other formats it counts decimals.
    struct Case {
        long double value;
        Vcl::TFloatFormat format;
        int precision, digits;
        QString text;
    } const cases[] = {
        {1e20L, Vcl::ffGeneral, 9, 0, "1E20"},
        {1e20L, Vcl::ffGeneral, 9, 3, "1E020"},
        {123456789012.0L, Vcl::ffGeneral, 9, 0, "1.23456789E11"},
        {0.00001L, Vcl::ffGeneral, 9, 0, "0.00001"},
        {0.000001L, Vcl::ffGeneral, 9, 0, "1E-6"},
        {0, Vcl::ffGeneral, 9, 0, "0"},
        {-0.5L, Vcl::ffGeneral, 9, 0, "-0.5"},
        {2.0L / 3, Vcl::ffGeneral, 4, 0, "0.6667"},
        {0, Vcl::ffExponent, 9, 2, "0.00000000E+00"},
        {-0.00012345L, Vcl::ffExponent, 5, 3, "-1.2345E-004"},
        {0.125L, Vcl::ffFixed, 9, 2, "0.13"},
        {-0.125L, Vcl::ffFixed, 9, 2, "-0.13"},
        {2.5L, Vcl::ffFixed, 9, 0, "3"},
        {1234.5678L, Vcl::ffFixed, 4, 2, "1235.00"},
        {-0.001L, Vcl::ffFixed, 9, 2, "0.00"},
        {1e12L, Vcl::ffFixed, 9, 2, "1E12"},
        {1234567.891L, Vcl::ffNumber, 12, 2, "1,234,567.89"},
        {999.999L, Vcl::ffNumber, 9, 2, "1,000.00"},
        {123.0L, Vcl::ffNumber, 9, 0, "123"},
        {0, Vcl::ffCurrency, 9, 2, "$0.00"},
        {1234.5L, Vcl::ffCurrency, 9, 0, "$1,235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The fixed formats round to the precision first and to the decimals afterwards: 1234.5678
        // at precision 4 is 1235 and prints "1235.00". Halves go away from zero, so -0.125 gives
        // "-0.13", and a result that rounds to zero loses its minus sign. A number with more
        // integer digits than the precision falls back to the general form, as 1e12 does. Grouping
        // follows rounding: 999.999 becomes "1,000.00".
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text);
    }
}

// Positive and negative amounts have separate layout numbers, and neither follows from the other.
// With 3 and 12 the currency string stands behind a positive amount but in front of a negative
// one. The settings are read at each call, so changing them between cases is enough.
TEST_F(Locale, CurrencyLayoutsPlaceTheCurrencyString)
{
    struct Case {
        int positive, negative;
        QString plus, minus;
    } const cases[] = {
        {0, 0, "$1.50", "($1.50)"},    {1, 1, "1.50$", "-$1.50"},    {2, 8, "$ 1.50", "-1.50 $"},
        {3, 15, "1.50 $", "(1.50 $)"}, {3, 12, "1.50 $", "$ -1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minus.toStdString());
        FormatSettings().CurrencyFormat = c.positive;
        FormatSettings().NegCurrFormat = c.negative;
        EXPECT_EQ(FloatToStrF(1.5L, Vcl::ffCurrency, 9, 2), c.plus);
        EXPECT_EQ(FloatToStrF(-1.5L, Vcl::ffCurrency, 9, 2), c.minus);
    }
}

// This routine takes a bare number with spaces around it and nothing more. Parentheses fail here
// although the float edit reads "(5)" as -5, so that leniency belongs to the edit. A comma fails
// because the decimal separator is a full stop, and an exponent beyond the range is refused and
// not turned into infinity.
TEST_F(Locale, TextToFloatIsStrict)
{
    struct Case {
        QString text;
        bool ok;
        long double value;
    } const cases[] = {
        {" 1.5 ", true, 1.5L}, {"-1e3", true, -1000}, {"+2.", true, 2},      {".5", true, 0.5L},
        {"1E+2", true, 100},   {"1,5", false, 0},     {"1.2.3", false, 0},   {"e5", false, 0},
        {"1e", false, 0},      {"", false, 0},        {"1e99999", false, 0}, {"(1)", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        long double value = 0;
        EXPECT_EQ(TextToFloat(c.text, value), c.ok);
        // After a failure the output value is not checked, so callers should not rely on what it
        // holds then.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
    QString message;
    try {
        StrToFloat(QStringLiteral("x"));
    } catch (const EConvertError& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, QStringLiteral("'x' is not a valid floating point value"));
}

// Hexadecimal input is taken as a 32-bit pattern, so "$FFFFFFFF" is -1, while the decimal
// 2147483648 is out of range and fails. Spaces are allowed in front but not behind, and a bare "$"
// or "-" is no number.
TEST(FormatSettingsIntegers, StrToIntReadsTheClassLibrarysForms)
{
    struct Case {
        QString text;
        bool ok;
        int value;
    } const cases[] = {
        {"42", true, 42},
        {"  -7", true, -7},
        {"+5", true, 5},
        {"$FF", true, 255},
        {"0x10", true, 16},
        {"$FFFFFFFF", true, -1},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"7 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"$", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The default 99 is the value of no valid row, so a text refused by mistake cannot look
        // like one that was read.
        EXPECT_EQ(StrToIntDef(c.text, 99), c.ok ? c.value : 99);
    }
    QString message;
    try {
        StrToInt(QStringLiteral("abc"));
    } catch (const EConvertError& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, QStringLiteral("'abc' is not a valid integer value"));
}

TEST(FormatSettingsLocale, FilledFromAQtLocale)
{
    struct Case {
        const char* name;
        QLocale locale;
        QChar decimal, thousands, date;
        QString currency;
        int positive, negative;
        const char* shortSunday; // the first day of the class library's week
        const char* longThursday;
    } const cases[] = {
        // Qt's data write a negative dollar amount in parentheses.
        {"United States", QLocale(QLocale::English, QLocale::UnitedStates), '.', ',', '/', "$", 0,
         0, "Sun", "Thursday"},
        {"Germany", QLocale(QLocale::German, QLocale::Germany), ',', '.', '.',
         QString(QChar(0x20AC)), 3, 8, "So.", "Donnerstag"},
        {"France", QLocale(QLocale::French, QLocale::France), ',', QChar(0x202F), '/',
         QString(QChar(0x20AC)), 3, 15, "dim.", "jeudi"},
    };
    // A day above 12 cannot be mistaken for a month, so a format that swaps the two writes a
    // different text.
    const QDate thursday(2001, 11, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are a separate object and are handed to FormatDateTime below, so the global
        // ones are not touched and no TestLocale is needed.
        const TFormatSettings s = TFormatSettings::FromLocale(c.locale);
        EXPECT_EQ(s.DecimalSeparator, c.decimal);
        EXPECT_EQ(s.ThousandSeparator, c.thousands);
        EXPECT_EQ(s.DateSeparator, c.date);
        EXPECT_EQ(s.CurrencyString, c.currency);
        EXPECT_EQ(s.CurrencyFormat, c.positive);
        EXPECT_EQ(s.NegCurrFormat, c.negative);
        EXPECT_EQ(s.CurrencyDecimals, 2);
        EXPECT_EQ(s.LongMonthNames.size(), 12);
        // The lists count from 0, while Qt numbers the months from 1, so entry 0 is month 1. The
        // days need more than a shift: Qt's week begins with Monday as 1 and ends with Sunday as
        // 7, but Sunday has to be entry 0 here. The weekday name written for a Thursday then
        // checks that the lookup agrees with that order.
        EXPECT_EQ(s.ShortMonthNames.value(0), c.locale.monthName(1, QLocale::ShortFormat));
        EXPECT_EQ(s.ShortDayNames.size(), 7);
        EXPECT_EQ(s.ShortDayNames.value(0), QString::fromUtf8(c.shortSunday));
        const TDateTime value = DateToValue(thursday);
        EXPECT_EQ(FormatDateTime(QStringLiteral("dddd"), value, s),
                  QString::fromUtf8(c.longThursday));
        // The whole short and long date formats write what the locale itself writes.
        EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), value, s),
                  c.locale.toString(thursday, QLocale::ShortFormat));
        EXPECT_EQ(FormatDateTime(QStringLiteral("dddddd"), value, s),
                  c.locale.toString(thursday, QLocale::LongFormat));
    }
}

#include "spinedit_test.moc"
