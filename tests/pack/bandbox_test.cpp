// The band box: its defaults, the item index it keeps over the demo's eight
// items, the strings following the collection's own operations, the band
// colours that repaint on every assignment, a list that may open without a
// selection, and the band, image and caption of each entry pixel by pixel.
#include "form.h"
#include "imageitems_testing.h"
#include "testing.h"
#include "zkvbandbox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::AllOfColor;
using zkvtest::ImageColor;
using zkvtest::ImageRows;
using zkvtest::ShowsCaption;

namespace {

// As a TColor, with red in the low byte, 4227327 is 0x4080FF: red 255, green 128, blue 64.
constexpr TColor kOrange = 4227327;

// An imageIndex of -1 stands for an entry without an image. The painting tests then expect the
// band colour where the image would be.
struct Item {
    const char* caption;
    int imageIndex;
};
// The demo's items: an empty caption and an item without image among them.
const Item kDemoItems[] = {{"Bla, Bla", 15},   {"Demo", 26},         {"Brrrrrrrrrr", 12},
                           {"XDAREHJAGh", 30}, {"Ewewhjjdkjdsd", 2}, {"Pebble", 19},
                           {"", 29},           {"Only Text", -1}};

// Two band boxes on one window. The second takes the focus, so that the tested one starts
// unfocused, and serves as the source when a collection is copied.
class BandBox : public ::testing::Test {
protected:
    // The boxes are created and placed before the window is shown, and the focus is set after it,
    // because a widget can take the focus only once its window is shown and active.
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 420, 300);
        box = new TZKVBandBox(window.get());
        box->SetBounds(10, 10, 200, 23);
        other = new TZKVBandBox(window.get());
        other->SetBounds(10, 50, 200, 23);
        zkvtest::ShowAndWait(window.get());
        other->setFocus();
    }
    // The demo's items through the collection, each with its hot image 40 + i.
    void FillDemoItems()
    {
        // The hot images run from 40 to 47, clear of the highest plain index, 30, so a painted
        // colour tells which of an entry's two images was used. "Only Text" has a hot image, 47,
        // though its plain index is -1.
        for (int i = 0; i < 8; ++i) {
            auto* item = static_cast<TBBItem*>(box->BBItems()->Add());
            item->SetCaption(kDemoItems[i].caption);
            item->SetImageIndex(kDemoItems[i].imageIndex);
            item->SetHotImageIndex(40 + i);
        }
    }
    // Reads the captions from the collection and not from the box's strings, so comparing the two
    // shows whether the strings followed.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < box->BBItems()->Count(); ++i)
            captions << box->BBItems()->Items(i)->Caption();
        return captions;
    }

    // Parent of both boxes, which Qt deletes along with it, so the raw pointers below need no
    // delete.
    std::unique_ptr<TForm> window;
    std::unique_ptr<TImageList> images = zkvtest::SolidImages();
    TZKVBandBox* box = nullptr;
    TZKVBandBox* other = nullptr;
    QStringList log;
};

// The item height is worked out from the box's own font because text height differs between
// machines. The index is 0 although the collection is still empty.
TEST_F(BandBox, NewBoxHasAnOrangeBandAndAWindowColouredSelectedBand)
{
    EXPECT_EQ(box->ColorBand(), kOrange);
    EXPECT_EQ(box->ColorSelectBand(), clWindow);
    EXPECT_EQ(box->BBItemIndex(), 0);
    EXPECT_FALSE(box->HotOverlay());
    EXPECT_EQ(box->Images(), nullptr);
    EXPECT_EQ(box->Styles(), TZKVCustomComboBox::scOwnerDrawFixed);
    EXPECT_EQ(box->ItemHeight(), TextHeight(*box->Font()) + 2);
}

