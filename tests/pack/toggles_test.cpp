// The pack's check box, radio button and check button: how State and Checked
// change and click, the box frame and its press, hot tracking, the accelerator,
// a recreated window, and the native look drawn pixel by pixel.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "shapes.h"
#include "testing.h"
#include "zkvcheckbox.h"
#include "zkvradiobutton.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

// A radio button of a derived class, as a grouped button of the pack would be.
class TTestGroupButton : public TZKVRadioButton {
    Q_OBJECT
public:
    using TZKVRadioButton::TZKVRadioButton;
};

// A check box that checks itself whenever it gets the focus.
class TTestFocusCheckBox : public TZKVCheckBox {
    Q_OBJECT
public:
    using TZKVCheckBox::TZKVCheckBox;
    // The base handler runs before the state changes, so SetState is called from inside the focus
    // change. The test that takes the focus by a press and by code relies on this: it shows
    // whether the click SetState would give is held back or let through.
    void WMSetFocus() override
    {
        TZKVCheckBox::WMSetFocus();
        SetState(Vcl::cbChecked);
    }
};

namespace {

// Inside the 97 x 17 check box: a point on the caption and one in the box.
const QPoint kCaptionPoint(40, 8);
// At the default height of 17 the box cell covers x 0 to 12 and y 2 to 14, so (6, 8) is its
// centre. In a check box the frame is a child lying there, so an event for this point must go
// through Under to reach the widget a real press would hit.
const QPoint kBoxPoint(6, 8);

using Factory = std::function<TButtonControl*(QWidget* parent)>;

// Returns a function that builds a T as a child of the given parent. The result is typed as the
// common base class, which lets one case table mix check boxes, radio buttons and check buttons.
template <class T> Factory Make()
{
    return [](QWidget* parent) -> TButtonControl* { return new T(parent); };
}

// Where the window system would deliver a press at `pos`: the deepest child
// there, with `pos` made relative to it.
QWidget* Under(QWidget* widget, QPoint& pos)
{
    // childAt gives null where no child lies at the point. In that case the widget itself is the
    // target and `pos` is already in its coordinates.
    QWidget* child = widget->childAt(pos);
    if (!child)
        return widget;
    // `pos` is a reference, so the caller's point changes along with the target. Press and Release
    // take their point by value, which leaves constants such as kBoxPoint and the table entries as
    // they were.
    pos = child->mapFrom(widget, pos);
    return child;
}

// Sends the press to the child under the point instead of to `widget` itself. For kBoxPoint in a
// check box that child is the frame, while kCaptionPoint reaches the check box directly.
void Press(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* target = Under(widget, pos);
    QTest::mousePress(target, button, {}, pos);
}

// Looks up the target afresh instead of remembering the one Press found. Both calls must therefore
// get the same point, and the layout must not change in between, for the pair to reach one widget.
void Release(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* target = Under(widget, pos);
    QTest::mouseRelease(target, button, {}, pos);
}

// The columns, outside the box cell, where the caption left ink on `background`.
std::pair<int, int> InkColumns(TButtonControl* control, TColor background)
{
    const QImage image = zkvtest::Grab(control);
    const QRect box = control->BoxRect();
    // The start values are an impossible range: first is the image width and last is -1. If no ink
    // is found they come back unchanged, so first > last means an empty caption, and the caller
    // tests for that before it compares columns.
    int first = image.width(), last = -1;
    // The box cell has to be skipped because its border, mark and frame differ from the background
    // too and would count as caption ink. A dotted focus rectangle would count as well, so the
    // control is measured without the focus.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!box.contains(x, y) && PixelAt(image, x, y) != ColorToRGB(background)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    return {first, last};
}

// Gives each test a shown, active form with a line edit that holds the focus, and a log of the
// events its controls report. Controls are added at x 10 through Add, which names them, hooks
// their click handlers to the log and shows them. Tests that loop over cases clear the log and
// delete the control at the end of a round, so the next round starts from the same state.
class Toggles : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 320, 200);
        // The controls take their parent's colour: make it tell apart from the face.
        window->SetColor(clWindow);
        other = new QLineEdit(window.get());
        other->setGeometry(200, 160, 100, 20);
        zkvtest::ShowAndWait(window.get());
        // Qt gives a widget the keyboard focus only in an active window. Without waiting for the
        // activation, the hasFocus checks and the accelerator test would depend on timing, so
        // SetUp stops here if it fails.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Parks the pointer in the lower right corner, away from the controls at x 10, so that no
        // control starts out hot tracked. The hot tracking test moves back to this same point to
        // leave a control.
        zkvtest::MoveMouse(window.get(), QPoint(310, 190));
        // The line edit takes the focus so that the control under test starts without it. Several
        // tests look at what gaining the focus does, which needs a real change of focus.
        other->setFocus();
    }
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    template <class T> T* Add(int top, const QString& name)
    {
        auto* control = new T(window.get());
        Place(control, top, name);
        return control;
    }
    TButtonControl* Add(const Factory& make, int top, const QString& name)
    {
        TButtonControl* control = make(window.get());
        Place(control, top, name);
        return control;
    }
    // The name doubles as caption and as the text the handlers log, so a control added as "Box"
    // reports "click Box". A child added to a form that is already visible stays hidden until show
    // is called. Processing the events then delivers the pending show and paint events before the
    // test acts.
    void Place(TButtonControl* control, int top, const QString& name)
    {
        control->setObjectName(name);
        control->SetCaption(name);
        control->SetLeft(10);
        control->SetTop(top);
        control->SetOnClick(Logger(QStringLiteral("click")));
        control->SetOnDblClick(Logger(QStringLiteral("dblclick")));
        control->show();
        QApplication::processEvents();
    }
    // Builds a handler that writes `what`, a space and the sender's object name. It captures the
    // fixture by pointer, so it may run only while the fixture's log exists.
    TNotifyEvent Logger(const QString& what)
    {
        return [this, what](QObject* sender) {
            log << what + QLatin1Char(' ') + sender->objectName();
        };
    }

    QStringList log; // outlives the window, whose controls log into it
    std::unique_ptr<TForm> window;
    // Owned by the window. Tests give it the focus back before they delete a focused control, so
    // the next control is again unfocused.
    QLineEdit* other = nullptr;
};

