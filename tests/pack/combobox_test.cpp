// The combo box: Items over the visible rows, ItemIndex and Text, the
// notifications user actions bring, owner drawing, and the pack's flat box
// with its frame in every case, its button (raised, at rest, pressed), hot
// tracking, OnCloseUp once per closing, Styles and the colour pair.
#include "drives.h"
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "testing.h"
#include "zkvbandbox.h"
#include "zkvcolorcombobox.h"
#include "zkvcombobox.h"
#include "zkvdrivecombobox.h"
#include "zkvedit.h"
#include "zkvfontcombobox.h"
#include "zkvimagebox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMetaEnum>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow;  // EnabledColor, easy to tell from face and window
constexpr TColor kDisabled = clAqua; // ColorDisable

// A move with the button held, as the open list receives it: Qt hands the
// popup every mouse event while it is open, wherever the pointer is.
void DragOver(QWidget* target, QPoint global)
{
    // The first button argument is NoButton because a move is not caused by a button, while the
    // second says that the left one is down. The local position may lie outside the target, as it
    // does when the pointer is over the box while the popup has the mouse.
    QMouseEvent event(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Delivered directly and synchronously, so the box has reacted when the function returns.
    QApplication::sendEvent(target, &event);
}

QPoint RowCentre(QAbstractItemView* list, int row)
{
    // The point is in viewport coordinates, so clicks and moves made with it have to go to the
    // list's viewport.
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A window with a flat combo box at (10, 10), another below it to take the
// focus, and room around them for the mouse.
class FlatComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 220, 160);
        box = new TZKVComboBox(window.get());
        // The pixel positions in the button test are worked out for this size of 145 x 21.
        // Changing it means working them out again.
        box->SetBounds(10, 10, 145, 21);
        box->SetColor(kInner);
        box->SetColorDisable(kDisabled);
        box->Items()->SetStrings({"alpha", "beta", "gamma"});
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 120, 121, 21);
        zkvtest::ShowAndWait(window.get());
        // Takes the pointer off the box before a test begins, so the box starts at rest and not
        // hot.
        zkvtest::MoveMouse(window.get(), kAway);
        other->setFocus();
    }
    // A test may stop at a failed ASSERT with the list still open. Closing it and resetting the
    // mouse here keeps both from reaching the next test.
    void TearDown() override
    {
        box->hidePopup();
        zkvtest::MoveMouse(nullptr);
    }

    // Records every notification of the box by name.
    void LogEvents()
    {
        box->SetOnDropDown([this](QObject*) { log << QStringLiteral("DropDown"); });
        box->SetOnCloseUp([this](QObject*) { log << QStringLiteral("CloseUp"); });
        box->SetOnClick([this](QObject*) { log << QStringLiteral("Click"); });
        box->SetOnChange([this](QObject*) { log << QStringLiteral("Change"); });
    }

    // Inside the 220 x 160 window but clear of both controls: the box ends at (155, 31) and the
    // edit at (131, 141).
    const QPoint kAway{210, 150};
    std::unique_ptr<TForm> window;
    TZKVComboBox* box = nullptr;
    TZKVEdit* other = nullptr;
    QStringList log; // outlives TearDown, which may still close the list
};

// Colours from the outside inwards. The outer ring takes two because a sunken edge is dark at the
// top left and light at the bottom right; client is the area that the rings enclose.
struct Rings {
    TColor outerTopLeft;
    TColor outerBottomRight;
    TColor second;
    TColor inner;
    TColor client;
};

// The rings on the left, top and bottom; the right side belongs to the button.
void ExpectRings(TZKVCustomComboBox* box, const Rings& r)
{
    const QImage image = zkvtest::Grab(box);
    const int w = image.width(), h = image.height();
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top left";
    EXPECT_EQ(PixelAt(image, w / 2, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top";
    EXPECT_EQ(PixelAt(image, w - 1, h - 1), ColorToRGB(r.outerBottomRight))
        << "outer ring, bottom right";
    // The bottom left corner belongs to the bottom line, so it has the bottom right colour and not
    // the one of the left side.
    EXPECT_EQ(PixelAt(image, 0, h - 1), ColorToRGB(r.outerBottomRight))
        << "outer ring, bottom left";
    EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(r.second)) << "second ring";
    EXPECT_EQ(PixelAt(image, 1, h / 2), ColorToRGB(r.second)) << "second ring, left";
    EXPECT_EQ(PixelAt(image, 2, 2), ColorToRGB(r.inner)) << "inner ring";
    // Counting from the bottom, h - 1 is the outer ring, h - 2 the second and h - 3 the inner one.
    EXPECT_EQ(PixelAt(image, w / 2, h - 3), ColorToRGB(r.inner)) << "inner ring, bottom";
    // For a width of 145 this is x = 123, a few pixels left of the button, whose edge begins at
    // 127.
    EXPECT_EQ(PixelAt(image, w - 22, h / 2), ColorToRGB(r.client)) << "client area";
}

} // namespace

