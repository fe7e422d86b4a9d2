// The colour combo box and the colour list box: their seventeen entries, Value
// (first match, ignored when absent, the custom colour), the colour dialog
// through its replaceable seam, the event order of a pick, the list box's
// press and double-click rules, the rebuild after a font change, and the
// drawing of a swatch entry in each state.
#include "colordialog.h"
#include "form.h"
#include "formreader.h"
#include "testing.h"
#include "zkvcolorcombobox.h"
#include "zkvcolorlistbox.h"
#include "zkvedit.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow;  // Color of both controls
constexpr TColor kDisabled = clAqua; // ColorDisable
// Equal to none of the sixteen named colours, so finding it in a control shows that it came from
// the dialog.
constexpr TColor kPicked = 0x123456; // what the user accepts in the dialog
// What both controls start with as their custom colour. The tests put it back between cases.
constexpr TColor kDefaultCustom = 0x4080FF;
// Entries count from zero: sixteen named colours at 0 to 15, then "Custom".
constexpr int kCustomIndex = 16;

// Six lower-case digits padded with zeros, so clYellow (0x00FFFF) becomes "00ffff". The expected
// log lines are written in this form.
QString Hex(TColor c)
{
    return QStringLiteral("%1").arg(quint32(c), 6, 16, QLatin1Char('0'));
}

// Both controls on one window, with an edit to hold the focus, and the colour
// dialog answered by the test: `answer` is what the user does, `opened`
// records the colour each dialog opened with.
class ColorPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the real dialog for the whole class, so no window opens and the tests cannot
        // block. The colour it would open with is noted first, then the prepared answer is
        // returned; an empty optional means cancel.
        TColorDialog::SetExecutor([this](QColor initial, TColorDialog::TColorDialogOptions) {
            opened << FromQColor(initial);
            return answer ? std::optional<QColor>(ToQColor(*answer)) : std::nullopt;
        });
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 360, 330);
        combo = new TZKVColorComboBox(window.get());
        combo->SetBounds(10, 10, 145, 21);
        combo->SetColor(kInner);
        combo->SetColorDisable(kDisabled);
        list = new TZKVColorListBox(window.get());
        list->SetBounds(170, 10, 160, 300);
        list->SetColor(kInner);
        list->SetColorDisable(kDisabled);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 100, 121, 21);
        zkvtest::ShowAndWait(window.get());
        // With the focus on the edit, neither picker starts focused, so the drawing tests see the
        // colours of an unfocused control.
        other->setFocus();
    }
    // The executor is static and captures this fixture. Left in place, it would be called through
    // a dangling pointer by the next dialog after the fixture is gone.
    void TearDown() override { TColorDialog::SetExecutor(nullptr); }

    void LogCombo()
    {
        combo->SetOnChange([this](QObject*) { log << QStringLiteral("OnChange"); });
        // Writes down Value and CustomColor as they are during the event. This is how the tests
        // tell which of the two is stored before OnClick and which after it.
        combo->SetOnClick([this](QObject*) {
            log << QStringLiteral("OnClick %1 custom %2")
                       .arg(Hex(combo->Value()), Hex(combo->CustomColor()));
        });
    }
    void LogList()
    {
        list->SetOnClick(
            [this](QObject*) { log << QStringLiteral("OnClick %1").arg(Hex(list->Value())); });
        // Logs CustomColor next to Value for the same reason as the combo's OnClick: at this
        // moment the two may still differ.
        list->SetOnDblClick([this](QObject*) {
            log << QStringLiteral("OnDblClick %1 custom %2")
                       .arg(Hex(list->Value()), Hex(list->CustomColor()));
        });
        list->SetOnMouseDown([this](QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int) {
            log << QStringLiteral("OnMouseDown");
        });
    }
    QPoint RowCentre(int row) const { return list->ItemRect(row).center(); }
    // The press goes to the viewport and not to the list itself, because ItemRect is in viewport
    // coordinates and the viewport is the widget that receives the mouse in a Qt item view.
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list->viewport(), button, {}, RowCentre(row));
    }

    std::unique_ptr<TForm> window;
    TZKVColorComboBox* combo = nullptr;
    TZKVColorListBox* list = nullptr;
    TZKVEdit* other = nullptr;
    std::optional<TColor> answer; // nothing: the user cancels
    // Grows until a test clears it, so comparing it with a one-element list also shows that the
    // dialog opened once.
    QList<TColor> opened;
    QStringList log;
};

