// What a screen reader learns of the controls through Qt's accessibility
// framework: the role, name, states and actions of the self-drawn buttons, and
// the items of the item lists. (The state-change events go to the desktop's
// accessibility bus, which the offscreen platform does not have.)
#include "form.h"
#include "testing.h"
#include "zkvcheckbox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvradiobutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test a fresh form. The tests create controls with the form as parent and never delete
// them, because a Qt parent deletes its children when it goes. The form starts hidden, and tests
// that need it on screen show it themselves.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 300);
    }
    std::unique_ptr<TForm> window;
};

// One kind of button for the parameterized test: the name ends up in the test's name, make builds
// the control on a given parent, and role is what a screen reader should hear.
struct ButtonCase {
    const char* name;
    std::function<TButtonControl*(QWidget*)> make;
    QAccessible::Role role;
};

// Joins the form fixture with the parameter, so that TEST_P can use both window and GetParam().
class AccessibleButtons : public Accessibility, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AccessibleButtons, RoleNameStatesAndToggleAction)
{
    TButtonControl* button = GetParam().make(window.get());
    button->SetCaption(QStringLiteral("&Paid"));
    // Shown before the checks because a widget takes the keyboard focus only in a visible, active
    // window, and the focused state is tested below.
    zkvtest::ShowAndWait(window.get());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), GetParam().role);
    // The ampersand marks the shortcut key and must not be read out as part of the name.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Paid"));
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_TRUE(actions);
    // Toggles through the accessibility interface rather than the mouse, the way assistive
    // technology does. Each button starts unchecked, so one toggle must check it, the radio button
    // included.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(face->state().checked);

    button->setFocus();
    EXPECT_TRUE(face->state().focused);
    // Disabling comes last, since a disabled widget loses the focus and would spoil the check
    // above. The same interface objects are asked again, which shows that they follow the control
    // and hold no copy of its state.
    button->SetEnabled(false);
    EXPECT_TRUE(face->state().disabled);
    EXPECT_TRUE(actions->actionNames().isEmpty());
}

// The last argument names the cases after the button, so a failure reads as CheckBox and not as a
// number. Such names may hold only letters, digits and underscores. The check button is expected
// to report the check box role.
INSTANTIATE_TEST_SUITE_P(
    Toggles, AccessibleButtons,
    ::testing::Values(ButtonCase{"CheckBox", [](QWidget* p) { return new TZKVCheckBox(p); },
                                 QAccessible::CheckBox},
                      ButtonCase{"RadioButton", [](QWidget* p) { return new TZKVRadioButton(p); },
                                 QAccessible::RadioButton},
                      ButtonCase{"CheckButton", [](QWidget* p) { return new TZKVCheckButton(p); },
                                 QAccessible::CheckBox}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // Starting with grayed makes the next two steps show that the mixed flag goes away again.
    // Checked and mixed are never expected together.
    for (const Step& step : {Step{Vcl::cbGrayed, false, true}, Step{Vcl::cbChecked, true, false},
                             Step{Vcl::cbUnchecked, false, false}}) {
        box->SetState(step.state);
        // The state is streamed into the message because a failure in a loop does not tell which
        // step it belongs to.
        EXPECT_EQ(face->state().checked, step.checked) << step.state;
        EXPECT_EQ(face->state().checkStateMixed, step.mixed) << step.state;
    }
}

TEST_F(Accessibility, ItemListsAndBoxesReadTheirItems)
{
    auto* list = new TZKVImageList(window.get());
    list->SetBounds(10, 10, 150, 100);
    auto* box = new TZKVImageBox(window.get());
    box->SetBounds(10, 150, 150, 21);
    zkvtest::ShowAndWait(window.get());
    // The items are added once the form is on screen, and the interfaces are asked for after that.
    for (const char* caption : {"Marigold", "Domino", "Pebble"}) {
        list->AddILItem(QLatin1String(caption), -1, -1, 2);
        box->AddIBItem(QLatin1String(caption), -1, -1, 2);
    }
    // Indexes count from zero, so this selects Domino, which the combo box must report as its
    // value below.
    box->SetIBItemIndex(1);

    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->role(), QAccessible::List);
    QStringList read;
    // A list may have children other than its rows, so only those with the ListItem role are read,
    // in child order.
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
    auto* list = new TZKVImageCheckList(window.get());
    list->SetBounds(10, 10, 150, 100);
    // Grayed is allowed before the Domino row is added in that state.
    list->SetAllowGrayed(true);
    zkvtest::ShowAndWait(window.get());
    list->AddCLItem(QStringLiteral("Marigold"), -1, -1, Vcl::cbChecked);
    list->AddCLItem(QStringLiteral("Domino"), -1, -1, Vcl::cbGrayed);
    list->AddCLItem(QStringLiteral("Pebble"), -1, -1, Vcl::cbUnchecked);

    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(rows);
    // Reads the rows afresh on each call, so the same lambda shows the effect of every later
    // change. A row that is not checkable would give " -" and fail the comparison.
    const auto states = [rows] {
        QStringList out;
        for (int i = 0; i < rows->childCount(); ++i) {
            QAccessibleInterface* row = rows->child(i);
            if (!row || row->role() != QAccessible::ListItem)
                continue;
            const QAccessible::State s = row->state();
            // Qt 6.4 reads a partial check as not checked; newer ones say mixed.
            out << row->text(QAccessible::Name) + (!s.checkable ? " -"
                                                   : s.checked  ? " checked"
                                                                : " not checked");
        }
        return out;
    };
    // Only the checked flag is turned into text, so the grayed Domino reads "not checked" whether
    // or not Qt also reports it as mixed.
    EXPECT_EQ(states(),
              QStringList({"Marigold checked", "Domino not checked", "Pebble not checked"}));
    // Row 2 is Pebble; the other two rows must keep their states.
    list->SetCLState(2, Vcl::cbChecked);
    EXPECT_EQ(states(), QStringList({"Marigold checked", "Domino not checked", "Pebble checked"}));
    // A click in the check column steps it as the user sees it.
    const QPoint column(list->ItemRect(0).left() + 5, list->ItemRect(0).center().y());
    // The click goes to the viewport, the child widget in which an item view receives the mouse.
    // The point lies 5 pixels in from the left edge of the first row, halfway down. Marigold was
    // checked, so a single click has to take its check away and leave the others alone.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, column);
    EXPECT_EQ(states(),
              QStringList({"Marigold not checked", "Domino not checked", "Pebble checked"}));
}

} // namespace
