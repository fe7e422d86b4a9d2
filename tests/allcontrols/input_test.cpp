// What every control shares: positions in the parent's client area, key and
// mouse events in the class library's shapes and order (also wired from a form
// description), controls freed while events are still on their way, centring,
// and the size a control asks of a Qt layout.
#include "formreader.h"
#include "keys.h"
#include "registry.h"
#include "speedbutton.h"
#include "testing.h"
#include "zkvcalendarpopup.h"
#include "zkvcheckbox.h"
#include "zkvedit.h"
#include "zkveditb.h"
#include "zkveditdate.h"
#include "zkvfindcombobox.h"
#include "zkvspinedit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window to put the controls on, shown, with the mouse resting outside them.
class Input : public ::testing::Test {
protected:
    // The fixture object is new for each test, so the window and the log start empty every time.
    // Activation matters because the key tests depend on focus; the wait's result is dropped, so a
    // platform that does not activate the window does not fail here.
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(40, 40, 320, 200);
        zkvtest::ShowAndWait(window.get());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }
    // This runs before the fixture's members are destroyed, so the window still exists while the
    // mouse is moved away.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    // The window becomes the Qt parent and owns the control, so a test need not free it. A test
    // may still delete it early, since a QObject takes itself off its parent's list when it is
    // destroyed. The explicit show is needed because a child added to a window that is already
    // visible stays hidden.
    template <class T> T* Place(int left, int top)
    {
        auto* control = new T(window.get());
        control->SetLeft(left);
        control->SetTop(top);
        control->show();
        return control;
    }

    std::unique_ptr<TForm> window;
    // The handlers that tests install append here, and one comparison at the end then checks both
    // the content and the order of the events.
    QStringList log;
};

// Left and Top are counted from the parent's client area, whereas QWidget::pos() counts from the
// parent's outer corner. The tests compare the two to pin down the frame's width.
QPoint ChildPos(const TControl* child)
{
    return {child->Left(), child->Top()};
}

// A form whose handlers take the key and mouse events' arguments.
class TInputForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    // The slots below write here rather than to the fixture's log, because the description tests
    // build their own form without the fixture.
    QStringList log;

public slots:
    void EditKeyDown(QObject* Sender, quint16& Key, Vcl::TShiftState Shift)
    {
        log << QStringLiteral("%1 KeyDown %2 %3")
                   .arg(Sender->objectName())
                   .arg(Key)
                   .arg(int(Shift));
        // The key is logged first and cleared afterwards. Clearing it through the reference is
        // what keeps EditKeyPress from being called for the same key.
        Key = 0;
    }
    void EditKeyPress(QObject*, QChar& Key) { log << QStringLiteral("KeyPress %1").arg(Key); }
    void EditMouseDown(QObject*, Vcl::TMouseButton Button, Vcl::TShiftState, int X, int Y)
    {
        log << QStringLiteral("MouseDown %1 %2,%3").arg(int(Button)).arg(X).arg(Y);
    }
    void EditMouseMove(QObject*, Vcl::TShiftState, int X, int Y)
    {
        log << QStringLiteral("MouseMove %1,%2").arg(X).arg(Y);
    }
    // The key is taken by value on purpose: this slot exists to be refused when a description
    // names it for OnKeyDown.
    void KeyByValue(QObject*, quint16, Vcl::TShiftState) {}
    // Source is tested before its name is read, so a drag without a source is refused rather than
    // dereferenced.
    void EditDragOver(QObject*, QObject* Source, int, int, Vcl::TDragState, bool& Accept)
    {
        Accept = Source && Source->objectName() == QLatin1String("Edit1");
    }
    // Writing the form's own address gives the caller a value it can recognise, which proves that
    // the pointer reference reaches its variable.
    void EditStartDrag(QObject*, QObject*& DragObject) { DragObject = this; }
};

} // namespace

// --- Client coordinates -------------------------------------------------------