// Value, ItemIndex and the entries of either control, reached the same way.
struct Picker {
    const char* name;
    std::function<TColor()> value;
    std::function<void(TColor)> setValue;
    std::function<void(TColor)> setCustomColor;
    std::function<int()> itemIndex;
    std::function<QStringList()> names;
    std::function<TColor(int)> itemColor;
};

// The lambdas copy the two pointers, not the controls, so a Picker is usable just as long as the
// fixture's window exists.
std::vector<Picker> Pickers(TZKVColorComboBox* combo, TZKVColorListBox* list)
{
    return {
        {"combo box", [=] { return combo->Value(); }, [=](TColor c) { combo->SetValue(c); },
         [=](TColor c) { combo->SetCustomColor(c); }, [=] { return combo->ItemIndex(); },
         [=] { return combo->Items()->StringList(); }, [=](int i) { return combo->ItemColor(i); }},
        {"list box", [=] { return list->Value(); }, [=](TColor c) { list->SetValue(c); },
         [=](TColor c) { list->SetCustomColor(c); }, [=] { return list->ItemIndex(); },
         [=] { return list->Items()->StringList(); }, [=](int i) { return list->ItemColor(i); }},
    };
}

} // namespace

// Runs before any property is set, so it pins the starting state: the names in order, the default
// custom colour in the last entry, and index 0 for the initial black.
TEST_F(ColorPickers, SeventeenEntriesWithCustomLast)
{
    const QStringList names{"Black", "Maroon",  "Green",  "Olive", "Navy",  "Purple",
                            "Teal",  "Gray",    "Silver", "Red",   "Lime",  "Yellow",
                            "Blue",  "Fuchsia", "Aqua",   "White", "Custom"};
    const QList<TColor> colors{clBlack, clMaroon,  clGreen,  clOlive, clNavy,        clPurple,
                               clTeal,  clGray,    clSilver, clRed,   clLime,        clYellow,
                               clBlue,  clFuchsia, clAqua,   clWhite, kDefaultCustom};
    for (const Picker& p : Pickers(combo, list)) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.names(), names);
        for (int i = 0; i < colors.size(); ++i)
            EXPECT_EQ(p.itemColor(i), colors[i]) << names[i].toStdString();
        EXPECT_EQ(p.itemIndex(), 0) << "Value starts black";
    }
}

// Value is looked up among the entries from the top. With the custom colour set to red, red stands
// at 9 and at 16, and index 9 wins. The value 1 matches no entry, so black stays selected.
TEST_F(ColorPickers, ValueSelectsTheFirstEntryOfItsColour)
{
    struct Case {
        const char* name;
        std::optional<TColor> customColor;
        TColor value;
        TColor expectedValue;
        int expectedIndex;
    };
    const Case cases[] = {
        {"a named colour", std::nullopt, clRed, clRed, 9},
        {"a colour in no entry", std::nullopt, 1, clBlack, 0},
        {"the custom colour, stored first", 0x123456, 0x123456, 0x123456, kCustomIndex},
        {"a custom colour equal to a named one", clRed, clRed, clRed, 9},
    };
    for (const Picker& p : Pickers(combo, list)) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(p.name) + ", " + c.name);
            // Undoes the previous case. The last one, for example, leaves red both as the value
            // and as the custom colour.
            p.setCustomColor(kDefaultCustom);
            p.setValue(clBlack);
            // The custom colour has to be stored first: 0x123456 is in no other entry, so an
            // earlier SetValue would be ignored.
            if (c.customColor)
                p.setCustomColor(*c.customColor);
            p.setValue(c.value);
            EXPECT_EQ(p.value(), c.expectedValue);
            EXPECT_EQ(p.itemIndex(), c.expectedIndex);
        }
    }
}

