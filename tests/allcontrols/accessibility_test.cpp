// What a screen reader learns of the controls through Qt's accessibility
// framework: the role, name, value, states, children and actions of the
// self-drawn controls, the items of the item lists and pickers, and the events
// each change raises.
#include "datetime.h"
#include "form.h"
#include "formatsettings.h"
#include "label.h"
#include "pagecontrol.h"
#include "panel.h"
#include "speedbutton.h"
#include "statusbar.h"
#include "testing.h"
#include "zkvcalendarpopup.h"
#include "zkvcheckbox.h"
#include "zkvcolorcombobox.h"
#include "zkvcolorlistbox.h"
#include "zkvdirlistbox.h"
#include "zkvdrivecombobox.h"
#include "zkvedit.h"
#include "zkveditb.h"
#include "zkveditdate.h"
#include "zkvfontcombobox.h"
#include "zkvgroupbox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvradiobutton.h"
#include "zkvradiogroup.h"
#include "zkvspinedit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Base of the fixtures in this file. Controls are created with plain new and the form as their
// parent, so Qt's parent ownership frees them with it and the tests hold raw pointers. A derived
// fixture that overrides SetUp() must call this one first, because it needs the form.
class Accessibility : public ::testing::Test {
protected:
    // The form is built but not shown here. Tests add and fill their controls first and then call
    // ShowAndWait() where they need a form on screen, for instance for focus, mouse clicks or
    // geometry.
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 300);
    }
    std::unique_ptr<TForm> window;
};

// A case carries a factory instead of a widget: gtest builds the parameter values when it
// registers the tests, before a fixture has made the form that has to be the parent.
struct ButtonCase {
    const char* name;
    std::function<TButtonControl*(QWidget*)> make;
    QAccessible::Role role;
};

class AccessibleButtons : public Accessibility, public ::testing::WithParamInterface<ButtonCase> {};

// Works through a single interface from start to end. The state is read again after each change,
// so an interface that kept its first answer would fail as much as one that gave a wrong answer.
TEST_P(AccessibleButtons, RoleNameStatesAndToggleAction)
{
    TButtonControl* button = GetParam().make(window.get());
    // The ampersand only marks the accelerator key. It must not reach the screen reader, so
    // "&Paid" has to be read as "Paid" below.
    button->SetCaption(QStringLiteral("&Paid"));
    zkvtest::ShowAndWait(window.get());
    // Qt keeps the interface in its accessibility cache and frees it with the widget. Tests
    // neither delete it nor use it after the widget is gone.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), GetParam().role);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Paid"));
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);
    // The flat box's frame is drawn by a shape of its own, which is no control.
    EXPECT_EQ(face->childCount(), 0);

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_TRUE(actions);
    // Toggles without mouse or keyboard, the way assistive software does it. The result is read
    // back from the checked state, which was false a few lines above.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(face->state().checked);

    // Focus comes before disabling, because Qt takes the focus away from a widget that gets
    // disabled and the focused state could no longer be seen.
    button->setFocus();
    EXPECT_TRUE(face->state().focused);
    // A disabled control must say that it is disabled and also offer no actions. The same action
    // interface that toggled it above now has to return an empty list.
    button->SetEnabled(false);
    EXPECT_TRUE(face->state().disabled);
    EXPECT_TRUE(actions->actionNames().isEmpty());
}

// The last argument turns each case into part of the test's name. gtest wants these names to be
// unique, not empty and made of letters and digits, so the name field of a new case must not hold
// spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Toggles, AccessibleButtons,
    ::testing::Values(ButtonCase{"CheckBox", [](QWidget* p) { return new TZKVCheckBox(p); },
                                 QAccessible::CheckBox},
                      ButtonCase{"RadioButton", [](QWidget* p) { return new TZKVRadioButton(p); },
                                 QAccessible::RadioButton},
                      ButtonCase{"CheckButton", [](QWidget* p) { return new TZKVCheckButton(p); },
                                 QAccessible::CheckBox}),
    [](const auto& info) { return std::string(info.param.name); });

// Checked and mixed are separate flags, and at most one of them is set. The form stays unshown, as
// these states have to be readable without it.
TEST_F(Accessibility, AGrayedCheckBoxIsMixed)
{
    auto* box = new TZKVCheckBox(window.get());
    box->SetAllowGrayed(true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(face);
    struct Step {
        Vcl::TCheckBoxState state;
        bool checked;
        bool mixed;
    };
    // The order matters: going from grayed to checked shows that mixed is cleared again, and going
    // on to unchecked shows the same for checked. Starting with unchecked would prove neither.
    for (const Step& step : {Step{Vcl::cbGrayed, false, true}, Step{Vcl::cbChecked, true, false},
                             Step{Vcl::cbUnchecked, false, false}}) {
        box->SetState(step.state);
        EXPECT_EQ(face->state().checked, step.checked) << step.state;
        EXPECT_EQ(face->state().checkStateMixed, step.mixed) << step.state;
    }
}

// Fills a list and a combo box with the same captions, then reads the list through its children
// and the box through its value.
TEST_F(Accessibility, ItemListsAndBoxesReadTheirItems)
{
    auto* list = new TZKVImageList(window.get());
    list->SetBounds(10, 10, 150, 100);
    auto* box = new TZKVImageBox(window.get());
    box->SetBounds(10, 150, 150, 21);
    zkvtest::ShowAndWait(window.get());
    // The items are added after the form is shown, so the descriptions must pick up rows that come
    // later and cannot rely on what was there at the start.
    for (const char* caption : {"Marigold", "Domino", "Pebble"}) {
        list->AddILItem(QLatin1String(caption), -1, -1, 2);
        box->AddIBItem(QLatin1String(caption), -1, -1, 2);
    }
    // The index counts from zero, so 1 chooses "Domino", which the combo box must report as its
    // value below.
    box->SetIBItemIndex(1);

    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->role(), QAccessible::List);
    QStringList read;
    // Children that are null or have a role other than ListItem are passed over, so parts of the
    // list that are no rows do not upset the comparison. The rows themselves must match completely
    // and in order.
    for (int i = 0; i < rows->childCount(); ++i)
        if (QAccessibleInterface* child = rows->child(i))
            if (child->role() == QAccessible::ListItem)
                read << child->text(QAccessible::Name);
    EXPECT_EQ(read, QStringList({"Marigold", "Domino", "Pebble"}));

    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Value), QStringLiteral("Domino"));
}