TEST_F(Input, ChildrenOfFramedControlsCountFromTheClientArea)
{
    auto* editB = Place<TZKVEditB>(10, 10);
    auto* spin = Place<TZKVSpinEdit>(10, 40);
    // The inner parts are found by their Qt object names, so renaming one of them in the control
    // makes the lookup fail here.
    const auto child = [](QWidget* parent, const char* name) {
        return TControl::FromWidget(parent->findChild<QWidget*>(QLatin1String(name)));
    };
    // The client field holds the expected Left and Top. A top of -1 is legal: it lies one pixel
    // above the client area, inside the frame band.
    struct Case {
        const char* name;
        QWidget* parent;
        const char* child;
        QPoint client;
    } const cases[] = {
        {"edit button", editB, "Button", {120, -1}},
        {"edit gap line", editB, "GapLine", {120, -1}},
        {"edit button background", editB, "ButtonBackground", {120, -1}},
        {"spin up button", spin, "UpButton", {95, -1}},
        {"spin up gap line", spin, "UpGapLine", {95, -1}},
        {"spin button background", spin, "ButtonBackground", {95, -1}},
        {"spin down button", spin, "DownButton", {105, -1}},
        {"spin down gap line", spin, "DownGapLine", {105, -1}},
    };
    for (const Case& c : cases) {
        // The case's name is added to any failure message in this round of the loop, since the
        // line number alone would not tell which part is off.
        SCOPED_TRACE(c.name);
        TControl* control = child(c.parent, c.child);
        // This has to be an ASSERT because the lines after it dereference the control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ChildPos(control), c.client);
        // Inside the three-pixel frame band.
        EXPECT_EQ(control->Widget()->pos(), c.client + QPoint(3, 3));
    }
    editB->SetWidth(200);
    // The button follows the right edge when the control is resized. At width 200 the client area
    // is 194 wide, so a left of 175 leaves 19 pixels up to its right end.
    EXPECT_EQ(ChildPos(editB->Button()), QPoint(175, -1));
}

TEST_F(Input, WritingAClientPositionPlacesTheChildInsideTheFrame)
{
    auto* editB = Place<TZKVEditB>(10, 10);
    TSpeedButton* button = editB->Button();
    // Setters take client positions as well, so reading back gives the number written while Qt
    // sees it moved by the band: 50 becomes 53 and 0 becomes 3.
    button->SetLeft(50);
    button->SetTop(0);
    EXPECT_EQ(button->pos(), QPoint(53, 3));
    EXPECT_EQ(ChildPos(button), QPoint(50, 0));
    // The band takes three pixels on both the left and the right, hence six.
    EXPECT_EQ(editB->ClientWidth(), editB->Width() - 6);
}

TEST_F(Input, CalendarPartsCountFromInsideTheFrameLine)
{
    auto* edit = Place<TZKVEditDate>(10, 10);
    // A click eight pixels from the right edge lands on the part of the edit that drops the
    // calendar; the pop-up can be asked for only after that.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 8, 10));
    TZKVCalendarPopup* popup = edit->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ChildPos(popup->TitlePanel), QPoint(0, 0));
    EXPECT_EQ(ChildPos(popup->Calendar), QPoint(0, 24));
    EXPECT_EQ(ChildPos(popup->FooterPanel), QPoint(0, 125));
    // The pop-up's frame is a single line, so its offset is one pixel, not the three of the edits.
    EXPECT_EQ(popup->TitlePanel->Widget()->pos(), QPoint(1, 1));
    EXPECT_EQ(popup->FooterPanel->Height(), 32);
    // A window inherits nothing from the widget it belongs to in Qt: the
    // pop-up's parts still show the edit's font.
    EXPECT_EQ(popup->Calendar->font(), edit->font());
    popup->Close();
}

TEST_F(Input, GeometryNearTheIntegerLimitsIsClamped)
{
    auto* edit = Place<TZKVEdit>(0, 0);
    // Each argument breaks a different limit: positions stop at 32767 and -32767, a size stops at
    // 32767, and a negative size becomes 0.
    edit->SetBounds(INT_MAX, INT_MIN, INT_MAX, -5);
    EXPECT_EQ(edit->Left(), 32767);
    EXPECT_EQ(edit->Top(), -32767);
    EXPECT_EQ(edit->Width(), 32767);
    EXPECT_EQ(edit->Height(), 0);
    // A client width is turned into an outer width by adding the frame, and INT_MAX plus the frame
    // would overflow an int. The limit must therefore hold on this path too, not just in
    // SetBounds.
    edit->SetClientWidth(INT_MAX);
    EXPECT_EQ(edit->Width(), 32767);
}

