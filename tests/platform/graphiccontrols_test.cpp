// The graphic controls as the class library draws them, pixel by pixel at 96
// dpi, and their behaviour: labels that size themselves, speed buttons that
// click and group, shapes, bevels, panels, images and timers.
#include "canvas.h"
#include "font.h"
#include "form.h"
#include "formreader.h"
#include "image.h"
#include "label.h"
#include "panel.h"
#include "shapes.h"
#include "speedbutton.h"
#include "testing.h"
#include "timer.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using zkvtest::PixelAt;

// One probe of a picture: a position counted from the top left of the snapshot and the colour
// expected there. Tests list a few telling pixels instead of comparing whole images, so a pixel
// that isn't listed isn't checked.
struct Pixel {
    int x;
    int y;
    // May be a system colour such as clBtnFace. ExpectPixels resolves it with ColorToRGB before
    // comparing, so the tables can name the role of a colour instead of its value.
    TColor color;
};

// Every listed pixel of `image` has the RGB value of its colour.
void ExpectPixels(const QImage& image, const std::vector<Pixel>& pixels)
{
    // EXPECT_EQ carries on after a mismatch, so one run reports the wrong pixels of a picture
    // together, and the message gives the coordinates that the loop would otherwise hide.
    for (const Pixel& p : pixels)
        EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color))
            << "pixel (" << p.x << ", " << p.y << ")";
}