// The image check list paints its own boxes; its rows still tell a screen
// reader that they can be checked and whether they are, and follow each toggle.
TEST_F(Accessibility, CheckListRowsTellTheirCheckState)
{
    // One row is made in each of the three check states. Graying is allowed first, so that the
    // grayed row is a state the list may have.
    auto* list = new TZKVImageCheckList(window.get());
    list->SetBounds(10, 10, 150, 100);
    list->SetAllowGrayed(true);
    zkvtest::ShowAndWait(window.get());
    list->AddCLItem(QStringLiteral("Marigold"), -1, -1, Vcl::cbChecked);
    list->AddCLItem(QStringLiteral("Domino"), -1, -1, Vcl::cbGrayed);
    list->AddCLItem(QStringLiteral("Pebble"), -1, -1, Vcl::cbUnchecked);

    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(rows);
    // Walks the rows afresh on each call and gives one string per row. The three calls below use
    // the same list interface, so a change must show without asking for a new one.
    const auto states = [rows] {
        QStringList out;
        for (int i = 0; i < rows->childCount(); ++i) {
            QAccessibleInterface* row = rows->child(i);
            if (!row || row->role() != QAccessible::ListItem)
                continue;
            // A row that is not checkable ends in " -", which no expected list contains, so a lost
            // checkable flag shows in the failure message. "not checked" stands for a grayed as
            // well as an unchecked row, so this helper cannot tell these two apart.
            const QAccessible::State s = row->state();
            // Qt 6.4 reads a partial check as not checked; newer ones say mixed.
            out << row->text(QAccessible::Name) + (!s.checkable ? " -"
                                                   : s.checked  ? " checked"
                                                                : " not checked");
        }
        return out;
    };
    EXPECT_EQ(states(),
              QStringList({"Marigold checked", "Domino not checked", "Pebble not checked"}));
    // Sets the state by code, row 2 being "Pebble"; the click further down changes row 0 by hand.
    // Both ways have to reach the accessible state.
    list->SetCLState(2, Vcl::cbChecked);
    EXPECT_EQ(states(), QStringList({"Marigold checked", "Domino not checked", "Pebble checked"}));
    // A click in the check column steps it as the user sees it.
    const QPoint column(list->ItemRect(0).left() + 5, list->ItemRect(0).center().y());
    // The click goes to the viewport, because that is the widget of a Qt scroll area that receives
    // the mouse. It lands five pixels from the row's left edge, inside the check column. Row 0 was
    // checked and becomes unchecked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, column);
    EXPECT_EQ(states(),
              QStringList({"Marigold not checked", "Domino not checked", "Pebble checked"}));
}

// --- Speed buttons ---------------------------------------------------------------

// Named by the caption a sighted user reads, or by the hint of a glyph-only
// button; a button of a group is checkable and its press puts it down.
TEST_F(Accessibility, AnEditWithAButtonHasTheButtonAsItsOnlyChild)
{
    // Reads the edit as a text field and then goes down to its button. The hint set here is what
    // the button is later named by.
    auto* edit = new TZKVEditB(window.get());
    edit->SetBounds(10, 10, 145, 21);
    edit->SetText(QStringLiteral("report.txt"));
    edit->SetButtonHint(QStringLiteral("Browse"));
    int clicks = 0;
    // Counts the calls of the button's handler, to show that the press action at the end runs it
    // exactly once.
    edit->SetOnClickButton([&clicks](QObject*) { ++clicks; });
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("report.txt"));
    // The background and the gap line beside the button are paint, not controls.
    ASSERT_EQ(face->childCount(), 1);
    QAccessibleInterface* button = face->child(0);
    // Both pointers are used right after this. ASSERT ends the test here when one is null, where
    // EXPECT would go on and crash.
    ASSERT_TRUE(button && button->actionInterface());
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Browse"));
    // indexOfChild() must be the reverse of child(): a screen reader uses the two together to find
    // its place among the children.
    EXPECT_EQ(face->indexOfChild(button), 0);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// Checks the rules for name and description with three buttons: a caption alone, a hint alone and
// both. The third one also belongs to a group and so can stay down.
TEST_F(Accessibility, SpeedButtonsAreNamedPushButtons)
{
    // The first three fields are set on the button, the last two are what must be read from it.
    struct Case {
        const char* caption;
        const char* hint;
        int groupIndex;
        const char* name;
        const char* description;
    };
    // With a caption, "&Bold" is read as "Bold". Without one, the part of the hint before the bar
    // is the name: "Italic|Slants the text" gives "Italic", and the description stays empty so
    // that the hint is not read twice. With both, the caption is the name and the hint the
    // description.
    for (const Case& c :
         {Case{"&Bold", "", 0, "Bold", ""}, Case{"", "Italic|Slants the text", 0, "Italic", ""},
          Case{"&Left", "Aligns left", 1, "Left", "Aligns left"}}) {
        // Adds the case's name to each failure message of this turn, since the checks below have
        // the same text for all three buttons.
        SCOPED_TRACE(c.name);
        auto* button = new TSpeedButton(window.get());
        button->SetCaption(QLatin1String(c.caption));
        button->SetHint(QLatin1String(c.hint));
        // Group index 0 means no group. Such a button is not checkable and is not down after its
        // press, while the one with index 1 is checkable and reads as checked afterwards.
        button->SetGroupIndex(c.groupIndex);
        int clicks = 0;
        button->SetOnClick([&clicks](QObject*) { ++clicks; });
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(c.name));
        EXPECT_EQ(face->text(QAccessible::Description), QLatin1String(c.description));
        EXPECT_EQ(face->state().checkable, c.groupIndex != 0);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(face->state().checked, c.groupIndex != 0);
        button->SetEnabled(false);
        EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
        // Deleted before the turn ends, because its handler refers to this turn's click counter.
        // It also keeps each button from sharing the form with the one of the turn before.
        delete button;
    }
}

// --- Spin edits ------------------------------------------------------------------

struct SpinCase {
    const char* name;
    // Returns the common base class, so that one test body serves integer and floating-point edits
    // alike.
    std::function<TZKVCustomSpinEdit*(QWidget*)> make;
    // What the value interface reports; each step goes one `step` from 0.
    QVariant minimum, maximum, step;
};

class AccessibleSpinEdits : public Accessibility, public ::testing::WithParamInterface<SpinCase> {};

