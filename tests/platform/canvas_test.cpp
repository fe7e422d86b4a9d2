// The drawing primitives against the classic desktop's pixel rules.
#include "canvas.h"
#include "classiclook.h"
#include "testing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using zkvtest::PixelAt;

namespace {

// The tests paint on this fill. Qt::magenta reads back as clFuchsia, so expecting clFuchsia means
// the pixel was left untouched.
QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    return image;
}

struct Sample {
    int x;
    int y;
    TColor color;
};

// adjusted is what DrawEdge must return: with BF_ADJUST the rectangle left inside the rings,
// without it the rectangle passed in.
struct EdgeCase {
    const char* name;
    unsigned edge;
    unsigned flags;
    std::vector<Sample> samples;
    QRect adjusted;
};

} // namespace

// In a 10 by 10 rectangle the outer ring runs through 0 and 9, the inner one through 1 and 8.
// Corners where two colours meet show which side wins: in the sunken outer case (9, 0) and (0, 9)
// are highlight, the colour of right and bottom, and in the raised case (8, 1) checks the same on
// the inner ring. With BF_ADJUST each ring takes one pixel per side, so two rings leave 10 - 2 * 2
// = 6.
TEST(DrawEdge, RingsTakeTheirRolesAndRightBottomOwnTheCorners)
{
    const EdgeCase cases[] = {
        {"sunken outer",
         BDR_SUNKENOUTER,
         BF_RECT | BF_ADJUST,
         {{0, 0, clBtnShadow}, {5, 0, clBtnShadow}, {0, 5, clBtnShadow}, {9, 0, clBtnHighlight},
          {0, 9, clBtnHighlight}, {9, 9, clBtnHighlight}, {5, 9, clBtnHighlight}, {1, 1, clFuchsia}},
         QRect(1, 1, 8, 8)},
        {"raised",
         EDGE_RAISED,
         BF_RECT,
         {{0, 0, cl3DLight}, {9, 9, cl3DDkShadow}, {1, 1, clBtnHighlight}, {8, 8, clBtnShadow},
          {8, 1, clBtnShadow}, {2, 2, clFuchsia}},
         QRect(0, 0, 10, 10)},
        {"sunken",
         EDGE_SUNKEN,
         BF_RECT | BF_ADJUST,
         {{0, 0, clBtnShadow}, {1, 1, cl3DDkShadow}, {8, 8, cl3DLight}, {9, 9, clBtnHighlight}},
         QRect(2, 2, 6, 6)},
        {"flat pressed button",
         EDGE_RAISED,
         BF_RECT | BF_FLAT | BF_ADJUST,
         {{0, 0, clBtnShadow}, {9, 9, clBtnShadow}, {1, 1, clBtnFace}, {8, 8, clBtnFace}},
         QRect(2, 2, 6, 6)},
        {"middle filled",
         BDR_RAISEDINNER,
         BF_RECT | BF_MIDDLE,
         {{0, 0, clBtnHighlight}, {9, 9, clBtnShadow}, {5, 5, clBtnFace}},
         QRect(0, 0, 10, 10)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Canvas(10, 10);
        QPainter p(&image);
        const QRect inner = DrawEdge(p, QRect(0, 0, 10, 10), c.edge, c.flags);
        p.end();
        EXPECT_EQ(inner, c.adjusted);
        for (const Sample& s : c.samples)
            EXPECT_EQ(PixelAt(image, s.x, s.y), ColorToRGB(s.color)) << "at " << s.x << "," << s.y;
    }
}

TEST(DrawRings, EachRingMovesInByOnePixel)
{
    QImage image = Canvas(10, 10);
    QPainter p(&image);
    // Rings are listed from the outside in. Three of them leave 10 - 2 * 3 = 4 pixels from (3, 3);
    // the third covers 2 to 7, so (7, 2) is its top right corner.
    const FrameLook look = {FrameRing::MakeEdge(BDR_SUNKENOUTER), FrameRing::MakeSolid(clBtnFace),
                            FrameRing::MakeSolid(clRed)};
    const QRect inner = DrawRings(p, QRect(0, 0, 10, 10), look);
    p.end();
    EXPECT_EQ(inner, QRect(3, 3, 4, 4));
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 8, 8), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 2, 2), TColor(clRed));
    EXPECT_EQ(PixelAt(image, 7, 2), TColor(clRed));
    EXPECT_EQ(PixelAt(image, 3, 3), TColor(clFuchsia));
}