// The combo starts black, so the first red is a change and gives one OnChange. OnClick is logged
// as well, and its absence shows that an assignment does not count as a click.
TEST_F(ColorPickers, ComboValueFiresOnChangeOnlyForANewColour)
{
    LogCombo();
    combo->SetValue(clRed);
    EXPECT_EQ(log, QStringList{"OnChange"});
    log.clear();
    combo->SetValue(clRed);
    combo->SetValue(1);
    EXPECT_EQ(log, QStringList{}) << "same colour, or one in no entry";

    // The log is still empty here, so what the list box might add would show up at once.
    LogList();
    list->SetValue(clRed);
    EXPECT_EQ(log, QStringList{}) << "the list box's setter notifies nobody";
}

// The keyboard reaches "Custom" from the entry above it, and the dialog runs inside that key
// press. Accepting changes Value, the entry and CustomColor; cancelling leaves Value at white
// although the selection has moved to index 16.
TEST_F(ColorPickers, ComboCustomEntryRunsTheDialog)
{
    struct Case {
        const char* name;
        std::optional<TColor> answer;
        TColor expectedValue;
        TColor expectedCustomEntry;
        TColor expectedCustomColor;
        QStringList expectedLog;
    };
    // In the accepted case OnClick already sees the picked Value but still the old CustomColor, so
    // CustomColor is stored after that event. The first OnChange comes from the move itself and is
    // the only event when the user cancels.
    const Case cases[] = {
        {"accepted",
         kPicked,
         kPicked,
         kPicked,
         kPicked,
         {"OnChange", "OnClick 123456 custom 4080ff", "OnChange"}},
        {"cancelled", std::nullopt, clWhite, kDefaultCustom, kDefaultCustom, {"OnChange"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetCustomColor(kDefaultCustom);
        // White is entry 15, so one press of Down lands on 16.
        combo->SetValue(clWhite);
        LogCombo();
        // Resetting the value after the first case raises OnChange again, since the handlers are
        // still installed. Those entries must not mix with the ones being checked.
        log.clear();
        opened.clear();
        // Has to be set before the key press, because the executor reads it while the key is being
        // handled.
        answer = c.answer;
        // Moving onto "Custom" with the keyboard opens the dialog at once.
        QTest::keyClick(combo, Qt::Key_Down);
        // The dialog starts from the present custom colour, and it ran once.
        EXPECT_EQ(opened, QList<TColor>{kDefaultCustom});
        EXPECT_EQ(combo->ItemIndex(), kCustomIndex) << "the entry stays selected";
        EXPECT_EQ(combo->Value(), c.expectedValue);
        EXPECT_EQ(combo->ItemColor(kCustomIndex), c.expectedCustomEntry);
        EXPECT_EQ(combo->CustomColor(), c.expectedCustomColor);
        EXPECT_EQ(log, c.expectedLog);
    }
}

// Down moves from black, entry 0, to maroon, entry 1, without coming near the custom entry.
TEST_F(ColorPickers, ComboKeyboardPickKeepsTheCustomColour)
{
    // The dialog's colour follows CustomColor, so a pick made before any mouse
    // press does not turn the custom colour black.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->Value(), clMaroon);
    EXPECT_EQ(combo->CustomColor(), kDefaultCustom);
    // Writing the property back to itself would spread a wrong CustomColor into the last entry,
    // where the next line would find it.
    combo->SetCustomColor(combo->CustomColor());
    EXPECT_EQ(combo->ItemColor(kCustomIndex), kDefaultCustom);
}

// Row 11 is yellow and row 9 is red. The left press has already stored the colour when the first
// OnClick runs, since that event logs yellow. The right press leaves both Value and the log
// untouched.
TEST_F(ColorPickers, ListLeftPressTakesTheColourRightPressNothing)
{
    LogList();
    ClickRow(11);
    EXPECT_EQ(list->Value(), clYellow);
    EXPECT_EQ(log, (QStringList{"OnClick 00ffff", "OnMouseDown", "OnClick 00ffff"}))
        << "OnClick from the press, then from the selection";
    log.clear();
    ClickRow(9, Qt::RightButton);
    EXPECT_EQ(list->Value(), clYellow);
    EXPECT_EQ(log, QStringList{}) << "no OnMouseDown either";
    EXPECT_TRUE(opened.isEmpty()) << "a press never opens the dialog";
}

// Down moves from yellow at 11 to blue at 12. OnClick fires for the new selection yet still
// reports yellow, because the keyboard does not touch Value.
TEST_F(ColorPickers, ListArrowKeysMoveTheSelectionButNotValue)
{
    // Clicked before the handlers are installed, so the press adds nothing to the log.
    ClickRow(11);
    LogList();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 12);
    EXPECT_EQ(list->Value(), clYellow);
    EXPECT_EQ(log, QStringList{"OnClick 00ffff"});
}

// A single click on "Custom" takes its colour, and a double click opens the dialog. After a
// cancelled dialog Value is therefore the default custom colour from the click and not the black
// set at the start.
TEST_F(ColorPickers, ListCustomEntryRunsTheDialogOnADoubleClick)
{
    struct Case {
        const char* name;
        std::optional<TColor> answer;
        TColor expectedValue;
        TColor expectedCustomColor;
        bool dblClick;
    };
    const Case cases[] = {
        {"accepted", kPicked, kPicked, kPicked, true},
        {"cancelled", std::nullopt, kDefaultCustom, kDefaultCustom, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetCustomColor(kDefaultCustom);
        list->SetValue(clBlack);
        ClickRow(kCustomIndex);
        EXPECT_EQ(list->Value(), kDefaultCustom) << "a single click takes the colour";
        // Holds in the second round only because the loop clears the record at its end.
        EXPECT_TRUE(opened.isEmpty()) << "and opens nothing";

        LogList();
        log.clear();
        answer = c.answer;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(kCustomIndex));
        EXPECT_EQ(opened, QList<TColor>{kDefaultCustom}) << "opens on the entry's colour";
        EXPECT_EQ(list->Value(), c.expectedValue);
        // One expected value serves both checks, as the entry shows the same colour that Value
        // holds whichever way the dialog ends.
        EXPECT_EQ(list->ItemColor(kCustomIndex), c.expectedValue);
        EXPECT_EQ(list->CustomColor(), c.expectedCustomColor);
        // Looks for one line instead of comparing the whole log, since the events of the presses
        // may be in it too. The line pairs the new Value with the old CustomColor.
        EXPECT_EQ(log.contains("OnDblClick 123456 custom 4080ff"), c.dblClick)
            << "OnDblClick before CustomColor is stored";
        // Rules out that a cancelled dialog still raises OnDblClick with the unchanged colour.
        EXPECT_FALSE(log.contains("OnDblClick 4080ff custom 4080ff"));
        opened.clear();
    }
}

// A new font changes the item height, and the entries are set up again. The colour picked in the
// dialog, the selected entry and Value have to come through that, which is why both controls get a
// picked custom colour and then a different selection.
TEST_F(ColorPickers, FontChangeKeepsThePickedColourAndTheSelection)
{
    answer = kPicked;
    combo->SetValue(clWhite);
    QTest::keyClick(combo, Qt::Key_Down);
    // Moves the selection off "Custom" to lime, entry 10, so that the picked colour has to survive
    // without being the current value.
    combo->SetValue(clLime);
    list->SetValue(clBlack);
    ClickRow(kCustomIndex);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(kCustomIndex));
    ClickRow(10);
    // These two are preconditions: without a picked colour in place the checks after the font
    // change would prove nothing.
    ASSERT_EQ(combo->PickedCustomColor(), kPicked);
    ASSERT_EQ(list->PickedCustomColor(), kPicked);

    combo->Font()->SetSize(14);
    list->Font()->SetSize(14);
    EXPECT_EQ(combo->ItemHeight(), TextHeight(*combo->Font()) + 2);
    EXPECT_EQ(list->ItemHeight(), TextHeight(*list->Font()) + 2);
    // Guards against a font change that had no effect, in which case the formula above could hold
    // for the old height as well.
    EXPECT_GT(list->ItemHeight(), 15);
    for (const Picker& p : Pickers(combo, list)) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.names().size(), 17);
        EXPECT_EQ(p.itemIndex(), 10);
        EXPECT_EQ(p.value(), clLime);
        // The picked colour, not the default custom one, must be what the last entry shows after
        // the change.
        EXPECT_EQ(p.itemColor(kCustomIndex), kPicked);
    }
}

