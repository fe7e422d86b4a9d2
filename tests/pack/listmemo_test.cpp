// The list box, the memo and the hot-tracking label: the native client edge and
// the two flat rings laid over it, hot tracking and its event order, the colour
// pair, scroll bars that take the focus, rows and lines as strings, owner-drawn
// rows, and the label that turns blue under the mouse.
#include "customlistbox.h"
#include "custommemo.h"
#include "form.h"
#include "formreader.h"
#include "testing.h"
#include "zkvbandlist.h"
#include "zkvcolorlistbox.h"
#include "zkvedit.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvlabel.h"
#include "zkvlistbox.h"
#include "zkvmemo.h"

#include <QMap>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow;  // Color, easy to tell from face and window
constexpr TColor kDisabled = clAqua; // ColorDisable

// The members the flat list box and memo share, reached the same way for both.
struct Framed {
    // Holds one control seen twice: widget is its Qt side, for grabbing, focus and scroll bars,
    // and control is its TControl side, for colour, enabling and designing. Both point at the same
    // object, which the window owns, so a Framed must not be used after the window is gone.
    const char* name;
    QAbstractScrollArea* widget;
    TControl* control;
    std::function<void(bool)> setFlat;
    std::function<bool()> mouseInside;
    std::function<void(TNotifyEvent)> setOnMouseEnter;
    std::function<void(TNotifyEvent)> setOnMouseExit;
    std::function<void(TColor)> setColorDisable;
    std::function<TColor()> colorDisable;
};

// Works for a class that converts to both base pointers and offers these member names. The lambdas
// capture the raw pointer by value, so the result can be copied freely.
template <class C> Framed Adapt(const char* name, C* c)
{
    // The initialisers follow the member order of Framed. The enter and exit setters have the same
    // type, so swapping them would still compile and quietly cross the two events.
    return {name,
            c,
            c,
            [c](bool v) { c->SetFlat(v); },
            [c] { return c->MouseInside(); },
            [c](TNotifyEvent h) { c->SetOnMouseEnter(h); },
            [c](TNotifyEvent h) { c->SetOnMouseExit(h); },
            [c](TColor v) { c->SetColorDisable(v); },
            [c] { return c->ColorDisable(); }};
}

// Numbers from zero so that a row's text matches its index: Numbered(3, "Row ") gives "Row 0",
// "Row 1", "Row 2". A count of zero gives an empty list.
QStringList Numbered(int count, const QString& prefix)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

// Where the slider of a scroll bar is now, in the bar's coordinates.
QPoint SliderCentre(QScrollBar* bar)
{
    // QScrollBar keeps its own initStyleOption protected, so the option is filled in by hand from
    // the bar's public state. The style needs range, page step and position together to work out
    // the slider's length and place.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // Styles read the direction from this state flag as well as from the orientation field, so
    // both have to agree for a horizontal bar.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    // The point holds only for the bar's present value and size, so callers ask for it immediately
    // before they press.
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

// A window with a flat list box and a flat memo, an edit to hold the focus,
// and room for the mouse away from all of them.
class ListMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 200);
        // The window is passed as parent and deletes its children, so the raw pointers here are
        // plain references and the fixture frees nothing but the window.
        list = new TZKVCustomListBox(window.get());
        list->SetBounds(10, 10, 121, 97);
        // Forty rows are far more than a box 97 pixels high can show, which gives the list a
        // vertical bar with room to scroll.
        list->Items()->SetStrings(Numbered(40, QStringLiteral("Row ")));
        memo = new TZKVMemo(window.get());
        memo->SetBounds(150, 10, 121, 97);
        // The object names set here turn up later as the sender's name in the mouse event log, so
        // they must differ between the two controls.
        for (TControl* c : std::initializer_list<TControl*>{list, memo}) {
            c->SetColor(kInner);
            c->Widget()->setObjectName(QLatin1String(c == list ? "List" : "Memo"));
        }
        list->SetColorDisable(kDisabled);
        memo->SetColorDisable(kDisabled);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 150, 121, 21);
        zkvtest::ShowAndWait(window.get());
        // The mouse is parked and the focus handed to the edit last, after the window is up.
        // Otherwise a control could start out hot or focused and a test that expects the resting
        // frame would see the sunken one.
        Rest();
        other->setFocus();
    }
    // Runs while the fixture's members still exist, so an exit handler set off by this move finds
    // the window and the log in place.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    // The point lies inside the 300 by 200 window but clear of the three controls, the lowest of
    // which ends at y 171 and the rightmost at x 271. The mouse therefore leaves a control while
    // staying in the form.
    void Rest() { zkvtest::MoveMouse(window.get(), QPoint(290, 190)); }
    std::vector<Framed> Controls() { return {Adapt("list box", list), Adapt("memo", memo)}; }

    std::unique_ptr<TForm> window;
    TZKVCustomListBox* list = nullptr;
    TZKVMemo* memo = nullptr;
    TZKVEdit* other = nullptr;
    QStringList log; // outlives TearDown, which moves the mouse away once more
};

// The outer ring has separate colours for its lit and shaded corners, while the second ring is
// expected to have one colour all round.
struct Rings {
    TColor outerTopLeft;
    TColor outerBottomRight;
    TColor second;
};

const Rings kSunken{clBtnShadow, clBtnHighlight, clBtnFace};
const Rings kRestingEnabled{clBtnFace, clBtnFace, clBtnFace};
// Differs from the enabled resting frame in the second ring alone, which takes the window colour
// instead of the face colour.
const Rings kRestingDisabled{clBtnFace, clBtnFace, clWindow};

// Samples single pixels of a grab. For the 121 by 97 controls w / 2 is 60 and h / 2 is 48, so the
// outer ring is read at x 0 and 120, the second ring at (1, 1) and (119, 95), and the client area
// at (2, 48). Reading one pixel further in or out would land on a different ring.
void ExpectRings(QWidget* widget, const Rings& r, TColor client)
{
    const QImage image = zkvtest::Grab(widget);
    const int w = image.width(), h = image.height();
    // System colours such as clBtnFace are symbolic, so they go through ColorToRGB before being
    // compared with a real pixel.
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top left";
    EXPECT_EQ(PixelAt(image, w / 2, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top";
    EXPECT_EQ(PixelAt(image, w - 1, h - 1), ColorToRGB(r.outerBottomRight))
        << "outer ring, bottom right";
    EXPECT_EQ(PixelAt(image, w - 1, h / 2), ColorToRGB(r.outerBottomRight))
        << "outer ring, right, beside the scroll bar";
    EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(r.second)) << "second ring";
    EXPECT_EQ(PixelAt(image, w - 2, h - 2), ColorToRGB(r.second)) << "second ring, bottom right";
    EXPECT_EQ(PixelAt(image, 2, h / 2), ColorToRGB(client)) << "client area right inside";
}

} // namespace