// Covers role, limits, arrow children, stepping and writing in one run on the same edit. Each part
// starts from the value the part before left behind, so a step put in between changes the numbers
// expected further down.
TEST_P(AccessibleSpinEdits, SpinBoxWithValueLimitsAndArrowButtons)
{
    TZKVCustomSpinEdit* spin = GetParam().make(window.get());
    spin->SetBounds(10, 10, 100, 21);
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_TRUE(value);
    // Limits and step are compared as QVariant, so a case may give whole or floating-point
    // numbers. The steps of the cases without limits, 1 and 0.01, show the increment an edit has
    // when none is set.
    EXPECT_EQ(value->minimumValue(), GetParam().minimum);
    EXPECT_EQ(value->maximumValue(), GetParam().maximum);
    EXPECT_EQ(value->minimumStepSize(), GetParam().step);

    // The background and the gap lines are paint: only the arrows are children.
    ASSERT_EQ(face->childCount(), 2);
    QStringList names;
    // Checks the tree in both directions: the child knows its parent and the parent finds the
    // child at the index it gave. The order of the names is part of the contract, as the code
    // below takes child 0 as Up and child 1 as Down.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* button = face->child(i);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(face->indexOfChild(button), i);
        EXPECT_EQ(button->parent(), face);
        names << button->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({"Up", "Down"}));

    // The first press goes from 0 up by one step, so the value must equal the step itself, for
    // example 5 in the integer case with limits.
    face->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(value->currentValue(), GetParam().step);
    EXPECT_EQ(face->text(QAccessible::Value), spin->Text());
    // From one step above zero, two decreases, one press of Down and one increase end one step
    // below zero. With a step of 5 the values are 5, 0, -5, -10 and -5, which stays inside the
    // limits of -50 and 50.
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    face->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    // Compared as double so that the line holds for both kinds of edit.
    EXPECT_EQ(value->currentValue().toDouble(), -GetParam().step.toDouble());

    // Written as a value it is stepped, not typed; typed, only what the user may type.
    value->setCurrentValue(4);
    // 4 lies within the limits of all four cases. It is no multiple of the increment 5 in one of
    // them, so this also shows that a written value is kept as it is and not rounded to a step.
    EXPECT_EQ(value->currentValue().toDouble(), 4.0);
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    ASSERT_TRUE(editable);
    // The range from 0 to the character count replaces the whole text, as a user would who selects
    // all and types. The letter is refused, so the value stays 4.
    editable->replaceText(0, face->textInterface()->characterCount(), QStringLiteral("x"));
    EXPECT_EQ(value->currentValue().toDouble(), 4.0);
    // With the editor disabled even a valid "3" is refused. The same replacement works once it is
    // enabled again, which shows that this setting was what stopped it.
    spin->SetEditorEnabled(false);
    editable->replaceText(0, face->textInterface()->characterCount(), QStringLiteral("3"));
    EXPECT_EQ(value->currentValue().toDouble(), 4.0);
    spin->SetEditorEnabled(true);
    editable->replaceText(0, face->textInterface()->characterCount(), QStringLiteral("3"));
    EXPECT_EQ(value->currentValue().toDouble(), 3.0);
    // Read-only also closes the value interface, which the editor setting above is not tested for.
    // Writing 2 must leave the 3 in place, and the state has to say why.
    spin->SetReadOnly(true);
    value->setCurrentValue(2);
    EXPECT_EQ(value->currentValue().toDouble(), 3.0);
    EXPECT_TRUE(face->state().readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Spins, AccessibleSpinEdits,
    ::testing::Values(
        // Equal limits are none: the whole range of the value's type.
        SpinCase{"IntegerWithoutLimits", [](QWidget* p) { return new TZKVSpinEdit(p); },
                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1},
        SpinCase{"IntegerWithLimits",
                 [](QWidget* p) {
                     // A limited edit for the range and step test. The limits lie evenly around
                     // zero, since the test steps to both sides of it, and they are wide enough
                     // for two steps down and for the value 4.
                     auto* spin = new TZKVSpinEdit(p);
                     spin->SetMaxValue(50);
                     spin->SetMinValue(-50);
                     spin->SetIncrement(5);
                     return spin;
                 },
                 -50, 50, 5},
        SpinCase{"FloatWithoutLimits", [](QWidget* p) { return new TZKVSpinFloatEdit(p); },
                 std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 0.01},
        SpinCase{"FloatWithLimits",
                 [](QWidget* p) {
                     // 7.5 and 0.25 have exact binary forms, so limits and steps can be compared
                     // without a tolerance. The upper limit must stay above 4, the value the test
                     // writes.
                     auto* spin = new TZKVSpinFloatEdit(p);
                     spin->SetMaxValue(7.5);
                     spin->SetMinValue(-7.5);
                     spin->SetIncrement(0.25);
                     return spin;
                 },
                 -7.5, 7.5, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

// The edit's text interface finds the character at the place it reports for it.
TEST_F(Accessibility, SpinEditCharacterPlacesAndOffsetsAgree)
{
    // Asks for the rectangle of each character and then for the character at that rectangle. The
    // two answers must agree, or a screen reader's review cursor and mouse tracking would name the
    // wrong digit.
    auto* spin = new TZKVSpinEdit(window.get());
    spin->SetBounds(10, 10, 100, 21);
    zkvtest::ShowAndWait(window.get());
    // Six digits, to match the character count asserted below. The cursor is then put between
    // them, at 2, so that the places are checked with the cursor inside the text.
    spin->SetValue(123456);
    spin->setCursorPosition(2);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(spin)->textInterface();
    ASSERT_TRUE(text);
    ASSERT_EQ(text->characterCount(), 6);
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect place = text->characterRect(i);
        ASSERT_FALSE(place.isEmpty()) << i;
        // One pixel right of the left edge is inside the character. On the edge itself the point
        // could count for the character before.
        EXPECT_EQ(text->offsetAtPoint(QPoint(place.left() + 1, place.center().y())), i) << i;
    }
    // Offset 6 is one past the last of the six characters, and there is nothing to show a place
    // for.
    EXPECT_TRUE(text->characterRect(6).isNull());
}

// --- Date edit and its calendar pop-up -----------------------------------------

class AccessibleDates : public Accessibility {
protected:
    // Fixes everything that the expected texts depend on, before the edit is made: month names,
    // default locale, date format and the date itself.
    void SetUp() override
    {
        Accessibility::SetUp();
        // FormatSettings() gives access to settings shared by the whole program, so a copy is kept
        // here and put back in TearDown(). Otherwise the month names would leak into later tests.
        saved = FormatSettings();
        FormatSettings().LongMonthNames =
            QStringList{"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
        // The tests expect English day names and a week that begins on Sunday, and US English has
        // both. Without this the grid would depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        edit = new TZKVEditDate(window.get());
        edit->SetBounds(10, 10, 145, 21);
        // The German format with a long year writes day, month and four-digit year with dots
        // between them, as in 14.02.2026.
        edit->SetFormatDate(TZKVEditDate::dfGerman);
        edit->SetFormatYear(TZKVEditDate::yfLong);
        // A Saturday in a month that starts on Sunday.
        edit->SetDate(EncodeDate(2026, 2, 14));
        zkvtest::ShowAndWait(window.get());
    }
    void TearDown() override
    {
        // The form goes first, so that the edit and its pop-up are destroyed while the settings
        // they were used with still hold. Only then are the shared settings put back.
        window.reset();
        QLocale::setDefault(QLocale::c());
        FormatSettings() = saved;
    }

    // Opens the calendar through the edit's own accessible action, so that the tests for the
    // pop-up go the way a screen reader goes. Callers check the returned pointer before they use
    // it.
    TZKVCalendarPopup* OpenByAction()
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        return edit->Popup();
    }

    TFormatSettings saved;
    // Belongs to the form and is gone after TearDown() has reset it.
    TZKVEditDate* edit = nullptr;
};

// Reads the edit closed, opens it and reads it again. Collapsed and expanded must change places,
// since a screen reader announces the drop-down by them.
TEST_F(AccessibleDates, TheEditReadsItsDateAndDropsDownTheCalendar)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("14.02.2026"));
    EXPECT_TRUE(face->textInterface());
    EXPECT_TRUE(face->state().hasPopup);
    EXPECT_TRUE(face->state().collapsed);
    ASSERT_TRUE(face->actionInterface());
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));

    QStringList raised;
    // Records the call of the handler, to show that opening by action raises the same event as the
    // drop-down does otherwise, and does so once.
    edit->SetOnDropDown([&](QObject*) { raised << QStringLiteral("OnDropDown"); });
    TZKVCalendarPopup* popup = OpenByAction();
    ASSERT_TRUE(popup);
    EXPECT_EQ(raised, QStringList({"OnDropDown"}));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(face->state().expanded);
    EXPECT_FALSE(face->state().collapsed);

    // Only the action that opens the calendar is required to be gone. The check looks for that one
    // name and does not ask for an empty list, so other actions may stay.
    edit->SetEnabled(false);
    EXPECT_FALSE(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

// Follows one use of the calendar from start to end: open it, read title, buttons and cells, turn
// to the next month and pick a day. The steps build on each other and cannot be reordered.
TEST_F(AccessibleDates, ThePopupIsADialogWithAMonthTableAndNamedButtons)
{
    TZKVCalendarPopup* popup = OpenByAction();
    ASSERT_TRUE(popup);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(popup);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("February 2026"));

    struct Named {
        TSpeedButton* button;
        const char* name;
    };
    // These buttons are looked up from the pop-up's own members, so the check does not depend on
    // where they stand among the dialog's children.
    for (const Named& n :
         {Named{popup->PrevButton, "Previous month"}, Named{popup->NextButton, "Next month"},
          Named{popup->TodayButton, "Today"}}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(n.button);
        ASSERT_TRUE(button) << n.name;
        EXPECT_EQ(button->role(), QAccessible::Button) << n.name;
        EXPECT_EQ(button->text(QAccessible::Name), QLatin1String(n.name));
    }

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(popup->Calendar);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_TRUE(table);
    // The table counts six weeks whatever the month needs, and leaves the row of day names out of
    // the count. Rows without days are there with empty cells.
    ASSERT_EQ(table->rowCount(), 6);
    ASSERT_EQ(table->columnCount(), 7);
    QStringList headers, firstWeek, lastWeek;
    for (int column = 0; column < 7; ++column) {
        // The first seven children of the grid are the column headers, and the day cells follow.
        // The index of a cell computed further down depends on this.
        QAccessibleInterface* header = grid->child(column);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
        headers << header->text(QAccessible::Name);
        firstWeek << table->cellAt(0, column)->text(QAccessible::Name);
        // February 2026 begins on a Sunday and has 28 days, so it fills rows 0 to 3 exactly. Row 4
        // is therefore the first one without a day, and its seven names are empty.
        lastWeek << table->cellAt(4, column)->text(QAccessible::Name);
    }
    EXPECT_EQ(headers, QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(firstWeek, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(lastWeek, QStringList({"", "", "", "", "", "", ""}));

    // The chosen day: the one selected cell, focused while the grid has the focus.
    // The offscreen platform leaves the activation with the form.
    QApplication::setActiveWindow(popup);
    // The focused state of a cell needs an active window. Without the wait, the focus set next
    // might not count yet and the checks below would fail now and then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    popup->Calendar->setFocus();
    // Row 1, column 6 is the 14th, because the month starts in the first cell: 1 * 7 + 6 + 1 = 14.
    QAccessibleInterface* day = table->cellAt(1, 6);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->text(QAccessible::Name), QStringLiteral("14"));
    // Seven headers, the seven days of week 0 and six more cells come before this one, which makes
    // its index 7 + 7 + 6 = 20.
    EXPECT_EQ(grid->indexOfChild(day), 2 * 7 + 6);
    ASSERT_TRUE(popup->Calendar->hasFocus());
    EXPECT_TRUE(day->state().selected);
    EXPECT_TRUE(day->state().focused);
    EXPECT_FALSE(table->cellAt(1, 5)->state().selected);
    // Compares pointers, so it also requires that asking twice for the same cell gives the same
    // interface. The check of focusChild() below depends on that too.
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>({day}));
    // The cell has to give its own place and its header, so that a reader landing on it can say
    // "Sat" along with the number.
    QAccessibleTableCellInterface* cell = day->tableCellInterface();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rowIndex(), 1);
    EXPECT_EQ(cell->columnIndex(), 6);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Sat"));
    EXPECT_EQ(grid->focusChild(), day);

    // The next month's button turns the grid and renames the dialog.
    QAccessible::queryAccessibleInterface(popup->NextButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The dialog and table interfaces obtained before the press are used again on purpose: they
    // must show the new month without being asked for anew.
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("March 2026"));
    // March 2026 begins on a Sunday too, as the 28 days before it are four whole weeks. So row 0,
    // column 0 is the 1st, and row 2, column 6 is 2 * 7 + 6 + 1 = 21.
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1"));
    EXPECT_EQ(table->cellAt(2, 6)->text(QAccessible::Name), QStringLiteral("21"));

    // A day pressed is picked: the pop-up closes and the edit takes it.
    QAccessibleInterface* picked = table->cellAt(3, 1);
    // Row 3, column 1 is 3 * 7 + 1 + 1 = 23. It is asserted before the press, so that a wrong cell
    // fails here and not as a wrong date in the edit.
    ASSERT_EQ(picked->text(QAccessible::Name), QStringLiteral("23"));
    // Row 5, column 0 would be day 36. A cell without a day has nothing to pick, so it must offer
    // no action.
    EXPECT_TRUE(table->cellAt(5, 0)->actionInterface()->actionNames().isEmpty());
    picked->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value),
              QStringLiteral("23.03.2026"));
}