// The box has no operations of its own: items come and go through the
// collection, and the strings follow at once, the selection kept, no event.
TEST_F(BandBox, StringsFollowChangesMadeOnTheCollection)
{
    struct Case {
        const char* name;
        // A std::function and not a plain function pointer, since the copying case captures the
        // fixture to reach the other box.
        std::function<void(TBBItems*)> change;
    };
    const Case cases[] = {
        {"nothing", [](TBBItems*) {}},
        {"append", [](TBBItems* items) { items->Add(); }},
        {"delete", [](TBBItems* items) { items->Delete(1); }},
        {"move", [](TBBItems* items) { items->Items(7)->SetIndex(0); }},
        {"caption", [](TBBItems* items) { items->Items(3)->SetCaption("New"); }},
        {"image", [](TBBItems* items) { items->Items(3)->SetImageIndex(1); }},
        {"copy of another box's", [this](TBBItems* items) { items->Assign(other->BBItems()); }},
        {"clear", [](TBBItems* items) { items->Clear(); }},
    };
    // The other box holds a single item, so copying its collection shrinks the tested box from
    // eight items to one.
    auto* copied = static_cast<TBBItem*>(other->BBItems()->Add());
    copied->SetCaption("Other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the collection, so the next one starts again from the eight items and
        // index 2.
        box->BBItems()->Clear();
        FillDemoItems();
        box->SetBBItemIndex(2);
        box->SetOnChange([this](QObject*) { log << "OnChange"; });
        // From the second case on, the handler of the previous round is still installed during the
        // refill. Clearing here leaves just the events of the change under test.
        log.clear();
        c.change(box->BBItems());
        EXPECT_EQ(box->Items()->StringList(), Captions());
        // The index is kept as a number and does not follow its item. Deleting item 1 leaves 2,
        // which now names the former item 3, and after Clear it is still 2 with no items at all.
        EXPECT_EQ(box->BBItemIndex(), 2);
        // A caption change is the one case here that raises OnChange, exactly once. The
        // expectation hangs on the case's name, so renaming "caption" in the table means changing
        // it here too.
        const bool captionChanged = QLatin1String(c.name) == QLatin1String("caption");
        EXPECT_EQ(log, captionChanged ? QStringList{"OnChange"} : QStringList());
    }
}

TEST_F(BandBox, ItemIndexDrivenFromNoneToPastTheEnd)
{
    FillDemoItems();
    // The handler logs the index it reads back and not the value assigned, so the log also shows
    // that the index was stored before the event.
    box->SetOnChange([this](QObject*) { log << QString::number(box->BBItemIndex()); });
    QStringList expected;
    for (int value = -1; value <= 8; ++value) {
        SCOPED_TRACE(value);
        box->SetBBItemIndex(value);
        // With eight items the last index is 7, so assigning 8 stores 7, while -1 is kept as no
        // selection.
        const int stored = qMin(value, 7);
        EXPECT_EQ(box->BBItemIndex(), stored);
        EXPECT_EQ(box->ItemIndex(), stored);
        expected << QString::number(stored);
    }
    // The index is 7 already, from the loop's last two assignments, so this third "7" in the log
    // comes from a value that changes nothing.
    box->SetBBItemIndex(7);
    expected << "7";
    EXPECT_EQ(log, expected) << "every assignment, the same value too";
}

// Opening and closing the list must not select the first entry on its own. Both views of the
// index, the box's and the inherited one, have to stay at -1.
TEST_F(BandBox, ListMayOpenWithoutSelection)
{
    FillDemoItems();
    box->SetBBItemIndex(-1);
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(box->BBItemIndex(), -1);
    EXPECT_EQ(box->ItemIndex(), -1);
}

// A pick takes the picked entry as the index and raises OnClick twice, then
// the native box's own OnChange.
TEST_F(BandBox, UserPickRaisesOnChangeOnClickOnClickOnChange)
{
    FillDemoItems();
    box->SetBBItemIndex(2);
    // The handlers go in after the index is set, since that assignment would raise OnChange by
    // itself.
    box->SetOnChange(
        [this](QObject*) { log << "OnChange " + QString::number(box->BBItemIndex()); });
    box->SetOnClick([this](QObject*) { log << "OnClick " + QString::number(box->BBItemIndex()); });
    box->setFocus();
    // Up moves from entry 2 to entry 1 with the list closed. The log shows index 1 in the very
    // first event, so the new index is in place before any handler runs.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(log, QStringList({"OnChange 1", "OnClick 1", "OnClick 1", "OnChange 1"}));
}

// Four assignments must give four paint events, though two of them repeat the value. No event loop
// runs in between, so the box has to paint at once: a mere update request would still be pending
// when the count is read.
TEST_F(BandBox, BandColoursRepaintOnEveryAssignment)
{
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        explicit PaintCounter(int* p)
            : paints(p)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*paints;
            // Returning false lets the event go on to the box, so counting does not stop the
            // painting.
            return false;
        }
    } counter(&paints);
    box->installEventFilter(&counter);
    box->SetColorBand(clLime);
    box->SetColorBand(clLime);
    box->SetColorSelectBand(kOrange);
    box->SetColorSelectBand(kOrange);
    box->removeEventFilter(&counter);
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(box->ColorBand(), clLime);
    EXPECT_EQ(box->ColorSelectBand(), kOrange);
}

// ---- Painting -------------------------------------------------------------------

class BandBoxPaint : public BandBox {
protected:
    // The entry "Brrrrrrrrrr", with image 12 and hot image 42.
    static constexpr int kSelected = 2;

    // The index is limited to the last item when assigned, so the items have to be there before
    // it.
    void SetUp() override
    {
        BandBox::SetUp();
        FillDemoItems();
        box->SetImages(images.get());
        box->SetBBItemIndex(kSelected);
    }
};