// --- Key events -------------------------------------------------------------------

TEST_F(Input, SpinEditStepsBeforeOnKeyDownSeesTheUpArrow)
{
    auto* spin = Place<TZKVSpinEdit>(10, 10);
    spin->SetValue(4);
    spin->setFocus();
    spin->SetOnKeyDown([&](QObject*, quint16& key, Vcl::TShiftState shift) {
        // QTest presses the Shift key itself before the arrow, which raises an event of its own;
        // without this filter the log would hold an extra entry.
        if (key != VK_SHIFT)
            log << QStringLiteral("KeyDown %1 value %2 shift %3")
                       .arg(key)
                       .arg(spin->Value())
                       .arg(int(shift));
    });
    QTest::keyClick(spin, Qt::Key_Up, Qt::ShiftModifier);
    // The value was 4 before the key, so reading 5 in the handler shows that the step had already
    // been made. 38 is the code of the Up arrow.
    EXPECT_EQ(log, QStringList{QStringLiteral("KeyDown 38 value 5 shift 1")});
}

TEST_F(Input, KeyHandlersChangeWhatTheControlDoes)
{
    // An empty handler means none is set. The key handler runs first and may change or clear the
    // key; the character handler then sees the character, and what it leaves is typed. In the
    // Backspace case "a" is typed, then "b" becomes character 8 and deletes it, leaving an empty
    // text.
    struct Case {
        const char* name;
        TKeyEvent onKeyDown;
        TKeyPressEvent onKeyPress;
        const char* typed;
        const char* text;
    } const cases[] = {
        {"no handler", {}, {}, "ab", "ab"},
        {"a cleared key types nothing",
         [](QObject*, quint16& key, Vcl::TShiftState) { key = key == 'A' ? 0 : key; },
         {},
         "ab",
         "b"},
        {"a cleared character types nothing",
         {},
         [](QObject*, QChar& key) { key = key == QLatin1Char('a') ? QChar() : key; },
         "ab",
         "b"},
        {"a replaced character is typed instead",
         {},
         [](QObject*, QChar& key) { key = key.toUpper(); },
         "ab",
         "AB"},
        {"a key turned into Left moves the caret, and its character is typed there",
         [](QObject*, quint16& key, Vcl::TShiftState) {
             // After "a" the caret stands at 1. The B key becomes Left and moves it to 0, yet the
             // character "b" is still delivered and goes in front, giving "ba".
             key = key == 'B' ? quint16(VK_LEFT) : key;
         },
         {},
         "ab",
         "ba"},
        {"a key turned into Left without its character only moves",
         [](QObject*, quint16& key, Vcl::TShiftState) {
             // Here the character is cleared as well, so B only moves the caret from 1 to 0. The
             // "c" that follows is typed at the start: "ca".
             key = key == 'B' ? quint16(VK_LEFT) : key;
         },
         [](QObject*, QChar& key) { key = key == QLatin1Char('b') ? QChar() : key; }, "abc", "ca"},
        {"a character turned into Backspace deletes",
         {},
         [](QObject*, QChar& key) { key = key == QLatin1Char('b') ? QChar(char16_t(8)) : key; },
         "ab",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* edit = Place<TZKVEdit>(10, 10);
        edit->setFocus();
        // Both handlers are set on a new control in every round, so no text, caret position or
        // handler carries over from the case before.
        edit->SetOnKeyDown(c.onKeyDown);
        edit->SetOnKeyPress(c.onKeyPress);
        QTest::keyClicks(edit, QLatin1String(c.typed));
        EXPECT_EQ(edit->Text(), QLatin1String(c.text));
        delete edit;
    }
}

TEST_F(Input, KeyEventsComeInTheClassLibrarysOrder)
{
    auto* edit = Place<TZKVEdit>(10, 10);
    edit->setFocus();
    edit->SetOnKeyDown([&](QObject*, quint16& key, Vcl::TShiftState) {
        log << QStringLiteral("down %1").arg(key);
    });
    edit->SetOnKeyPress([&](QObject*, QChar& key) { log << QStringLiteral("press %1").arg(key); });
    edit->SetOnKeyUp(
        [&](QObject*, quint16& key, Vcl::TShiftState) { log << QStringLiteral("up %1").arg(key); });
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Left);
    // The key code is that of the capital letter, 88 for X, while the character typed without
    // Shift is a small "x". Left has no character, so no press comes between its down and its up.
    EXPECT_EQ(log, (QStringList{"down 88", "press x", "up 88", "down 37", "up 37"}));
}