// A flat box gets the sunken frame when it is hot, focused or being designed, and a box that is
// not flat has it at all times. Disabling takes the frame away, except on the box that is not
// flat, which keeps its two outer rings.
TEST_F(FlatComboBox, FrameRingsInEveryCase)
{
    const Rings sunken{clBtnShadow, clBtnHighlight, clBtnFace, kInner, kInner};
    // The inner ring is clWindow here, while the area inside it has the disabled colour.
    const Rings disabledAtRest{clBtnFace, clBtnFace, clBtnFace, clWindow, kDisabled};
    struct Case {
        const char* name;
        bool flat;
        bool enabled;
        bool designing;
        bool hot;
        bool focused;
        Rings rings;
    } const cases[] = {
        {"flat at rest",
         true,
         true,
         false,
         false,
         false,
         {clBtnFace, clBtnFace, clBtnFace, kInner, kInner}},
        {"flat under the mouse", true, true, false, true, false, sunken},
        {"flat focused", true, true, false, false, true, sunken},
        // Two rings only: inside them the box's own colour, whatever it is.
        {"not flat", false, true, false, false, false, sunken},
        {"not flat disabled",
         false,
         false,
         false,
         false,
         false,
         {clBtnShadow, clBtnHighlight, clBtnFace, kDisabled, kDisabled}},
        {"flat disabled at rest", true, false, false, false, false, disabledAtRest},
        {"flat disabled under the mouse", true, false, false, true, false, disabledAtRest},
        {"designing enabled", true, true, true, false, false, sunken},
        {"designing disabled", true, false, true, false, false, disabledAtRest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetDesigning(c.designing);
        box->SetFlat(c.flat);
        // Set before the mouse moves, so that for the disabled cases the pointer enters a box that
        // is disabled already.
        box->SetEnabled(c.enabled);
        zkvtest::MoveMouse(c.hot ? static_cast<QWidget*>(box) : window.get(),
                           c.hot ? QPoint(5, 5) : kAway);
        (c.focused ? static_cast<QWidget*>(box) : other)->setFocus();
        // A disabled box does not count as hot even with the pointer over it, which is why its
        // rings stay those at rest.
        EXPECT_EQ(box->MouseInside(), c.hot && c.enabled);
        ExpectRings(box, c.rings);
        // Puts back the state that the cases start from, so a disabled or designing case does not
        // influence the next one.
        box->SetEnabled(true);
        box->SetDesigning(false);
        box->SetFlat(true);
    }
}

// Compares single pixels for four looks of the button. The arrow is checked at row 9, in the
// middle of the glyph, so it must stay visible through the button's face in each of them.
TEST_F(FlatComboBox, ButtonInEveryLook)
{
    // For the 145 x 21 box: the flat arrow spans x = 128..143 under the
    // button, whose edge runs from (127, 2) to (142, 18); the glyph's middle
    // column is x = 136, rows 8 to 11.
    struct Pixel {
        // Position in the grabbed box, with the role as the message to print when the colour is
        // wrong.
        int x, y;
        TColor color;
        const char* role;
    };
    struct Case {
        const char* name;
        bool flat;
        bool hot;
        bool pressed;
        std::vector<Pixel> pixels;
    } const cases[] = {
        {"raised while hot",
         true,
         true,
         false,
         {{127, 2, cl3DLight, "outer edge, top left"},
          {127, 10, cl3DLight, "outer edge, left"},
          {142, 18, cl3DDkShadow, "outer edge, bottom right"},
          {127, 18, cl3DDkShadow, "outer edge, bottom left"},
          {142, 2, cl3DDkShadow, "outer edge, top right"},
          {128, 3, clBtnHighlight, "inner edge, top left"},
          {141, 17, clBtnShadow, "inner edge, bottom right"},
          {126, 10, kInner, "between edit and button"},
          {136, 9, clBtnText, "arrow"}}},
        {"pressed",
         true,
         true,
         true,
         {{127, 2, clBtnShadow, "outer edge, top left"},
          {142, 18, clBtnShadow, "outer edge, bottom right"},
          {128, 3, clBtnFace, "inner edge, top left"},
          {141, 17, clBtnFace, "inner edge, bottom right"},
          {136, 9, clBtnText, "arrow"}}},
        {"at rest",
         true,
         false,
         false,
         {{127, 10, kInner, "no edge, left"},
          {128, 3, clBtnFace, "face, top left"},
          {141, 17, clBtnFace, "face, bottom right"},
          {142, 10, kInner, "inner ring beside the face"},
          {136, 9, clBtnText, "arrow through the face"},
          {136, 12, clBtnFace, "under the arrow"}}},
        {"not flat: the flat arrow alone",
         false,
         true,
         false,
         {{127, 10, kInner, "left of the arrow's box"},
          {128, 10, clBtnShadow, "arrow's box, left"},
          {129, 10, clBtnFace, "arrow's box, inside"},
          {136, 9, clBtnText, "arrow"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetFlat(c.flat);
        // Over the button for the hot cases, so hover and press share the same point (136, 10).
        zkvtest::MoveMouse(c.hot ? static_cast<QWidget*>(box) : window.get(),
                           c.hot ? QPoint(136, 10) : kAway);
        if (c.pressed)
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(136, 10));
        // The pixels mean something only in the intended state, so the test stops if the press did
        // not take, or if an unpressed case still counts as pressed.
        ASSERT_EQ(box->ButtonPressed(), c.pressed);
        const QImage image = zkvtest::Grab(box);
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color)) << p.role;
        // The press has opened the list, and the popup now receives the mouse. The release is
        // therefore sent to the popup, at the box's point converted through global coordinates,
        // and the list is closed before the next case.
        if (c.pressed) {
            QWidget* popup = box->view()->window();
            QTest::mouseRelease(popup, Qt::LeftButton, {},
                                popup->mapFromGlobal(box->mapToGlobal(QPoint(136, 10))));
            box->hidePopup();
        }
    }
}

// Follows one press through its whole life: down on the button, still down while moving within it,
// up once the pointer is over the list, and not down again when the pointer returns.
TEST_F(FlatComboBox, PressOpensTheListAndTheButtonFollowsTheMouse)
{
    zkvtest::MoveMouse(box, QPoint(136, 10));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(136, 10));
    // The list's view and window are used below, so going on without an open list would make no
    // sense.
    ASSERT_TRUE(box->DroppedDown());
    EXPECT_TRUE(box->ButtonPressed());
    EXPECT_TRUE(box->ButtonTracking());

    QAbstractItemView* list = box->view();
    QWidget* popup = list->window();
    // Near the button's lower left corner, whose edge runs from (127, 2) to (142, 18), so it still
    // counts as on the button.
    DragOver(popup, box->mapToGlobal(QPoint(130, 18)));
    EXPECT_TRUE(box->ButtonPressed()) << "still on the button";
    DragOver(list->viewport(), list->viewport()->mapToGlobal(RowCentre(list, 1)));
    EXPECT_FALSE(box->ButtonPressed()) << "on the list";
    EXPECT_TRUE(box->ButtonTracking()) << "tracking is never switched off";

    // Back on the button the press does not come back.
    DragOver(popup, box->mapToGlobal(QPoint(136, 10)));
    EXPECT_FALSE(box->ButtonPressed());
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(136, 10));
}