// From the entry's left X: the band over X .. X + W + 3, the image at X + 2,
// the caption from X + W + 6; the selected entry's band in ColorSelectBand.
TEST_F(BandBoxPaint, ListEntriesBandImageAndCaption)
{
    struct Case {
        const char* name;
        TColor band;
        TColor selectedBand;
        bool hotOverlay;
    };
    const Case cases[] = {
        {"defaults", kOrange, clWindow, false},
        {"aqua, orange when selected, hot images", clAqua, kOrange, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetColorBand(c.band);
        box->SetColorSelectBand(c.selectedBand);
        box->SetHotOverlay(c.hotOverlay);
        QList<QRect> rects;
        const QImage image = zkvtest::GrabOpenList(box, &rects);
        // Stops the test on a wrong count, as the loop below reads the rectangles by index.
        ASSERT_EQ(rects.size(), 8);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const QRect r = rects[i];
            const int x = r.left();
            const bool selected = i == kSelected;
            const TColor band = selected ? c.selectedBand : c.band;
            // With 16 pixel images the band spans x to x + 19. The image covers x + 2 to x + 17,
            // which leaves two strips to check, one on each side; the upper bounds passed are
            // exclusive.
            EXPECT_TRUE(AllOfColor(image, r, x, x + 2, band));
            EXPECT_TRUE(AllOfColor(image, r, x + 18, x + 20, band));
            // The hot image needs both the overlay switched on and the entry selected: in the
            // second case entry 2 shows 42, while entry 3 keeps its plain image 30.
            const int shown = c.hotOverlay && selected ? 40 + i : kDemoItems[i].imageIndex;
            if (shown >= 0)
                EXPECT_TRUE(AllOfColor(image, ImageRows(r), x + 2, x + 18, ImageColor(shown)));
            else
                EXPECT_TRUE(AllOfColor(image, r, x + 2, x + 18, band)) << "no image";
            // The caption starts at x + 22 for the entry without an image as well, so the captions
            // line up.
            EXPECT_TRUE(ShowsCaption(image, r, box->font(), kDemoItems[i].caption, x + 22,
                                     selected ? clHighlight : clWindow,
                                     selected ? clHighlightText : clWindowText));
        }
    }
}

// Without images the band is 19 pixels wide and the caption starts at X + 21.
TEST_F(BandBoxPaint, WithoutImagesTheBandIsNineteenPixelsWide)
{
    box->SetImages(nullptr);
    QList<QRect> rects;
    const QImage image = zkvtest::GrabOpenList(box, &rects);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QRect r = rects[i];
        const bool selected = i == kSelected;
        // The colours are the defaults here, so the selected entry's band is clWindow and the
        // others are orange.
        EXPECT_TRUE(AllOfColor(image, r, r.left(), r.left() + 19, selected ? clWindow : kOrange));
        EXPECT_TRUE(ShowsCaption(image, r, box->font(), kDemoItems[i].caption, r.left() + 21,
                                 selected ? clHighlight : clWindow,
                                 selected ? clHighlightText : clWindowText));
    }
}

// The closed entry looks like the list's, its band selected while the box
// has the focus.
TEST_F(BandBoxPaint, SelectionFieldWithAndWithoutFocus)
{
    box->SetHotOverlay(true);
    // Unfocused comes first because the fixture leaves the focus on the other box, and nothing in
    // the loop would take it back.
    for (bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "focused" : "not focused");
        if (focus)
            box->setFocus();
        const QImage image = zkvtest::Grab(box);
        const QRect f = zkvtest::EditField(box);
        const int x = f.left();
        EXPECT_TRUE(AllOfColor(image, f, x, x + 2, focus ? clWindow : kOrange));
        // The hot image 42 is expected in both rounds: it depends on the overlay and the
        // selection, not on the focus, which changes just the band and the caption colours.
        EXPECT_TRUE(AllOfColor(image, ImageRows(f), x + 2, x + 18, ImageColor(40 + kSelected)));
        EXPECT_TRUE(ShowsCaption(image, f, box->font(), kDemoItems[kSelected].caption, x + 22,
                                 focus ? clHighlight : clWindow,
                                 focus ? clHighlightText : clWindowText));
    }
}

// The focus is on the other box, so the band is the plain orange one. HotOverlay is left off,
// which is why image 12 is expected and not 42.
TEST_F(BandBoxPaint, DisabledBoxKeepsItsBandAndGreysTheCaption)
{
    box->SetEnabled(false);
    const QImage image = zkvtest::Grab(box);
    const QRect f = zkvtest::EditField(box);
    const int x = f.left();
    EXPECT_TRUE(AllOfColor(image, f, x, x + 2, kOrange));
    EXPECT_TRUE(AllOfColor(image, ImageRows(f), x + 2, x + 18, ImageColor(12)));
    EXPECT_TRUE(ShowsCaption(image, f, box->font(), kDemoItems[kSelected].caption, x + 22,
                             clBtnFace, clBtnShadow));
}

} // namespace