TEST_F(ColorPickers, PlainSetters)
{
    // Widths below one are raised to one: 0 and -3 both read back as 1.
    combo->SetBoxWidth(0);
    list->SetBoxWidth(-3);
    EXPECT_EQ(combo->BoxWidth(), 1);
    EXPECT_EQ(list->BoxWidth(), 1);
    EXPECT_EQ(combo->ColorDlgOptions(), TColorDialog::cdFullOpen);
    EXPECT_EQ(list->ColorDlgOptions(), TColorDialog::cdFullOpen);
    const TColorDialog::TColorDialogOption options[] = {
        TColorDialog::cdFullOpen, TColorDialog::cdPreventFullOpen, TColorDialog::cdShowHelp,
        TColorDialog::cdSolidColor, TColorDialog::cdAnyColor};
    // Stores one flag at a time, so an option that was dropped or mixed with the previous one
    // would not read back equal.
    for (auto option : options) {
        combo->SetColorDlgOptions(option);
        list->SetColorDlgOptions(option);
        EXPECT_EQ(combo->ColorDlgOptions(), option);
        EXPECT_EQ(list->ColorDlgOptions(), option);
    }
    // The combo's dialog is a child object of the combo under a fixed name, so it can be found
    // there and goes away with it.
    EXPECT_EQ(combo->findChild<TColorDialog*>(QStringLiteral("ColorDialog")), combo->ColorDialog());
}