// The pointer does not leave the button here, so the release alone lets it up. The box is still
// hot, and the button goes back to its raised look, not to the one at rest.
TEST_F(FlatComboBox, ReleaseOnTheOpenListLetsTheButtonUp)
{
    zkvtest::MoveMouse(box, QPoint(136, 10));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(136, 10));
    ASSERT_TRUE(box->ButtonPressed());
    QWidget* popup = box->view()->window();
    QTest::mouseRelease(popup, Qt::LeftButton, {},
                        popup->mapFromGlobal(box->mapToGlobal(QPoint(136, 10))));
    EXPECT_FALSE(box->ButtonPressed());
    EXPECT_EQ(PixelAt(zkvtest::Grab(box), 127, 2), ColorToRGB(cl3DLight)) << "raised again";
}

// The press runs OnDropDown, whose handler empties the box, and an empty list does not open. The
// pressed look depends on the list really being open, so neither flag may be set afterwards.
TEST_F(FlatComboBox, OnlyAPressThatOpensTheListPressesTheButton)
{
    box->SetOnDropDown([this](QObject*) { box->Items()->Clear(); }); // nothing to show
    zkvtest::MoveMouse(box, QPoint(136, 10));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(136, 10));
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_FALSE(box->ButtonPressed());
    EXPECT_FALSE(box->ButtonTracking());
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(136, 10));
}