TEST_F(Input, FindComboBoxCompletesFromTheKeyAsOnKeyDownLeftIt)
{
    struct Case {
        const char* name;
        TKeyEvent onKeyDown;
        bool completes;
    } const cases[] = {
        {"no handler completes", {}, true},
        {"a handler that clears the key stops it",
         [](QObject*, quint16& key, Vcl::TShiftState) { key = 0; }, false},
        {"a key turned into Delete does not complete",
         [](QObject*, quint16& key, Vcl::TShiftState) {
             key = key == 'D' ? quint16(VK_DELETE) : key;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Place<TZKVFindComboBox>(10, 10);
        // Just one item begins with D, so the completion has a single possible result.
        box->Items()->SetStrings({"Marigold", "Domino", "Bramble"});
        box->setFocus();
        box->SetOnKeyDown(c.onKeyDown);
        QTest::keyClick(box, Qt::Key_D);
        // The expected text starts with the small "d" that was typed, not with the item's capital.
        EXPECT_EQ(box->Text() == QLatin1String("domino"), c.completes) << box->Text().toStdString();
        EXPECT_EQ(box->LastKey(), c.completes ? quint16('D') : box->LastKey());
        delete box;
    }
}

TEST(InputFromDescription, KeyAndMouseHandlersAreWiredByName)
{
    TInputForm form;
    // The reader ties each event to the form's slot of that name, so these names and the slots'
    // argument types must stay in step with TInputForm.
    ReadForm(&form, QStringLiteral(R"(object F: TInputForm
  object Edit1: TZKVEdit
    Left = 8
    Top = 8
    OnKeyDown = EditKeyDown
    OnKeyPress = EditKeyPress
    OnMouseDown = EditMouseDown
    OnMouseMove = EditMouseMove
    DragMode = dmAutomatic
    OnDragOver = EditDragOver
    OnStartDrag = EditStartDrag
  end
end)"));
    zkvtest::ShowAndWait(&form);
    auto* edit = form.findChild<TZKVEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Q);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(10, 10));
    // Press and release fall on the same point, so the automatic drag mode set above does not
    // start a drag. The logged 7,7 is the point 10,10 less the three-pixel band.
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(10, 10));
    // The handler cleared the key: no KeyPress, nothing typed.
    EXPECT_EQ(form.log, (QStringList{"Edit1 KeyDown 81 0", "MouseDown 0 7,7"}));
    EXPECT_EQ(edit->Text(), QString());
    // Handlers with reference arguments write back through them.
    EXPECT_EQ(edit->DragMode(), Vcl::dmAutomatic);
    // It starts as false, so the true checked below can only have come from the slot. The slot
    // accepts because the edit passed as source is named Edit1.
    bool accept = false;
    edit->OnDragOver()(edit, edit, 0, 0, Vcl::dsDragMove, accept);
    EXPECT_TRUE(accept);
    QObject* dragObject = nullptr;
    edit->OnStartDrag()(edit, dragObject);
    EXPECT_EQ(dragObject, &form);
}

TEST(InputFromDescription, AHandlerTakingTheKeyByValueDoesNotFit)
{
    TInputForm form;
    try {
        // The event stands on the third line of the description, which is the line number the
        // error must carry.
        ReadForm(&form, QStringLiteral("object F: TInputForm\n  object E: TZKVEdit\n    OnKeyDown "
                                       "= KeyByValue\n  end\nend\n"));
        // This is reached only if reading succeeds; the expected path leaves through the
        // exception.
        FAIL() << "read";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Line(), 3);
        EXPECT_TRUE(
            QString::fromUtf8(error.what()).contains(QLatin1String("does not take the arguments")))
            << error.what();
    }
}