// ---- Drawing ---------------------------------------------------------------------------

TEST_F(ColorPickers, ListSwatchEntryInEveryState)
{
    // Describes a row by three colours: what surrounds the swatch, its one pixel outline and its
    // filling.
    struct Case {
        const char* name;
        bool enabled;
        int row;
        TColor background;
        TColor outline;
        TColor inside;
    };
    // While disabled, the selected row looks like the others: no highlight, a grey outline, and a
    // swatch filled with the disabled background and not with its own colour.
    const Case cases[] = {
        {"enabled", true, 9, kInner, clBlack, clRed},
        {"enabled, selected", true, 12, clHighlight, clBlack, clBlue},
        {"disabled", false, 9, kDisabled, clBtnShadow, kDisabled},
        {"disabled, selected", false, 12, kDisabled, clBtnShadow, kDisabled},
    };
    // Blue is row 12, so row 12 stands for a selected entry and row 9 for an unselected one
    // throughout the table.
    list->SetValue(clBlue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetEnabled(c.enabled);
        // Grabs the viewport without the list's frame, so that the row rectangles can be used as
        // image coordinates unchanged.
        const QImage image = zkvtest::Grab(list->viewport());
        const QRect r = list->ItemRect(c.row);
        const int y = r.center().y();
        EXPECT_EQ(PixelAt(image, r.left() + 1, y), ColorToRGB(c.background)) << "left margin";
        // Two pixels of margin put the outline's left edge at left + 2. With BoxWidth 20 its right
        // edge is at left + 21, the filling lies from left + 3 to left + 20, and left + 22 is
        // background again.
        EXPECT_EQ(PixelAt(image, r.left() + 2, r.top() + 2), ColorToRGB(c.outline))
            << "outline, top left";
        EXPECT_EQ(PixelAt(image, r.left() + 21, r.bottom() - 2), ColorToRGB(c.outline))
            << "outline, bottom right: BoxWidth 20 from two pixels in";
        EXPECT_EQ(PixelAt(image, r.left() + 3, r.top() + 3), ColorToRGB(c.inside)) << "swatch";
        EXPECT_EQ(PixelAt(image, r.left() + 20, y), ColorToRGB(c.inside)) << "swatch";
        EXPECT_EQ(PixelAt(image, r.left() + 22, y), ColorToRGB(c.background))
            << "between swatch and name";
        EXPECT_EQ(PixelAt(image, r.left() + 10, r.bottom() - 1), ColorToRGB(c.background))
            << "bottom margin";
    }
}

