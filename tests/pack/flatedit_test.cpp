// The flat edit: its frame in every case, hot tracking and its event order,
// the colour pair, the hint's second line, the height that follows the font
// and the selection kept when Flat recreates the window.
#include "form.h"
#include "formreader.h"
#include "mousetracking.h"
#include "testing.h"
#include "zkvedit.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

// Checks the edit by driving its mouse, focus and properties, then reading its state back or
// sampling pixels of a grabbed image. Tests on the fixture start with two edits in a shown window,
// with the mouse in an empty corner and the focus on the second edit, so the first one is at rest
// until a test changes it. Expected colours go through ColorToRGB before they are compared with
// pixels. The hint and height tests need neither mouse nor focus and build their own edits.
constexpr TColor kInner = clYellow;  // EnabledColor, easy to tell from face and window
constexpr TColor kDisabled = clAqua; // ColorDisable

// A window with one edit at (10, 10), and room around it for the mouse.
class FlatEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 200, 100);
        edit = new TZKVEdit(window.get());
        edit->SetBounds(10, 10, 121, 21);
        edit->SetColor(kInner);
        edit->SetColorDisable(kDisabled);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 60, 121, 21);
        zkvtest::ShowAndWait(window.get());
        // Both the mouse and the focus must be away from edit, since either one alone is enough to
        // give a flat edit its sunken frame.
        zkvtest::MoveMouse(window.get(), QPoint(190, 90));
        other->setFocus();
    }
    // Moves the mouse off while all members still exist: a handler set by a test writes to log,
    // which is declared last and so destroyed before window.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    std::unique_ptr<TForm> window;
    TZKVEdit* edit = nullptr;
    TZKVEdit* other = nullptr;
    QStringList log; // outlives TearDown, which moves the mouse away once more
};

// Field order matters, as the cases fill this by position. The inner ring and the client area are
// separate because they differ on a disabled edit, for example clWindow around kDisabled.
struct Rings {
    TColor outerTopLeft;
    TColor outerBottomRight;
    TColor second;
    TColor inner;
    TColor client;
};

// Samples single points of each ring, counted inwards from the edges. In a 121 by 21 edit the
// rings take x = 118 to 120 on the right, so the client sample at w - 5 = 116 lies just inside
// them. The bottom left corner is expected in the bottom right colour.
void ExpectRings(TZKVEdit* edit, const Rings& r)
{
    const QImage image = zkvtest::Grab(edit);
    const int w = image.width(), h = image.height();
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top left";
    EXPECT_EQ(PixelAt(image, w / 2, 0), ColorToRGB(r.outerTopLeft)) << "outer ring, top";
    EXPECT_EQ(PixelAt(image, w - 1, h - 1), ColorToRGB(r.outerBottomRight)) << "outer ring, bottom right";
    EXPECT_EQ(PixelAt(image, 0, h - 1), ColorToRGB(r.outerBottomRight)) << "outer ring, bottom left";
    EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(r.second)) << "second ring";
    EXPECT_EQ(PixelAt(image, w - 2, h / 2), ColorToRGB(r.second)) << "second ring, right";
    EXPECT_EQ(PixelAt(image, 2, 2), ColorToRGB(r.inner)) << "inner ring";
    EXPECT_EQ(PixelAt(image, w - 3, h - 3), ColorToRGB(r.inner)) << "inner ring, bottom right";
    EXPECT_EQ(PixelAt(image, w - 5, h / 2), ColorToRGB(r.client)) << "client area";
}

} // namespace