TEST_F(Input, FocusMovingBetweenControlsRaisesOnExitThenOnEnter)
{
    auto* box = Place<TZKVCheckBox>(10, 10);
    auto* edit = Place<TZKVEdit>(10, 40);
    auto* spin = Place<TZKVSpinEdit>(10, 70);
    for (TControl* control : std::initializer_list<TControl*>{box, edit, spin}) {
        // The control is captured by value because the loop variable is gone by the time the
        // handler runs. Name() is read when the event fires, which is why the names can be given
        // after the handlers are set.
        control->SetOnEnter([&, control](QObject*) { log << "enter " + control->Name(); });
        control->SetOnExit([&, control](QObject*) { log << "exit " + control->Name(); });
    }
    box->setObjectName("box");
    edit->setObjectName("edit");
    spin->setObjectName("spin");
    box->setFocus();
    edit->setFocus();
    spin->setFocus();
    // The control that loses focus reports before the one that gains it. There is no "exit spin"
    // because the spin edit still has the focus at this point.
    EXPECT_EQ(log, (QStringList{"enter box", "exit box", "enter edit", "exit edit", "enter spin"}));
}

// --- Mouse events ---------------------------------------------------------------------

TEST_F(Input, MouseEventsCarryClientCoordinatesAndStayOffTheFrame)
{
    auto* edit = Place<TZKVEdit>(10, 10);
    // Builds one handler for both down and up. The inner lambda copies the label, since a
    // reference to this parameter would dangle once the outer call returns.
    auto record = [&](const char* what) {
        return
            [this, what](QObject*, Vcl::TMouseButton button, Vcl::TShiftState shift, int x, int y) {
                log << QStringLiteral("%1 %2 %3 %4,%5")
                           .arg(QLatin1String(what))
                           .arg(int(button))
                           .arg(int(shift))
                           .arg(x)
                           .arg(y);
            };
    };
    edit->SetOnMouseDown(record("down"));
    edit->SetOnMouseUp(record("up"));
    edit->SetOnMouseMove([&](QObject*, Vcl::TShiftState, int x, int y) {
        log << QStringLiteral("move %1,%2").arg(x).arg(y);
    });
    QTest::mousePress(edit, Qt::RightButton, Qt::ControlModifier, QPoint(13, 8));
    QTest::mouseRelease(edit, Qt::RightButton, Qt::ControlModifier, QPoint(13, 8));
    // On the frame band: the frame's own press, no event.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(edit, QPoint(20, 9));
    // The point 13,8 arrives as 10,5 and 20,9 as 17,6. The shift state includes the right button
    // while it goes down but no longer when it comes up; Ctrl is in both.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("down 1 %1 10,5").arg(int(Vcl::ssCtrl | Vcl::ssRight)),
                           QStringLiteral("up 1 %1 10,5").arg(int(Vcl::ssCtrl)), "move 17,6"}));
}

TEST_F(Input, CheckBoxRaisesOnMouseDownBeforeItsRepaintAndMarksADoubleClick)
{
    auto* box = Place<TZKVCheckBox>(10, 10);
    box->SetOnMouseDown([&](QObject*, Vcl::TMouseButton, Vcl::TShiftState shift, int x, int y) {
        log << QStringLiteral("%1,%2 double %3").arg(x).arg(y).arg(shift.testFlag(Vcl::ssDouble));
    });
    // A double click is a press and release, then a second press that Qt
    // reports as the double click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(40, 8));
    // The check box has no frame band to subtract, so 40,8 arrives unchanged.
    EXPECT_EQ(log, (QStringList{"40,8 double 0", "40,8 double 1"}));
}

// --- Freed controls -----------------------------------------------------------------

TEST_F(Input, DroppingTheCalendarTwiceFreesTheFirstPopupSafely)
{
    auto* edit = Place<TZKVEditDate>(10, 10);
    const QPoint button(edit->width() - 8, 10);
    QTest::mouseClick(edit, Qt::LeftButton, {}, button);
    // A QPointer turns null when its object is destroyed, so it can tell whether the first pop-up
    // is gone without touching freed memory.
    QPointer<TZKVCalendarPopup> first = edit->Popup();
    ASSERT_TRUE(first);
    first->Close();
    QTest::mouseClick(edit, Qt::LeftButton, {}, button);
    // The deferred delete runs; nothing may touch the old pop-up afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The edit must now point to the second pop-up; deleting the first must not have cleared or
    // replaced that pointer.
    ASSERT_NE(edit->Popup(), nullptr);
    edit->Popup()->Close();
}