// --- The pickers: Qt's own combo and list descriptions read their entries ----------

struct PickerCase {
    // Describes one picker and what is to be read from it. The lists name only the entries that
    // can be relied on, since fonts and folders differ between machines.
    const char* name;
    // Each factory is handed the test's temporary folder, but only the directory list uses it.
    std::function<QWidget*(QWidget*, const QString& folder)> make;
    // Also decides how the current entry is checked: a combo box is asked for its value, a list
    // for its selected rows.
    QAccessible::Role role;
    // Entries that must be read, in this order, among all of them.
    QStringList entries;
    // The value of a combo box, the selected entry of a list.
    QString current;
};

class AccessiblePickers : public Accessibility, public ::testing::WithParamInterface<PickerCase> {};

// The names of the list items under `face`, and those selected.
void ReadItems(QAccessibleInterface* face, QStringList& items, QStringList& selected)
{
    // Appends to the lists it is given without clearing them, so the recursion below can collect
    // into the same two lists and the caller passes them in empty.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::ListItem) {
            items << child->text(QAccessible::Name);
            if (child->state().selected)
                selected << child->text(QAccessible::Name);
        } else if (child->role() == QAccessible::List) {
            // A combo box holds its entries in a list that is one of its children, so the walk
            // goes down into lists. Children with other roles, such as an edit field or a button,
            // are left out.
            ReadItems(child, items, selected);
        }
    }
}

// True when the entries of part occur in all in the same order, with others allowed in between. Of
// Black, Green and Teal, the part Green, Teal is found at 1 and 2. For Teal, Green the search for
// Green starts after index 2 and fails. An empty part is always contained.
bool ContainsInOrder(const QStringList& all, const QStringList& part)
{
    qsizetype from = 0;
    for (const QString& entry : part) {
        from = all.indexOf(entry, from);
        if (from < 0)
            return false;
        // Goes past the hit, so that an entry named twice in part must also occur twice in all.
        ++from;
    }
    return true;
}