// Without names the swatch stretches with the row instead of stopping at BoxWidth. Its outline
// ends at right - 5, which leaves five background pixels, right - 4 to right. Row 9 is not
// selected, as Value is still black, so that background is the plain colour.
TEST_F(ColorPickers, ListSwatchWithoutNamesFillsTheEntry)
{
    list->SetShowNames(false);
    const QImage image = zkvtest::Grab(list->viewport());
    const QRect r = list->ItemRect(9);
    const int y = r.center().y();
    EXPECT_EQ(PixelAt(image, r.right() - 5, y), ColorToRGB(clBlack)) << "outline, right";
    EXPECT_EQ(PixelAt(image, r.right() - 6, y), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(image, r.right() - 4, y), ColorToRGB(kInner)) << "five pixels at the right";
}

// The same swatch as in the list, moved to the field's origin: 3 + 2 gives the outline's left edge
// at 5, and 5 + 20 - 1 its right edge at 24. The box has no focus, so no highlight covers the
// background.
TEST_F(ColorPickers, ComboSwatchInTheClosedBox)
{
    struct Case {
        const char* name;
        bool enabled;
        TColor background;
        TColor outline;
        TColor inside;
    };
    const Case cases[] = {
        {"enabled", true, kInner, clBlack, clRed},
        {"disabled", false, kDisabled, clBtnShadow, kDisabled},
    };
    combo->SetValue(clRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetEnabled(c.enabled);
        const QImage image = zkvtest::Grab(combo);
        // The entry's rectangle is the field inside the three rings: from (3, 3).
        const int y = combo->height() / 2;
        EXPECT_EQ(PixelAt(image, 4, y), ColorToRGB(c.background)) << "left margin";
        EXPECT_EQ(PixelAt(image, 5, 5), ColorToRGB(c.outline)) << "outline";
        EXPECT_EQ(PixelAt(image, 24, y), ColorToRGB(c.outline)) << "outline, right";
        EXPECT_EQ(PixelAt(image, 6, y), ColorToRGB(c.inside)) << "swatch";
        EXPECT_EQ(PixelAt(image, 25, y), ColorToRGB(c.background)) << "after the swatch";
    }
}

// ---- Published properties, through a form description -----------------------

TEST(ColorPickersPublished, CustomColorBeforeValueSelectsCustom)
{
    // 1193046 is 0x123456, a colour that no named entry has. The properties are applied in the
    // order written, so CustomColor fills the last entry first and Value then finds it there; the
    // other way round Value would be ignored.
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Combo: TZKVColorComboBox\n"
                                   "    ColorDlgOptions = [cdFullOpen, cdSolidColor]\n"
                                   "    CustomColor = 1193046\n"
                                   "    BoxWidth = 30\n"
                                   "    ShowNames = False\n"
                                   "    Value = 1193046\n"
                                   "  end\n"
                                   "  object List: TZKVColorListBox\n"
                                   "    CustomColor = 1193046\n"
                                   "    Value = 1193046\n"
                                   "  end\n"
                                   "end\n"));
    auto* combo = form.findChild<TZKVColorComboBox*>(QStringLiteral("Combo"));
    auto* list = form.findChild<TZKVColorListBox*>(QStringLiteral("List"));
    // Stops here when either control was not created, as the lines below use both pointers.
    ASSERT_TRUE(combo && list);
    EXPECT_EQ(combo->ColorDlgOptions(), TColorDialog::cdFullOpen | TColorDialog::cdSolidColor);
    EXPECT_EQ(combo->BoxWidth(), 30);
    EXPECT_FALSE(combo->ShowNames());
    for (int index : {combo->ItemIndex(), list->ItemIndex()})
        EXPECT_EQ(index, kCustomIndex);
    EXPECT_EQ(combo->Value(), 0x123456);
    EXPECT_EQ(list->Value(), 0x123456);
}