TEST_F(Input, AHandlerMayFreeItsControl)
{
    auto* edit = Place<TZKVEdit>(10, 10);
    QPointer<TZKVEdit> alive(edit);
    edit->setFocus();
    // The control is destroyed in the middle of its own key event. Code that runs after a handler
    // returns must therefore check that the control still exists before it uses it.
    edit->SetOnKeyDown([edit](QObject*, quint16&, Vcl::TShiftState) { delete edit; });
    QTest::keyClick(window.get()->focusWidget(), Qt::Key_A);
    EXPECT_TRUE(alive.isNull());

    auto* box = Place<TZKVCheckBox>(10, 40);
    // The gentler way to free a control: deleteLater only queues the deletion, so the box outlives
    // the handler and goes when the posted events are sent below.
    box->SetOnMouseDown(
        [box](QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int) { box->deleteLater(); });
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 8));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<TZKVCheckBox*>().isEmpty());
}

// --- Dragging ----------------------------------------------------------------------

TEST_F(Input, AnAutomaticDragDropsOnAControlThatAcceptsIt)
{
    auto* source = Place<TZKVEdit>(10, 10);
    auto* target = Place<TZKVEdit>(10, 60);
    auto* refusing = Place<TZKVEdit>(10, 110);
    source->setObjectName("source");
    source->SetDragMode(Vcl::dmAutomatic);
    source->SetOnStartDrag([&](QObject*, QObject*&) { log << "start"; });
    // The target is null when nothing accepted the drop, which is logged as "-".
    source->SetOnEndDrag([&](QObject*, QObject* to, int x, int y) {
        log << QStringLiteral("end %1 %2,%3")
                   .arg(to ? to->objectName() : QStringLiteral("-"))
                   .arg(x)
                   .arg(y);
    });
    target->setObjectName("target");
    target->SetOnDragOver(
        [&](QObject*, QObject* from, int, int, Vcl::TDragState state, bool& accept) {
            log << QStringLiteral("over %1 %2").arg(from->objectName()).arg(int(state));
            accept = from->objectName() == QLatin1String("source");
        });
    target->SetOnDragDrop([&](QObject*, QObject* from, int x, int y) {
        log << QStringLiteral("drop %1 %2,%3").arg(from->objectName()).arg(x).arg(y);
    });
    refusing->SetOnDragOver(
        [](QObject*, QObject*, int, int, Vcl::TDragState, bool& accept) { accept = false; });

    // The pressed control keeps the mouse: the window system sends it every move
    // and the release, wherever the pointer is.
    const auto over = [source](QWidget* w, QPoint p) {
        return source->mapFromGlobal(w->mapToGlobal(p));
    };
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    // Below the threshold nothing starts.
    QTest::mouseMove(source, QPoint(12, 11));
    EXPECT_FALSE(source->Dragging());
    QTest::mouseMove(source, over(target, QPoint(20, 10)));
    EXPECT_TRUE(source->Dragging());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    QTest::mouseMove(source, over(target, QPoint(22, 10)));
    QTest::mouseRelease(source, Qt::LeftButton, {}, over(target, QPoint(22, 10)));
    EXPECT_FALSE(source->Dragging());
    // An override cursor applies to the whole application, so one left behind would outlast the
    // drag.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Client positions, inside the three-pixel band.
    EXPECT_EQ(log, (QStringList{"start", "over source 0", "over source 2", "over source 2",
                                "drop source 19,7", "end target 19,7"}));

    // Over a control that refuses, the cursor says so and the drop goes nowhere.
    log.clear();
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    // The pointer jumps straight to the refusing control, so the target's handlers add nothing to
    // the log this time.
    QTest::mouseMove(source, over(refusing, QPoint(20, 10)));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(source, Qt::LeftButton, {}, over(refusing, QPoint(20, 10)));
    // With no taker, the end handler gets a null target and the position 0,0.
    EXPECT_EQ(log, (QStringList{"start", "end - 0,0"}));
}