// Checks that the entries read are those of the picker, that none of them is nameless, and that
// the current one is told as current.
TEST_P(AccessiblePickers, EntriesAndTheCurrentOneReadAsShown)
{
    // Removes the folder and everything in it when the test ends. The directory list needs real
    // folders to open.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The siblings of the opened folder exist so that "beta" is one folder of several, and being
    // selected means something.
    for (const char* folder : {"alpha", "beta", "gamma"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QLatin1String(folder)));
    const QString folder = root.path() + QStringLiteral("/beta");
    QWidget* picker = GetParam().make(window.get(), folder);
    picker->setGeometry(10, 10, 200, 150);
    zkvtest::ShowAndWait(window.get());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picker);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), GetParam().role);
    QStringList items, selected;
    ReadItems(face, items, selected);
    EXPECT_TRUE(ContainsInOrder(items, GetParam().entries)) << items.join(", ").toStdString();
    EXPECT_FALSE(items.contains(QString())) << items.join(", ").toStdString();
    // For a list the whole selection is compared, so a second selected row fails the test as well.
    if (GetParam().role == QAccessible::ComboBox)
        EXPECT_EQ(face->text(QAccessible::Value), GetParam().current);
    else
        EXPECT_EQ(selected, QStringList({GetParam().current}));
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, AccessiblePickers,
    ::testing::Values(PickerCase{"ColorComboBox",
                                 [](QWidget* p, const QString&) {
                                     auto* box = new TZKVColorComboBox(p);
                                     // The names are read even when only the swatches are shown.
                                     box->SetShowNames(false);
                                     // The value is a color, while the expected current entry is
                                     // its name. The case shows that the box gives the name to the
                                     // reader.
                                     box->SetValue(clTeal);
                                     return box;
                                 },
                                 QAccessible::ComboBox,
                                 {"Black", "Maroon", "Green", "Teal", "White", "Custom"},
                                 "Teal"},
                      PickerCase{"ColorListBox",
                                 [](QWidget* p, const QString&) {
                                     auto* box = new TZKVColorListBox(p);
                                     box->SetValue(clFuchsia);
                                     return box;
                                 },
                                 QAccessible::List,
                                 {"Black", "Maroon", "Fuchsia", "White", "Custom"},
                                 "Fuchsia"},
                      PickerCase{"FontComboBox",
                                 [](QWidget* p, const QString&) {
                                     auto* box = new TZKVFontComboBox(p);
                                     // This case and the next expect the DejaVu families among the
                                     // fonts of the machine that runs the tests.
                                     box->SetValue(QStringLiteral("DejaVu Sans"));
                                     return box;
                                 },
                                 QAccessible::ComboBox,
                                 {"DejaVu Sans", "DejaVu Serif"},
                                 "DejaVu Sans"},
                      PickerCase{"FontSizeBox",
                                 [](QWidget* p, const QString&) {
                                     auto* box = new TZKVFontSizeBox(p);
                                     box->SetFontName(QStringLiteral("DejaVu Sans"));
                                     box->SetFontSize(QStringLiteral("12"));
                                     return box;
                                 },
                                 QAccessible::ComboBox,
                                 {"8", "10", "12", "72"},
                                 "12"},
                      PickerCase{"DirListBox",
                                 [](QWidget* p, const QString& folder) {
                                     auto* list = new TZKVDirListBox(p);
                                     // The folder's parents depend on the machine's temporary
                                     // directory, so only "beta" is listed as an entry that must
                                     // be there. Being the opened folder, it must also be the
                                     // selected row.
                                     list->OpenDirectory(folder);
                                     return list;
                                 },
                                 QAccessible::List,
                                 {"beta"},
                                 "beta"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drive combo box reads as the entries it draws, whatever the machine's drives.
TEST_F(Accessibility, DriveComboBoxReadsItsEntries)
{
    // Kept out of the picker cases above, because no fixed entries can be named for it. The
    // expected ones are taken from the box itself.
    auto* drives = new TZKVDriveComboBox(window.get());
    drives->SetBounds(10, 10, 200, 21);
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(drives);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    QStringList items, selected;
    ReadItems(face, items, selected);
    QStringList drawn;
    for (int i = 0; i < drives->count(); ++i)
        drawn << drives->itemText(i);
    // Two empty lists would be equal, and the comparison below would then show nothing. So at
    // least one entry is required first.
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(items, drawn);
    EXPECT_EQ(face->text(QAccessible::Value), drives->Text());
}

// --- Controls that draw their own text ----------------------------------------------

struct CaptionCase {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    QAccessible::Role role;
    // UTF-8 text, converted in the test, so a new case may use other than ASCII letters.
    const char* readName;
};

class AccessibleCaptions : public Accessibility,
                           public ::testing::WithParamInterface<CaptionCase> {};

// The controls are set up fully by their factory before the form is shown, so the name must come
// from the control's present content and not from a change event.
TEST_P(AccessibleCaptions, RoleAndNameAreWhatTheControlShows)
{
    QWidget* widget = GetParam().make(window.get());
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), GetParam().role);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(GetParam().readName));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessibleCaptions,
    ::testing::Values(CaptionCase{"LabelWithoutItsAcceleratorMark",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* label = new TLabel(parent);
                                      // Here the ampersand marks the accelerator and is not read,
                                      // unlike in the next case.
                                      label->SetCaption(QStringLiteral("&Name"));
                                      return label;
                                  },
                                  QAccessible::StaticText, "Name"},
                      CaptionCase{"LabelThatShowsItsAmpersand",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* label = new TLabel(parent);
                                      // Turns the mark into an ordinary character. "R&D" is then
                                      // shown as written, and dropping the ampersand from the name
                                      // would be wrong.
                                      label->SetShowAccelChar(false);
                                      label->SetCaption(QStringLiteral("R&D"));
                                      return label;
                                  },
                                  QAccessible::StaticText, "R&D"},
                      CaptionCase{"GroupBox",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* group = new TZKVGroupBox(parent);
                                      group->SetCaption(QStringLiteral("&Options"));
                                      return group;
                                  },
                                  QAccessible::Grouping, "Options"},
                      CaptionCase{"RadioGroup",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* group = new TZKVRadioGroup(parent);
                                      group->SetCaption(QStringLiteral("Shipping"));
                                      return group;
                                  },
                                  QAccessible::Grouping, "Shipping"},
                      CaptionCase{"Panel",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* panel = new TPanel(parent);
                                      panel->SetCaption(QStringLiteral("Summary"));
                                      return panel;
                                  },
                                  QAccessible::Pane, "Summary"},
                      CaptionCase{"StatusBarReadsItsPanels",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* bar = new TStatusBar(parent);
                                      // Three panels are added and the middle one gets no text. It
                                      // must be skipped in the name and leave no empty place
                                      // between two commas, so "Ready, 3 items" is read.
                                      bar->Panels()->Add()->SetText(QStringLiteral("Ready"));
                                      bar->Panels()->Add();
                                      bar->Panels()->Add()->SetText(QStringLiteral("3 items"));
                                      return bar;
                                  },
                                  QAccessible::StatusBar, "Ready, 3 items"},
                      CaptionCase{"StatusBarWithOneText",
                                  [](QWidget* parent) -> QWidget* {
                                      auto* bar = new TStatusBar(parent);
                                      bar->Panels()->Add()->SetText(QStringLiteral("Ready"));
                                      // In simple mode the bar shows one text instead of its
                                      // panels. The panel text "Ready" is set to show that it is
                                      // not read any more.
                                      bar->SetSimplePanel(true);
                                      bar->SetSimpleText(QStringLiteral("Saving"));
                                      return bar;
                                  },
                                  QAccessible::StatusBar, "Saving"},
                      CaptionCase{"FormIsAWindowNamedByItsCaption",
                                  [](QWidget* parent) -> QWidget* {
                                      // Makes no new control but describes the form itself. The
                                      // cast holds because the test passes the fixture's form as
                                      // the parent.
                                      auto* form = static_cast<TForm*>(parent);
                                      form->SetCaption(QStringLiteral("Orders"));
                                      return form;
                                  },
                                  QAccessible::Window, "Orders"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessibility, AGroupBoxReadsItsCaptionOnceAndHoldsItsControls)
{
    auto* group = new TZKVGroupBox(window.get());
    group->SetBounds(10, 10, 200, 100);
    group->SetCaption(QStringLiteral("Address"));
    // The edit is a child of the group box and not of the form, which is why it has to turn up
    // below the group in the accessible tree.
    auto* edit = new TZKVEdit(group);
    edit->SetBounds(10, 30, 120, 21);
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(group);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Address"));
    // The label that shows the caption is not a child of its own.
    ASSERT_EQ(face->childCount(), 1);
    // Compares the underlying widget, since the role alone would not tell the user's edit from
    // some inner part of the group box.
    EXPECT_EQ(face->child(0)->object(), edit);
    EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
}