// The handlers log MouseInside as they find it. Reading 1 on entering and 0 on leaving shows that
// the state is changed before the events are raised.
TEST_F(FlatComboBox, MouseEventsFireAfterTheRedraw)
{
    box->setObjectName(QStringLiteral("Box"));
    box->SetOnMouseEnter([this](QObject* s) {
        log << QStringLiteral("enter %1 inside=%2").arg(s->objectName()).arg(box->MouseInside());
    });
    box->SetOnMouseExit(
        [this](QObject*) { log << QStringLiteral("exit inside=%1").arg(box->MouseInside()); });
    struct Case {
        const char* name;
        bool enabled;
        QStringList expected;
    } const cases[] = {
        {"enabled", true, {"enter Box inside=1", "exit inside=0"}},
        {"disabled: never hot, events all the same",
         false,
         {"enter Box inside=0", "exit inside=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        box->SetEnabled(c.enabled);
        // One way in and one way out per case. Ending outside the box lets the next case begin
        // with a real enter.
        zkvtest::MoveMouse(box, QPoint(5, 5));
        zkvtest::MoveMouse(window.get(), kAway);
        EXPECT_EQ(log, c.expected);
    }
}

// Six ways to close the list, each giving one CloseUp. Those that pick an entry go on with Click
// and Change; the others leave the selection at 0.
TEST_F(FlatComboBox, OnCloseUpOncePerClosing)
{
    using Close = std::function<void(TZKVComboBox*, QAbstractItemView*)>;
    // The list closes before the pick is reported, so CloseUp comes ahead of Click and Change.
    const QStringList opened{"DropDown", "CloseUp"};
    const QStringList picked{"DropDown", "CloseUp", "Click", "Change"};
    struct Case {
        const char* name;
        Close close;
        QStringList expected;
        int itemIndex;
    } const cases[] = {
        {"a pick with the mouse",
         [](TZKVComboBox*, QAbstractItemView* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
         },
         picked, 2},
        {"Escape",
         [](TZKVComboBox*, QAbstractItemView* list) { QTest::keyClick(list, Qt::Key_Escape); },
         opened, 0},
        {"Return",
         [](TZKVComboBox*, QAbstractItemView* list) {
             // From entry 0, Down moves to 1 and Return takes it, hence the expected index 1.
             QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Return);
         },
         picked, 1},
        {"F4", [](TZKVComboBox*, QAbstractItemView* list) { QTest::keyClick(list, Qt::Key_F4); },
         opened, 0},
        {"a click outside",
         [](TZKVComboBox*, QAbstractItemView* list) {
             // Twenty pixels above and to the left of the popup's own corner, so the click lands
             // outside the list although the popup receives it.
             QTest::mouseClick(list->window(), Qt::LeftButton, {}, QPoint(-20, -20));
         },
         opened, 0},
        {"DroppedDown := False twice",
         [](TZKVComboBox* box, QAbstractItemView*) {
             box->SetDroppedDown(false);
             // The list is closed already, so this call must not add a second CloseUp.
             box->SetDroppedDown(false);
         },
         opened, 0},
    };
    LogEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the same selection to start from; the log is cleared after it, so it
        // holds the events of one opening and closing.
        box->SetItemIndex(0);
        log.clear();
        box->showPopup();
        ASSERT_TRUE(box->DroppedDown());
        c.close(box, box->view());
        // Checks the popup on screen as well as the box's own flag, which might otherwise
        // disagree.
        EXPECT_FALSE(box->view()->window()->isVisible());
        EXPECT_FALSE(box->DroppedDown());
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(box->ItemIndex(), c.itemIndex);
    }
}

// Setting the text or the index and adding an item stay silent. Typing raises one Change per
// character and no Click, while a pick with the keyboard raises Click and then Change.
TEST_F(FlatComboBox, UserEditsAndPicksNotifyButProgramChangesDoNot)
{
    LogEvents();
    box->SetText(QStringLiteral("set"));
    box->SetItemIndex(1);
    box->Items()->Add(QStringLiteral("delta"));
    EXPECT_TRUE(log.isEmpty());

    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    EXPECT_EQ(log, (QStringList{"Change", "Change"}));
    // Compares the end only, so it does not matter whether the typing replaced the earlier text or
    // was added to it.
    EXPECT_TRUE(box->Text().endsWith(QStringLiteral("ab")));

    log.clear();
    // Without an edit, the arrow key picks an entry straight away. The index set above was 1, so
    // Down ends on 2.
    box->SetStyles(TZKVCustomComboBox::scDropDownList);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(log, (QStringList{"Click", "Change"}));
    EXPECT_EQ(box->ItemIndex(), 2);
}

TEST_F(FlatComboBox, FocusInTheOpenListKeepsTheBoxActive)
{
    box->setFocus();
    // With the pointer away from the box, the sunken frame checked below can come only from the
    // focus.
    zkvtest::MoveMouse(window.get(), kAway);
    box->showPopup();
    ASSERT_TRUE(box->DroppedDown());
    EXPECT_TRUE(box->IsActive());
    EXPECT_EQ(PixelAt(zkvtest::Grab(box), 0, 0), ColorToRGB(clBtnShadow));
}

namespace {

// Counts the windows the box gets, to see which changes recreate it, and
// records the focus messages.
class TCountingComboBox : public TZKVComboBox {
public:
    using TZKVComboBox::TZKVComboBox;
    // Goes up with each CreateWnd, so a difference between two readings is the number of times the
    // window was made anew.
    int created = 0;
    // Filled before the inherited handler runs, which keeps the messages in the order they arrive.
    QStringList focus;

protected:
    void CreateWnd() override
    {
        ++created;
        TZKVComboBox::CreateWnd();
    }
    void WMSetFocus() override
    {
        focus << QStringLiteral("WMSetFocus");
        TZKVComboBox::WMSetFocus();
    }
    void WMKillFocus() override
    {
        focus << QStringLiteral("WMKillFocus");
        TZKVComboBox::WMKillFocus();
    }
};

} // namespace