TEST_F(ListMemo, RingsOverTheNativeEdgeInEveryCase)
{
    // The rows spell out which state wins. A flat frame is sunken when hot or focused, even if
    // disabled, and a frame that is not flat is sunken whatever else holds. Designing gives the
    // sunken frame to an enabled control although it is flat and at rest, and the resting disabled
    // frame to a disabled one.
    struct Case {
        const char* name;
        bool flat;
        bool enabled;
        bool designing;
        bool hot;
        bool focused;
        Rings rings;
    } const cases[] = {
        {"flat at rest", true, true, false, false, false, kRestingEnabled},
        {"flat disabled at rest", true, false, false, false, false, kRestingDisabled},
        {"flat under the mouse", true, true, false, true, false, kSunken},
        {"flat disabled under the mouse", true, false, false, true, false, kSunken},
        {"flat focused", true, true, false, false, true, kSunken},
        {"not flat", false, true, false, false, false, kSunken},
        {"not flat disabled", false, false, false, false, false, kSunken},
        {"designing enabled", true, true, true, false, false, kSunken},
        {"designing disabled", true, false, true, false, false, kRestingDisabled},
    };
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The three switches are set for each case, so a case does not depend on what the one
            // before it left behind.
            f.control->SetDesigning(c.designing);
            f.setFlat(c.flat);
            f.control->SetEnabled(c.enabled);
            // Mouse and focus are placed anew in both directions. Hot and focused give the same
            // rings, so a leftover of either would hide a wrong resting frame.
            if (c.hot)
                zkvtest::MoveMouse(f.widget, QPoint(5, 5));
            else
                Rest();
            (c.focused ? f.widget : static_cast<QWidget*>(other))->setFocus();
            EXPECT_EQ(f.mouseInside(), c.hot);
            // The inside colour follows the enabled state alone; flat, hot, focused and designing
            // do not touch it.
            ExpectRings(f.widget, c.rings, c.enabled ? kInner : kDisabled);
            // Put back so that the control is enabled and out of design mode while the other one
            // is examined.
            f.control->SetEnabled(true);
            f.control->SetDesigning(false);
        }
    }
}

TEST(ClientEdge, NativeControlsHaveTheSunkenEdgeAndClassicBars)
{
    TForm window;
    window.setGeometry(50, 50, 300, 150);
    auto* list = new TCustomListBox(&window);
    list->SetBounds(10, 10, 121, 97);
    list->Items()->SetStrings(Numbered(40, QStringLiteral("Row ")));
    auto* memo = new TCustomMemo(&window);
    memo->SetBounds(150, 10, 121, 97);
    // The memo has no text, so its vertical bar can be visible below only because ssBoth asks for
    // it. The list box gets its bar from the number of its rows.
    memo->SetScrollBars(Vcl::ssBoth);
    zkvtest::ShowAndWait(&window);
    for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{list, memo}) {
        SCOPED_TRACE(area->metaObject()->className());
        const QImage image = zkvtest::Grab(area);
        const int w = image.width(), h = image.height();
        // The edge is two pixels wide with four colours: shadow and highlight on the outer ring,
        // dark shadow and light on the inner one. The flat controls' rings are laid over these
        // same pixels.
        EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(clBtnShadow));
        EXPECT_EQ(PixelAt(image, w - 1, h - 1), ColorToRGB(clBtnHighlight));
        EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(cl3DDkShadow));
        EXPECT_EQ(PixelAt(image, w - 2, h - 2), ColorToRGB(cl3DLight));
        EXPECT_EQ(PixelAt(image, 2, h / 2), ColorToRGB(clWindow)) << "the window background inside";
        // The two pixels of edge push the viewport to (2, 2), so viewport coordinates and widget
        // coordinates differ by that much.
        EXPECT_EQ(area->viewport()->geometry().topLeft(), QPoint(2, 2));
        // The vertical bar is 16 pixels wide and sits inside the edge.
        const QScrollBar* bar = area->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->width(), 16);
        // At a width of 121 the edge takes columns 119 and 120, so the bar's last column must be
        // 118, which is w - 3. Its top row is 2, just below the edge.
        EXPECT_EQ(bar->mapTo(area, QPoint(bar->width() - 1, 0)), QPoint(w - 3, 2));
    }
    EXPECT_EQ(memo->horizontalScrollBar()->height(), 16);
    const QImage corner = zkvtest::Grab(memo);
    // Two pixels of edge and sixteen of bar put the square at 3 to 18 pixels from the right and
    // bottom, and an offset of 10 falls well inside it.
    EXPECT_EQ(PixelAt(corner, corner.width() - 10, corner.height() - 10), ColorToRGB(clBtnFace))
        << "the square between the bars";
}

TEST_F(ListMemo, RingsStayWhenTheViewportScrolls)
{
    // Without lines of its own the memo would have nothing to scroll, and setValue would leave the
    // bar where it was.
    memo->Lines()->SetStrings(Numbered(40, QStringLiteral("Line ")));
    memo->SetScrollBars(Vcl::ssVertical);
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        // The mouse stays over the control so that the sunken rings are expected, which are easier
        // to tell from a damaged frame than three rings of face colour.
        zkvtest::MoveMouse(f.widget, QPoint(5, 5));
        QScrollBar* bar = f.widget->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        // Lets the repaints that the scroll has queued run before the grab.
        QApplication::processEvents();
        ExpectRings(f.widget, kSunken, kInner);
    }
}

TEST_F(ListMemo, MouseEventsFireBeforeTheFlagChanges)
{
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        log.clear();
        // The handler asks the control for its flag in the middle of the event, which is what
        // exposes the order: the flag still reads 0 on entering and 1 on leaving. The Framed is
        // captured by value, so the handler has its own copy.
        f.setOnMouseEnter([this, f](QObject* sender) {
            log << QStringLiteral("OnMouseEnter %1 inside=%2")
                       .arg(sender->objectName())
                       .arg(f.mouseInside());
        });
        f.setOnMouseExit([this, f](QObject*) {
            log << QStringLiteral("OnMouseExit inside=%1").arg(f.mouseInside());
        });
        const QString name = f.widget->objectName();
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(enabled ? "enabled" : "disabled");
            // Cleared for each pass because the exact log is compared, and the enabled pass has
            // already left two entries.
            log.clear();
            f.control->SetEnabled(enabled); // the flag follows the mouse even while disabled
            zkvtest::MoveMouse(f.widget, QPoint(5, 5));
            EXPECT_TRUE(f.mouseInside());
            Rest();
            EXPECT_FALSE(f.mouseInside());
            EXPECT_EQ(log, (QStringList{"OnMouseEnter " + name + " inside=0",
                                        QStringLiteral("OnMouseExit inside=1")}));
        }
        f.control->SetEnabled(true);
        // Detached before the next control is tried, so that later moves of the mouse cannot add
        // entries from this one.
        f.setOnMouseEnter(nullptr);
        f.setOnMouseExit(nullptr);
    }
}