TEST_F(FlatEdit, FrameRingsInEveryCase)
{
    const Rings sunken{clBtnShadow, clBtnHighlight, clBtnFace, kInner, kInner};
    // The rows pin down which state wins: designing ignores Flat while enabled but shows the
    // resting frame when disabled, and the inner ring of a disabled edit is clWindow at rest,
    // kInner under the mouse and kDisabled when not flat.
    struct Case {
        const char* name;
        bool flat;
        bool enabled;
        bool designing;
        bool hot;
        bool focused;
        Rings rings;
    } const cases[] = {
        {"flat at rest", true, true, false, false, false, {clBtnFace, clBtnFace, clBtnFace, kInner, kInner}},
        {"flat under the mouse", true, true, false, true, false, sunken},
        {"flat focused", true, true, false, false, true, sunken},
        {"not flat", false, true, false, false, false, sunken},
        {"flat disabled at rest", true, false, false, false, false,
         {clBtnFace, clBtnFace, clBtnFace, clWindow, kDisabled}},
        {"flat disabled under the mouse", true, false, false, true, false,
         {clBtnShadow, clBtnHighlight, clBtnFace, kInner, kDisabled}},
        {"not flat disabled", false, false, false, false, false,
         {clBtnShadow, clBtnHighlight, clBtnFace, kDisabled, kDisabled}},
        {"designing enabled", true, true, true, false, false, sunken},
        {"designing disabled", true, false, true, false, false,
         {clBtnFace, clBtnFace, clBtnFace, clWindow, kDisabled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetDesigning(c.designing);
        edit->SetFlat(c.flat);
        edit->SetEnabled(c.enabled);
        // Every row places both mouse and focus explicitly, because all rows share one edit and
        // would otherwise inherit the hot or focused state of the row before.
        zkvtest::MoveMouse(c.hot ? static_cast<QWidget*>(edit) : window.get(),
                           c.hot ? QPoint(5, 5) : QPoint(190, 90));
        (c.focused ? edit : other)->setFocus();
        EXPECT_EQ(edit->MouseInside(), c.hot);
        ExpectRings(edit, c.rings);
        edit->SetEnabled(true);
        edit->SetDesigning(false);
    }
}

TEST_F(FlatEdit, ClientAreaIsTheWindowLessTheThreePixelBand)
{
    EXPECT_EQ(edit->textMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(edit->height(), 21);
}

TEST_F(FlatEdit, MouseEventsFireBeforeTheFlagChanges)
{
    // The handler reads the flag while it runs, so the log shows its value at the time of the
    // event: 0 on entering and 1 on leaving.
    edit->SetOnMouseEnter([&](QObject* s) {
        log << QStringLiteral("enter %1 inside=%2").arg(s->objectName()).arg(edit->MouseInside());
    });
    edit->SetOnMouseExit([&](QObject*) { log << QStringLiteral("exit inside=%1").arg(edit->MouseInside()); });
    edit->setObjectName(QStringLiteral("Edit"));
    edit->SetEnabled(false); // the flag follows the mouse even while disabled
    zkvtest::MoveMouse(edit, QPoint(5, 5));
    EXPECT_TRUE(edit->MouseInside());
    zkvtest::MoveMouse(window.get(), QPoint(190, 90));
    EXPECT_FALSE(edit->MouseInside());
    EXPECT_EQ(log, (QStringList{"enter Edit inside=0", "exit inside=1"}));
}

TEST_F(FlatEdit, MovingOntoAChildIsALeaveThenAnEnterAndStaysHot)
{
    auto* button = new TZKVEdit(edit);
    // The child covers x 100 to 116 and y 2 to 18, wholly within the edit, so the move onto it
    // never crosses the window's free area.
    button->SetBounds(100, 2, 17, 17);
    button->show();
    edit->SetOnMouseEnter([&](QObject*) { log << QStringLiteral("OnMouseEnter"); });
    edit->SetOnMouseExit([&](QObject*) { log << QStringLiteral("OnMouseExit"); });
    zkvtest::MoveMouse(edit, QPoint(5, 5));
    // Drops the OnMouseEnter logged by the first move, leaving just the pair caused by moving onto
    // the child.
    log.clear();
    zkvtest::MoveMouse(button, QPoint(5, 5));
    EXPECT_EQ(log, (QStringList{"OnMouseExit", "OnMouseEnter"}));
    EXPECT_TRUE(edit->MouseInside());
    EXPECT_EQ(PixelAt(zkvtest::Grab(edit), 0, 0), ColorToRGB(clBtnShadow));
}

TEST_F(FlatEdit, ColorPairShowsColorDisableWhileDisabled)
{
    edit->SetEnabled(false);
    EXPECT_EQ(edit->BaseColor(), kDisabled);
    EXPECT_EQ(edit->Color(), kInner);
    edit->SetColor(clLime); // not shown until enabled again
    EXPECT_EQ(edit->BaseColor(), kDisabled);
    EXPECT_EQ(edit->Color(), clLime);
    edit->SetEnabled(true);
    EXPECT_EQ(edit->BaseColor(), clLime);
}

TEST_F(FlatEdit, ColorDisableRepaintsEvenWhenUnchanged)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Delivers paints still pending from the setup, so that they are not counted below.
    QApplication::processEvents();
    edit->installEventFilter(&counter);
    edit->SetColorDisable(edit->ColorDisable());
    // No events are processed after the setter, so the paint has to happen within the
    // SetColorDisable call itself.
    EXPECT_EQ(counter.paints, 1);
    edit->removeEventFilter(&counter);
}

// The hint is set before the lines because each line is added to the hint present at that moment:
// "A" becomes "A", cr, "B" and then gains cr, "C".
TEST(FlatEditHint, SecondLineIsAppendedAtEachRunTimeAssignment)
{
    const QString cr(QChar(13));
    struct Case {
        const char* name;
        QString hint;
        QStringList lines;
        bool designing;
        QString expected;
    } const cases[] = {
        {"two lines", "A", {"B"}, false, "A" + cr + "B"},
        {"each assignment appends", "A", {"B", "C"}, false, "A" + cr + "B" + cr + "C"},
        {"no hint, no second line", "", {"B"}, false, ""},
        {"empty text adds nothing", "A", {""}, false, "A"},
        {"design time keeps the first line", "A", {"B"}, true, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZKVEdit edit;
        edit.SetDesigning(c.designing);
        edit.SetHint(c.hint);
        for (const QString& line : c.lines)
            edit.SetHintSecondLine(line);
        EXPECT_EQ(edit.Hint(), c.expected);
        // HintSecondLine returns the last text assigned, even where the hint did not take it up.
        // Each case therefore needs at least one line.
        EXPECT_EQ(edit.HintSecondLine(), c.lines.last());
    }
}

// Q_OBJECT gives the class its own meta-object, under the name used in the description text below;
// the moc include at the end of the file supplies its code.
class TEditForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

TEST(FlatEditHeight, FollowsTheFontWhateverTheFormStored)
{
    // The pixel height at which the substituted font is 16 pixels high.
    int pixels = 11;
    TFont probe;
    // Tries heights 11 to 29, negated for SetHeight. If none gives 16 pixels, the assertion after
    // the loop ends the test before the cases use a wrong height.
    for (; pixels < 30; ++pixels) {
        probe.SetHeight(-pixels);
        if (TextHeight(probe) == 16)
            break;
    }
    ASSERT_EQ(TextHeight(probe), 16);

    struct Case {
        const char* name;
        int fontHeight;
        int expected;
    } const cases[] = {{"default font", -11, 21}, {"16-pixel text", -pixels, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditForm form;
        // The stored Height of 40 must lose to the font in both cases: text 16 pixels high gives
        // 24, eight more than the text.
        ReadForm(&form, QStringLiteral("object F: TEditForm\n"
                                       "  object E: TZKVEdit\n"
                                       "    Height = 40\n"
                                       "    Font.Height = %1\n"
                                       "    Text = 'x'\n"
                                       "  end\n"
                                       "end\n")
                            .arg(c.fontHeight));
        EXPECT_EQ(form.findChild<TZKVEdit*>()->height(), c.expected);
    }
    TZKVEdit edit;
    EXPECT_EQ(edit.height(), 21);
    // Changing the font of an existing edit must resize it at once, without a form or loading
    // involved.
    edit.Font()->SetHeight(-pixels);
    EXPECT_EQ(edit.height(), 24);
}

TEST_F(FlatEdit, FlatKeepsTheSelectionOfAFocusedEdit)
{
    edit->SetText(QStringLiteral("abcdef"));
    edit->setFocus();
    edit->SetSelStart(2);
    edit->SetSelLength(2);
    // The repeated false covers assigning an unchanged value, and the final true a real change;
    // characters 2 and 3, "cd", must stay selected through each.
    for (bool flat : {false, false, true}) {
        edit->SetFlat(flat);
        EXPECT_EQ(edit->SelStart(), 2);
        EXPECT_EQ(edit->SelLength(), 2);
        EXPECT_EQ(edit->SelText(), QStringLiteral("cd"));
    }
    // Unfocused, the recreated window starts without a selection.
    other->setFocus();
    // Flat is already true after the loop, so the selection is expected to go even though the
    // value does not change, while the text stays.
    edit->SetFlat(true);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->Text(), QStringLiteral("abcdef"));
}

#include "flatedit_test.moc"