// Three sheets, the second active.
class AccessiblePages : public Accessibility {
protected:
    // Builds the same pages for each test below. Sheets are created with the form as parent and
    // then handed to the page control, in the order their tabs are expected in.
    void SetUp() override
    {
        Accessibility::SetUp();
        pages = new TPageControl(window.get());
        pages->SetBounds(10, 10, 250, 150);
        for (const char* caption : {"&General", "Colours", "About"}) {
            auto* sheet = new TTabSheet(window.get());
            sheet->setObjectName(QString::fromLatin1(caption).remove(QLatin1Char('&')));
            sheet->SetPageControl(pages);
            sheet->SetCaption(QString::fromLatin1(caption));
        }
        // The page is chosen before the handler is set, so this first turn is not counted and a
        // test can expect exactly one change from its own press.
        pages->SetActivePageIndex(1);
        pages->SetOnChange([this](QObject*) { ++changes; });
        zkvtest::ShowAndWait(window.get());
    }
    TPageControl* pages = nullptr;
    int changes = 0;
};

TEST_F(AccessiblePages, APageControlIsATabListOfItsSheets)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // Asserted, not only expected, because the loop below asks for three children by index.
    ASSERT_EQ(list->childCount(), 3);
    const char* names[] = {"General", "Colours", "About"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* tab = list->child(i);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), QString::fromLatin1(names[i]));
        EXPECT_TRUE(tab->state().selectable);
        // The state flag is a one-bit number. Turning it into a bool gives both sides of the
        // comparison the same type.
        EXPECT_EQ(bool(tab->state().selected), i == 1);
        // A tab of a page not shown is there to be read, not hidden.
        EXPECT_FALSE(tab->state().invisible);
    }
}