// The classic dialog font as the controls get it by default.
QFont DialogFont(int pixelSize = 11)
{
    // Family, size and kerning must agree with what the controls use, because the tests compare
    // widths for equality. A difference here would show up as failing label sizes, not as an error
    // in this helper.
    QFont font(SubstituteFamily(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(pixelSize);
    font.setKerning(false);
    return font;
}

// The width DrawText gives a line of text, '&' taken literally.
int TextWidth(const QString& text, const QFont& font = DialogFont())
{
    // With DT_NOPREFIX an ampersand counts as a character. For a control that underlines its
    // accelerator, the caller has to pass the text without the mark: "File name" for the caption
    // "&File name".
    return CalcTextRect(font, text, QRect(), DT_NOPREFIX).width();
}

// Controls are placed on a white, flat panel that stands for the form, so that
// a control that paints no background shows white.
class GraphicControls : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture object, so colour, font or bevel changes made to
    // the host in one test don't reach the next one.
    void SetUp() override
    {
        // The host gets no parent, which makes it a window of its own and leaves its deletion to
        // TearDown.
        host = new TPanel;
        // Without a bevel no edge is drawn around the white area, so pixels that a control leaves
        // alone compare equal to clWhite.
        host->SetBevelOuter(Vcl::bvNone);
        host->SetColor(clWhite);
        host->SetBounds(100, 100, 240, 160);
    }
    void TearDown() override
    {
        // Done while the host and its children still exist; after the delete, a button that was
        // under the mouse would be gone.
        zkvtest::MoveMouse(nullptr);
        // Takes the remaining child controls with it through Qt's parent ownership. Tests that
        // loop over cases delete their control themselves, since the next one goes to the same
        // place.
        delete host;
    }
    // Controls made after the host was first shown wait to be shown themselves.
    void ShowHost()
    {
        // Shows direct children even if they were hidden on purpose, so a test that needs a hidden
        // control must hide it after this call. Deeper children appear together with their parent.
        for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
        // Comes after the children were shown, so that they are part of the window when the wait
        // ends and a snapshot or a mouse event can follow at once.
        zkvtest::ShowAndWait(host);
    }
    // What the control looks like on the host, background included.
    QImage Snapshot(QWidget* control) const { return host->grab(control->geometry()).toImage(); }

    // Null until SetUp has run. It is the parent of the controls under test and the widget that
    // Snapshot grabs from.
    TPanel* host = nullptr;
};

// ---------------------------------------------------------------------------
// Speed buttons

enum class Gesture { Rest, Hover, Hold, Down, Disabled };

// Adds speed buttons and the states they can be put into. Apply and Release form a pair with the
// snapshot between them, because the pressed look lasts just as long as the mouse button is held.
class SpeedButtons : public GraphicControls {
protected:
    TSpeedButton* AddButton(int left, int top, int width, int height)
    {
        // The host owns the button. It isn't shown here: the caller sets its properties first and
        // then calls ShowHost.
        auto* button = new TSpeedButton(host);
        button->SetBounds(left, top, width, height);
        return button;
    }
    // Puts the button into the state of the gesture; Hold keeps the left button
    // pressed until Release.
    void Apply(TSpeedButton* button, Gesture gesture)
    {
        switch (gesture) {
        case Gesture::Hover:
            zkvtest::MoveMouse(button);
            break;
        case Gesture::Hold:
            // Sends the press without a release. The matching Release call must come before the
            // button is deleted, or the press would stay open.
            QTest::mousePress(button, Qt::LeftButton);
            break;
        case Gesture::Down:
            // The group comes before Down: a button left in its default group doesn't stay down
            // when clicked, as ReleaseOverTheButtonClicksOnce checks.
            button->SetGroupIndex(1);
            button->SetDown(true);
            break;
        case Gesture::Disabled:
            // Leaves the mouse where it is. A test that wants a disabled button under the mouse
            // has to move it there afterwards.
            button->SetEnabled(false);
            break;
        case Gesture::Rest:
            break;
        }
    }
    void Release(TSpeedButton* button, Gesture gesture)
    {
        // Hold is the one gesture that leaves something to undo; for the others this does nothing,
        // so loops can call it without looking at the gesture.
        if (gesture == Gesture::Hold)
            QTest::mouseRelease(button, Qt::LeftButton);
    }
};

// A strip of 16 x 16 cells on a fuchsia background, each with an 8 x 8 square of
// its colour in the middle.
QImage GlyphStrip(const std::vector<TColor>& cells)
{
    // Cell i starts at x = 16 * i and its square covers 16 * i + 4 to 16 * i + 11, so the square
    // of cell 2 lies at 36..43. The format has no alpha channel, so a see-through background has
    // to come from the fuchsia colour itself.
    QImage image(16 * int(cells.size()), 16, QImage::Format_RGB32);
    image.fill(ToQColor(clFuchsia));
    QPainter p(&image);
    for (size_t i = 0; i < cells.size(); ++i)
        p.fillRect(QRect(16 * int(i) + 4, 4, 8, 8), ToQColor(cells[i]));
    return image;
}

// One row of the table: how the button is set up, which gesture it gets and which pixels to probe
// in its snapshot.
struct LookCase {
    const char* name;
    bool flat;
    bool transparent;
    Gesture gesture;
    std::vector<Pixel> pixels;
};

// A raised button has two rings, light at the top left and dark at the bottom right, and pressing
// it swaps the sides. A flat button has one ring, and that appears under the mouse, while pressed
// or while down. Its middle shows the host's white if it is transparent and clBtnFace if not.
TEST_F(SpeedButtons, FaceAndEdgesFollowTheState)
{
    // A 23 x 22 button: the right column is x = 22, the bottom row y = 21.
    const LookCase cases[] = {
        {"raised",
         false,
         true,
         Gesture::Rest,
         {{0, 0, cl3DLight},
          {1, 1, clBtnHighlight},
          {21, 1, clBtnShadow},
          {1, 20, clBtnShadow},
          {22, 0, cl3DDkShadow},
          {0, 21, cl3DDkShadow},
          {22, 21, cl3DDkShadow},
          {11, 10, clBtnFace}}},
        {"raised under the mouse",
         false,
         true,
         Gesture::Hover,
         {{1, 1, clBtnHighlight}, {22, 21, cl3DDkShadow}, {11, 10, clBtnFace}}},
        {"pressed",
         false,
         true,
         Gesture::Hold,
         {{0, 0, clBtnShadow},
          {1, 1, cl3DDkShadow},
          {22, 0, clBtnHighlight},
          {22, 21, clBtnHighlight},
          {21, 20, cl3DLight},
          {11, 10, clBtnFace}}},
        {"down",
         false,
         true,
         Gesture::Down,
         {{0, 0, clBtnShadow},
          {1, 1, cl3DDkShadow},
          {22, 21, clBtnHighlight},
          {11, 10, clBtnFace}}},
        {"flat at rest",
         true,
         true,
         Gesture::Rest,
         {{0, 0, clWhite}, {22, 21, clWhite}, {11, 10, clWhite}}},
        {"flat and opaque at rest",
         true,
         false,
         Gesture::Rest,
         {{0, 0, clBtnFace}, {22, 21, clBtnFace}, {11, 10, clBtnFace}}},
        {"flat under the mouse",
         true,
         true,
         Gesture::Hover,
         {{0, 0, clBtnHighlight},
          {21, 0, clBtnHighlight},
          {22, 0, clBtnShadow},
          {0, 21, clBtnShadow},
          {22, 21, clBtnShadow},
          {1, 1, clWhite},
          {11, 10, clWhite}}},
        {"flat pressed",
         true,
         true,
         Gesture::Hold,
         {{0, 0, clBtnShadow}, {22, 21, clBtnHighlight}, {0, 21, clBtnHighlight}, {1, 1, clWhite}}},
        {"flat down",
         true,
         true,
         Gesture::Down,
         {{0, 0, clBtnShadow}, {22, 21, clBtnHighlight}, {1, 1, clWhite}}},
        {"flat disabled under the mouse",
         true,
         true,
         Gesture::Disabled,
         {{0, 0, clWhite}, {22, 21, clWhite}}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each case, so a group, a down state or a disabled state can't carry
        // over from the case before.
        auto* button = AddButton(10, 10, 23, 22);
        button->SetFlat(c.flat);
        button->SetTransparent(c.transparent);
        ShowHost();
        // Parks the mouse on the host, away from the button at 10..32 by 10..31. Without this a
        // button created under the mouse might look hot in a case that expects it at rest. It has
        // to come before Apply, which may move the mouse onto the button.
        zkvtest::MoveMouse(host, QPoint(200, 140));
        Apply(button, c.gesture);
        // The button is already disabled when the mouse reaches it, so the white corners expected
        // here show that it doesn't become hot.
        if (c.gesture == Gesture::Disabled)
            zkvtest::MoveMouse(button);
        // Must stay between Apply and Release: once the mouse button is up, the pressed edges are
        // gone.
        ExpectPixels(Snapshot(button), c.pixels);
        Release(button, c.gesture);
        delete button;
    }
}

// One row of the table: the number of cells in the strip, the gesture, and the colour of the cell
// that should be visible then.
struct CellCase {
    int numGlyphs;
    Gesture gesture;
    TColor shown;
};

TEST_F(SpeedButtons, GlyphCellFollowsTheStateAndItsBackgroundIsTransparent)
{
    // The order matches the order of the cells, so a colour in the snapshot tells which cell was
    // drawn: red is cell 0, lime 1, blue 2, yellow 3.
    const std::vector<TColor> colors = {clRed, clLime, clBlue, clYellow};
    // Cells: up, disabled, down, stays down; missing cells fall back to the up one.
    const CellCase cases[] = {
        {1, Gesture::Rest, clRed},      {1, Gesture::Hold, clRed},      {1, Gesture::Down, clRed},
        {2, Gesture::Disabled, clLime}, {2, Gesture::Hold, clRed},      {3, Gesture::Hold, clBlue},
        {3, Gesture::Down, clBlue},     {4, Gesture::Down, clYellow},   {4, Gesture::Hold, clBlue},
        {4, Gesture::Rest, clRed},      {4, Gesture::Disabled, clLime},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numGlyphs << " cells, gesture " << int(c.gesture));
        auto* button = AddButton(10, 10, 24, 24);
        // The inner braces build a vector from the first numGlyphs colours. With 3 that is red,
        // lime and blue, in a strip of 48 x 16.
        button->Glyph()->SetImage(GlyphStrip({colors.begin(), colors.begin() + c.numGlyphs}));
        // The test doesn't set the count, so the button has to work it out from the picture: a
        // strip of 64 x 16 must give 4.
        EXPECT_EQ(button->NumGlyphs(), c.numGlyphs);
        ShowHost();
        Apply(button, c.gesture);
        // The 16 x 16 glyph sits at (4, 4) inside the 2-pixel edge, one pixel
        // further down and right when pushed: (10, 10) is inside its square and
        // (6, 6) on its background either way.
        ExpectPixels(Snapshot(button), {{10, 10, c.shown}, {6, 6, clBtnFace}});
        Release(button, c.gesture);
        delete button;
    }
}

TEST_F(SpeedButtons, PressingMovesTheGlyphOnePixelDownAndRight)
{
    // At 24 x 24 with a 16 x 16 cell, the glyph starts at (4, 4) and its square at (8, 8). The
    // probes are opposite corners: pressing uncovers (8, 8) and covers (16, 16).
    auto* button = AddButton(10, 10, 24, 24);
    button->Glyph()->SetImage(GlyphStrip({clRed}));
    ShowHost();
    // The square covers 8..15 at rest and 9..16 pressed.
    ExpectPixels(Snapshot(button), {{8, 8, clRed}, {16, 16, clBtnFace}});
    QTest::mousePress(button, Qt::LeftButton);
    ExpectPixels(Snapshot(button), {{8, 8, clBtnFace}, {16, 16, clRed}});
    // Ends the press before the fixture deletes the host and the button with it.
    QTest::mouseRelease(button, Qt::LeftButton);
}

// With no cell for the disabled state the button derives one. The black square turns into shadow
// with a highlight copy one pixel down and right. At (9, 9) both overlap and the shadow is
// expected, so it lies on top; at (10, 10) there is just the highlight. The white square leaves no
// trace on the face.
TEST_F(SpeedButtons, SingleGlyphIsEmbossedWhenDisabled)
{
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(ToQColor(clFuchsia));
    {
        // The braces end the painter before the image is handed to the button; a painter should no
        // longer be active on an image that gets copied.
        QPainter p(&glyph);
        p.fillRect(QRect(2, 2, 4, 4), Qt::black); // darker than the face
        p.fillRect(QRect(9, 9, 4, 4), Qt::white); // lighter than the face
    }
    auto* button = AddButton(10, 10, 24, 24);
    button->Glyph()->SetImage(glyph);
    button->SetEnabled(false);
    ShowHost();
    // The glyph sits at (4, 4): the black square at 6..9, its highlight copy at
    // 7..10, the white square at 13..16.
    ExpectPixels(Snapshot(button), {{6, 6, clBtnShadow},
                                    {9, 9, clBtnShadow},
                                    {10, 10, clBtnHighlight},
                                    {10, 7, clBtnHighlight},
                                    {7, 10, clBtnHighlight},
                                    {14, 14, clBtnFace},
                                    {16, 16, clBtnFace},
                                    {4, 19, clBtnFace}});
}

TEST_F(SpeedButtons, GlyphAndCaptionAreLaidOutAsOneBlock)
{
    auto* button = AddButton(10, 10, 80, 30);
    button->Glyph()->SetImage(GlyphStrip({clRed}));
    button->SetCaption(QStringLiteral("Go"));
    ShowHost();
    // Measured at run time, since the width of the caption depends on the font found on the
    // machine.
    const int textWidth = TextWidth(QStringLiteral("Go"));
    // Client 76 x 26 inside the edge; the block is glyph, 4 pixels, caption.
    const int glyphLeft = 2 + (76 - (16 + 4 + textWidth) + 1) / 2;
    // The + 1 rounds a half pixel up. With a caption 14 wide, 76 - 34 leaves 42, (42 + 1) / 2 is
    // 21, and the glyph starts at 23. Its square then covers 27..34, so 26 and 35 must show the
    // face.
    ExpectPixels(Snapshot(button), {{glyphLeft + 4, 15, clRed},
                                    {glyphLeft + 3, 15, clBtnFace},
                                    {glyphLeft + 11, 15, clRed},
                                    {glyphLeft + 12, 15, clBtnFace}});

    // The button is already on screen, so the next snapshot also checks that margin and layout
    // changes take effect without showing it again. The glyph's left edge is 80 - 2 - 16 = 62 and
    // its square covers 66..73.
    button->SetMargin(0);
    button->SetLayout(TSpeedButton::blGlyphRight);
    // Margin 0 puts the glyph against the right inner edge: x 62..77.
    ExpectPixels(Snapshot(button), {{66, 15, clRed}, {73, 15, clRed}, {65, 15, clBtnFace}});
}

// One row of the table: which mouse button is pressed at (10, 10), where it is released, and how
// many OnClick calls that should give.
struct ClickCase {
    const char* name;
    bool enabled;
    Qt::MouseButton button;
    // In the button's own coordinates. (60, 60) lies outside its 23 x 22 pixels and stands for
    // dragging off.
    QPoint releaseAt;
    int clicks;
};

TEST_F(SpeedButtons, ReleaseOverTheButtonClicksOnce)
{
    const ClickCase cases[] = {
        {"left click", true, Qt::LeftButton, QPoint(10, 10), 1},
        {"dragged off before release", true, Qt::LeftButton, QPoint(60, 60), 0},
        {"right click", true, Qt::RightButton, QPoint(10, 10), 0},
        {"disabled", false, Qt::LeftButton, QPoint(10, 10), 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = AddButton(10, 10, 23, 22);
        button->SetEnabled(c.enabled);
        int clicks = 0;
        QObject* sender = nullptr;
        // The handler keeps references to locals of this pass of the loop, which is fine because
        // the button is deleted before they go out of scope.
        button->SetOnClick([&](QObject* s) { ++clicks, sender = s; });
        ShowHost();
        QTest::mousePress(button, c.button, {}, QPoint(10, 10));
        // Checked between press and release, the one moment when the button may report itself
        // pressed: enabled, and with the left mouse button.
        EXPECT_EQ(button->Pressed(), c.enabled && c.button == Qt::LeftButton);
        QTest::mouseMove(button, c.releaseAt);
        QTest::mouseRelease(button, c.button, {}, c.releaseAt);
        EXPECT_EQ(clicks, c.clicks);
        // Without a click the sender stays null, so it is compared just for the cases that expect
        // one.
        if (c.clicks) {
            EXPECT_EQ(sender, button);
        }
        EXPECT_FALSE(button->Pressed());
        // These buttons are in no group of their own choosing, so a completed click must not leave
        // them down.
        EXPECT_FALSE(button->Down());
        delete button;
    }
}

// Click() runs the handler without the group logic of a mouse click: the button is in group 1, and
// a real click would have put it down. No window is needed, as no mouse event is sent.
TEST_F(SpeedButtons, ClickFromCodeRunsOnClickOnly)
{
    auto* button = AddButton(10, 10, 23, 22);
    button->SetGroupIndex(1);
    int clicks = 0;
    button->SetOnClick([&](QObject*) { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Down());
}

TEST_F(SpeedButtons, MouseOverFlatButtonMakesItHot)
{
    auto* button = AddButton(10, 10, 23, 22);
    button->SetFlat(true);
    auto* disabled = AddButton(50, 10, 23, 22);
    disabled->SetFlat(true);
    // Disabled before the mouse arrives, so moving onto it must take the hot state from the first
    // button without giving it to this one.
    disabled->SetEnabled(false);
    ShowHost();

    zkvtest::MoveMouse(button);
    EXPECT_TRUE(button->MouseInControl());
    zkvtest::MoveMouse(disabled);
    EXPECT_FALSE(button->MouseInControl());
    EXPECT_FALSE(disabled->MouseInControl());
    zkvtest::MoveMouse(host, QPoint(200, 140));
    EXPECT_FALSE(button->MouseInControl());
}

// One step: the name of the button to click, and the names of the buttons that should then be
// down, in alphabetical order.
struct GroupStep {
    const char* click;
    const char* down;
};

TEST_F(SpeedButtons, ButtonsOfAGroupOnOneParentAreExclusive)
{
    // a, b and c form group 1, x is group 2, and o is group 1 on another parent.
    auto* other = new TPanel(host);
    other->SetBounds(150, 10, 60, 60);
    // A std::map walks its keys in order a, b, c, o, x. The string built below comes out in that
    // order, which is why the table says "box" and "cox".
    std::map<char, TSpeedButton*> buttons = {
        {'a', AddButton(10, 10, 23, 22)}, {'b', AddButton(40, 10, 23, 22)},
        {'c', AddButton(70, 10, 23, 22)}, {'x', AddButton(100, 10, 23, 22)},
        {'o', new TSpeedButton(other)},
    };
    for (auto& [name, button] : buttons)
        button->SetGroupIndex(name == 'x' ? 2 : 1);
    ShowHost();

    // The steps build on each other and can't be reordered. Clicking b again leaves it down, x in
    // group 2 and o on another parent leave b alone, and c raises b but not o.
    const GroupStep steps[] = {
        {"a", "a"}, {"b", "b"}, {"b", "b"}, {"x", "bx"}, {"o", "box"}, {"c", "cox"}, {"x", "cox"},
    };
    for (const GroupStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "click " << step.click);
        // Only the first character of the step's string is used as the key; a key missing from the
        // map would add a null button, so the table must stick to the five names.
        QTest::mouseClick(buttons[step.click[0]], Qt::LeftButton);
        std::string down;
        for (auto& [name, button] : buttons)
            if (button->Down())
                down += name;
        EXPECT_EQ(down, step.down);
    }
}

TEST_F(SpeedButtons, AllowAllUpLetsTheDownButtonOfAGroupRise)
{
    // Both buttons keep their default position and may overlap. That doesn't matter, because QTest
    // sends the click straight to the widget it is given.
    auto* a = new TSpeedButton(host);
    auto* b = new TSpeedButton(host);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    b->SetDown(true);
    ShowHost();
    // Without AllowAllUp neither a click nor code raises it.
    QTest::mouseClick(b, Qt::LeftButton);
    // Code is refused as well: taking the only down button up would leave the group with none.
    b->SetDown(false);
    EXPECT_TRUE(b->Down());

    // Setting it on one button of the group sets it for all of them.
    a->SetAllowAllUp(true);
    // Read from b although it was set on a, which shows that the setting belongs to the group.
    EXPECT_TRUE(b->AllowAllUp());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->Down());
    // Allowing the group to be all up doesn't end exclusivity: a goes down first, and putting b
    // down must raise it again.
    a->SetDown(true);
    b->SetDown(true);
    EXPECT_FALSE(a->Down());
}

// ---------------------------------------------------------------------------
// Labels

TEST_F(GraphicControls, LabelSizeFollowsCaptionAndFont)
{
    auto* label = new TLabel(host);
    label->SetBounds(10, 10, 100, 40);
    struct Case {
        const char* caption;
        bool showAccelChar;
        // The text whose width the label should take. An empty caption is measured as one space,
        // so the label doesn't shrink to nothing.
        QString measured;
    } cases[] = {
        {"Hello", true, "Hello"},
        {"&File name", true, "File name"},
        {"&File name", false, "&File name"},
        {"", true, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        label->SetShowAccelChar(c.showAccelChar);
        label->SetCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label->Width(), TextWidth(c.measured));
        EXPECT_EQ(label->Height(), 13);
    }

    label->SetCaption(QStringLiteral("Hello"));
    // A negative height gives the size of the characters in pixels, so -20 matches DialogFont(20).
    label->Font()->SetHeight(-20);
    const QFontMetrics large(DialogFont(20));
    EXPECT_EQ(label->Width(), TextWidth(QStringLiteral("Hello"), DialogFont(20)));
    // One line is ascent plus descent, without the extra leading between lines.
    EXPECT_EQ(label->Height(), large.ascent() + large.descent());
}

TEST_F(GraphicControls, LabelTakesTheParentFontAndResizes)
{
    auto* label = new TLabel(host);
    label->SetCaption(QStringLiteral("Hello"));
    // The label's own font isn't touched. The caption is set before this change, so the label must
    // notice the parent's new font and fit itself again.
    host->Font()->SetHeight(-20);
    const QFontMetrics large(DialogFont(20));
    EXPECT_EQ(label->Height(), large.ascent() + large.descent());
    EXPECT_EQ(label->Width(), TextWidth(QStringLiteral("Hello"), DialogFont(20)));
}

TEST_F(GraphicControls, AutoSizedLabelKeepsItsAnchoredEdge)
{
    auto* label = new TLabel(host);
    label->SetBounds(10, 10, 100, 13);
    // Must be set before the caption: right alignment makes the right edge, 10 + 100 = 110, the
    // fixed one. If the text is 25 wide, Left has to move to 85.
    label->SetAlignment(Vcl::taRightJustify);
    label->SetCaption(QStringLiteral("Right"));
    EXPECT_EQ(label->Left() + label->Width(), 110);

    auto* wrapped = new TLabel(host);
    // Off while the bounds are set, or the label would fit itself and lose the width of 60 that
    // the text is to wrap in.
    wrapped->SetAutoSize(false);
    wrapped->SetBounds(10, 40, 60, 13);
    wrapped->SetWordWrap(true);
    wrapped->SetCaption(QStringLiteral("one two three four five six"));
    // Turned on last. With word wrap on, the width stays and the height grows by whole lines of
    // 13, at least three here, such as 39 or 52.
    wrapped->SetAutoSize(true);
    EXPECT_EQ(wrapped->Width(), 60);
    EXPECT_GE(wrapped->Height(), 3 * 13);
    EXPECT_EQ(wrapped->Height() % 13, 0);
}

// A label out of sight fits itself only when it is shown or its bounds are
// asked for; every order of changes must end where a label in sight ends.
TEST_F(GraphicControls, LabelOutOfSightEndsWithTheBoundsOfOneInSight)
{
    // Each case is a sequence of changes that is run once on a visible label and once on a hidden
    // one. The visible label supplies the expected result, so the table holds no numbers.
    struct Case {
        const char* name;
        std::function<void(TLabel*)> change;
    } cases[] = {
        {"bounds set after the caption stay",
         [](TLabel* l) {
             // The caption would make the label fit itself, but the bounds set afterwards win. A
             // fit still outstanding when the label is shown must not overwrite 100 x 30.
             l->SetCaption(QStringLiteral("A longer caption"));
             l->SetBounds(5, 6, 100, 30);
         }},
        {"wrapping keeps the width fitted before",
         [](TLabel* l) {
             // The width fitted to the first caption becomes the wrapping width. A hidden label
             // therefore has to settle that width before wrapping is turned on, not after the last
             // caption.
             l->SetCaption(QStringLiteral("one two three four"));
             l->SetWordWrap(true);
             l->SetCaption(QStringLiteral("one two three four five six seven"));
         }},
        {"right alignment keeps the edge fitted before",
         [](TLabel* l) {
             // The right edge to keep is 40 plus the width of "Left edge", so that size must be
             // settled before the alignment changes.
             l->SetCaption(QStringLiteral("Left edge"));
             l->SetAlignment(Vcl::taRightJustify);
             l->SetCaption(QStringLiteral("Right"));
         }},
        {"AutoSize off keeps the size it gave",
         [](TLabel* l) {
             // The size of "Fitted" has to be settled before AutoSize goes off. The later caption
             // must not change it.
             l->SetCaption(QStringLiteral("Fitted"));
             l->SetAutoSize(false);
             l->SetCaption(QStringLiteral("Not fitted any more"));
         }},
        {"a font change fits again",
         [](TLabel* l) {
             l->SetCaption(QStringLiteral("Hello"));
             l->Font()->SetHeight(-20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* seen = new TLabel(host);
        auto* unseen = new TLabel(host);
        // Same starting bounds for both, so a difference at the end can come just from one being
        // hidden.
        for (TLabel* label : {seen, unseen})
            label->SetBounds(40, 20, 65, 17);
        seen->show();
        ShowHost();
        // After ShowHost, which shows every direct child of the host and would undo an earlier
        // hide.
        unseen->hide();
        c.change(seen);
        c.change(unseen);
        // Qt's own geometry catches up when the label is shown.
        unseen->show();
        EXPECT_EQ(unseen->geometry(), seen->geometry());
        // Compares the bounds the controls report themselves, next to Qt's geometry above, so that
        // the two can't drift apart unnoticed.
        EXPECT_EQ(QRect(unseen->Left(), unseen->Top(), unseen->Width(), unseen->Height()),
                  QRect(seen->Left(), seen->Top(), seen->Width(), seen->Height()));
        delete seen;
        delete unseen;
        // Hides the host so that the next case also creates its labels on a hidden host, as the
        // first case does.
        host->hide();
    }
}

TEST_F(GraphicControls, LabelPaintsItsColourUnlessTransparent)
{
    struct Case {
        const char* name;
        bool setColor;
        bool transparent;
        TColor hostColor;
        TColor expected;
    } cases[] = {
        {"takes the parent's colour", false, false, clWhite, clWhite},
        {"follows the parent's colour", false, false, clYellow, clYellow},
        {"own colour", true, false, clWhite, clRed},
        {"transparent", true, true, clYellow, clYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = new TLabel(host);
        // Keeps the label 60 wide although its caption is short, so that (55, 15) lies inside the
        // label but clear of the text.
        label->SetAutoSize(false);
        label->SetBounds(10, 10, 60, 20);
        label->SetCaption(QStringLiteral("x"));
        if (c.setColor)
            label->SetColor(clRed);
        label->SetTransparent(c.transparent);
        // Changed after the label was made, so the yellow cases check that it follows its parent
        // and not just that it copied the colour at the start.
        host->SetColor(c.hostColor);
        // Setting a colour of its own cuts the label loose from its parent's colour; setting
        // Transparent doesn't.
        EXPECT_EQ(label->ParentColor(), !c.setColor);
        ShowHost();
        ExpectPixels(Snapshot(label), {{55, 15, c.expected}});
        delete label;
        // Puts back the white of SetUp, as the host is shared by the cases of this loop.
        host->SetColor(clWhite);
    }
}

TEST_F(GraphicControls, DisabledLabelTextIsEmbossed)
{
    // Text is smoothed, so the test looks at the darkest and lightest ink: a
    // disabled label has no ink darker than the shadow, and its highlight copy
    // is lighter than the face.
    struct Case {
        bool enabled;
        int darkestAtLeast;
        int darkestAtMost;
        bool lighterThanFace;
    } cases[] = {
        {true, 0, 0x40, false},
        {false, 0x80, 0x90, true},
    };
    // An embossed highlight couldn't be seen on white, so the host takes the face colour.
    host->SetColor(clBtnFace);
    const int faceGray = qGray(ToQColor(clBtnFace).rgb());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        auto* label = new TLabel(host);
        label->SetBounds(10, 10, 0, 0);
        label->SetCaption(QStringLiteral("HIJ"));
        label->SetEnabled(c.enabled);
        ShowHost();
        const QImage image = Snapshot(label);
        // Both start at the wrong end of the 0..255 range, so the first pixel replaces them.
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
                lightest = qMax(lightest, qGray(image.pixel(x, y)));
            }
        EXPECT_GE(darkest, c.darkestAtLeast);
        EXPECT_LE(darkest, c.darkestAtMost);
        // Enabled text just darkens the face, so nothing may be lighter than it; for the disabled
        // label the highlight copy must be.
        EXPECT_EQ(lightest > faceGray, c.lighterThanFace);
        delete label;
    }
}

TEST_F(GraphicControls, LabelClicksWithoutTakingTheFocus)
{
    auto* edit = new QLineEdit(host);
    edit->setGeometry(10, 40, 80, 20);
    auto* other = new QLineEdit(host);
    other->setGeometry(10, 70, 80, 20);
    auto* label = new TLabel(host);
    label->SetBounds(10, 10, 0, 0);
    label->SetCaption(QStringLiteral("&Name"));
    label->SetFocusControl(edit);
    QStringList log;
    label->SetOnClick([&](QObject*) { log << QStringLiteral("click"); });
    label->SetOnDblClick([&](QObject*) { log << QStringLiteral("dblclick"); });
    ShowHost();
    host->activateWindow();
    // Focus checks mean nothing in an inactive window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host));
    // The focus starts on the edit that isn't the label's focus control. A click that wrongly
    // passed the focus on would move it to the other one and be noticed.
    other->setFocus();

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{QStringLiteral("click")});
    EXPECT_TRUE(other->hasFocus());
    // A double click is a click, then the double click, and no second click.
    log.clear();
    // The four events Qt delivers for a double click. The first two give "click", the third
    // "dblclick", and the last release must give nothing.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{QStringLiteral("click"), QStringLiteral("dblclick")}));

    // The accelerator hands the focus to the focus control.
    QTest::keyClick(host, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(GraphicControls, LabelLayoutPlacesTheTextVertically)
{
    struct Case {
        Vcl::TTextLayout layout;
        int firstInkRow; // relative to where the text starts at the top
    } cases[] = {{Vcl::tlTop, 0}, {Vcl::tlCenter, (40 - 13) / 2}, {Vcl::tlBottom, 40 - 13}};
    // Set by the tlTop case and used by the later ones, so that case must stay first in the table.
    // It takes out the gap between the top of the line and the top of the letter: if the ink
    // starts at row 2 there, it must start at 15 when centred and at 29 at the bottom.
    int topInk = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        auto* label = new TLabel(host);
        label->SetAutoSize(false);
        label->SetBounds(10, 10, 60, 40);
        label->SetCaption(QStringLiteral("H"));
        label->SetLayout(c.layout);
        ShowHost();
        const QImage image = Snapshot(label);
        // Stays -1 until the first row with a pixel that isn't white; the outer loop stops there.
        int ink = -1;
        for (int y = 0; y < image.height() && ink < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) != clWhite) {
                    ink = y;
                    break;
                }
        // Stops the test if no text was drawn, since the difference below would then be
        // meaningless.
        ASSERT_GE(ink, 0);
        if (c.layout == Vcl::tlTop)
            topInk = ink;
        EXPECT_EQ(ink - topInk, c.firstInkRow);
        delete label;
    }
}

// ---------------------------------------------------------------------------
// Shapes and bevels

struct ShapeCase {
    // One row of the table: shape, control size, pen, brush and the pixels to probe. The size
    // differs by case because squares and one-pixel lines depend on it.
    const char* name;
    TShape::TShapeType shape;
    QSize size;
    int penWidth;
    TPen::TPenStyle penStyle;
    TBrush::TBrushStyle brushStyle;
    std::vector<Pixel> pixels;
};

// The whole width of the pen lies inside the control: with pen 2 in a width of 20 it covers
// columns 0, 1 and 18, 19. Without a pen the fill ends one pixel short at the right and bottom, so
// column 19 and row 9 stay white. A square takes the shorter side and is centred: in 30 x 20 it
// runs from (30 - 20) / 2 = 5 to 24.
TEST_F(GraphicControls, ShapeOutlineLiesInsideTheBounds)
{
    // 20 x 10 unless said: the pen is red, the brush yellow, the host white.
    const ShapeCase cases[] = {
        {"pen 1",
         TShape::stRectangle,
         {20, 10},
         1,
         TPen::psSolid,
         TBrush::bsSolid,
         {{0, 5, clRed},
          {1, 5, clYellow},
          {18, 5, clYellow},
          {19, 5, clRed},
          {10, 0, clRed},
          {10, 1, clYellow},
          {10, 9, clRed},
          {0, 0, clRed},
          {19, 9, clRed}}},
        {"pen 2",
         TShape::stRectangle,
         {20, 10},
         2,
         TPen::psSolid,
         TBrush::bsSolid,
         {{0, 5, clRed},
          {1, 5, clRed},
          {2, 5, clYellow},
          {17, 5, clYellow},
          {18, 5, clRed},
          {19, 5, clRed},
          {10, 0, clRed},
          {10, 1, clRed},
          {10, 2, clYellow},
          {10, 7, clYellow},
          {10, 8, clRed},
          {10, 9, clRed},
          {0, 0, clRed},
          {19, 9, clRed},
          {1, 8, clRed}}},
        {"pen 3",
         TShape::stRectangle,
         {20, 10},
         3,
         TPen::psSolid,
         TBrush::bsSolid,
         {{2, 5, clRed},
          {3, 5, clYellow},
          {16, 5, clYellow},
          {17, 5, clRed},
          {10, 2, clRed},
          {10, 3, clYellow},
          {10, 6, clYellow},
          {10, 7, clRed}}},
        {"pen 2, no brush",
         TShape::stRectangle,
         {20, 10},
         2,
         TPen::psSolid,
         TBrush::bsClear,
         {{1, 5, clRed}, {2, 5, clWhite}, {17, 5, clWhite}, {18, 5, clRed}}},
        {"no pen",
         TShape::stRectangle,
         {20, 10},
         1,
         TPen::psClear,
         TBrush::bsSolid,
         {{0, 5, clYellow},
          {18, 5, clYellow},
          {19, 5, clWhite},
          {10, 8, clYellow},
          {10, 9, clWhite}}},
        {"square in a wide control",
         TShape::stSquare,
         {30, 20},
         2,
         TPen::psSolid,
         TBrush::bsSolid,
         {{4, 10, clWhite},
          {5, 10, clRed},
          {6, 10, clRed},
          {7, 10, clYellow},
          {22, 10, clYellow},
          {23, 10, clRed},
          {24, 10, clRed},
          {25, 10, clWhite},
          {15, 0, clRed},
          {15, 19, clRed}}},
        {"wide dashed pen draws solid",
         TShape::stRectangle,
         {40, 10},
         2,
         TPen::psDot,
         TBrush::bsSolid,
         {{4, 0, clRed}, {5, 1, clRed}, {6, 0, clRed}, {7, 0, clRed}}},
        {"one pixel high line",
         TShape::stRectangle,
         {20, 1},
         1,
         TPen::psSolid,
         TBrush::bsSolid,
         {{0, 0, clRed}, {10, 0, clRed}, {19, 0, clRed}}},
        {"one pixel wide line",
         TShape::stRectangle,
         {1, 10},
         1,
         TPen::psSolid,
         TBrush::bsSolid,
         {{0, 0, clRed}, {0, 5, clRed}, {0, 9, clRed}}},
        {"ellipse leaves its corners",
         TShape::stEllipse,
         {20, 10},
         1,
         TPen::psSolid,
         TBrush::bsSolid,
         {{0, 0, clWhite}, {19, 9, clWhite}, {10, 5, clYellow}, {10, 0, clRed}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shape = new TShape(host);
        shape->SetBounds(10, 10, c.size.width(), c.size.height());
        shape->SetShape(c.shape);
        // Red pen, yellow brush and white host are three different colours, so a wrong pixel shows
        // whether outline, fill or nothing was drawn there.
        shape->Pen()->SetColor(clRed);
        shape->Pen()->SetWidth(c.penWidth);
        shape->Pen()->SetStyle(c.penStyle);
        shape->Brush()->SetColor(clYellow);
        shape->Brush()->SetStyle(c.brushStyle);
        ShowHost();
        ExpectPixels(Snapshot(shape), c.pixels);
        delete shape;
    }
}

TEST_F(GraphicControls, DottedPenShowsTheBrushBetweenItsDots)
{
    auto* shape = new TShape(host);
    shape->SetBounds(10, 10, 40, 10);
    // The pen keeps its default width and colour. The width matters: the wide dotted pen in the
    // table above is drawn solid.
    shape->Pen()->SetStyle(TPen::psDot);
    shape->Brush()->SetColor(clYellow);
    ShowHost();
    // Three pixels on, three off, along the top edge.
    ExpectPixels(
        Snapshot(shape),
        {{0, 0, clBlack}, {2, 0, clBlack}, {3, 0, clYellow}, {5, 0, clYellow}, {6, 0, clBlack}});
}

// One row of the table: which edges the bevel draws, whether it is lowered or raised, its size and
// the pixels to probe.
struct BevelCase {
    const char* name;
    TBevel::TBevelShape shape;
    TBevel::TBevelStyle style;
    QSize size;
    std::vector<Pixel> pixels;
};

// A line bevel is two pixels wide and sits on the side it is named after: the bottom line in a
// height of 4 takes rows 2 and 3. A frame is two rings one pixel apart, shadow from (0, 0) to (18,
// 8) and highlight from (1, 1) to (19, 9). Where they cross, as at (18, 8), the shadow is on top,
// and the corner (19, 0) belongs to neither.
TEST_F(GraphicControls, BevelDrawsShadowAndHighlightSideBySide)
{
    const BevelCase cases[] = {
        {"lowered left line",
         TBevel::bsLeftLine,
         TBevel::bsLowered,
         {3, 20},
         {{0, 0, clBtnShadow}, {0, 19, clBtnShadow}, {1, 10, clBtnHighlight}, {2, 10, clWhite}}},
        {"raised left line",
         TBevel::bsLeftLine,
         TBevel::bsRaised,
         {3, 20},
         {{0, 10, clBtnHighlight}, {1, 10, clBtnShadow}, {2, 10, clWhite}}},
        {"lowered top line",
         TBevel::bsTopLine,
         TBevel::bsLowered,
         {20, 4},
         {{0, 0, clBtnShadow}, {19, 0, clBtnShadow}, {10, 1, clBtnHighlight}, {10, 2, clWhite}}},
        {"lowered bottom line",
         TBevel::bsBottomLine,
         TBevel::bsLowered,
         {20, 4},
         {{10, 1, clWhite}, {10, 2, clBtnShadow}, {10, 3, clBtnHighlight}}},
        {"lowered right line",
         TBevel::bsRightLine,
         TBevel::bsLowered,
         {4, 20},
         {{1, 10, clWhite}, {2, 10, clBtnShadow}, {3, 10, clBtnHighlight}}},
        {"lowered box",
         TBevel::bsBox,
         TBevel::bsLowered,
         {20, 10},
         {{0, 0, clBtnShadow},
          {18, 0, clBtnShadow},
          {19, 0, clBtnHighlight},
          {0, 9, clBtnShadow},
          {1, 9, clBtnHighlight},
          {19, 9, clBtnHighlight},
          {10, 5, clWhite}}},
        {"raised box",
         TBevel::bsBox,
         TBevel::bsRaised,
         {20, 10},
         {{0, 0, clBtnHighlight}, {19, 9, clBtnShadow}, {10, 5, clWhite}}},
        {"lowered frame",
         TBevel::bsFrame,
         TBevel::bsLowered,
         {20, 10},
         {{0, 0, clBtnShadow},
          {1, 1, clBtnHighlight},
          {18, 1, clBtnShadow},
          {18, 8, clBtnShadow},
          {19, 9, clBtnHighlight},
          {19, 0, clWhite},
          {10, 4, clWhite}}},
        {"spacer",
         TBevel::bsSpacer,
         TBevel::bsLowered,
         {20, 10},
         {{0, 0, clWhite}, {19, 9, clWhite}}},
    };
    for (const BevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bevel = new TBevel(host);
        bevel->SetBounds(10, 10, c.size.width(), c.size.height());
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        ShowHost();
        ExpectPixels(Snapshot(bevel), c.pixels);
        delete bevel;
    }
}

// ---------------------------------------------------------------------------
// Panels

struct PanelCase {
    // Shown by SCOPED_TRACE when a probe fails, to tell which combination of bevels it was.
    const char* name;
    Vcl::TBevelCut outer;
    Vcl::TBevelCut inner;
    // Used for both bevels, while borderWidth is the gap of plain face between the outer and the
    // inner one.
    int bevelWidth;
    int borderWidth;
    std::vector<Pixel> pixels;
};

// From the outside in, a panel has its outer bevel, its border, its inner bevel and then the face.
// With a width of 1 for each, they lie at x = 0, 1 and 2, and the face starts at 3; on the right
// they are at 39, 38 and 37.
TEST_F(GraphicControls, PanelBevelsAreRingsOfShadowAndHighlight)
{
    // 40 x 30: the right column is x = 39, the bottom row y = 29.
    const PanelCase cases[] = {
        {"lowered",
         Vcl::bvLowered,
         Vcl::bvNone,
         1,
         0,
         {{0, 0, clBtnShadow},
          {38, 0, clBtnShadow},
          {39, 0, clBtnHighlight},
          {0, 28, clBtnShadow},
          {0, 29, clBtnHighlight},
          {39, 29, clBtnHighlight},
          {1, 1, clBtnFace},
          {20, 15, clBtnFace}}},
        {"raised",
         Vcl::bvRaised,
         Vcl::bvNone,
         1,
         0,
         {{0, 0, clBtnHighlight}, {39, 29, clBtnShadow}, {1, 1, clBtnFace}}},
        {"lowered, two wide",
         Vcl::bvLowered,
         Vcl::bvNone,
         2,
         0,
         {{1, 1, clBtnShadow}, {38, 28, clBtnHighlight}, {2, 2, clBtnFace}}},
        {"raised outside a border and a lowered inner bevel",
         Vcl::bvRaised,
         Vcl::bvLowered,
         1,
         1,
         {{0, 0, clBtnHighlight},
          {39, 29, clBtnShadow},
          {1, 1, clBtnFace},
          {2, 2, clBtnShadow},
          {37, 27, clBtnHighlight},
          {3, 3, clBtnFace}}},
        {"no bevels", Vcl::bvNone, Vcl::bvNone, 1, 0, {{0, 0, clBtnFace}, {39, 29, clBtnFace}}},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = new TPanel(host);
        panel->SetBounds(10, 10, 40, 30);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderWidth(c.borderWidth);
        ShowHost();
        ExpectPixels(Snapshot(panel), c.pixels);
        delete panel;
    }
}

TEST_F(GraphicControls, PanelAlignsChildrenInsideItsBevels)
{
    auto* panel = new TPanel(host);
    panel->SetBounds(0, 0, 100, 60);
    panel->SetBevelOuter(Vcl::bvLowered);
    panel->SetBevelInner(Vcl::bvRaised);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    auto* top = new TPanel(panel);
    // The height is kept when the panel is aligned to the top; its width and position come from
    // the alignment.
    top->SetHeight(10);
    top->SetAlign(Vcl::alTop);
    auto* client = new TPanel(panel);
    client->SetAlign(Vcl::alClient);
    // 2 + 3 + 2 pixels on every side.
    EXPECT_EQ(top->geometry(), QRect(7, 7, 86, 10));
    // The client panel gets what is left: 60 - 2 * 7 - 10 = 36 high, starting at 7 + 10 = 17.
    EXPECT_EQ(client->geometry(), QRect(7, 17, 86, 36));
    // The bevels are drawn inside the client area, so they narrow the room for aligned children
    // but not ClientWidth.
    EXPECT_EQ(panel->ClientWidth(), 100);

    // The children must move at once, without a further call. The inset drops to 2 + 3 = 5, which
    // gives a width of 90 and a height of 60 - 10 - 10 = 40 from y = 15.
    panel->SetBevelInner(Vcl::bvNone);
    EXPECT_EQ(client->geometry(), QRect(5, 15, 90, 40));
}

TEST_F(GraphicControls, PanelCaptionIsCentred)
{
    auto* panel = new TPanel(host);
    panel->SetBounds(0, 0, 120, 41);
    panel->SetCaption(QStringLiteral("MMMM"));
    ShowHost();
    const QImage image = Snapshot(panel);
    QRect ink;
    // Leaves out the outermost ring of the 120 x 41 panel, because the bevel there would count as
    // ink and stretch the box to the edges.
    for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 119; ++x)
            if (PixelAt(image, x, y) != ColorToRGB(clBtnFace))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Compares the gaps on both sides: with ink from 40 to 79 they are 40 and 119 - 79 = 40.
    // Vertically more slack is allowed, since the line is what gets centred and capitals don't
    // fill it evenly.
    EXPECT_LE(qAbs(ink.left() - (119 - ink.right())), 1);
    EXPECT_LE(qAbs(ink.top() - (40 - ink.bottom())), 3);
}

// ---------------------------------------------------------------------------
// Images

TEST_F(GraphicControls, ImageIsPlacedAsAsked)
{
    struct Case {
        const char* name;
        QSize picture;
        bool center, stretch, proportional;
        // Where the picture should land in the 100 x 80 control. Scaling in proportion takes the
        // smaller factor: for 40 x 20 that is 2.5 and not 4, giving 100 x 50, and centring adds
        // (80 - 50) / 2 = 15 at the top.
        QRect dest;
    } cases[] = {
        {"top-left", {40, 20}, false, false, false, {0, 0, 40, 20}},
        {"centred", {40, 20}, true, false, false, {30, 30, 40, 20}},
        {"stretched", {40, 20}, false, true, false, {0, 0, 100, 80}},
        {"stretched in proportion", {40, 20}, false, true, true, {0, 0, 100, 50}},
        {"stretched in proportion, centred", {40, 20}, true, true, true, {0, 15, 100, 50}},
        {"tall, stretched in proportion", {20, 40}, false, true, true, {0, 0, 40, 80}},
        {"proportional leaves a small picture alone", {40, 20}, false, false, true, {0, 0, 40, 20}},
        {"proportional shrinks a large picture", {200, 100}, false, false, true, {0, 0, 100, 50}},
    };
    // The same image serves all the cases, so the loop sets the picture and the three flags each
    // time. Nothing is shown; DestRect has to be right without painting.
    auto* image = new TImage(host);
    image->SetBounds(0, 0, 100, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        image->Picture()->SetImage(picture);
        image->SetCenter(c.center);
        image->SetStretch(c.stretch);
        image->SetProportional(c.proportional);
        EXPECT_EQ(image->DestRect(), c.dest);
    }
}

TEST_F(GraphicControls, ImageAutoSizeFitsThePicture)
{
    auto* image = new TImage(host);
    image->SetBounds(5, 5, 100, 80);
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image->Picture()->SetImage(picture);
    // A new picture doesn't change the bounds while AutoSize is off; turning it on fits the
    // control at once and keeps its top left corner.
    EXPECT_EQ(image->geometry(), QRect(5, 5, 100, 80));
    image->SetAutoSize(true);
    EXPECT_EQ(image->geometry(), QRect(5, 5, 32, 24));
}

TEST_F(GraphicControls, TransparentImageLeavesOutItsBottomLeftColour)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(ToQColor(clFuchsia));
    // The unnamed painter ends with this statement, so the picture is finished before it is handed
    // to a control.
    QPainter(&picture).fillRect(QRect(3, 3, 4, 4), Qt::black);
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        auto* image = new TImage(host);
        image->SetBounds(10, 10, 20, 20);
        image->Picture()->SetImage(picture);
        image->SetTransparent(transparent);
        ShowHost();
        // (0, 9) is the bottom left pixel, the one that picks the see-through colour. (15, 15)
        // lies beyond the 10 x 10 picture but inside the control and shows the host in both cases.
        ExpectPixels(
            Snapshot(image),
            {{0, 9, transparent ? clWhite : clFuchsia}, {5, 5, clBlack}, {15, 15, clWhite}});
        delete image;
    }
}

// ---------------------------------------------------------------------------
// Timers

TEST(Timer, RunsOnlyWhenEnabledWithAnIntervalAndAHandler)
{
    // The first row has everything a running timer needs, and each of the others takes away one
    // condition.
    struct Case {
        bool enabled;
        int interval;
        bool handler;
        bool running;
    } cases[] = {
        {true, 1000, true, true},
        {false, 1000, true, false},
        {true, 0, true, false},
        {true, 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << ' ' << c.interval << ' ' << c.handler);
        TTimer timer;
        timer.SetEnabled(c.enabled);
        timer.SetInterval(c.interval);
        if (c.handler)
            timer.SetOnTimer([](QObject*) {});
        EXPECT_EQ(timer.Running(), c.running);
    }
}

TEST(Timer, EachTickCallsOnTimerWithTheTimer)
{
    TTimer timer;
    std::vector<QObject*> senders;
    timer.SetOnTimer([&](QObject* sender) { senders.push_back(sender); });
    // Called directly, so two ticks arrive without an event loop and without waiting.
    timer.Timer();
    timer.Timer();
    EXPECT_EQ(senders, (std::vector<QObject*>{&timer, &timer}));

    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(true);
    // The interval was left at its default, so this also relies on that not being 0, which would
    // keep the timer from running.
    EXPECT_TRUE(timer.Running());
}

TEST(Timer, TicksFromTheEventLoop)
{
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(1);
    timer.SetOnTimer([&](QObject*) { ++ticks; });
    // qWaitFor runs the event loop until the condition holds or its time is up. Two ticks are
    // asked for because one would not show that the timer repeats.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
}

TEST(Timer, BelongsToItsOwner)
{
    auto* form = new TForm;
    auto* timer = new TTimer(form);
    EXPECT_EQ(timer->parent(), form);
    EXPECT_EQ(timer->Owner(), TComponent::From(form));
    // Deletes the timer too, as a child of the form, so the test must not delete it again.
    delete form;
}

// ---------------------------------------------------------------------------
// Reading forms

TEST(GraphicControlsForm, EveryControlReadsFromAFormDescription)
{
    TForm form;
    // The description names no event handlers, so a plain TForm without slots will do. Label1
    // refers to SpeedButton1 before that object is described, so the reader has to settle the
    // reference once the later object exists.
    ReadForm(&form, QStringLiteral(R"(object Form1: TForm
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    BevelOuter = bvLowered
    BevelWidth = 2
    Caption = 'Panel'
    Color = clWhite
    object Label1: TLabel
      Caption = '&Name'
      FocusControl = SpeedButton1
      Layout = tlCenter
      Alignment = taRightJustify
    end
    object SpeedButton1: TSpeedButton
      GroupIndex = 1
      Down = True
      Flat = True
      Layout = blGlyphTop
      Spacing = 2
    end
    object Shape1: TShape
      Brush.Style = bsClear
      Pen.Color = clRed
      Pen.Width = 2
      Pen.Style = psDot
      Shape = stRoundRect
    end
    object Bevel1: TBevel
      Shape = bsLeftLine
      Style = bsRaised
    end
    object Image1: TImage
      Center = True
      Transparent = True
    end
  end
  object Timer1: TTimer
    Interval = 250
    Enabled = False
  end
end
)"));
    // Finds the controls by object name, which the reader must therefore have set from the names
    // in the description.
    auto* panel = form.findChild<TPanel*>(QStringLiteral("Panel1"));
    auto* label = form.findChild<TLabel*>(QStringLiteral("Label1"));
    auto* button = form.findChild<TSpeedButton*>(QStringLiteral("SpeedButton1"));
    auto* shape = form.findChild<TShape*>(QStringLiteral("Shape1"));
    auto* bevel = form.findChild<TBevel*>(QStringLiteral("Bevel1"));
    auto* image = form.findChild<TImage*>(QStringLiteral("Image1"));
    auto* timer = form.findChild<TTimer*>(QStringLiteral("Timer1"));
    // The checks below use these pointers, so the test has to stop here if a control is missing.
    ASSERT_TRUE(panel && label && button && shape && bevel && image && timer);

    EXPECT_EQ(panel->BevelOuter(), Vcl::bvLowered);
    EXPECT_EQ(panel->Caption(), QStringLiteral("Panel"));
    EXPECT_EQ(label->FocusControl(), button);
    EXPECT_EQ(label->Layout(), Vcl::tlCenter);
    // The description gives the label no colour; white comes from Panel1, its parent.
    EXPECT_EQ(label->Color(), clWhite);
    // Works together with GroupIndex = 1, which the description lists before Down.
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->Layout(), TSpeedButton::blGlyphTop);
    EXPECT_EQ(shape->Pen()->Color(), clRed);
    EXPECT_EQ(shape->Pen()->Width(), 2);
    EXPECT_EQ(shape->Pen()->Style(), TPen::psDot);
    EXPECT_EQ(shape->Brush()->Style(), TBrush::bsClear);
    EXPECT_EQ(shape->Shape(), TShape::stRoundRect);
    EXPECT_EQ(bevel->Shape(), TBevel::bsLeftLine);
    EXPECT_EQ(bevel->Style(), TBevel::bsRaised);
    EXPECT_TRUE(image->Center());
    EXPECT_EQ(timer->Interval(), 250);
    EXPECT_FALSE(timer->Enabled());
    // The owner is the form being read, compared as a component in the same way as in the test for
    // a timer made by hand.
    EXPECT_EQ(timer->Owner(), TComponent::From(&form));
    // Loading over, the label has taken the size of its caption.
    EXPECT_EQ(label->Height(), 13);
}

} // namespace