TEST_F(ListMemo, ColorSetWhileDisabledShowsOnceEnabled)
{
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        f.control->SetEnabled(false);
        // Color and BaseColor are separate: Color is what was assigned, BaseColor is what is
        // painted. While disabled the first becomes lime and the second stays at ColorDisable;
        // enabling brings them together again.
        EXPECT_EQ(f.control->BaseColor(), kDisabled);
        f.control->SetColor(clLime);
        EXPECT_EQ(f.control->Color(), clLime);
        EXPECT_EQ(f.control->BaseColor(), kDisabled);
        // Column 2 is the first one inside the two rings, so this reads the client colour and not
        // the frame.
        EXPECT_EQ(PixelAt(zkvtest::Grab(f.widget), 2, 50), ColorToRGB(kDisabled));
        f.control->SetEnabled(true);
        EXPECT_EQ(f.control->BaseColor(), clLime);
        EXPECT_EQ(PixelAt(zkvtest::Grab(f.widget), 2, 50), ColorToRGB(clLime));
    }
}

TEST_F(ListMemo, ColorDisableRepaintsEvenWhenUnchanged)
{
    // Sees the events sent to the control itself, so painting of its viewport, a separate widget,
    // is not counted. It returns false to let the event go on to the control.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The comparison adds 1 for a paint event and 0 for others.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    };
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        PaintCounter counter;
        // Paints still pending from earlier steps are let through before the filter goes on, since
        // they would otherwise be counted too.
        QApplication::processEvents();
        f.widget->installEventFilter(&counter);
        // Assigns the value the property already has, so a setter that returned early on an
        // unchanged value would leave the count at 0.
        f.setColorDisable(f.colorDisable());
        // No events are processed between the call and this check, so the paint has to happen
        // inside the setter. A repaint merely queued for later would still read 0 here.
        EXPECT_EQ(counter.paints, 1);
        f.widget->removeEventFilter(&counter);
    }
}