TEST_F(Input, AManualControlDoesNotDragAndAShortPressIsAClick)
{
    auto* edit = Place<TZKVEdit>(10, 10);
    edit->SetOnStartDrag([&](QObject*, QObject*&) { log << "start"; });
    edit->SetOnMouseUp(
        [&](QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int) { log << "up"; });
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(10, 10));
    // Fifty pixels is well past the drag threshold, so it is the drag mode, left at its default,
    // that prevents a drag here.
    QTest::mouseMove(edit, QPoint(60, 10));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(60, 10));
    edit->SetDragMode(Vcl::dmAutomatic);
    // The mode is automatic now, but the mouse does not move between press and release, so the
    // control still gets its ordinary mouse-up.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(log, (QStringList{"up", "up"}));
}

// --- Windows -----------------------------------------------------------------------

TEST(Windows, ScreenCentreCentresTheWholeWindow)
{
    TForm form;
    form.SetPosition(TForm::poScreenCenter);
    // The size is set after the position mode, so the centring has to use the size the form has
    // when it is shown.
    form.SetClientWidth(300);
    form.SetClientHeight(100);
    form.Show();
    (void)QTest::qWaitForWindowExposed(&form);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame geometry includes the title bar and borders; centring the client area alone would
    // put the whole window off centre.
    const QRect whole = form.frameGeometry();
    // One pixel of slack covers integer rounding when the spare space is odd.
    EXPECT_LE(qAbs(whole.center().x() - screen.center().x()), 1);
    EXPECT_LE(qAbs(whole.center().y() - screen.center().y()), 1);
}

// --- Layouts ----------------------------------------------------------------------

TEST(Layouts, AToggleAsksForTheWidthItsCaptionNeeds)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* box = new TZKVCheckBox(&host);
    box->SetCaption(QStringLiteral("A caption much wider than the default box"));
    layout->addWidget(box);
    zkvtest::ShowAndWait(&host);
    // Measured with the box's own font, so the bound follows whatever font the platform supplies.
    // The layout may give more width, hence "at least" below, while the height must stay exactly
    // 17.
    const int needed = QFontMetrics(box->font()).horizontalAdvance(box->Caption()) + 13 + 4;
    EXPECT_GE(box->width(), needed);
    EXPECT_EQ(box->height(), 17);
}

TEST(Layouts, EveryControlAsksForItsSizeInALayout)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // The host takes exactly the size its layout asks for. Otherwise spare height could be shared
    // out among the controls, and the check of actual against asked height would fail.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QList<QPair<QString, QWidget*>> placed;
    // Walking the registry means that a newly registered control is covered without a change here.
    for (const QString& name : ClassRegistry::Names()) {
        QObject* object = ClassRegistry::Create(name, &host, &host);
        auto* widget = qobject_cast<QWidget*>(object);
        // A page takes the size its page control gives it.
        if (!widget || widget->isWindow() || !TControl::FromWidget(widget) ||
            name == QLatin1String("TTabSheet")) {
            // Whatever does not belong in the layout is freed at once, or it would stay a child of
            // the host. This deletes the object rather than the widget pointer, which is null for
            // classes that are not widgets.
            delete object;
            continue;
        }
        layout->addWidget(widget);
        placed.append({name, widget});
    }
    // Without this, an empty registry would let the loop below pass without checking anything.
    ASSERT_FALSE(placed.isEmpty());
    zkvtest::ShowAndWait(&host);
    for (const auto& [name, widget] : placed) {
        SCOPED_TRACE(name.toStdString());
        const QSize hint = widget->sizeHint();
        EXPECT_GT(hint.width(), 0);
        EXPECT_GT(hint.height(), 0);
        // A toggle's caption may ask for more width; nothing asks for less.
        EXPECT_GE(hint.width(), TControl::FromWidget(widget)->DesignSize().width());
        // Height is held to the design size exactly, unlike width, and the last check makes sure
        // the layout really granted it.
        EXPECT_EQ(hint.height(), TControl::FromWidget(widget)->DesignSize().height());
        EXPECT_EQ(widget->height(), hint.height());
    }
}

#include "input_test.moc"