TEST(FrameRect, DrawsOnlyTheOuterRing)
{
    QImage image = Canvas(6, 6);
    QPainter p(&image);
    // A QRect of 4 by 4 at (1, 1) ends at 4 inclusive, so (4, 4) lies on the ring and (2, 2)
    // inside it.
    FrameRect(p, QRect(1, 1, 4, 4), clBlue);
    p.end();
    EXPECT_EQ(PixelAt(image, 1, 1), TColor(clBlue));
    EXPECT_EQ(PixelAt(image, 4, 4), TColor(clBlue));
    EXPECT_EQ(PixelAt(image, 2, 2), TColor(clFuchsia));
    EXPECT_EQ(PixelAt(image, 0, 0), TColor(clFuchsia));
}

TEST(DrawFrameControl, ComboArrowIsCentredAndGreyedWhenInactive)
{
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "inactive" : "active");
        QImage image = Canvas(17, 17);
        QPainter p(&image);
        // Inactive greys the arrow but leaves the frame's colours alone, so the two frame pixels
        // are checked in both rounds.
        DrawFrameControl(p, QRect(0, 0, 17, 17), DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | (inactive ? unsigned(DFCS_INACTIVE) : 0u));
        p.end();
        // The arrow's widest row is 7 pixels, centred on the middle column.
        const TColor arrow = ColorToRGB(inactive ? TColor(clBtnShadow) : TColor(clBtnText));
        EXPECT_EQ(PixelAt(image, 8, 8), arrow);
        EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(clBtnHighlight));
        EXPECT_EQ(PixelAt(image, 16, 16), ColorToRGB(cl3DDkShadow));
    }
}

// The native check box a list draws through DrawFrameControl is the standard
// check box's, pixel for pixel: the same edge, face and mark in every state.
TEST(DrawFrameControl, CheckBoxMatchesTheStandardCheckBox)
{
    // state is what DrawFrameControl takes; the last three fields say the same to DrawCheckGlyph
    // and must be kept in step with it. DFCS_INACTIVE pairs with enabled = false, DFCS_FLAT with
    // flat = true, and a checked DFCS_BUTTON3STATE with cbGrayed.
    struct Case {
        const char* name;
        unsigned state;
        Vcl::TCheckBoxState checkState;
        bool enabled;
        bool flat;
    };
    const Case cases[] = {
        {"unchecked", DFCS_BUTTONCHECK, Vcl::cbUnchecked, true, false},
        {"checked", DFCS_BUTTONCHECK | DFCS_CHECKED, Vcl::cbChecked, true, false},
        {"grayed", DFCS_BUTTON3STATE | DFCS_CHECKED, Vcl::cbGrayed, true, false},
        {"checked, inactive", DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, Vcl::cbChecked,
         false, false},
        {"checked, flat", DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_FLAT, Vcl::cbChecked, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage drawn = Canvas(13, 13);
        QImage standard = Canvas(13, 13);
        QPainter p(&drawn);
        DrawFrameControl(p, QRect(0, 0, 13, 13), DFC_BUTTON, c.state);
        // One painter serves both images, and begin() fails on a painter that is still active, so
        // it must end first.
        p.end();
        p.begin(&standard);
        ClassicLook::DrawCheckGlyph(p, QPoint(0, 0), c.checkState, c.enabled, c.flat);
        p.end();
        EXPECT_EQ(drawn, standard);
    }
}

TEST(DrawText, SingleLineEllipsisAndAccelerators)
{
    // A single & marks the accelerator and is dropped; a doubled one stands for a literal &.
    EXPECT_EQ(StripAccelerator(QStringLiteral("&Today")), QStringLiteral("Today"));
    EXPECT_EQ(StripAccelerator(QStringLiteral("Fish && Chips")), QStringLiteral("Fish & Chips"));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // The empty rectangle offers no size of its own, so both dimensions must come from measuring
    // the text.
    const QRect calc = CalcTextRect(font, QStringLiteral("ZKVEdit"), QRect(0, 0, 0, 0),
                                    DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(calc.height(), 13);
    EXPECT_GT(calc.width(), 20);

    QImage image = Canvas(40, 13);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    DrawText(p, QStringLiteral("A very long caption indeed"), QRect(0, 0, 40, 13),
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    p.end();
    // One pixel that differs from the fill is enough, which keeps the check independent of glyph
    // shapes.
    bool anyText = false;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 13; ++y)
            anyText |= PixelAt(image, x, y) != clFuchsia;
    EXPECT_TRUE(anyText);
}