TEST_F(ListMemo, WorkingAScrollBarTakesTheFocus)
{
    memo->SetScrollBars(Vcl::ssBoth);
    // Lines of sixty and more letters are far wider than the memo, and forty of them far taller,
    // so both bars have a range to move in.
    memo->Lines()->SetStrings(Numbered(40, QString(60, QLatin1Char('w'))));
    // The ranges and places of the bars are settled by the layout, and the clicks below depend on
    // both.
    QApplication::processEvents();
    // Qt focuses a scroll area whose bar is clicked; a step the bar repeats on
    // its own timer while the arrow is held comes without a click.
    enum Action { ClickArrow, DragSlider, RepeatStep };
    // Covers both bars and three ways of moving them. The two RepeatStep rows matter because no
    // click reaches the bar there, so the focus cannot come from Qt's click handling.
    struct Case {
        const char* name;
        QAbstractScrollArea* area;
        Qt::Orientation orientation;
        Action action;
    } const cases[] = {
        {"list box, arrow", list, Qt::Vertical, ClickArrow},
        {"list box, slider", list, Qt::Vertical, DragSlider},
        {"memo, arrow", memo, Qt::Vertical, ClickArrow},
        {"memo, slider", memo, Qt::Vertical, DragSlider},
        {"memo, horizontal arrow", memo, Qt::Horizontal, ClickArrow},
        {"memo, horizontal slider", memo, Qt::Horizontal, DragSlider},
        {"list box, repeated step", list, Qt::Vertical, RepeatStep},
        {"memo, repeated step", memo, Qt::Horizontal, RepeatStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        other->setFocus();
        const bool vertical = c.orientation == Qt::Vertical;
        QScrollBar* bar = vertical ? c.area->verticalScrollBar() : c.area->horizontalScrollBar();
        // Each case must start at the top to be able to show that the bar moved. This also moves a
        // bar that an earlier case left scrolled, and the next check requires that such a move by
        // the program has not brought the focus.
        bar->setValue(0);
        ASSERT_FALSE(c.area->hasFocus());
        if (c.action == ClickArrow) {
            // The bar is 16 pixels thick, so 8 is the middle across it, and 4 pixels from the far
            // end lies within the arrow button that steps forward.
            const QPoint arrow =
                vertical ? QPoint(8, bar->height() - 4) : QPoint(bar->width() - 4, 8);
            QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
        } else if (c.action == RepeatStep) {
            // Goes through the slider's action handling, as a timed repeat does, whereas setValue
            // would change the value without an action.
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else {
            const QPoint from = SliderCentre(bar);
            // The drag runs 20 pixels along the bar from the slider's centre, enough to change the
            // value with these long contents.
            const QPoint to = from + (vertical ? QPoint(0, 20) : QPoint(20, 0));
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QTest::mouseMove(bar, to);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
        }
        EXPECT_GT(bar->value(), 0) << "the bar scrolled";
        EXPECT_TRUE(c.area->hasFocus());
        // At rest this corner has the face colour, so the shadow colour shows that the focus has
        // also redrawn the frame.
        EXPECT_EQ(PixelAt(zkvtest::Grab(c.area), 0, 0), ColorToRGB(clBtnShadow)) << "active frame";
    }
}

TEST_F(ListMemo, TheWheelScrollsWithoutTakingTheFocus)
{
    memo->SetScrollBars(Vcl::ssVertical);
    memo->Lines()->SetStrings(Numbered(40, QStringLiteral("Line ")));
    QApplication::processEvents();
    for (const Framed& f : Controls()) {
        SCOPED_TRACE(f.name);
        QWidget* viewport = f.widget->viewport();
        const QPointF at(20, 20);
        // An angle delta of -120 is one notch of an ordinary wheel, turned to scroll down. The
        // event goes to the viewport, where a wheel turned over the contents arrives, and not to
        // the bar.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        EXPECT_GT(f.widget->verticalScrollBar()->value(), 0) << "the wheel scrolled";
        // Together with the scrolled bar this separates the wheel from work on the bar itself: the
        // contents move, but the edit keeps the focus.
        EXPECT_TRUE(other->hasFocus());
    }
}

namespace {

// Lists the scroll messages it gets.
class ScrollLoggingMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
    QStringList messages;

protected:
    // Neither override calls the base class, so the memo records the message and does nothing more
    // with it.
    void WMHScroll() override { messages << QStringLiteral("WMHScroll"); }
    void WMVScroll() override { messages << QStringLiteral("WMVScroll"); }
};

} // namespace

TEST(ScrollMessages, ComeFromTheUsersWorkOnABarOnly)
{
    TForm window;
    window.setGeometry(50, 50, 200, 150);
    auto* memo = new ScrollLoggingMemo(&window);
    memo->SetBounds(10, 10, 121, 97);
    memo->SetScrollBars(Vcl::ssBoth);
    memo->Lines()->SetStrings(Numbered(40, QString(60, QLatin1Char('w'))));
    zkvtest::ShowAndWait(&window);
    QScrollBar* vertical = memo->verticalScrollBar();
    QScrollBar* horizontal = memo->horizontalScrollBar();
    // The four rows separate the sources of a scroll. Work on the bar by arrow or slider must
    // produce the message for that direction, while the wheel and a call of setValue move the bar
    // and must produce none.
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList expected;
    } const cases[] = {
        {"vertical arrow",
         [&] {
             QTest::mouseClick(vertical, Qt::LeftButton, {}, QPoint(8, vertical->height() - 4));
         },
         {"WMVScroll"}},
        {"horizontal slider",
         [&] {
             const QPoint from = SliderCentre(horizontal);
             QTest::mousePress(horizontal, Qt::LeftButton, {}, from);
             QTest::mouseMove(horizontal, from + QPoint(20, 0));
             QTest::mouseRelease(horizontal, Qt::LeftButton, {}, from + QPoint(20, 0));
         },
         {"WMHScroll"}},
        {"the wheel",
         [&] {
             QWheelEvent wheel(QPointF(20, 20), memo->viewport()->mapToGlobal(QPointF(20, 20)),
                               QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(memo->viewport(), &wheel);
         },
         {}},
        {"the program", [&] { vertical->setValue(vertical->value() + 3); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo->messages.clear();
        // A case moves one of the two bars, so the sum of both values changes whichever it is. The
        // bars are not reset between cases; each step simply goes further from where the last one
        // ended.
        const int before = vertical->value() + horizontal->value();
        c.act();
        EXPECT_NE(vertical->value() + horizontal->value(), before) << "it scrolled";
        // A single drag or click may report more than one step. What counts is the kind of message
        // that came, so repeats are folded into one.
        memo->messages.removeDuplicates();
        EXPECT_EQ(memo->messages, c.expected);
    }
}

// ---- Rows and lines --------------------------------------------------------------

TEST_F(ListMemo, IndexOutOfBoundsIsAListError)
{
    memo->SetText(QStringLiteral("a\nb\n"));
    list->Items()->SetStrings({"a", "b", "c"});
    // The index is kept beside the operation because the error message has to name it: Objects(7)
    // must say "List index out of bounds (7)".
    struct Case {
        const char* name;
        std::function<void()> op;
        int index;
    } const cases[] = {
        {"Items.Strings past the end", [this] { list->Items()->Strings(3); }, 3},
        {"Items.Strings before the start", [this] { list->Items()->Strings(-1); }, -1},
        {"Items.Objects", [this] { list->Items()->Objects(7); }, 7},
        {"Items.Delete", [this] { list->Items()->Delete(3); }, 3},
        {"Selected", [this] { list->Selected(5); }, 5},
        {"Lines.Strings past the closing line break", [this] { memo->Lines()->Strings(2); }, 2},
        {"Lines.Put", [this] { memo->Lines()->Put(-1, "x"); }, -1},
        {"Lines.Delete", [this] { memo->Lines()->Delete(2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An operation that throws nothing reaches ADD_FAILURE. An exception of another type is
        // not caught here and fails the test by itself.
        try {
            c.op();
            ADD_FAILURE() << "no error";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("List index out of bounds (%1)").arg(c.index));
        }
    }
    // Inserting outside the rows is refused by the native list itself.
    for (int index : {4, -1}) {
        try {
            list->Items()->Insert(index, "x");
            ADD_FAILURE() << "no error for " << index;
        } catch (const EOutOfResources& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Unable to insert a line"));
        }
    }
    // The refused calls, among them Delete, Put and Insert, must have left both contents as they
    // were.
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(memo->Text(), QStringLiteral("a\nb\n"));
}

TEST_F(ListMemo, ItemsAreTheRows)
{
    // These live on the stack and serve as tags for the rows, so the list must keep their
    // addresses without ever deleting them.
    QObject pear, fig;
    TStrings* items = list->Items();
    items->Clear();
    items->AddObject(QStringLiteral("pear"), &pear);
    items->Add(QStringLiteral("Apple"));
    // Sorting the rows already present gives Apple, pear. Adding fig then lands between them,
    // hence the returned index 1, while the later Insert puts zz on top although z sorts last.
    list->SetSorted(true);
    EXPECT_EQ(items->AddObject(QStringLiteral("fig"), &fig), 1) << "a sorted list adds in place";
    items->Insert(0, QStringLiteral("zz")); // Insert puts it where asked
    QStringList rows;
    // Reads the rows through the Qt list widget and not through Items, so that the comparison
    // below checks one view against the other.
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    EXPECT_EQ(rows, (QStringList{"zz", "Apple", "fig", "pear"}));
    EXPECT_EQ(items->StringList(), rows);
    // The objects must have moved with their texts: after sorting and inserting, fig is row 2 and
    // pear is row 3.
    EXPECT_EQ(items->Objects(2), &fig);
    EXPECT_EQ(items->Objects(3), &pear);
    // takeItem removes the row and hands the item over to the caller, which is why it is deleted
    // here.
    delete list->takeItem(0); // the widget's rows are the strings, whoever changes them
    EXPECT_EQ(items->Strings(0), QStringLiteral("Apple"));
    items->Put(0, QStringLiteral("apricot"));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("apricot"));
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

// The selection stays on its row while other rows come and go; the native
// list box is left without one when that row goes (Qt would pick the next).
TEST_F(ListMemo, DeletingTheSelectedRowLeavesNoSelection)
{
    // Row 4 of ten is selected each time. Deleting row 1 moves it up to 3, deleting row 6 leaves
    // it at 4, and deleting row 4 itself must give -1.
    struct Case {
        const char* name;
        int deleted;
        int selectedAfter;
    } const cases[] = {
        {"a row before the selected one", 1, 3},
        {"a row after it", 6, 4},
        {"the selected row", 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, since the one before has removed a row and shifted the rest.
        list->Items()->SetStrings(Numbered(10, QStringLiteral("Row ")));
        list->SetItemIndex(4);
        list->Items()->Delete(c.deleted);
        EXPECT_EQ(list->ItemIndex(), c.selectedAfter);
        // Qt's own current row is checked as well, because it could move to a neighbour while
        // ItemIndex reported none.
        EXPECT_EQ(list->currentRow(), c.selectedAfter);
    }
}

TEST_F(ListMemo, LinesFollowTheDocument)
{
    // A closing break ends a line and does not start an empty one, so "a\n" is one line and
    // "a\n\n" is two. Add keeps the form of the end: after "a" it gives "a\nb", after "a\n" it
    // gives "a\nb\n". Deleting the last line of "a\nb" leaves "a\n", because the break belongs to
    // the line before. Both "\r\n" and a lone "\r" become "\n".
    struct Case {
        const char* name;
        QString text;
        std::function<void(TStrings*)> op;
        QString expectedText;
        QStringList expectedLines;
    } const cases[] = {
        {"add to an empty memo", "", [](TStrings* l) { l->Add("a"); }, "a\n", {"a"}},
        {"add after a line without a break",
         "a",
         [](TStrings* l) { l->Add("b"); },
         "a\nb",
         {"a", "b"}},
        {"add after a closing break",
         "a\n",
         [](TStrings* l) { l->Add("b"); },
         "a\nb\n",
         {"a", "b"}},
        {"insert at the top",
         "a\nb",
         [](TStrings* l) { l->Insert(0, "x"); },
         "x\na\nb",
         {"x", "a", "b"}},
        {"put", "a\nb", [](TStrings* l) { l->Put(1, "y"); }, "a\ny", {"a", "y"}},
        {"delete a middle line", "a\nb\nc", [](TStrings* l) { l->Delete(1); }, "a\nc", {"a", "c"}},
        {"delete the last line", "a\nb", [](TStrings* l) { l->Delete(1); }, "a\n", {"a"}},
        {"empty lines count", "a\n\n", [](TStrings*) {}, "a\n\n", {"a", ""}},
        {"Windows line breaks", "a\r\nb\rc", [](TStrings*) {}, "a\nb\nc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo->SetText(c.text);
        c.op(memo->Lines());
        // The text, the list of lines and the count are compared separately, since a closing break
        // is visible in the text but not in the other two.
        EXPECT_EQ(memo->Text(), c.expectedText);
        EXPECT_EQ(memo->Lines()->StringList(), c.expectedLines);
        EXPECT_EQ(memo->Lines()->Count(), c.expectedLines.size());
    }
    // What the user types is in the lines at once.
    memo->SetText(QString());
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("one"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("two"));
    EXPECT_EQ(memo->Lines()->StringList(), (QStringList{"one", "two"}));
}

namespace {

// Q_OBJECT gives the class its own run-time name, the one on the first line of the description
// below. As it is declared in a source file, the moc output has to be included at the end of that
// file.
class TListMemoForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

} // namespace

TEST(ListMemoForm, ItemsAndLinesFromAFormDescription)
{
    TListMemoForm form;
    // Items.Strings stands before Sorted, so the rows are read in the order pear, Apple and have
    // to be put in order when Sorted arrives.
    ReadForm(&form, QStringLiteral("object F: TListMemoForm\n"
                                   "  object L: TZKVCustomListBox\n"
                                   "    Items.Strings = (\n"
                                   "      'pear'\n"
                                   "      'Apple')\n"
                                   "    Sorted = True\n"
                                   "    Flat = False\n"
                                   "  end\n"
                                   "  object M: TZKVMemo\n"
                                   "    Lines.Strings = (\n"
                                   "      'first'\n"
                                   "      'second')\n"
                                   "    ScrollBars = ssVertical\n"
                                   "    ColorDisable = clAqua\n"
                                   "    WordWrap = False\n"
                                   "  end\n"
                                   "end\n"));
    // The lookup goes by object name and type, so it also shows that the reader created the right
    // classes and named them.
    auto* list = form.findChild<TZKVCustomListBox*>(QStringLiteral("L"));
    auto* memo = form.findChild<TZKVMemo*>(QStringLiteral("M"));
    ASSERT_TRUE(list && memo);
    EXPECT_EQ(list->Items()->StringList(), (QStringList{"Apple", "pear"}));
    EXPECT_FALSE(list->Flat());
    EXPECT_EQ(memo->Lines()->StringList(), (QStringList{"first", "second"}));
    // Lines that come from a description each get a closing break, the last one included.
    EXPECT_EQ(memo->Text(), QStringLiteral("first\nsecond\n"));
    EXPECT_EQ(memo->ScrollBars(), Vcl::ssVertical);
    EXPECT_EQ(memo->ColorDisable(), clAqua);
    EXPECT_FALSE(memo->WordWrap());
}

// ---- The list box ------------------------------------------------------------------

TEST_F(ListMemo, OnClickIsASelectionByTheUser)
{
    // The handler reads ItemIndex while it runs, so the log also proves that the selection has
    // already moved when OnClick fires.
    list->SetOnClick(
        [this](QObject*) { log << QStringLiteral("OnClick %1").arg(list->ItemIndex()); });
    list->SetOnDblClick([this](QObject*) { log << QStringLiteral("OnDblClick"); });
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(list->Selected(2));
    EXPECT_TRUE(log.isEmpty()) << "the program's selection is no click";

    // ItemRect is in viewport coordinates, so the clicks go to the viewport. From row 1 the Down
    // key leads to row 2, which counts as the user's selection just as a click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(1).center());
    QTest::keyClick(list, Qt::Key_Down);
    // A double click: a click, then the second press as a double click, then its release.
    const QPoint third = list->ItemRect(3).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, third);
    // The second press of the double click adds OnDblClick and no further OnClick, and the release
    // after it adds nothing.
    EXPECT_EQ(log, (QStringList{"OnClick 1", "OnClick 2", "OnClick 3", "OnDblClick"}));
    // An index of -1 takes the selection away, so the row clicked last is no longer selected
    // either.
    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_FALSE(list->Selected(3));
}

// The list families on the shared base: a press of the right or middle button
// on another row moves no selection, changes no Value and fires no OnClick;
// the program hears of it through the mouse events alone (the colour list box
// even keeps its OnMouseDown to the left button).
TEST(ListBoxFamilies, OnlyTheLeftButtonSelects)
{
    // make builds a filled list as a child of the given window, which then owns it. state reduces
    // whatever a press could disturb to a string, so that one comparison before and after serves
    // the different classes.
    struct Case {
        const char* name;
        std::function<TCustomListBox*(QWidget*)> make;
        // What a press must leave alone, as text.
        std::function<QString(TCustomListBox*)> state;
        QStringList events;
    };
    const auto index = [](TCustomListBox* list) { return QString::number(list->ItemIndex()); };
    const Case cases[] = {
        {"flat list box",
         [](QWidget* parent) {
             auto* list = new TZKVCustomListBox(parent);
             list->Items()->SetStrings(Numbered(17, QStringLiteral("Row ")));
             list->SetItemIndex(0);
             return list;
         },
         index,
         {"OnMouseDown", "OnMouseUp"}},
        {"colour list box",
         [](QWidget* parent) { return new TZKVColorListBox(parent); },
         [](TCustomListBox* list) {
             // The cast relies on state being called with the list that the same row's make has
             // returned; the same goes for the other casts in this table.
             const auto* colours = static_cast<TZKVColorListBox*>(list);
             return QStringLiteral("%1, Value %2").arg(list->ItemIndex()).arg(colours->Value());
         },
         {"OnMouseUp"}},
        {"image list box",
         [](QWidget* parent) {
             auto* list = new TZKVImageList(parent);
             for (int i = 0; i < 17; ++i)
                 list->AddILItem(QStringLiteral("Item %1").arg(i), -1, -1, 2);
             list->SetItemIndex(0);
             return list;
         },
         [](TCustomListBox* list) {
             return QStringLiteral("%1, Text %2")
                 .arg(list->ItemIndex())
                 .arg(static_cast<TZKVImageList*>(list)->Text());
         },
         {"OnMouseDown", "OnMouseUp"}},
        {"band list box",
         [](QWidget* parent) {
             auto* list = new TZKVBandList(parent);
             for (int i = 0; i < 17; ++i)
                 list->AddBLItem(QStringLiteral("Band %1").arg(i), -1, -1);
             list->SetItemIndex(0);
             return list;
         },
         index,
         {"OnMouseDown", "OnMouseUp"}},
        // Right of the check column: a press there toggles nothing either.
        {"image check list, on a caption",
         [](QWidget* parent) {
             auto* list = new TZKVImageCheckList(parent);
             for (int i = 0; i < 17; ++i)
                 list->AddCLItem(QStringLiteral("Check %1").arg(i), -1, -1, Vcl::cbUnchecked);
             list->SetItemIndex(0);
             return list;
         },
         [](TCustomListBox* list) {
             return QStringLiteral("%1, row 9 %2")
                 .arg(list->ItemIndex())
                 .arg(int(static_cast<TZKVImageCheckList*>(list)->CLState(9)));
         },
         {"OnMouseDown", "OnMouseUp"}},
    };
    // Each pair of list and button gets a new window and a new list, so the right button's press
    // cannot affect the result for the middle one.
    for (const Case& c : cases) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(c.name) +
                         (button == Qt::RightButton ? ", right" : ", middle"));
            TForm window;
            window.setGeometry(50, 50, 300, 400);
            TCustomListBox* list = c.make(&window);
            list->SetBounds(10, 10, 200, 360);
            zkvtest::ShowAndWait(&window);
            QStringList log;
            // The handlers are attached after the list has been filled and shown, so the log holds
            // nothing from the set-up.
            list->SetOnClick([&log](QObject*) { log << "OnClick"; });
            list->SetOnDblClick([&log](QObject*) { log << "OnDblClick"; });
            list->SetOnMouseDown([&log](QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int) {
                log << "OnMouseDown";
            });
            list->SetOnMouseUp([&log](QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int) {
                log << "OnMouseUp";
            });
            // Taken just before the press, as the lists differ in what they have selected to begin
            // with.
            const QString before = c.state(list);
            // The ninth row, "Red" in the colour list.
            const QPoint row = list->ItemRect(9).center() + QPoint(40, 0);
            // Row 9 differs from the row 0 that most of the lists select at the start, so a
            // selection that did move would show. The offset of 40 pixels to the right of the
            // centre keeps the press off the check column.
            QTest::mouseClick(list->viewport(), button, {}, row);
            EXPECT_EQ(c.state(list), before);
            EXPECT_EQ(log, c.events);
            // Checked in addition to the state, because a row can be marked as selected without
            // being the one ItemIndex reports.
            EXPECT_FALSE(list->Selected(9));
        }
    }
}

TEST_F(ListMemo, ItemAtPosFindsRowsInTheClientArea)
{
    list->Items()->SetStrings({"a", "b", "c"});
    QApplication::processEvents(); // the scroll bar goes, the rows widen
    const int h = list->ItemHeight();
    EXPECT_EQ(h, TextHeight(*list->Font()));
    EXPECT_EQ(list->ItemRect(1), QRect(0, h, list->viewport()->width(), h));
    // The flag matters only below the last row: there the answer is -1 if the row has to exist,
    // and otherwise 3, the position after the last. A point above the client area gives -1 even
    // without the flag.
    struct Case {
        const char* name;
        QPoint pos;
        bool existing;
        int expected;
    } const cases[] = {
        {"first row", {5, 1}, true, 0},
        {"third row", {5, 2 * h + 1}, false, 2},
        {"below the rows", {5, 3 * h + 5}, true, -1},
        {"below the rows, not existing", {5, 3 * h + 5}, false, 3},
        {"outside the client area", {5, -3}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->ItemAtPos(c.pos, c.existing), c.expected);
    }
}

TEST_F(ListMemo, MultiSelectKeepsSeveralRowsAndExtendedSelectDecidesWhatAClickDoes)
{
    list->SetMultiSelect(true);
    list->SetSelected(1, true);
    list->SetSelected(3, true);
    // With several rows selectable this moves the caret and leaves the selection alone, so the
    // count stays at 2.
    list->SetItemIndex(3);
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_EQ(list->ItemIndex(), 3) << "the caret";
    // Rows 1 and 3 are selected before each click on row 1. Without extended selection the click
    // switches row 1 off and leaves row 3, so the count is 1 and row 1 is not in it. With it the
    // click leaves row 1 alone selected, again a count of 1.
    struct Case {
        const char* name;
        bool extended;
        int selCount;
        bool firstSelected;
    } const cases[] = {
        {"a click toggles its row", false, 1, false},
        {"a click selects its row alone", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetExtendedSelect(c.extended);
        list->SetSelected(1, true);
        list->SetSelected(3, true);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(1).center());
        EXPECT_EQ(list->SelCount(), c.selCount);
        EXPECT_EQ(list->Selected(1), c.firstSelected);
        // Empties the selection so that the next case starts from rows 1 and 3 and nothing else.
        list->clearSelection();
    }
}

TEST_F(ListMemo, ColumnsFlowDownThenAcross)
{
    list->SetColumns(2);
    QApplication::processEvents(); // the rows are laid out
    QApplication::processEvents(); // the bar they need is shown
    // The size is read once the horizontal bar is up, because the bar takes height from the
    // viewport and so decides how many rows fit in a column.
    const int width = list->viewport()->width();
    // Integer division drops a partly visible row. If the viewport were 77 pixels high and the
    // rows 13, a column would hold 5 rows: row 4 would end the first column and row 5 start the
    // second at half the width.
    const int perColumn = list->viewport()->height() / list->ItemHeight();
    EXPECT_EQ(list->ItemRect(0).width(), width / 2);
    EXPECT_EQ(list->ItemRect(perColumn - 1).left(), 0);
    EXPECT_EQ(list->ItemRect(perColumn).topLeft(), QPoint(width / 2, 0));
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
}

TEST_F(ListMemo, IntegralHeightKeepsWholeRows)
{
    // The 4 in the sums is the two-pixel edge at top and bottom. With rows of 13 pixels, a request
    // for 100 leaves 96 inside, which is 7 whole rows and a height of 95. With rows of 16, a
    // request for 84 is exactly 5 rows and stays as it is.
    struct Case {
        const char* name;
        TCustomListBox::TListBoxStyle style;
        int requested;
    } const cases[] = {
        {"standard rows", TCustomListBox::lbStandard, 100},
        {"owner-drawn rows", TCustomListBox::lbOwnerDrawFixed, 100},
        {"owner-drawn rows, exact", TCustomListBox::lbOwnerDrawFixed, 4 + 5 * 16},
    };
    list->SetIntegralHeight(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetStyle(c.style);
        list->SetHeight(c.requested);
        // Worked out after the style is set, since the row height may change with the style.
        const int rows = (c.requested - 4) / list->ItemHeight();
        EXPECT_EQ(list->Height(), 4 + rows * list->ItemHeight());
    }
    // With the property off again, the requested height is taken without rounding.
    list->SetIntegralHeight(false);
    list->SetHeight(100);
    EXPECT_EQ(list->Height(), 100);
}

namespace {

// Paints odd rows red; variable rows grow by two pixels a row.
class PaintedListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;

protected:
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override
    {
        states[index] = state;
        // Even rows are filled with the brush found on the canvas, so the pixels reveal which
        // colour the list prepared for the row before calling DrawItem. No text is drawn, so the
        // fill is plain across the row.
        Canvas()->fillRect(rect, index % 2 ? QColor(Qt::red) : Canvas()->brush().color());
    }
    // The height arrives with the default already in it and is added to: at 16 pixels, rows 0, 1
    // and 2 become 16, 18 and 20 high.
    void MeasureItem(int index, int& height) override { height += 2 * index; }

public:
    QMap<int, TOwnerDrawState> states; // the state each row was last drawn in
};

} // namespace

TEST(OwnerDrawListBox, RowsGoThroughDrawItemAndMeasureItem)
{
    TForm window;
    window.setGeometry(50, 50, 200, 150);
    auto* list = new PaintedListBox(&window);
    list->SetBounds(10, 10, 121, 97);
    list->Items()->SetStrings({"a", "b", "c"});
    list->SetStyle(TCustomListBox::lbOwnerDrawFixed);
    // Row 2 is selected because it is even: it is painted with the prepared brush, which must then
    // be the highlight colour, while row 0 shows the plain one.
    list->SetItemIndex(2);
    zkvtest::ShowAndWait(&window);
    EXPECT_EQ(list->ItemHeight(), 16);
    EXPECT_EQ(list->ItemRect(1).height(), 16);

    // Grabbing the viewport and not the whole list lets ItemRect be used on the image without
    // allowing for the edge.
    const QImage image = zkvtest::Grab(list->viewport());
    const auto rowPixel = [&](int row) {
        return PixelAt(image, 20, list->ItemRect(row).center().y());
    };
    EXPECT_EQ(rowPixel(0), ColorToRGB(clWindow)) << "brush of a plain row";
    EXPECT_EQ(rowPixel(1), ColorToRGB(clRed)) << "the owner's drawing";
    EXPECT_EQ(rowPixel(2), ColorToRGB(clHighlight)) << "brush of a selected row";
    EXPECT_TRUE(list->states[2].testFlag(Vcl::odSelected));
    EXPECT_FALSE(list->states[1].testFlag(Vcl::odSelected));

    // Changing to variable rows has to bring MeasureItem into play for rows that are already
    // there, as the two heights below show.
    list->SetStyle(TCustomListBox::lbOwnerDrawVariable);
    EXPECT_EQ(list->ItemRect(0).height(), 16);
    EXPECT_EQ(list->ItemRect(2).height(), 20);
    // QRect's bottom is the last row of pixels inside the rectangle, so the next row begins one
    // below it.
    EXPECT_EQ(list->ItemRect(2).top(), list->ItemRect(1).bottom() + 1);
}

// ---- The memo -----------------------------------------------------------------------

TEST_F(ListMemo, MemoKeysFollowWantReturnsWantTabsAndMaxLength)
{
    // The same keys are sent each time: a, b, Return, Tab, c. A refused Return is simply missing
    // from the text. A refused Tab moves the focus on, so c is not typed. With a limit of 3 the
    // line break counts as the third character, and Tab and c find no room. A limit of 0 means
    // none.
    struct Case {
        const char* name;
        bool wantReturns;
        bool wantTabs;
        int maxLength;
        QString expected;
    } const cases[] = {
        {"everything typed", true, true, 0, "ab\n\tc"},
        {"no returns", false, true, 0, "ab\tc"},
        {"no tabs", true, false, 0, "ab\n"},
        {"at most three characters", true, true, 3, "ab\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo->SetText(QString());
        memo->SetWantReturns(c.wantReturns);
        memo->SetWantTabs(c.wantTabs);
        memo->SetMaxLength(c.maxLength);
        // Needed for each case, because a Tab that the memo does not want has sent the focus
        // elsewhere.
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("ab"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Tab);
        // keyClicks delivers straight to the given widget whether or not it has the focus, so the
        // check stands in for a user whose typing would go to another control.
        if (memo->hasFocus())
            QTest::keyClicks(memo, QStringLiteral("c"));
        EXPECT_EQ(memo->Text(), c.expected);
    }
}

TEST_F(ListMemo, MemoScrollBarsAndWrapping)
{
    // A single unbroken word, so wrapping has to split it inside the word to get more than one
    // line on screen.
    memo->SetText(QString(80, QLatin1Char('w')));
    // A horizontal bar overrules WordWrap: with ssHorizontal or ssBoth the text stays on one line
    // although WordWrap is true. The bars follow the style and not the need, so ssBoth shows a
    // vertical bar beside that one line.
    struct Case {
        Vcl::TScrollStyle bars;
        bool wordWrap;
        bool wraps;
        bool horizontal;
        bool vertical;
    } const cases[] = {
        {Vcl::ssNone, true, true, false, false},    {Vcl::ssNone, false, false, false, false},
        {Vcl::ssVertical, true, true, false, true}, {Vcl::ssHorizontal, true, false, true, false},
        {Vcl::ssBoth, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ScrollBars " << c.bars << ", WordWrap " << c.wordWrap);
        memo->SetScrollBars(c.bars);
        memo->SetWordWrap(c.wordWrap);
        QApplication::processEvents();
        EXPECT_EQ(memo->document()->firstBlock().lineCount() > 1, c.wraps);
        EXPECT_EQ(memo->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(memo->verticalScrollBar()->isVisible(), c.vertical);
        // Lines counts the lines of the text, not the rows on screen, so the count stays at 1 even
        // where the word wraps.
        EXPECT_EQ(memo->Lines()->Count(), 1);
    }
}

TEST_F(ListMemo, MemoAlignmentPlacesEachLine)
{
    memo->SetText(QStringLiteral("ii"));
    // The limits are lower bounds, loose enough to hold for different fonts: the short text leaves
    // at least 60 pixels free on the far side, or 30 on both sides when centred.
    struct Case {
        Vcl::TAlignment alignment;
        int fromLeft;  // at least
        int fromRight; // at least
    } const cases[] = {
        {Vcl::taLeftJustify, 0, 60},
        {Vcl::taCenter, 30, 30},
        {Vcl::taRightJustify, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        memo->SetAlignment(c.alignment);
        QTextCursor start(memo->document());
        // The cursor at the start of the document marks the left end of the text, wherever the
        // alignment has put it.
        const int x = memo->cursorRect(start).left();
        EXPECT_GE(x, c.fromLeft);
        EXPECT_GE(memo->viewport()->width() - x, c.fromRight);
    }
}

// ---- The label ----------------------------------------------------------------------

namespace {

// How far the most strongly blue pixel is from grey: 0 for black or grey ink.
int Blueness(const QImage& image)
{
    // Starting from 0 keeps the result from going negative for images with no blue in them, such
    // as yellow ones.
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Blue counts by how far it exceeds the stronger of the other two: pure blue gives
            // 255, white and greys give 0, and a pale blue of (128, 128, 255) gives 127.
            most = qMax(most, c.blue() - qMax(c.red(), c.green()));
        }
    return most;
}

class HotLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 200, 100);
        label = new TZKVLabel(window.get());
        // Position only; the caption set next gives the label its size, without which the mouse
        // would find nothing to enter.
        label->SetBounds(10, 10, 0, 0);
        label->SetCaption(QStringLiteral("HIT HIT"));
        label->SetOnMouseEnter([this](QObject*) { log << QStringLiteral("OnMouseEnter"); });
        label->SetOnMouseExit([this](QObject*) { log << QStringLiteral("OnMouseExit"); });
        zkvtest::ShowAndWait(window.get());
        Leave();
    }
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    void Enter() { zkvtest::MoveMouse(label, QPoint(3, 3)); }
    // Inside the 200 by 100 window and well away from the label, so the label is left without the
    // mouse leaving the form.
    void Leave() { zkvtest::MoveMouse(window.get(), QPoint(190, 90)); }

    std::unique_ptr<TForm> window;
    TZKVLabel* label = nullptr;
    QStringList log; // handlers may still fire when TearDown moves the mouse away
};

} // namespace

TEST_F(HotLabel, TurnsBlueUnderTheMouse)
{
    EXPECT_EQ(Blueness(zkvtest::Grab(label)), 0);
    Enter();
    EXPECT_EQ(label->Font()->Color(), clBlue);
    // The limit of 128 is out of reach for faint edge pixels and asks for strokes that are truly
    // blue.
    EXPECT_GT(Blueness(zkvtest::Grab(label)), 0x80);
    Leave();
    EXPECT_EQ(label->Font()->Color(), clWindowText);
    EXPECT_EQ(Blueness(zkvtest::Grab(label)), 0);
    // One entry and one exit: neither the grabs nor the change of colour may set off further
    // events.
    EXPECT_EQ(log, (QStringList{"OnMouseEnter", "OnMouseExit"}));
}

TEST_F(HotLabel, WithTheParentFontItTakesThatFontBackAndFollowsItAgain)
{
    // A colour other than the default tells the parent's font apart from a plain window text
    // colour when the label goes back to it.
    window->Font()->SetColor(clMaroon);
    ASSERT_TRUE(label->ParentFont());
    Enter();
    EXPECT_FALSE(label->ParentFont()) << "a colour of its own while hot";
    Leave();
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(label->Font()->Color(), clMaroon);
    // Changed after the mouse has left, to show that the link to the parent works again and that
    // the label did not merely copy the old colour back.
    window->Font()->SetColor(clGreen);
    window->Font()->SetHeight(-16);
    EXPECT_EQ(label->Font()->Color(), clGreen);
    EXPECT_EQ(label->Font()->Height(), -16);
}

TEST_F(HotLabel, WithAFontOfItsOwnItGetsItsOwnColourBack)
{
    // Changing the label's font directly ends its use of the parent's font, which the next line
    // makes sure of.
    label->Font()->SetColor(clRed);
    ASSERT_FALSE(label->ParentFont());
    Enter();
    Leave();
    EXPECT_EQ(label->Font()->Color(), clRed);
    EXPECT_FALSE(label->ParentFont());
    // With a font of its own before the mouse came, the label must not start to follow the parent
    // after it has gone.
    window->Font()->SetColor(clGreen);
    EXPECT_EQ(label->Font()->Color(), clRed);
}

TEST_F(HotLabel, HotTrackAndEnabledDecideColourAndEvents)
{
    // HotTrack governs the colour but not the events, which still fire without it. A disabled
    // label gives neither.
    struct Case {
        const char* name;
        bool hotTrack;
        bool enabled;
        TColor hotColor;
        QStringList events;
    } const cases[] = {
        {"hot tracking", true, true, clBlue, {"OnMouseEnter", "OnMouseExit"}},
        {"no hot tracking", false, true, clWindowText, {"OnMouseEnter", "OnMouseExit"}},
        {"disabled", true, false, clWindowText, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        label->SetHotTrack(c.hotTrack);
        label->SetEnabled(c.enabled);
        Enter();
        EXPECT_EQ(label->Font()->Color(), c.hotColor);
        Leave();
        EXPECT_EQ(label->Font()->Color(), clWindowText);
        EXPECT_EQ(log, c.events);
        // Enabled again for the next case and for the mouse move in TearDown.
        label->SetEnabled(true);
    }
}

TEST(ZKVLabel, IsEightyOnePixelsWideUntilACaptionSizesIt)
{
    // Made without a parent or a window, so the width comes from the constructor alone.
    TZKVLabel label;
    EXPECT_EQ(label.Width(), 81);
    EXPECT_TRUE(label.HotTrack());
    // With automatic sizing off the long caption leaves the width at 81; switching it on must
    // resize the label at once, without a new caption.
    label.SetAutoSize(false);
    label.SetCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(label.Width(), 81);
    label.SetAutoSize(true);
    EXPECT_GT(label.Width(), 81);
}

#include "listmemo_test.moc"