TEST_F(FlatComboBox, StylesRecreateOnlyOnAChange)
{
    auto* counted = new TCountingComboBox(window.get());
    counted->SetBounds(10, 60, 145, 21);
    counted->Items()->SetStrings({"alpha", "beta", "gamma"});
    counted->SetItemIndex(1);
    // Qt does not show a child that is added to a window already on screen, so it has to be shown
    // here; this creates its window for the first time.
    counted->show();
    ASSERT_EQ(counted->created, 1);

    struct Case {
        TZKVCustomComboBox::TStyles styles;
        TCustomComboBox::TComboBoxStyle style;
        bool editable;
        // The expected running total and not the number for this case. It stays the same where the
        // style is already set, as in the first row and in the repeated scDropDownList.
        int created;
    } const cases[] = {
        {TZKVCustomComboBox::scDropDown, TCustomComboBox::csDropDown, true, 1},
        {TZKVCustomComboBox::scDropDownList, TCustomComboBox::csDropDownList, false, 2},
        {TZKVCustomComboBox::scDropDownList, TCustomComboBox::csDropDownList, false, 2},
        {TZKVCustomComboBox::scOwnerDrawFixed, TCustomComboBox::csOwnerDrawFixed, false, 3},
        {TZKVCustomComboBox::scOwnerDrawVariable, TCustomComboBox::csOwnerDrawVariable, false, 4},
        {TZKVCustomComboBox::scDropDown, TCustomComboBox::csDropDown, true, 5},
    };
    for (const Case& c : cases) {
        // Uses the enumeration's name from Qt's meta-object system, so a failure names the style
        // and not a number.
        SCOPED_TRACE(QMetaEnum::fromType<TZKVCustomComboBox::TStyles>().valueToKey(c.styles));
        counted->SetStyles(c.styles);
        EXPECT_EQ(counted->created, c.created);
        EXPECT_EQ(counted->Style(), c.style);
        EXPECT_EQ(counted->isEditable(), c.editable);
        // Creating the window again must not lose the contents: the items, the index and the text
        // are the same after each step.
        EXPECT_EQ(counted->Items()->StringList(), (QStringList{"alpha", "beta", "gamma"}));
        EXPECT_EQ(counted->ItemIndex(), 1);
        EXPECT_EQ(counted->Text(), QStringLiteral("beta"));
    }
}

// Gaining the focus and losing it to the edit give one message each. Opening the list and closing
// it with Escape must add none in between.
TEST_F(FlatComboBox, TheOpenListLeavesTheFocusWithTheBox)
{
    auto* counted = new TCountingComboBox(window.get());
    counted->SetBounds(10, 60, 145, 21);
    counted->Items()->SetStrings({"alpha", "beta"});
    counted->show();
    counted->setFocus();
    counted->showPopup();
    ASSERT_TRUE(counted->DroppedDown());
    // The key goes to the view, which is where an open list takes its keyboard input.
    QTest::keyClick(counted->view(), Qt::Key_Escape);
    ASSERT_FALSE(counted->DroppedDown());
    other->setFocus();
    EXPECT_EQ(counted->focus, (QStringList{"WMSetFocus", "WMKillFocus"}));
}

// Color holds what was assigned and BaseColor what is shown. Disabling swaps the shown colour
// alone, so a Color assigned meanwhile is remembered and appears once the box is enabled again.
TEST_F(FlatComboBox, ColorPairShowsColorDisableWhileDisabled)
{
    box->SetEnabled(false);
    EXPECT_EQ(box->BaseColor(), kDisabled);
    EXPECT_EQ(box->Color(), kInner);
    box->SetColor(clLime); // not shown until enabled again
    EXPECT_EQ(box->BaseColor(), kDisabled);
    EXPECT_EQ(box->Color(), clLime);
    box->SetEnabled(true);
    EXPECT_EQ(box->BaseColor(), clLime);
}

TEST_F(FlatComboBox, ColorDisableRepaintsEvenWhenUnchanged)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The comparison gives 0 or 1, so other events leave the count as it is.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Delivers paints still pending from the set-up, which would otherwise be counted below.
    QApplication::processEvents();
    box->installEventFilter(&counter);
    // Assigns the value the box already has. The count is read without running the event loop, so
    // the paint must have happened inside the setter.
    box->SetColorDisable(box->ColorDisable());
    EXPECT_EQ(counter.paints, 1);
    box->removeEventFilter(&counter);
}

// ---- The class library's combo box ------------------------------------------