// Goes from the second page to the third by the tab's action. The page index, the change handler
// and the tab's own state all have to follow.
TEST_F(AccessiblePages, PressingATabTurnsToItsPageAsAClickDoes)
{
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(pages)->child(2);
    ASSERT_TRUE(about && about->actionInterface());
    EXPECT_EQ(about->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    // One press must call the handler once, as a user's click would, and not stay silent like a
    // change made only inside the control.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(about->state().selected);
}

// --- Events ------------------------------------------------------------------------

// Records the events the controls raise, each as "object: what", for objects
// with a name. The offscreen platform delivers them only while its platform
// accessibility is active.
class AccessibilityEvents : public Accessibility {
protected:
    // Switches the delivery of events on and puts Record() in as the receiver. What was there
    // before is kept, so that TearDown() can put it back.
    void SetUp() override
    {
        Accessibility::SetUp();
        platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_TRUE(platform);
        wasActive = platform->isActive();
        platform->setActive(true);
        // The log is static and outlives the fixture, so each test starts it empty.
        Log().clear();
        previous = QAccessible::installUpdateHandler(&Record);
    }
    // The controls are destroyed before the old handler returns, so events raised while they go
    // still reach Record() and are cleared with the log at the end.
    void TearDown() override
    {
        window.reset();
        QAccessible::installUpdateHandler(previous);
        // gtest calls TearDown() even when an ASSERT in SetUp() has failed, so the pointer may be
        // null here.
        if (platform)
            platform->setActive(wasActive);
        Log().clear();
    }

    // Static because Qt takes a plain function as update handler. Record() has no fixture object
    // to write to, so the log must be reachable without one.
    static QStringList& Log()
    {
        static QStringList log;
        return log;
    }

    // The entries recorded so far of one kind ("value", "checked", "focus" ...), cleared.
    static QStringList Take(const QString& kind)
    {
        // Searches only the part after the first ": ", so the object's name cannot match by
        // chance. The kind is any piece of text: "ed" finds "+checked" and "-mixed" alike, and a
        // blank finds the kinds that carry a text.
        QStringList taken;
        for (const QString& entry : Log())
            if (entry.section(QStringLiteral(": "), 1).contains(kind))
                taken << entry;
        // Empties the whole log, also of entries of other kinds. Two kinds of the same change
        // therefore cannot be taken one after the other.
        Log().clear();
        return taken;
    }

    static void Record(QAccessibleEvent* event)
    {
        // Objects without a name are ignored. A test chooses what it listens to by naming its
        // controls, and a control left unnamed stays out of the log.
        const QString who = event->object() ? event->object()->objectName() : QString();
        if (who.isEmpty())
            return;
        QAccessibleInterface* face = event->accessibleInterface();
        QString what;
        switch (event->type()) {
        case QAccessible::StateChanged: {
            const QAccessible::State changed =
                static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
            // The event only tells which flags changed, so the direction is read from the present
            // state. Changed "checked" on a box that is no longer checked becomes "-checked".
            const QAccessible::State now = face ? face->state() : QAccessible::State();
            QStringList parts;
            if (changed.checked)
                parts << (now.checked ? "+checked" : "-checked");
            if (changed.checkStateMixed)
                parts << (now.checkStateMixed ? "+mixed" : "-mixed");
            if (changed.selected)
                parts << (now.selected ? "+selected" : "-selected");
            // Stays empty when only other flags have changed, such as the focus, and the event is
            // then not logged.
            what = parts.join(QLatin1Char(' '));
            break;
        }
        // Takes the value carried by the event and not the one the control reports, so a wrong
        // value in the event itself is noticed.
        case QAccessible::ValueChanged:
            what = QStringLiteral("value ") +
                   static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
            break;
        // All three kinds of text event are logged alike, with the full text after the change and
        // not just the piece put in or removed.
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
            what = QStringLiteral("text ") + (face ? face->text(QAccessible::Value) : QString());
            break;
        case QAccessible::NameChanged:
            what = QStringLiteral("name ") + (face ? face->text(QAccessible::Name) : QString());
            break;
        // A child index below zero means that the event is about the control itself. SelectionAdd
        // is logged under the same word as Selection.
        case QAccessible::Focus:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
            // Only an item's: the control's own focus is not what these tests follow.
            if (event->child() >= 0 && face)
                what = (event->type() == QAccessible::Focus ? QStringLiteral("focus ")
                                                            : QStringLiteral("selection ")) +
                       face->text(QAccessible::Name);
            break;
        default:
            break;
        }
        if (!what.isEmpty())
            Log() << who + QStringLiteral(": ") + what;
    }

    QPlatformAccessibility* platform = nullptr;
    // The platform's state before the test, put back at the end.
    bool wasActive = false;
    QAccessible::UpdateHandler previous = nullptr;
};

// Clicks through the whole cycle of a box that may be grayed. Each click must give one event that
// names every flag it changed.
TEST_F(AccessibilityEvents, CheckBoxClicksRaiseCheckedAndMixedChanges)
{
    auto* box = new TZKVCheckBox(window.get());
    box->setObjectName(QStringLiteral("Box"));
    box->SetBounds(10, 10, 120, 17);
    box->SetAllowGrayed(true);
    zkvtest::ShowAndWait(window.get());
    // Showing the form and setting up the control may raise events as well. They are dropped, so
    // that only the clicks are compared.
    Log().clear();
    // The second click goes from grayed to checked and changes two flags at once, which must
    // arrive as one event, "+checked -mixed", and not as two.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // Unchecked, grayed, checked, unchecked again.
    EXPECT_EQ(Take(QStringLiteral("ed")),
              QStringList({"Box: +mixed", "Box: +checked -mixed", "Box: -checked"}));
}

// Qt's own setChecked() and click() tell of a change as well; the screen reader
// still hears each change once, with the grayed state.
TEST_F(AccessibilityEvents, QtsCheckedChangesAreHeardOnce)
{
    // One way of changing a button through Qt's own calls, with all the events that must be heard
    // for it. The list is compared in full, so an event raised twice fails.
    struct Case {
        const char* name;
        std::function<TButtonControl*(QWidget*)> make;
        std::function<void(TButtonControl*)> change;
        QStringList heard;
    } const cases[] = {
        {"check box, setChecked",
         [](QWidget* p) { return new TZKVCheckBox(p); },
         [](TButtonControl* b) { b->setChecked(true); },
         {"Box: +checked"}},
        {"check box, click",
         [](QWidget* p) { return new TZKVCheckBox(p); },
         [](TButtonControl* b) { b->click(); },
         {"Box: +checked"}},
        {"grayed check box, setChecked",
         [](QWidget* p) { return new TZKVCheckBox(p); },
         [](TButtonControl* b) {
             // The cast holds because this case makes a check box. Going through the grayed state
             // first shows that setChecked() also reports the end of mixed.
             static_cast<TZKVCheckBox*>(b)->SetState(Vcl::cbGrayed);
             b->setChecked(true);
         },
         {"Box: +mixed", "Box: +checked -mixed"}},
        {"radio button, setChecked",
         [](QWidget* p) { return new TZKVRadioButton(p); },
         [](TButtonControl* b) {
             // Both directions are tested, as each of the two calls must give its own event.
             b->setChecked(true);
             b->setChecked(false);
         },
         {"Box: +checked", "Box: -checked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* box = c.make(window.get());
        box->setObjectName(QStringLiteral("Box"));
        box->SetBounds(10, 10, 120, 17);
        zkvtest::ShowAndWait(window.get());
        Log().clear();
        c.change(box);
        EXPECT_EQ(Take(QStringLiteral("ed")), c.heard);
        // The next case uses the same object name, so the old box must be gone before that case
        // begins to listen.
        delete box;
    }
}

TEST_F(AccessibilityEvents, ARadioButtonsCheckUnchecksItsSibling)
{
    auto* first = new TZKVRadioButton(window.get());
    first->setObjectName(QStringLiteral("First"));
    first->SetBounds(10, 10, 120, 17);
    auto* second = new TZKVRadioButton(window.get());
    second->setObjectName(QStringLiteral("Second"));
    second->SetBounds(10, 40, 120, 17);
    // Checked before the log is cleared. The click on the second button then has something to
    // uncheck.
    first->SetChecked(true);
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    QStringList changes = Take(QStringLiteral("checked"));
    // Sorted, because only the two events matter here and not which of the buttons speaks first.
    changes.sort();
    EXPECT_EQ(changes, QStringList({"First: -checked", "Second: +checked"}));
}

TEST_F(AccessibilityEvents, ASpeedButtonGoingDownRaisesTheGroupsCheckChanges)
{
    auto* left = new TSpeedButton(window.get());
    left->setObjectName(QStringLiteral("Left"));
    left->SetGroupIndex(1);
    // Left starts down, so pressing Right changes both buttons of the group. Were no button down,
    // only one event could be expected.
    left->SetDown(true);
    auto* right = new TSpeedButton(window.get());
    right->setObjectName(QStringLiteral("Right"));
    right->SetGroupIndex(1);
    right->SetBounds(40, 0, 23, 22);
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(5, 5));
    QStringList changes = Take(QStringLiteral("checked"));
    changes.sort();
    EXPECT_EQ(changes, QStringList({"Left: -checked", "Right: +checked"}));
}

struct SpinEventCase {
    const char* name;
    std::function<TZKVCustomSpinEdit*(QWidget*)> make;
    // The values expected after, in this order: the Up key, the Up button, the Down button, the
    // property and the typed digit.
    QStringList values;
};

class SpinEditEvents : public AccessibilityEvents,
                       public ::testing::WithParamInterface<SpinEventCase> {};

// Keys, buttons and the Value setter each raise a value change.
TEST_P(SpinEditEvents, EveryWayOfChangingTheValueRaisesAValueChange)
{
    // With an increment of 2 the edit goes from 0 to 2, 4 and back to 2, is then set to 7 and
    // typed over with 3. With 0.5 the steps are 0.5, 1 and 0.5. Each change gives exactly one
    // event.
    TZKVCustomSpinEdit* spin = GetParam().make(window.get());
    spin->setObjectName(QStringLiteral("Spin"));
    spin->SetBounds(10, 10, 100, 21);
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton, {}, QPoint(4, 4));
    // Set by its property name, which works through the common base class for both kinds of edit.
    // Qt converts the number to the type of the property.
    spin->setProperty("Value", 7);
    // Selects the 7 so that the digit typed next replaces it. Otherwise the 3 would be added to it
    // and the value would have two digits.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("3"));
    QStringList expected;
    for (const QString& value : GetParam().values)
        expected << QStringLiteral("Spin: value ") + value;
    EXPECT_EQ(Take(QStringLiteral("value")), expected);
}

INSTANTIATE_TEST_SUITE_P(Spins, SpinEditEvents,
                         ::testing::Values(SpinEventCase{"Integer",
                                                         [](QWidget* p) {
                                                             auto* spin = new TZKVSpinEdit(p);
                                                             spin->SetIncrement(2);
                                                             return spin;
                                                         },
                                                         {"2", "4", "2", "7", "3"}},
                                           SpinEventCase{"Float",
                                                         [](QWidget* p) {
                                                             auto* spin = new TZKVSpinFloatEdit(p);
                                                             spin->SetIncrement(0.5);
                                                             return spin;
                                                         },
                                                         {"0.5", "1", "0.5", "7", "3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows a date from the edit into the open calendar and back. The locale is not fixed in this
// fixture, so the test avoids month names written out.
TEST_F(AccessibilityEvents, DateChangesRaiseTextChangesAndTheCalendarFollowsTheDay)
{
    auto* edit = new TZKVEditDate(window.get());
    edit->setObjectName(QStringLiteral("Date"));
    edit->SetBounds(10, 10, 145, 21);
    edit->SetFormatDate(TZKVEditDate::dfGerman);
    edit->SetFormatYear(TZKVEditDate::yfLong);
    edit->SetDate(EncodeDate(2026, 2, 14));
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    // The edit already holds the 14th, set before the log was cleared. So this is a real change
    // and must raise exactly one text event.
    edit->SetDate(EncodeDate(2026, 2, 10));
    EXPECT_EQ(Take(QStringLiteral("text")), QStringList({"Date: text 10.02.2026"}));

    QAccessible::queryAccessibleInterface(edit)->actionInterface()->doAction(
        QAccessibleActionInterface::showMenuAction());
    TZKVCalendarPopup* popup = edit->Popup();
    ASSERT_TRUE(popup);
    // The pop-up and its grid are named now, because Record() drops events of unnamed objects and
    // both are listened to from here on.
    popup->setObjectName(QStringLiteral("Popup"));
    popup->Calendar->setObjectName(QStringLiteral("Grid"));
    // The offscreen platform leaves the activation with the form.
    QApplication::setActiveWindow(popup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    // The grid needs the focus in an active window. Only then does a moving day raise a focus
    // event besides the one for the selection.
    popup->Calendar->setFocus();
    Log().clear();
    // The next month, then a day of it picked as the user picks it.
    QAccessible::queryAccessibleInterface(popup->NextButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The expected title is read from the pop-up, as the month's name depends on the settings of
    // the machine. What is tested is that the change was told, and told once.
    const QString title = QAccessible::queryAccessibleInterface(popup)->text(QAccessible::Name);
    EXPECT_EQ(Take(QStringLiteral("name")).filter(QStringLiteral("Popup: ")),
              QStringList({"Popup: name " + title}));
    // The day moves in the open grid: the selection follows it, and the focus
    // within the grid while the grid has it.
    ASSERT_TRUE(popup->Calendar->hasFocus());
    // After the turn the calendar stands in March. Moving to the 20th by code must be heard like a
    // move by key: the new cell is selected first and then focused.
    popup->Calendar->SetCalendarDate(EncodeDate(2026, 3, 20));
    EXPECT_EQ(Take(QStringLiteral(" 20")).filter(QStringLiteral("Grid: ")),
              QStringList({"Grid: selection 20", "Grid: focus 20"}));
    // A pick hands the edit the day shown before the press, then the one pressed.
    popup->Calendar->ChooseCell(3, 2);
    EXPECT_EQ(Take(QStringLiteral("text")),
              QStringList({"Date: text 20.03.2026", "Date: text 11.03.2026"}));
}

// A pick in an item list moves Qt's focus and selection to the picked item.
TEST_F(AccessibilityEvents, APickInAnItemListRaisesFocusAndSelection)
{
    // Two different kinds of item list are tested together, one with entries of its own and one
    // filled by the test.
    auto* colors = new TZKVColorListBox(window.get());
    colors->setObjectName(QStringLiteral("Colors"));
    colors->SetBounds(10, 10, 150, 120);
    auto* images = new TZKVImageList(window.get());
    images->setObjectName(QStringLiteral("Images"));
    images->SetBounds(10, 140, 150, 100);
    zkvtest::ShowAndWait(window.get());
    for (const char* caption : {"Marigold", "Domino", "Pebble"})
        images->AddILItem(QLatin1String(caption), -1, -1, 2);

    struct Pick {
        TCustomListBox* list;
        // Counted from zero: row 2 of the color list is "Green", after "Black" and "Maroon".
        int row;
        QStringList expected;
    };
    for (const Pick& pick :
         {Pick{colors, 2, {"Colors: focus Green", "Colors: selection Green"}},
          Pick{images, 1, {"Images: focus Domino", "Images: selection Domino"}}}) {
        // The focus is given before the log is cleared, so events for the item that is current at
        // that moment do not mix with those of the click.
        pick.list->setFocus();
        Log().clear();
        QTest::mouseClick(pick.list->viewport(), Qt::LeftButton, {},
                          pick.list->ItemRect(pick.row).center());
        // A blank matches both "focus Green" and "selection Green", so one call takes both kinds
        // before the log is emptied.
        QStringList events = Take(QStringLiteral(" "));
        // Qt may tell of the same move more than once. The test only asks that both expected
        // events are among those heard.
        events.removeDuplicates();
        for (const QString& entry : pick.expected)
            EXPECT_TRUE(events.contains(entry))
                << entry.toStdString() << " in " << events.join(", ").toStdString();
    }
}

// A row's change has to be raised once by a click and once by code. The row has no object name, so
// the entries carry the name of the list.
TEST_F(AccessibilityEvents, ACheckListRowToggleRaisesAStateChange)
{
    auto* list = new TZKVImageCheckList(window.get());
    list->setObjectName(QStringLiteral("Checks"));
    list->SetBounds(10, 10, 150, 100);
    zkvtest::ShowAndWait(window.get());
    list->AddCLItem(QStringLiteral("Marigold"), -1, -1, Vcl::cbUnchecked);
    list->AddCLItem(QStringLiteral("Domino"), -1, -1, Vcl::cbUnchecked);
    Log().clear();
    const QPoint column(list->ItemRect(1).left() + 5, list->ItemRect(1).center().y());
    // Graying is not allowed here, so one click takes the row straight from unchecked to checked.
    // The call after it sets it back by code.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, column);
    list->SetCLState(1, Vcl::cbUnchecked);
    EXPECT_EQ(Take(QStringLiteral("checked")),
              QStringList({"Checks: +checked", "Checks: -checked"}));
}

TEST_F(AccessibilityEvents, NewCaptionsAndPanelTextsRaiseNameChanges)
{
    auto* label = new TLabel(window.get());
    label->setObjectName(QStringLiteral("Label"));
    auto* group = new TZKVGroupBox(window.get());
    group->setObjectName(QStringLiteral("Group"));
    group->SetBounds(10, 40, 150, 60);
    auto* bar = new TStatusBar(window.get());
    bar->setObjectName(QStringLiteral("Bar"));
    // A panel is no widget and cannot raise an event itself. Its new text is expected as a name
    // change of the bar that holds it.
    TStatusPanel* panel = bar->Panels()->Add();
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    // Three changes, compared in the order they are made. The label's event must already carry the
    // name without its ampersand.
    label->SetCaption(QStringLiteral("&Total"));
    group->SetCaption(QStringLiteral("Address"));
    panel->SetText(QStringLiteral("Ready"));
    // The flat group box shows its caption in a label of its own, which is read too.
    EXPECT_EQ(Take(QStringLiteral("name")),
              QStringList({"Label: name Total", "CaptionLabel: name Address", "Group: name Address",
                           "Bar: name Ready"}));
}

// The two tabs must tell of the change themselves: the one left loses the selected state and the
// one turned to gains it.
TEST_F(AccessibilityEvents, TurningThePageMovesTheSelectedTab)
{
    auto* pages = new TPageControl(window.get());
    pages->SetBounds(10, 10, 250, 150);
    for (const char* name : {"First", "Second"}) {
        auto* sheet = new TTabSheet(window.get());
        // The events of a tab are logged under the name of its sheet. The page control itself
        // stays unnamed, so its own events do not appear.
        sheet->setObjectName(QString::fromLatin1(name));
        sheet->SetPageControl(pages);
        sheet->SetCaption(QString::fromLatin1(name));
    }
    // Page 0 is active before listening starts, so the step to the next page goes from "First" to
    // "Second" and changes exactly these two.
    pages->SetActivePageIndex(0);
    zkvtest::ShowAndWait(window.get());
    Log().clear();
    pages->SelectNextPage(true);
    EXPECT_EQ(Take(QStringLiteral("selected")),
              QStringList({"First: -selected", "Second: +selected"}));
}

} // namespace