// Counts the paint events of the object it is installed on. It returns false so that the event
// still reaches the widget and the painting really happens.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison yields 0 or 1, so other events pass through without changing the count.
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Check box: State

TEST_F(Toggles, StateCyclesAndClicksAtEveryStep)
{
    // Both cases start from cbUnchecked. Without AllowGrayed the state goes checked, unchecked,
    // checked; with it the order is grayed, checked, unchecked, so three gestures lead back to the
    // start.
    enum Gesture { CaptionClick, SpaceKey };
    struct Case {
        const char* name;
        bool allowGrayed;
        Gesture gesture;
        Vcl::TCheckBoxState states[3];
    } const cases[] = {
        {"two states, caption clicks",
         false,
         CaptionClick,
         {Vcl::cbChecked, Vcl::cbUnchecked, Vcl::cbChecked}},
        {"three states, Space", true, SpaceKey, {Vcl::cbGrayed, Vcl::cbChecked, Vcl::cbUnchecked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
        box->SetAllowGrayed(c.allowGrayed);
        // Replaces the logger set by Place with one that records the state seen inside the
        // handler. The log then matches the expected names only if the state has changed before
        // OnClick runs, and if each gesture clicks exactly once.
        box->SetOnClick([&](QObject*) { log << QVariant::fromValue(box->State()).toString(); });
        box->setFocus();
        QStringList expected;
        for (Vcl::TCheckBoxState state : c.states) {
            if (c.gesture == CaptionClick)
                QTest::mouseClick(box, Qt::LeftButton, {}, kCaptionPoint);
            else
                QTest::keyClick(box, Qt::Key_Space);
            EXPECT_EQ(box->State(), state);
            expected << QVariant::fromValue(state).toString();
        }
        EXPECT_EQ(log, expected);
        log.clear();
        delete box;
    }
}

// AllowGrayed limits what a click can reach, not what code can set. Checked is true for cbChecked
// alone, so a grayed box reads as unchecked. The log holds two clicks because SetState from code
// clicks as well as the mouse; the next state after grayed is checked.
TEST_F(Toggles, GrayedByCodeWithoutAllowGrayedStaysUntilTheNextClick)
{
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
    ASSERT_FALSE(box->AllowGrayed());
    box->SetState(Vcl::cbGrayed);
    EXPECT_EQ(box->State(), Vcl::cbGrayed);
    EXPECT_FALSE(box->GetChecked());
    EXPECT_FALSE(box->property("Checked").toBool());
    QTest::mouseClick(box, Qt::LeftButton, {}, kCaptionPoint);
    EXPECT_EQ(box->State(), Vcl::cbChecked);
    EXPECT_EQ(log, (QStringList{"click Box", "click Box"}));
}

TEST_F(Toggles, AnUnchangedValueRepaintsWithoutClicking)
{
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
    box->SetState(Vcl::cbChecked);
    // Drops the click from the first SetState, which was a real change. From here on the log must
    // stay empty.
    log.clear();
    struct Case {
        const char* name;
        std::function<void()> assign;
    } const cases[] = {
        {"State", [&] { box->SetState(Vcl::cbChecked); }},
        {"Checked", [&] { box->SetChecked(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintCounter counter;
        // Delivers paints still pending from earlier changes before the filter goes in, so they
        // cannot be counted as the result of the assignment.
        QApplication::processEvents();
        box->installEventFilter(&counter);
        c.assign();
        // No events are processed between the assignment and this point, so a counted paint must
        // have happened inside the setter. An update that was merely queued would leave the count
        // at 0.
        box->removeEventFilter(&counter);
        EXPECT_GE(counter.paints, 1) << "painted before returning";
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(box->State(), Vcl::cbChecked);
    }
}

// On the box the left button toggles at the press and the release adds nothing; on the caption the
// state waits for the release. The right button changes nothing in either place. The log size
// proves that a whole press and release clicks once, or not at all.
TEST_F(Toggles, ThePressOnTheBoxTogglesAndTheCaptionClickOnRelease)
{
    struct Case {
        const char* name;
        QPoint pos;
        Qt::MouseButton button;
        Vcl::TCheckBoxState afterPress;
        Vcl::TCheckBoxState afterRelease;
    } const cases[] = {
        {"left on the box", kBoxPoint, Qt::LeftButton, Vcl::cbChecked, Vcl::cbChecked},
        {"right on the box", kBoxPoint, Qt::RightButton, Vcl::cbUnchecked, Vcl::cbUnchecked},
        {"left on the caption", kCaptionPoint, Qt::LeftButton, Vcl::cbUnchecked, Vcl::cbChecked},
        {"right on the caption", kCaptionPoint, Qt::RightButton, Vcl::cbUnchecked,
         Vcl::cbUnchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
        Press(box, c.pos, c.button);
        EXPECT_EQ(box->State(), c.afterPress);
        Release(box, c.pos, c.button);
        EXPECT_EQ(box->State(), c.afterRelease);
        EXPECT_EQ(log.size(), c.afterRelease == Vcl::cbChecked ? 1 : 0)
            << log.join(", ").toStdString();
        log.clear();
        other->setFocus();
        delete box;
    }
}

// The same SetState in WMSetFocus is run on two paths. When a press brings the focus, the state
// becomes cbChecked but no click is logged; when code calls SetFocus, the click is logged. The
// hold must also be over once the press has been handled, which ClicksDisabled shows while the
// button is still down.
TEST_F(Toggles, TakingTheFocusOnAPressHoldsClicksBack)
{
    struct Case {
        const char* name;
        bool byMouse;
        QStringList clicks;
    } const cases[] = {
        {"focused by a press", true, {}},
        {"focused by code", false, {"click Box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Add<TTestFocusCheckBox>(10, QStringLiteral("Box"));
        // The right button is used because it takes the focus without clicking by itself. A left
        // press and release would add a click of its own and blur which step caused the log entry.
        if (c.byMouse)
            QTest::mousePress(box, Qt::RightButton, {}, kCaptionPoint);
        else
            box->SetFocus();
        ASSERT_TRUE(box->hasFocus());
        EXPECT_FALSE(box->ClicksDisabled());
        EXPECT_EQ(box->State(), Vcl::cbChecked);
        EXPECT_EQ(log, c.clicks);
        // Ends the gesture before the box is deleted, so that the button is not left pressed for
        // the next case.
        if (c.byMouse)
            QTest::mouseRelease(box, Qt::RightButton, {}, kCaptionPoint);
        log.clear();
        other->setFocus();
        delete box;
    }
}

// ---------------------------------------------------------------------------
// Check box: the frame

TEST_F(Toggles, FrameCoversTheBoxCellAtEveryHeight)
{
    // The expected tops follow (height - 13) / 2 with integer division: 17 gives 2, 13 gives 0,
    // and 10 gives -3 / 2, which C++ cuts to -1. A cell taller than the control thus sticks out at
    // the top and the bottom. With taLeftJustify the box moves to the right end, at 97 - 13 = 84.
    struct Case {
        int height;
        Vcl::TAlignment alignment;
        int top;
        int left;
    } const cases[] = {
        {17, Vcl::taRightJustify, 2, 0},
        {13, Vcl::taRightJustify, 0, 0},
        {10, Vcl::taRightJustify, -1, 0},
        {17, Vcl::taLeftJustify, 2, 97 - 13},
    };
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
    TShape* frame = box->FrameShape();
    // The frame must also be found as a child under the name FrameShape, and be the same object
    // the accessor returns.
    ASSERT_EQ(frame, box->findChild<TShape*>(QStringLiteral("FrameShape")));
    EXPECT_EQ(frame->Owner(), box);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", alignment " << c.alignment);
        box->SetAlignment(c.alignment);
        box->SetHeight(c.height);
        EXPECT_EQ(QRect(frame->Left(), frame->Top(), frame->Width(), frame->Height()),
                  QRect(c.left, c.top, 13, 13));
        EXPECT_EQ(box->BoxRect(), QRect(c.left, c.top, 13, 13)) << "the box lies under the frame";
    }
}

// ColorFrame and the pen's colour part ways while the box is disabled: the property takes the new
// value at once, but the pen keeps clBtnHighlight. Enabling the box hands the stored colour to the
// pen, so a colour set in the meantime is not lost.
TEST_F(Toggles, FrameColourWaitsWhileDisabled)
{
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
    TPen* pen = box->FrameShape()->Pen();
    EXPECT_EQ(box->ColorFrame(), TColor(33023));
    EXPECT_EQ(pen->Color(), TColor(33023));
    EXPECT_EQ(pen->Width(), 2);
    EXPECT_EQ(box->FrameShape()->Brush()->Style(), TBrush::bsClear);
    box->SetEnabled(false);
    EXPECT_EQ(pen->Color(), clBtnHighlight);
    box->SetColorFrame(clRed);
    EXPECT_EQ(box->ColorFrame(), clRed);
    EXPECT_EQ(pen->Color(), clBtnHighlight);
    box->SetEnabled(true);
    EXPECT_EQ(pen->Color(), clRed);
}

TEST_F(Toggles, FrameIsDrawnOverTheBox)
{
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Box"));
    box->SetColorFrame(clRed);
    const QImage image = zkvtest::Grab(box);
    // The box cell is (0, 2)-(12, 14); the frame paints its outer two pixels.
    for (QPoint ring : {QPoint(0, 2), QPoint(1, 3), QPoint(6, 2), QPoint(12, 14), QPoint(11, 8)})
        EXPECT_EQ(PixelAt(image, ring.x(), ring.y()), ColorToRGB(clRed))
            << "ring (" << ring.x() << ", " << ring.y() << ")";
    // With a pen two pixels wide the ring takes columns 0 and 1 and rows 2 and 3, so (2, 4) is the
    // first pixel inside it at the top left. Column 13 is the first one right of the cell.
    EXPECT_EQ(PixelAt(image, 2, 4), ColorToRGB(clWindow)) << "the box inside shows through";
    EXPECT_EQ(PixelAt(image, 13, 8), ColorToRGB(clWindow)) << "nothing past the cell";
}

// ---------------------------------------------------------------------------
// The native look

TEST_F(Toggles, BoxLooks)
{
    // Offsets in the 13 x 13 box cell: one inside the box but off the mark and
    // the frame, one on the check mark, one on the radio dot, the middle of the
    // left edge and the top left corner.
    const QPoint inside(3, 3), mark(5, 8), dot(5, 5), edge(0, 6), corner(0, 0);
    const TColor frame = 33023; // the check box's frame lies over its border
    // Each row gives the colours at four points. Where there is no mark, markColor equals
    // insideColor, as in the unchecked rows. A radio button's corner keeps clWindow even when
    // disabled, since its round border does not reach the corner, while the check box's frame
    // colours both edge and corner.
    struct Case {
        const char* name;
        Factory make;
        Vcl::TCheckBoxState state;
        bool enabled;
        QPoint markAt;
        TColor insideColor;
        TColor markColor;
        TColor edgeColor;
        TColor cornerColor;
    } const cases[] = {
        {"check box unchecked", Make<TZKVCheckBox>(), Vcl::cbUnchecked, true, mark, clWindow,
         clWindow, frame, frame},
        {"check box checked", Make<TZKVCheckBox>(), Vcl::cbChecked, true, mark, clWindow,
         clWindowText, frame, frame},
        {"check box grayed", Make<TZKVCheckBox>(), Vcl::cbGrayed, true, mark, clBtnFace,
         clBtnShadow, frame, frame},
        {"check box disabled", Make<TZKVCheckBox>(), Vcl::cbChecked, false, mark, clBtnFace,
         clBtnShadow, clBtnHighlight, clBtnHighlight},
        {"check button checked", Make<TZKVCheckButton>(), Vcl::cbChecked, true, mark, clWindow,
         clWindowText, clBtnShadow, clBtnShadow},
        {"check button disabled", Make<TZKVCheckButton>(), Vcl::cbUnchecked, false, mark, clBtnFace,
         clBtnFace, clBtnShadow, clBtnShadow},
        {"radio button unchecked", Make<TZKVRadioButton>(), Vcl::cbUnchecked, true, dot, clWindow,
         clWindow, clBtnShadow, clWindow},
        {"radio button checked", Make<TZKVRadioButton>(), Vcl::cbChecked, true, dot, clWindow,
         clWindowText, clBtnShadow, clWindow},
        {"radio button disabled", Make<TZKVRadioButton>(), Vcl::cbChecked, false, dot, clBtnFace,
         clBtnShadow, clBtnShadow, clWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* control = Add(c.make, 10, QStringLiteral("Look"));
        // Only the check box has a third state, and SetChecked could not express cbGrayed, so it
        // is set through State. The other classes take the state as a plain yes or no.
        if (auto* box = qobject_cast<TZKVCheckBox*>(control))
            box->SetState(c.state);
        else
            control->SetChecked(c.state == Vcl::cbChecked);
        control->SetEnabled(c.enabled);
        const QImage image = zkvtest::Grab(control);
        const QPoint cell = control->BoxRect().topLeft();
        // Turns an offset in the box cell into a pixel of the control. For a check box 17 high the
        // cell starts at (0, 2), so the mark offset (5, 8) reads pixel (5, 10).
        const auto at = [&](QPoint offset) {
            return PixelAt(image, cell.x() + offset.x(), cell.y() + offset.y());
        };
        EXPECT_EQ(at(inside), ColorToRGB(c.insideColor)) << "inside";
        EXPECT_EQ(at(c.markAt), ColorToRGB(c.markColor)) << "mark";
        EXPECT_EQ(at(edge), ColorToRGB(c.edgeColor)) << "edge";
        EXPECT_EQ(at(corner), ColorToRGB(c.cornerColor)) << "corner";
        delete control;
    }
}

TEST_F(Toggles, CaptionOnTheSideAlignmentGives)
{
    // The limits leave a gap of 4 pixels between box and caption. With the box on the left, ink
    // may start at column 13 + 4 = 17; with the box on the right, it must end before column 97 -
    // 13 - 4 = 80, so 79 is the last column allowed.
    struct Case {
        Vcl::TAlignment alignment;
        int boxLeft;
        int firstInkAtLeast;
        int lastInkBefore;
    } const cases[] = {
        {Vcl::taRightJustify, 0, 13 + 4, 97},
        {Vcl::taLeftJustify, 97 - 13, 0, 97 - 13 - 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        auto* box = Add<TZKVCheckBox>(10, QStringLiteral("Caption"));
        box->SetAlignment(c.alignment);
        EXPECT_EQ(box->BoxRect().left(), c.boxLeft);
        const auto [first, last] = InkColumns(box, clWindow);
        ASSERT_LE(first, last) << "the caption is drawn";
        EXPECT_GE(first, c.firstInkAtLeast);
        EXPECT_LT(last, c.lastInkBefore);
        delete box;
    }
}

TEST_F(Toggles, DisabledCaptionIsEmbossedAndFocusedCaptionFramed)
{
    auto* box = Add<TZKVCheckBox>(10, QStringLiteral("WWW"));
    box->SetColor(clBtnFace); // so that the white relief shows
    box->SetEnabled(false);
    QImage image = zkvtest::Grab(box);
    // Collects the colours found from the text's left edge onwards, which keeps the box and its
    // frame out of the set. A disabled caption must show both the highlight and the shadow colour,
    // and none of the normal text colour.
    QSet<TColor> ink;
    for (int x = box->TextRect().left(); x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ink << PixelAt(image, x, y);
    EXPECT_TRUE(ink.contains(ColorToRGB(clBtnHighlight)));
    EXPECT_TRUE(ink.contains(ColorToRGB(clBtnShadow)));
    EXPECT_FALSE(ink.contains(ColorToRGB(clWindowText)));

    // The box must be enabled before it is given the focus, because Qt does not focus a disabled
    // widget.
    box->SetEnabled(true);
    box->setFocus();
    image = zkvtest::Grab(box);
    // The dotted rectangle's left side, a pixel before the text: every other pixel.
    const int left = box->TextRect().left() - 1;
    // Writes the column as text, with x for a pixel in the text colour and a dot for any other, so
    // a failure prints the pattern. At least five x prove that the line is there, and no two in a
    // row prove that it is dotted.
    QString column;
    for (int y = 0; y < image.height(); ++y)
        column += PixelAt(image, left, y) == ColorToRGB(clWindowText) ? QLatin1Char('x')
                                                                      : QLatin1Char('.');
    EXPECT_GE(column.count(QLatin1Char('x')), 5) << column.toStdString();
    EXPECT_FALSE(column.contains(QStringLiteral("xx"))) << column.toStdString();
}

// ---------------------------------------------------------------------------
// Hot tracking, for every class

TEST_F(Toggles, HotTrackingTurnsTheCaptionBlueAndGivesTheParentFontBack)
{
    // Gives the parent font a colour of its own, so that a caption which gets the parent font back
    // can be told from one that merely turned to a default. The handlers print it in hexadecimal
    // as 80, and the hot blue as ff0000, because TColor keeps blue in the high byte.
    window->Font()->SetColor(clMaroon);
    struct Case {
        const char* name;
        Factory make;
        bool hotTrack;
        bool enabled;
    } const cases[] = {
        {"check box", Make<TZKVCheckBox>(), true, true},
        {"check box, disabled", Make<TZKVCheckBox>(), true, false},
        {"check box, no hot tracking", Make<TZKVCheckBox>(), false, true},
        {"radio button", Make<TZKVRadioButton>(), true, true},
        {"check button, no hot tracking", Make<TZKVCheckButton>(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* control = Add(c.make, 10, QStringLiteral("Hot"));
        ASSERT_TRUE(control->property("HotTrack").toBool()) << "on by default";
        // HotTrack and the mouse events are set by property name, since the control is held here
        // as a TButtonControl and one call then serves all three classes.
        control->setProperty("HotTrack", c.hotTrack);
        control->SetEnabled(c.enabled);
        // Makes a handler that logs the font at the moment the event arrives. `event` is captured
        // by value because it is a parameter that is gone once fontState returns; `control` is
        // captured by reference and outlives the handlers' use, as they run before the delete.
        const auto fontState = [&](const char* event) {
            return [&, event](QObject*) {
                log << QStringLiteral("%1 color=%2 parentFont=%3")
                           .arg(QLatin1String(event))
                           .arg(control->Font()->Color(), 0, 16)
                           .arg(QLatin1String(control->ParentFont() ? "true" : "false"));
            };
        };
        control->setProperty("OnMouseEnter", QVariant::fromValue(TNotifyEvent(fontState("enter"))));
        control->setProperty("OnMouseExit", QVariant::fromValue(TNotifyEvent(fontState("exit"))));
        ASSERT_TRUE(control->ParentFont());
        zkvtest::MoveMouse(control, kCaptionPoint);
        zkvtest::MoveMouse(window.get(), QPoint(310, 190));
        // The enter entry must already show the hot font, so the change comes before OnMouseEnter;
        // likewise the parent font is back before OnMouseExit. A disabled check box is tracked
        // like an enabled one, and with HotTrack off both events still arrive while the font stays
        // the parent's.
        const QString hot = c.hotTrack ? QStringLiteral("color=ff0000 parentFont=false")
                                       : QStringLiteral("color=80 parentFont=true");
        EXPECT_EQ(log, (QStringList{"enter " + hot, "exit color=80 parentFont=true"}));
        log.clear();
        delete control;
    }
}

// ---------------------------------------------------------------------------
// Radio and check buttons

TEST_F(Toggles, CheckingUnchecksTheSiblingsOfTheSameClassOnly)
{
    // Each class is tried against the other: the stranger shares the parent but not the class, so
    // it must stay checked. The second row swaps the roles.
    struct Case {
        const char* name;
        Factory make;
        Factory makeOther;
    } const cases[] = {
        {"radio buttons", Make<TZKVRadioButton>(), Make<TZKVCheckButton>()},
        {"check buttons", Make<TZKVCheckButton>(), Make<TZKVRadioButton>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* first = Add(c.make, 10, QStringLiteral("First"));
        TButtonControl* second = Add(c.make, 30, QStringLiteral("Second"));
        TButtonControl* third = Add(c.make, 50, QStringLiteral("Third"));
        TButtonControl* stranger = Add(c.makeOther, 70, QStringLiteral("Stranger"));
        first->SetChecked(true);
        stranger->SetChecked(true);
        EXPECT_TRUE(first->TabStop());
        log.clear();

        // Checking the third button unchecks the first without a click of its own, so the log
        // holds one entry. The tab stop follows the checked button, and the focus policy follows
        // the tab stop: StrongFocus with it, ClickFocus without, so Tab skips the unchecked ones.
        third->SetChecked(true);
        EXPECT_EQ(log, QStringList{"click Third"});
        EXPECT_FALSE(first->GetChecked());
        EXPECT_FALSE(second->GetChecked());
        EXPECT_TRUE(third->GetChecked());
        EXPECT_TRUE(stranger->GetChecked()) << "another class is another group";
        EXPECT_FALSE(first->TabStop());
        EXPECT_FALSE(second->TabStop());
        EXPECT_TRUE(third->TabStop());
        EXPECT_EQ(first->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(third->focusPolicy(), Qt::StrongFocus);

        // Unchecking touches nobody and says nothing.
        log.clear();
        third->SetChecked(false);
        EXPECT_TRUE(log.isEmpty());
        EXPECT_FALSE(third->TabStop());
        EXPECT_TRUE(stranger->GetChecked());
        // The controls must go before the next round, or they would be siblings of the new buttons
        // and could be unchecked by them.
        for (QWidget* w : {first, second, third, stranger})
            delete w;
        log.clear();
    }
}

// Works in both directions: checking the derived button unchecks the base one, and the other way
// round. A class derived from TZKVRadioButton is thus in its group, unlike TZKVCheckButton in the
// test above. Each step logs just the button that became checked.
TEST_F(Toggles, DerivedRadioButtonsShareTheGroup)
{
    auto* radio = Add<TZKVRadioButton>(10, QStringLiteral("Radio"));
    auto* derived = Add<TTestGroupButton>(30, QStringLiteral("Derived"));
    radio->SetChecked(true);
    derived->SetChecked(true);
    EXPECT_FALSE(radio->GetChecked());
    radio->SetChecked(true);
    EXPECT_FALSE(derived->GetChecked());
    EXPECT_EQ(log, (QStringList{"click Radio", "click Derived", "click Radio"}));
}

// A checked button stays checked under both the mouse and the Space key, and no click is reported
// because nothing changed. It is checked and focused before the log is cleared, so neither of
// these steps can leave an entry.
TEST_F(Toggles, AClickOnlyChecks)
{
    for (const Factory& make : {Make<TZKVRadioButton>(), Make<TZKVCheckButton>()}) {
        TButtonControl* button = Add(make, 10, QStringLiteral("Button"));
        SCOPED_TRACE(button->metaObject()->className());
        button->SetChecked(true);
        button->setFocus();
        log.clear();
        QTest::mouseClick(button, Qt::LeftButton, {}, kCaptionPoint);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_TRUE(button->GetChecked());
        EXPECT_TRUE(log.isEmpty());
        delete button;
    }
}

// Gaining the focus by code checks the check button and clicks it once; the radio button takes the
// focus and stays unchecked.
TEST_F(Toggles, TheCheckButtonChecksItselfWhenFocused)
{
    struct Case {
        const char* name;
        Factory make;
        bool checkedByFocus;
    } const cases[] = {
        {"radio button", Make<TZKVRadioButton>(), false},
        {"check button", Make<TZKVCheckButton>(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* button = Add(c.make, 10, QStringLiteral("Button"));
        button->SetFocus();
        ASSERT_TRUE(button->hasFocus());
        EXPECT_EQ(button->GetChecked(), c.checkedByFocus);
        EXPECT_EQ(log, c.checkedByFocus ? QStringList{"click Button"} : QStringList{});
        log.clear();
        other->setFocus();
        delete button;
    }
}

TEST_F(Toggles, APressOnAnUnfocusedCheckButtonChecksAtOnce)
{
    struct Case {
        const char* name;
        Factory make;
        bool checkedAtPress;
    } const cases[] = {
        {"radio button: on release", Make<TZKVRadioButton>(), false},
        {"check button: at the press", Make<TZKVCheckButton>(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* button = Add(c.make, 10, QStringLiteral("Button"));
        // The press brings the focus, and the check button checks itself on focus, so it is
        // checked before the release. The radio button waits for the release. In both cases the
        // log has a single click, so the release does not click a check button that is already
        // checked.
        QTest::mousePress(button, Qt::LeftButton, {}, kCaptionPoint);
        EXPECT_TRUE(button->hasFocus());
        EXPECT_EQ(button->GetChecked(), c.checkedAtPress);
        QTest::mouseRelease(button, Qt::LeftButton, {}, kCaptionPoint);
        EXPECT_TRUE(button->GetChecked());
        EXPECT_EQ(log, QStringList{"click Button"});
        log.clear();
        other->setFocus();
        delete button;
    }
}

TEST_F(Toggles, DoubleClickIsAClickThenTheDoubleClick)
{
    auto* radio = Add<TZKVRadioButton>(10, QStringLiteral("Radio"));
    // Sends the four events one by one in the order Qt delivers for a real double click: press,
    // release, double click, release. The last release adds no second click, as the radio button
    // is already checked by then.
    QTest::mousePress(radio, Qt::LeftButton, {}, kCaptionPoint);
    QTest::mouseRelease(radio, Qt::LeftButton, {}, kCaptionPoint);
    QTest::mouseDClick(radio, Qt::LeftButton, {}, kCaptionPoint);
    QTest::mouseRelease(radio, Qt::LeftButton, {}, kCaptionPoint);
    EXPECT_EQ(log, (QStringList{"click Radio", "dblclick Radio"}));
    EXPECT_TRUE(radio->GetChecked());
}

// ---------------------------------------------------------------------------
// Every class

TEST_F(Toggles, AcceleratorFocusesAndTheBoxesCheck)
{
    struct Case {
        const char* name;
        Factory make;
        bool checks;
    } const cases[] = {
        {"check box", Make<TZKVCheckBox>(), true},
        {"radio button", Make<TZKVRadioButton>(), false},
        {"check button", Make<TZKVCheckButton>(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* control = Add(c.make, 10, QStringLiteral("Name"));
        // Changes the caption but not the object name, so the accelerator is V while the log still
        // says "click Name". The key goes to the window, not the control, as the accelerator must
        // work while the line edit has the focus.
        control->SetCaption(QStringLiteral("Sa&ve"));
        QTest::keyClick(window.get(), 'v', Qt::AltModifier);
        EXPECT_TRUE(control->hasFocus());
        EXPECT_EQ(control->GetChecked(), c.checks);
        EXPECT_EQ(log, c.checks ? QStringList{"click Name"} : QStringList{});
        log.clear();
        other->setFocus();
        delete control;
    }
}

TEST_F(Toggles, AlignmentRecreatesTheWindowAndKeepsTheState)
{
    struct Case {
        const char* name;
        Factory make;
        QPoint mark;
    } const cases[] = {
        {"check box", Make<TZKVCheckBox>(), QPoint(5, 8)},
        {"radio button", Make<TZKVRadioButton>(), QPoint(5, 5)},
        {"check button", Make<TZKVCheckButton>(), QPoint(5, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* control = Add(c.make, 10, QStringLiteral("Name"));
        ASSERT_EQ(control->property("Alignment").value<Vcl::TAlignment>(), Vcl::taRightJustify);
        control->SetChecked(true);
        // Removes the click that SetChecked gave. The log checked at the end then shows that
        // carrying the state over to the recreated window does not click.
        log.clear();
        control->setProperty("Alignment", QVariant::fromValue(Vcl::taLeftJustify));
        EXPECT_TRUE(control->GetChecked());
        EXPECT_EQ(control->CheckLook(), TButtonControl::lsChecked) << "pushed to the new window";
        const QRect box = control->BoxRect();
        // The widths differ between the classes, so the expected position comes from the control's
        // own width. The box is 13 wide and sits flush with the right edge.
        EXPECT_EQ(box.left(), control->Width() - 13);
        const QImage image = zkvtest::Grab(control);
        EXPECT_EQ(PixelAt(image, box.left() + c.mark.x(), box.top() + c.mark.y()),
                  ColorToRGB(clWindowText));
        EXPECT_TRUE(log.isEmpty());
        delete control;
    }
}

// ---------------------------------------------------------------------------
// Published properties, through a form description

class TTogglesForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList clicks;
public slots:
    // The handler that the form description names in its OnClick lines. It keeps the senders'
    // names in order, so the test can see which controls clicked and how often.
    void Clicked(QObject* sender) { clicks << sender->objectName(); }
};

TEST(TogglesPublished, ReadFromAFormDescription)
{
    TTogglesForm form;
    // The description gives no sizes, so those checked below are the classes' own: 97 x 17 for the
    // check box and 113 x 17 for the radio button. The radio button's Checked also stands before
    // its OnClick, so checking it while reading cannot reach Clicked.
    ReadForm(&form, QStringLiteral("object F: TTogglesForm\n"
                                   "  object Box: TZKVCheckBox\n"
                                   "    Caption = '&Box'\n"
                                   "    AllowGrayed = True\n"
                                   "    State = cbGrayed\n"
                                   "    Alignment = taLeftJustify\n"
                                   "    ColorFrame = clRed\n"
                                   "    HotTrack = False\n"
                                   "    TabStop = False\n"
                                   "    OnClick = Clicked\n"
                                   "  end\n"
                                   "  object Radio: TZKVRadioButton\n"
                                   "    Checked = True\n"
                                   "    HintSecondLine = 'more'\n"
                                   "    OnClick = Clicked\n"
                                   "  end\n"
                                   "  object Toggle: TZKVCheckButton\n"
                                   "    Alignment = taLeftJustify\n"
                                   "    HotTrack = False\n"
                                   "  end\n"
                                   "end\n"));
    auto* box = form.findChild<TZKVCheckBox*>(QStringLiteral("Box"));
    auto* radio = form.findChild<TZKVRadioButton*>(QStringLiteral("Radio"));
    auto* toggle = form.findChild<TZKVCheckButton*>(QStringLiteral("Toggle"));
    ASSERT_TRUE(box && radio && toggle);
    EXPECT_EQ(box->Caption(), QStringLiteral("&Box"));
    EXPECT_EQ(box->State(), Vcl::cbGrayed);
    EXPECT_EQ(box->Alignment(), Vcl::taLeftJustify);
    EXPECT_EQ(box->ColorFrame(), clRed);
    EXPECT_FALSE(box->HotTrack());
    EXPECT_FALSE(box->TabStop());
    EXPECT_EQ(QSize(box->Width(), box->Height()), QSize(97, 17));
    // No Color in the description: the box shows its parent's colour.
    EXPECT_EQ(box->BaseColor(), form.BaseColor());
    EXPECT_TRUE(box->ParentColor());
    EXPECT_TRUE(radio->GetChecked());
    EXPECT_TRUE(radio->TabStop()) << "checked buttons take the tab stop";
    EXPECT_EQ(radio->HintSecondLine(), QStringLiteral("more"));
    EXPECT_EQ(QSize(radio->Width(), radio->Height()), QSize(113, 17));
    EXPECT_EQ(toggle->Alignment(), Vcl::taLeftJustify);
    EXPECT_FALSE(toggle->HotTrack());
    EXPECT_FALSE(toggle->TabStop());
    // OnClick comes after State in the description: reading it clicked nothing.
    EXPECT_TRUE(form.clicks.isEmpty());
    // Proves that the handler was connected, so the empty list above is not just a handler that
    // never arrived. The box moves on from cbGrayed and clicks once.
    box->CycleState();
    EXPECT_EQ(form.clicks, QStringList{"Box"});
    // OnDblClick can be set in code, as Place does, but it is not among the check box's
    // properties, so a form description cannot assign it by name.
    EXPECT_EQ(box->metaObject()->indexOfProperty("OnDblClick"), -1);
}

#include "toggles_test.moc"

// A press on the coloured frame clicks the box from the frame's event filter:
// an error of the OnClick handler is shown there, and the press goes no
// further (under the sanitizers, nothing of Qt's event is left behind).
TEST(CheckBoxHandlerError, FromAPressOnTheFrameIsShownAndTheBoxGoesOn)
{
    TForm window;
    window.setGeometry(50, 50, 200, 100);
    auto* box = new TZKVCheckBox(&window);
    box->SetBounds(10, 10, 120, 17);
    box->SetOnClick(
        [](QObject*) { throw EListError(QStringLiteral("List index out of bounds (1)")); });
    zkvtest::ShowAndWait(&window);
    // Takes whatever errors were gathered before the click and drops them, so the comparison below
    // sees just the handler's error.
    zkvtest::TakeErrors();
    // Sends the click straight to the frame, with the point in the frame's own coordinates, so it
    // takes the path through the frame's event filter and not the box's own mouse handling.
    QTest::mouseClick(box->FrameShape(), Qt::LeftButton, {}, box->FrameShape()->rect().center());
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList("List index out of bounds (1)"));
    // The state changes before OnClick runs, so the exception leaves the box checked instead of
    // undoing the toggle.
    EXPECT_EQ(box->State(), Vcl::cbChecked);
}