TEST(ComboBoxItems, AreTheVisibleRows)
{
    TZKVComboBox box;
    // Reads the rows through Qt's own interface, so comparing them with Items shows that both are
    // views of the same data.
    auto rows = [&box] {
        QStringList shown;
        for (int i = 0; i < box.count(); ++i)
            shown << box.itemText(i);
        return shown;
    };
    QObject data;
    TStrings* items = box.Items();
    items->Add(QStringLiteral("b"));
    EXPECT_EQ(box.ItemIndex(), -1) << "adding selects nothing";
    items->Insert(0, QStringLiteral("a"));
    items->AddObject(QStringLiteral("c"), &data);
    EXPECT_EQ(rows(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(items->Objects(2), &data);
    EXPECT_EQ(items->IndexOfObject(&data), 2);

    box.addItem(QStringLiteral("d")); // rows added by Qt are items too
    items->Put(1, QStringLiteral("B"));
    EXPECT_EQ(items->StringList(), (QStringList{"a", "B", "c", "d"}));

    // Selects "c" at index 2. Deleting row 0 moves it to 1, and the following Delete(1) removes
    // "c" itself, which leaves "B" and "d" with nothing selected.
    box.SetItemIndex(2);
    items->Delete(0);
    EXPECT_EQ(box.ItemIndex(), 1) << "the selection moves with its row";
    EXPECT_EQ(box.Text(), QStringLiteral("c"));
    items->Delete(1);
    EXPECT_EQ(box.ItemIndex(), -1) << "deleting the selected row selects nothing";
    EXPECT_EQ(rows(), (QStringList{"B", "d"}));
    // Two rows are left, so 2 is the first index that cannot be deleted, and inserting at 3 is
    // beyond the place right after the last row. The two mistakes raise different exceptions.
    EXPECT_THROW(items->Delete(2), EListError);
    EXPECT_THROW(items->Insert(3, QStringLiteral("x")), EOutOfResources)
        << "Unable to insert a line";

    items->Clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.Text(), QString());
}

// Sorting ignores case, which puts "Apple" ahead of "fig". Index 2 was "fig" before the sort and
// names "pear" after it.
TEST(ComboBoxItems, SortedAddsInPlaceAndSortsWhatIsThere)
{
    TZKVComboBox box;
    box.Items()->SetStrings({"pear", "Apple", "fig"});
    box.SetItemIndex(2);
    box.SetSorted(true);
    EXPECT_EQ(box.Items()->StringList(), (QStringList{"Apple", "fig", "pear"}));
    EXPECT_EQ(box.ItemIndex(), 2) << "kept by number, as the class library does";
    // Add returns where the string ended up. "banana" goes between "Apple" and "fig" at 1, which
    // moves "fig" to 2, so "FIG" then lands behind it at 3.
    EXPECT_EQ(box.Items()->Add(QStringLiteral("banana")), 1);
    EXPECT_EQ(box.Items()->Add(QStringLiteral("FIG")), 3) << "after equal strings";
    EXPECT_EQ(box.Items()->StringList(), (QStringList{"Apple", "banana", "fig", "FIG", "pear"}));
}

// With three items, any index outside 0 to 2 clears the selection instead of being limited to the
// last item: 3 gives -1, not 2.
TEST(ComboBoxItemIndex, OutsideTheItemsSelectsNothing)
{
    const struct {
        int value;
        int expected;
    } cases[] = {{1, 1}, {2, 2}, {-1, -1}, {3, -1}, {-7, -1}, {100, -1}};
    TZKVComboBox box;
    box.SetStyles(TZKVCustomComboBox::scDropDownList);
    box.Items()->SetStrings({"a", "b", "c"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts from a valid selection, so a setter that merely ignored a bad value would leave 0
        // and be noticed.
        box.SetItemIndex(0);
        EXPECT_NO_THROW(box.SetItemIndex(c.value));
        EXPECT_EQ(box.ItemIndex(), c.expected);
        EXPECT_EQ(box.Text(), c.expected < 0 ? QString() : box.Items()->Strings(c.expected));
    }
}

// With an edit, the text may be one that no item has, and the index is then -1. Without an edit,
// the text picks an item regardless of case, so "TWO" selects "two" at 1.
TEST(ComboBoxText, SelectsTheMatchingItemWithoutAnEdit)
{
    TZKVComboBox box;
    box.Items()->SetStrings({"one", "two"});
    box.SetText(QStringLiteral("typed"));
    EXPECT_EQ(box.Text(), QStringLiteral("typed"));
    EXPECT_EQ(box.ItemIndex(), -1);
    box.SetStyles(TZKVCustomComboBox::scDropDownList);
    box.SetText(QStringLiteral("TWO"));
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetText(QStringLiteral("three"));
    EXPECT_EQ(box.ItemIndex(), 1) << "no such item: nothing changes";
}

TEST(ComboBoxDropDown, OnDropDownComesBeforeTheListOpens)
{
    TForm window;
    auto* box = new TZKVComboBox(&window);
    zkvtest::ShowAndWait(&window);
    // The box has no items until this handler runs. If the event came after the opening, there
    // would be nothing to open and no two rows to count.
    box->SetOnDropDown([box](QObject*) { box->Items()->SetStrings({"late", "items"}); });
    box->showPopup();
    EXPECT_TRUE(box->DroppedDown());
    EXPECT_EQ(box->view()->model()->rowCount(), 2);
    box->hidePopup();
}

// Every list that drops down from a pack combo box: longer than DropDownCount,
// it shows DropDownCount rows and a vertical scroll bar that reaches the last
// row, as the native drop-down list does; a list that fits shows no bar.
TEST(ComboBoxDropDown, ALongListScrollsWithABar)
{
    // Twelve volumes, /mnt/disk00 to /mnt/disk11, so that the drive combo box has a list longer
    // than eight whatever the machine has mounted.
    QList<TMountedVolume> mounts;
    for (int i = 0; i < 12; ++i)
        mounts.append({QStringLiteral("/mnt/disk%1").arg(i, 2, 10, QLatin1Char('0')), "ext4",
                       QByteArray("/dev/sd") + char('a' + i), QString(), false});
    Drives::SetBackend([mounts] { return mounts; });
    // The backend is shared by the whole program. A destructor puts it back even when an ASSERT
    // leaves the test early.
    struct Restore {
        ~Restore() { Drives::SetBackend({}); }
    } restore;

    // Returns a function that builds a flat box with the given style and number of rows. Both
    // values are captured by copy, since the returned function is called after this one has ended.
    const auto plain = [](TZKVCustomComboBox::TStyles styles, int rows) {
        return [styles, rows](QWidget* parent) {
            auto* box = new TZKVComboBox(parent);
            box->SetStyles(styles);
            for (int i = 0; i < rows; ++i)
                box->Items()->Add(QStringLiteral("Item %1").arg(i));
            return static_cast<TZKVCustomComboBox*>(box);
        };
    };
    struct Case {
        const char* name;
        std::function<TZKVCustomComboBox*(QWidget*)> make;
        int dropDownCount;
        bool scrolls;
    };
    // The last row is the boundary: eight items in a list of eight fit exactly, so no bar is
    // expected. The font box gets a count of 2 because the number of installed fonts differs
    // between machines.
    const Case cases[] = {
        {"colour combo box, 17 entries", [](QWidget* p) { return new TZKVColorComboBox(p); }, 8,
         true},
        {"font combo box", [](QWidget* p) { return new TZKVFontComboBox(p); }, 2, true},
        {"image box, 12 items",
         [](QWidget* p) {
             auto* box = new TZKVImageBox(p);
             for (int i = 0; i < 12; ++i)
                 box->AddIBItem(QStringLiteral("Item %1").arg(i), -1, -1, 2);
             return box;
         },
         8, true},
        {"band box, 12 items",
         [](QWidget* p) {
             auto* box = new TZKVBandBox(p);
             for (int i = 0; i < 12; ++i)
                 static_cast<TBBItem*>(box->BBItems()->Add())
                     ->SetCaption(QStringLiteral("Band %1").arg(i));
             return box;
         },
         8, true},
        {"drive combo box, 12 drives", [](QWidget* p) { return new TZKVDriveComboBox(p); }, 8,
         true},
        {"flat combo box, drop-down, 12 items", plain(TZKVCustomComboBox::scDropDown, 12), 8, true},
        {"flat combo box, list, 12 items", plain(TZKVCustomComboBox::scDropDownList, 12), 8, true},
        {"flat combo box, owner-draw, 12 items", plain(TZKVCustomComboBox::scOwnerDrawFixed, 12), 8,
         true},
        {"flat combo box, list, 8 items", plain(TZKVCustomComboBox::scDropDownList, 8), 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case owns the box built in it, so box and list are gone before the
        // next one is made.
        TForm window;
        window.setGeometry(50, 50, 300, 200);
        TZKVCustomComboBox* box = c.make(&window);
        box->SetBounds(10, 10, 180, 21);
        box->SetDropDownCount(c.dropDownCount);
        zkvtest::ShowAndWait(&window);
        // Checks the table itself: a case meant to scroll needs more rows than DropDownCount, or
        // the bar would rightly be missing.
        ASSERT_EQ(box->count() > c.dropDownCount, c.scrolls) << box->count() << " rows";
        box->showPopup();
        QAbstractItemView* list = box->view();
        QScrollBar* bar = list->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), c.scrolls);
        // A row counts as shown only if its whole rectangle lies within the viewport, so one that
        // is cut off at the bottom is not counted.
        const auto shown = [list](int row) {
            return list->viewport()->rect().contains(
                list->visualRect(list->model()->index(row, 0)));
        };
        int rows = 0;
        for (int row = 0; row < box->count(); ++row)
            rows += shown(row);
        // With 17 colours and a count of 8 this expects 8; a count that is larger than the list
        // would expect the number of rows.
        EXPECT_EQ(rows, qMin(box->count(), c.dropDownCount)) << "whole rows shown";
        if (c.scrolls) {
            // Working the bar, as the mouse does, brings the last row into view.
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            EXPECT_TRUE(shown(box->count() - 1));
        }
        box->hidePopup();
    }
}

// The list style takes the edit away, and going back to the drop-down style makes a new one, which
// has to be given the limit again.
TEST(ComboBoxMaxLength, LimitsTheEditAcrossRecreation)
{
    TZKVComboBox box;
    box.SetMaxLength(3);
    box.SetStyles(TZKVCustomComboBox::scDropDownList);
    box.SetStyles(TZKVCustomComboBox::scDropDown);
    ASSERT_TRUE(box.lineEdit());
    EXPECT_EQ(box.lineEdit()->maxLength(), 3);
    box.SetMaxLength(0);
    // 32767 is the greatest length that a QLineEdit has by default, so 0 puts the edit back to its
    // own default.
    EXPECT_EQ(box.lineEdit()->maxLength(), 32767) << "0: no limit";
}

namespace {

// Draws each item as a solid colour and records what it was asked to draw.
class TPaintedComboBox : public TZKVComboBox {
public:
    using TZKVComboBox::TZKVComboBox;
    // One line per call: the index, with " edit" added when the item is drawn in the closed box
    // and not in the list.
    QStringList drawn;

protected:
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override
    {
        drawn << QStringLiteral("%1%2").arg(index).arg(state & Vcl::odComboBoxEdit ? " edit" : "");
        // Filling the whole rectangle with one colour lets a single pixel show that the item was
        // painted.
        FillRect(*Canvas(), rect, clRed);
    }
    // Adds to the height passed in, which is the ItemHeight: 20 becomes 20, 25 and 30 for rows 0
    // to 2. With the fixed style the rows stay at 20, so this addition counts only for the
    // variable one.
    void MeasureItem(int index, int& height) override { height += 5 * index; }
};

} // namespace

TEST(ComboBoxOwnerDraw, ItemsArePaintedAndSizedByTheBox)
{
    TForm window;
    auto* box = new TPaintedComboBox(&window);
    box->SetBounds(10, 10, 145, 21);
    box->Items()->SetStrings({"a", "b", "c"});
    // The base height that MeasureItem starts from in the variable style.
    box->SetItemHeight(20);
    zkvtest::ShowAndWait(&window);
    struct Case {
        TZKVCustomComboBox::TStyles styles;
        int rowHeights[3];
    } const cases[] = {
        {TZKVCustomComboBox::scOwnerDrawFixed, {20, 20, 20}},
        {TZKVCustomComboBox::scOwnerDrawVariable, {20, 25, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QMetaEnum::fromType<TZKVCustomComboBox::TStyles>().valueToKey(c.styles));
        box->SetStyles(c.styles);
        box->SetItemIndex(1);
        // Drops what the style and the index may have drawn, so the list holds the calls of the
        // one grab that follows.
        box->drawn.clear();
        const QImage image = zkvtest::Grab(box);
        EXPECT_EQ(box->drawn, QStringList{"1 edit"});
        EXPECT_EQ(PixelAt(image, 10, 10), ColorToRGB(clRed)) << "the closed box's item";
        // The canvas is there during DrawItem alone, so code outside of it has to expect a null
        // pointer.
        EXPECT_EQ(box->Canvas(), nullptr) << "only while drawing";
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(box->view()->sizeHintForRow(row), c.rowHeights[row]) << "row " << row;
        // With no selection the closed box has no item to hand over, so DrawItem must not be
        // called.
        box->SetItemIndex(-1);
        box->drawn.clear();
        (void)zkvtest::Grab(box);
        EXPECT_TRUE(box->drawn.isEmpty()) << "nothing selected: only filled";
    }
}

// ---- Published properties, through a form description -----------------------

class TComboForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    // Collects the senders' names, which shows both that the handler was connected and how often
    // it ran.
    QStringList calls;
public slots:
    // A slot, so that the form description can find it by the name it gives for OnCloseUp. This is
    // also why the class has Q_OBJECT and the file includes its moc output at the end.
    void CloseUp(QObject* sender) { calls << sender->objectName(); }
};

// The index stands ahead of the strings in the description, so it has to be kept until they
// arrive. Sorting turns "pear", "apple" into "apple", "pear", and index 1 then names "pear".
TEST(ComboBoxPublished, ReadFromAFormDescription)
{
    TComboForm form;
    ReadForm(&form, QStringLiteral("object F: TComboForm\n"
                                   "  object Box: TZKVComboBox\n"
                                   "    Flat = False\n"
                                   "    Color = clYellow\n"
                                   "    ColorDisable = clRed\n"
                                   "    Styles = scDropDownList\n"
                                   "    DropDownCount = 12\n"
                                   "    ItemHeight = 20\n"
                                   "    ItemIndex = 1\n"
                                   "    MaxLength = 4\n"
                                   "    Sorted = True\n"
                                   "    OnCloseUp = CloseUp\n"
                                   "    Items.Strings = (\n"
                                   "      'pear'\n"
                                   "      'apple')\n"
                                   "  end\n"
                                   "end\n"));
    auto* box = form.findChild<TZKVComboBox*>(QStringLiteral("Box"));
    ASSERT_TRUE(box);
    zkvtest::ShowAndWait(&form);
    EXPECT_FALSE(box->Flat());
    EXPECT_EQ(box->Color(), clYellow);
    EXPECT_EQ(box->BaseColor(), clYellow);
    EXPECT_EQ(box->ColorDisable(), clRed);
    EXPECT_EQ(box->Styles(), TZKVCustomComboBox::scDropDownList);
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->DropDownCount(), 12);
    EXPECT_EQ(box->ItemHeight(), 20);
    EXPECT_EQ(box->MaxLength(), 4);
    EXPECT_EQ(box->Items()->StringList(), (QStringList{"apple", "pear"}));
    EXPECT_EQ(box->ItemIndex(), 1) << "given before the items";
    EXPECT_EQ(box->Text(), QStringLiteral("pear"));
    // One opening and closing must reach the form's slot exactly once.
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(form.calls, QStringList{"Box"});
}

// A pick in the open list comes from Qt's own list view: an error of the
// OnChange handler is shown, the pick stays made, and (under the sanitizers)
// nothing of the event is left behind.
TEST_F(FlatComboBox, AHandlerErrorFromAPickInTheOpenListIsShown)
{
    box->SetOnChange(
        [](QObject*) { throw EConvertError(QStringLiteral("'' is not a valid integer value")); });
    // Takes out errors left from before, so the list compared below holds just the one from this
    // pick.
    zkvtest::TakeErrors();
    box->showPopup();
    QAbstractItemView* list = box->view();
    // Moves the list's current row without picking it; the pick comes with Return on the next
    // line.
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList("'' is not a valid integer value"));
    EXPECT_EQ(box->ItemIndex(), 2);
    EXPECT_FALSE(box->DroppedDown());
}

#include "combobox_test.moc"
