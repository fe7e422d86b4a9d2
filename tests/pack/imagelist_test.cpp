// The image list box and the band list box: every operation with its items and
// strings in step, index errors that change nothing, a click that copies the
// string into Text, reordering by drag and drop, the image list heard through
// its link and freed under the lists, the window that rebuilds the strings,
// and each row layout in pixels.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "registry.h"
#include "testing.h"
#include "zkvbandlist.h"
#include "zkvimagelist.h"

#include <QTest>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

// One solid colour per image, so that a pixel names the image drawn.
const TColor kImageColors[] = {clRed,     clLime,   clBlue,  clYellow,
                               clFuchsia, clMaroon, clGreen, clNavy};
constexpr int kImageCount = int(std::size(kImageColors));
constexpr TColor kBackground = 0xE0FFE0; // Color: a pale green no row part uses
constexpr TColor kDisabled = clTeal;     // ColorDisable

// Image i is a plain square in kImageColors[i], so comparing one pixel is enough to tell which
// image a row shows. The list is created with the given owner; a test may delete it earlier.
TImageList* SolidImages(QObject* owner, int side)
{
    auto* images = new TImageList(owner);
    // The size is set before the first Add so that the images match the list they go into.
    images->SetWidth(side);
    images->SetHeight(side);
    for (TColor color : kImageColors) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(ToQColor(color));
        images->Add(image);
    }
    return images;
}

// Reads through the common base TImageItems, so the same function serves the image list and the
// band list.
QStringList Captions(const TImageItems* items)
{
    QStringList captions;
    for (int i = 0; i < items->Count(); ++i)
        captions << items->ItemAt(i)->Caption();
    return captions;
}

// "caption hot/image/left" of an image list box's item.
QString Fields(const TILItem* item)
{
    // Hot image first, as in the arguments of AddILItem, so that expected texts can be compared
    // with the calls by eye: item A3 of the fixture reads "A3 13/3/5".
    return QStringLiteral("%1 %2/%3/%4")
        .arg(item->Caption())
        .arg(item->HotImageIndex())
        .arg(item->ImageIndex())
        .arg(item->Left());
}

// Band items are shown without an indent, so A3 of the fixture reads "A3 13/3".
QString Fields(const TBLItem* item)
{
    return QStringLiteral("%1 %2/%3")
        .arg(item->Caption())
        .arg(item->HotImageIndex())
        .arg(item->ImageIndex());
}

// The typed Items of the collection decides which Fields overload is called: three numbers for an
// image list item, two for a band item.
template <class Items> QStringList AllFields(const Items* items)
{
    QStringList all;
    for (int i = 0; i < items->Count(); ++i)
        all << Fields(items->Items(i));
    return all;
}

// The captions the fixture gives to both lists, for building expected results such as these seven
// plus one more.
QStringList Seven()
{
    QStringList captions;
    for (int i = 0; i < 7; ++i)
        captions << QStringLiteral("A%1").arg(i);
    return captions;
}

// In the coordinates of the viewport, where the mouse events of the tests are sent.
QPoint RowCentre(const TCustomListBox* list, int row)
{
    return list->ItemRect(row).center();
}

// The failure of `op`: the class's name and the message, or "none".
QString FailureOf(const std::function<void()>& op)
{
    // Handlers are tried in order, so the two expected classes stand before the general one. A
    // failure of any other kind shows up as "other: " and fails the comparison instead of ending
    // the test.
    try {
        op();
    } catch (const EListError& e) {
        return "EListError: " + e.Message();
    } catch (const EOutOfResources& e) {
        return "EOutOfResources: " + e.Message();
    } catch (const Exception& e) {
        return "other: " + e.Message();
    }
    return QStringLiteral("none");
}

// One row of a grabbed list, measured from the row's left edge.
struct Row {
    QRect rect; // first: asking for it lays the rows out
    // Holds the whole viewport, not just the row; At adds the position of the row to each
    // coordinate.
    QImage image;

    // A snapshot of the list as it is now. A Row built before a change still shows the old pixels,
    // so tests make a new one after their last setting.
    Row(TCustomListBox* list, int index)
        : rect(list->ItemRect(index))
        , image(zkvtest::Grab(list->viewport()))
    {
    }
    TColor At(int x, int dy) const { return PixelAt(image, rect.left() + x, rect.top() + dy); }
    // Integer division: a row 17 pixels high is sampled at dy 8, which lies within a 16-pixel
    // image drawn from the top.
    TColor Middle(int x) const { return At(x, rect.height() / 2); }
    // The first column from `from` with a pixel other than `fill`; -1 for none.
    int FirstInk(int from, TColor fill) const
    {
        // Columns form the outer loop, so the result is the leftmost column with ink at any
        // height. The fill goes through ColorToRGB because a system colour such as clHighlight is
        // not itself a pixel value.
        for (int x = from; x < rect.width(); ++x)
            for (int dy = 0; dy < rect.height(); ++dy)
                if (At(x, dy) != ColorToRGB(fill))
                    return x;
        return -1;
    }
    // The pixel from `from` on that differs most from `fill`: the text's colour
    // where a stem covers it fully.
    TColor Ink(int from, TColor fill) const
    {
        const QColor background = ToQColor(ColorToRGB(fill));
        // Below any possible distance, so the first pixel is always taken and a row without text
        // yields its fill.
        int best = -1;
        TColor ink = fill;
        // Looks at no more than 40 columns, and never past the row's right edge. The start of the
        // caption is enough to find one stem at full strength.
        for (int x = from; x < from + 40 && x < rect.width(); ++x)
            for (int dy = 0; dy < rect.height(); ++dy) {
                const QColor c = ToQColor(At(x, dy));
                // Sum of the three channel differences. Black on the pale green background gives
                // 224 + 255 + 224 = 703, and a half-covered edge pixel gives less, so the fully
                // covered stem wins.
                const int distance = qAbs(c.red() - background.red()) +
                                     qAbs(c.green() - background.green()) +
                                     qAbs(c.blue() - background.blue());
                if (distance > best) {
                    best = distance;
                    ink = At(x, dy);
                }
            }
        return ink;
    }
};

// Within a few steps of each channel: text is smoothed at its edges.
bool Near(TColor a, TColor b)
{
    // Both sides are resolved first, so that a system colour can be compared with a grabbed pixel.
    const QColor x = ToQColor(ColorToRGB(a));
    const QColor y = ToQColor(ColorToRGB(b));
    return qAbs(x.red() - y.red()) <= 48 && qAbs(x.green() - y.green()) <= 48 &&
           qAbs(x.blue() - y.blue()) <= 48;
}

// The caption "HHHH" begins at `left`: its first stem in that column or the
// next, and nothing but the fill from `from` up to it.
void ExpectCaptionAt(const Row& row, int from, TColor fill, int left)
{
    // Is -1 when the row holds nothing but the fill. That is below any expected position, so a
    // missing caption fails the first check.
    const int ink = row.FirstInk(from, fill);
    EXPECT_GE(ink, left) << "caption";
    EXPECT_LE(ink, left + 1) << "caption";
}

// Both lists on a window, each with seven items A0..A6 (hot image 10 + i,
// image i, indent 2 + i) over a list of eight solid 16 x 16 images.
class ItemLists : public ::testing::Test {
protected:
    // Leaves both lists shown and filled. Images and colours are set before the items, and the
    // window is shown last, so tests begin with laid-out rows.
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 470, 260);
        images = SolidImages(window.get(), 16);
        list = new TZKVImageList(window.get());
        list->SetBounds(10, 10, 210, 230);
        bands = new TZKVBandList(window.get());
        bands->SetBounds(240, 10, 210, 230);
        // The casts give both pointers the common base as their type, so one loop can set up the
        // two lists.
        for (TZKVItemListBox* box :
             {static_cast<TZKVItemListBox*>(list), static_cast<TZKVItemListBox*>(bands)}) {
            box->SetImages(images);
            box->SetColor(kBackground);
            box->SetColorDisable(kDisabled);
        }
        // The numbers differ per field, so swapped arguments would show: item 3 has hot image 13,
        // image 3 and, in the image list, indent 5.
        for (int i = 0; i < 7; ++i) {
            list->AddILItem(QStringLiteral("A%1").arg(i), 10 + i, i, 2 + i);
            bands->AddBLItem(QStringLiteral("A%1").arg(i), 10 + i, i);
        }
        zkvtest::ShowAndWait(window.get());
        zkvtest::TakeErrors();
    }

    // The strings the lists show are the captions of their items.
    void ExpectInStep()
    {
        // Compares the two sides a list has to keep equal, the strings its rows show and the
        // captions of its items, including their number and order.
        EXPECT_EQ(list->Items()->StringList(), Captions(list->ILItems()));
        EXPECT_EQ(bands->Items()->StringList(), Captions(bands->BLItems()));
    }

    // The image list and both controls are created with this form as owner; the raw pointers below
    // only refer to them and must not be used once it is gone.
    std::unique_ptr<TForm> window;
    // A test that deletes the image list sets this to null, so that nothing later uses the old
    // address.
    TImageList* images = nullptr;
    TZKVImageList* list = nullptr;
    TZKVBandList* bands = nullptr;
};

// ---- Construction and registration ----------------------------------------------

TEST(ItemListsNew, StartEmptyWithTheirDefaults)
{
    TZKVImageList list;
    TZKVBandList bands;
    // Without images a row is as high as the text plus 2 pixels. The check for 15 after the loop
    // pins the default font to a text height of 13.
    const int textRow = TextHeight(*list.Font()) + 2;
    for (TZKVItemListBox* box :
         {static_cast<TZKVItemListBox*>(&list), static_cast<TZKVItemListBox*>(&bands)}) {
        EXPECT_FALSE(box->HotOverlay());
        EXPECT_EQ(box->Images(), nullptr);
        EXPECT_EQ(box->Count(), 0);
        EXPECT_EQ(box->Style(), TCustomListBox::lbOwnerDrawFixed);
        EXPECT_EQ(box->ItemHeight(), textRow);
        EXPECT_TRUE(box->Flat());
        EXPECT_EQ(box->ColorDisable(), clBtnFace);
        EXPECT_TRUE(box->Text().isEmpty());
    }
    EXPECT_EQ(textRow, 15);
    EXPECT_EQ(list.ILItems()->Count(), 0);
    EXPECT_EQ(bands.BLItems()->Count(), 0);
    EXPECT_EQ(bands.ColorBand(), 4227327);
    EXPECT_EQ(bands.ColorSelectBand(), clWindow);
    EXPECT_TRUE(ClassRegistry::Has(QStringLiteral("TZKVImageList")));
    EXPECT_TRUE(ClassRegistry::Has(QStringLiteral("TZKVBandList")));
}

TEST(ItemListsNew, AFormDescriptionFillsTheItemsAndTheWindowShowsThem)
{
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Pictures: TImageList\n"
                                   "  end\n"
                                   "  object List: TZKVImageList\n"
                                   "    HotOverlay = True\n"
                                   "    ILItems = <\n"
                                   "      item\n"
                                   "        Caption = 'One'\n"
                                   "        ImageIndex = 3\n"
                                   "        Left = 12\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Two'\n"
                                   "        HotImageIndex = 5\n"
                                   "      end>\n"
                                   "    Images = Pictures\n"
                                   "  end\n"
                                   "  object Bands: TZKVBandList\n"
                                   "    ColorBand = clLime\n"
                                   "    ColorSelectBand = 4227327\n"
                                   "    BLItems = <\n"
                                   "      item\n"
                                   "        Caption = 'Three'\n"
                                   "        ImageIndex = 1\n"
                                   "      end>\n"
                                   "  end\n"
                                   "end\n"));
    auto* list = form.findChild<TZKVImageList*>(QStringLiteral("List"));
    auto* bands = form.findChild<TZKVBandList*>(QStringLiteral("Bands"));
    ASSERT_TRUE(list && bands);
    zkvtest::ShowAndWait(&form);
    EXPECT_TRUE(list->HotOverlay());
    // The description names the image list by its component name, and the property must end up
    // pointing at that very object.
    EXPECT_EQ(list->Images(), form.findChild<TImageList*>(QStringLiteral("Pictures")));
    // Fields missing in the description keep their defaults: "One" gives no hot image and reads
    // -1, "Two" gives neither image nor indent and reads -1 and 2.
    EXPECT_EQ(AllFields(list->ILItems()), (QStringList{"One -1/3/12", "Two 5/-1/2"}));
    EXPECT_EQ(list->Items()->StringList(), (QStringList{"One", "Two"}));
    EXPECT_EQ(bands->ColorBand(), clLime);
    EXPECT_EQ(bands->ColorSelectBand(), 4227327);
    EXPECT_EQ(AllFields(bands->BLItems()), (QStringList{"Three -1/1"}));
    EXPECT_EQ(bands->Items()->StringList(), (QStringList{"Three"}));
}

// ---- Operations -----------------------------------------------------------------

TEST_F(ItemLists, ImageListOperations)
{
    struct Case {
        const char* name;
        std::function<void(TZKVImageList&)> op;
        // Position selected before the operation, -1 for none. Together with selectedAfter it
        // shows that the selection belongs to a position and not to an item.
        int selectedBefore;
        QStringList captions;
        int changed; // the item whose fields are checked
        QString fields;
        int selectedAfter;
    };
    const QStringList seven = Seven();
    // Positions in `changed` count after the operation: once A2 is deleted, position 2 holds A3
    // with 13/3/5. A move target also counts in the finished list, so moving 0 to 6 makes A0 the
    // last of seven. When the selected item moves from 3 to 1, the selection stays on 3, where A2
    // now stands. Clearing is the case that drops the selection.
    const Case cases[] = {
        {"AddILItem('New Item', 23, 14, 8)",
         [](TZKVImageList& l) { l.AddILItem("New Item", 23, 14, 8); }, 2,
         seven + QStringList{"New Item"}, 7, "New Item 23/14/8", 2},
        {"InsertILItem(3, 'Insert Item', 4, 5, 12)",
         [](TZKVImageList& l) { l.InsertILItem(3, "Insert Item", 4, 5, 12); },
         1,
         {"A0", "A1", "A2", "Insert Item", "A3", "A4", "A5", "A6"},
         3,
         "Insert Item 4/5/12",
         1},
        {"InsertILItem at the end appends",
         [](TZKVImageList& l) { l.InsertILItem(7, "Last", 1, 2, 3); }, 0,
         seven + QStringList{"Last"}, 7, "Last 1/2/3", 0},
        {"ModifyILItem(1, 'Change Item', 3, 1, 2) of the selected item",
         [](TZKVImageList& l) { l.ModifyILItem(1, "Change Item", 3, 1, 2); },
         1,
         {"A0", "Change Item", "A2", "A3", "A4", "A5", "A6"},
         1,
         "Change Item 3/1/2",
         1},
        {"ModifyILItem keeping the caption",
         [](TZKVImageList& l) { l.ModifyILItem(4, "A4", 7, 6, 30); }, 4, seven, 4, "A4 7/6/30", 4},
        {"DeleteILItem(2)",
         [](TZKVImageList& l) { l.DeleteILItem(2); },
         0,
         {"A0", "A1", "A3", "A4", "A5", "A6"},
         2,
         "A3 13/3/5",
         0},
        {"MoveILItem(3, 1)",
         [](TZKVImageList& l) { l.MoveILItem(3, 1); },
         5,
         {"A0", "A3", "A1", "A2", "A4", "A5", "A6"},
         1,
         "A3 13/3/5",
         5},
        {"MoveILItem(3, 1) of the selected item leaves the selection on position 3",
         [](TZKVImageList& l) { l.MoveILItem(3, 1); },
         3,
         {"A0", "A3", "A1", "A2", "A4", "A5", "A6"},
         3,
         "A2 12/2/4",
         3},
        {"MoveILItem(0, 6) to the end",
         [](TZKVImageList& l) { l.MoveILItem(0, 6); },
         -1,
         {"A1", "A2", "A3", "A4", "A5", "A6", "A0"},
         6,
         "A0 10/0/2",
         -1},
        {"ClearILItems", [](TZKVImageList& l) { l.ClearILItems(); }, 2, {}, -1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same seven items, since the one before has added, removed or
        // reordered some.
        list->ClearILItems();
        for (int i = 0; i < 7; ++i)
            list->AddILItem(QStringLiteral("A%1").arg(i), 10 + i, i, 2 + i);
        list->SetItemIndex(c.selectedBefore);
        c.op(*list);
        EXPECT_EQ(Captions(list->ILItems()), c.captions);
        // Clearing leaves no item to look at, which its case marks with -1.
        if (c.changed >= 0) {
            EXPECT_EQ(Fields(list->ILItems()->Items(c.changed)), c.fields);
        }
        EXPECT_EQ(list->ItemIndex(), c.selectedAfter);
        ExpectInStep();
    }
}

TEST_F(ItemLists, BandListOperations)
{
    struct Case {
        const char* name;
        std::function<void(TZKVBandList&)> op;
        int selectedBefore;
        QStringList captions;
        int changed;
        QString fields;
        int selectedAfter;
    };
    const QStringList seven = Seven();
    // Follows the image list cases without the indent. Moving A3 to the front shifts A0 to A2 back
    // by one, while the selection stays on position 4, whose item has not changed.
    const Case cases[] = {
        {"AddBLItem('New Item', 2, 6)", [](TZKVBandList& l) { l.AddBLItem("New Item", 2, 6); }, 2,
         seven + QStringList{"New Item"}, 7, "New Item 2/6", 2},
        {"InsertBLItem(3, 'Insert Item', 30, 15)",
         [](TZKVBandList& l) { l.InsertBLItem(3, "Insert Item", 30, 15); },
         0,
         {"A0", "A1", "A2", "Insert Item", "A3", "A4", "A5", "A6"},
         3,
         "Insert Item 30/15",
         0},
        {"ModifyBLItem(2, 'Change Item', 2, 13)",
         [](TZKVBandList& l) { l.ModifyBLItem(2, "Change Item", 2, 13); },
         2,
         {"A0", "A1", "Change Item", "A3", "A4", "A5", "A6"},
         2,
         "Change Item 2/13",
         2},
        {"DeleteBLItem(6)",
         [](TZKVBandList& l) { l.DeleteBLItem(6); },
         1,
         {"A0", "A1", "A2", "A3", "A4", "A5"},
         5,
         "A5 15/5",
         1},
        {"MoveBLItem(3, 0)",
         [](TZKVBandList& l) { l.MoveBLItem(3, 0); },
         4,
         {"A3", "A0", "A1", "A2", "A4", "A5", "A6"},
         0,
         "A3 13/3",
         4},
        {"ClearBLItems", [](TZKVBandList& l) { l.ClearBLItems(); }, 2, {}, -1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the seven items for every case. The selection is set after filling, just before
        // the operation it is meant to survive.
        bands->ClearBLItems();
        for (int i = 0; i < 7; ++i)
            bands->AddBLItem(QStringLiteral("A%1").arg(i), 10 + i, i);
        bands->SetItemIndex(c.selectedBefore);
        c.op(*bands);
        EXPECT_EQ(Captions(bands->BLItems()), c.captions);
        if (c.changed >= 0) {
            EXPECT_EQ(Fields(bands->BLItems()->Items(c.changed)), c.fields);
        }
        EXPECT_EQ(bands->ItemIndex(), c.selectedAfter);
        ExpectInStep();
    }
}

TEST_F(ItemLists, OperationsByNameTakeTheHotImageBeforeTheImage)
{
    // Called by name, the integers have no labels, so their order is part of the interface: hot
    // image 23, image 14, indent 8.
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "AddILItem", Q_ARG(QString, "New Item"),
                                          Q_ARG(int, 23), Q_ARG(int, 14), Q_ARG(int, 8)));
    ASSERT_TRUE(QMetaObject::invokeMethod(bands, "MoveBLItem", Q_ARG(int, 3), Q_ARG(int, 0)));
    EXPECT_EQ(Fields(list->ILItems()->Items(7)), "New Item 23/14/8");
    // Row 0 showing A3 means that the move made by name has reached the strings as well as the
    // items.
    EXPECT_EQ(bands->Items()->Strings(0), "A3");
}

// An index outside the items fails before the first step: nothing is lost or
// added and the strings stay in step. A move to a target outside the list
// without the moved item fails before the item leaves.
TEST_F(ItemLists, AnIndexOutsideTheItemsFailsAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> op;
        QString failure;
    };
    // Each case fills in its own index, so the message must name the index that was wrong.
    const QString bounds = QStringLiteral("EListError: List index out of bounds (%1)");
    const QString insert = QStringLiteral("EOutOfResources: Unable to insert a line");
    TZKVImageList& l = *list;
    TZKVBandList& b = *bands;
    // Insertion accepts 0 to 7 on seven items, while changing and deleting accept 0 to 6. For a
    // move the target is checked against the six items left without the moved one: 6 is the last
    // valid target and 7 fails. In MoveILItem(-1, 9) both are wrong and the message names -1, so
    // the source is checked first.
    const Case cases[] = {
        {"InsertILItem(-1)", [&] { l.InsertILItem(-1, "X", 1, 2, 3); }, insert},
        {"InsertILItem(8) past the end", [&] { l.InsertILItem(8, "X", 1, 2, 3); }, insert},
        {"ModifyILItem(7)", [&] { l.ModifyILItem(7, "X", 1, 2, 3); }, bounds.arg(7)},
        {"ModifyILItem(-1)", [&] { l.ModifyILItem(-1, "X", 1, 2, 3); }, bounds.arg(-1)},
        {"DeleteILItem(7)", [&] { l.DeleteILItem(7); }, bounds.arg(7)},
        {"DeleteILItem(-3)", [&] { l.DeleteILItem(-3); }, bounds.arg(-3)},
        {"MoveILItem(7, 0)", [&] { l.MoveILItem(7, 0); }, bounds.arg(7)},
        {"MoveILItem(-1, 9)", [&] { l.MoveILItem(-1, 9); }, bounds.arg(-1)},
        {"MoveILItem(1, 9) keeps the item", [&] { l.MoveILItem(1, 9); }, insert},
        {"MoveILItem(1, 7): six places after the removal", [&] { l.MoveILItem(1, 7); }, insert},
        {"MoveILItem(1, -1)", [&] { l.MoveILItem(1, -1); }, insert},
        {"InsertBLItem(8)", [&] { b.InsertBLItem(8, "X", 1, 2); }, insert},
        {"ModifyBLItem(7)", [&] { b.ModifyBLItem(7, "X", 1, 2); }, bounds.arg(7)},
        {"DeleteBLItem(-1)", [&] { b.DeleteBLItem(-1); }, bounds.arg(-1)},
        {"MoveBLItem(9, 0)", [&] { b.MoveBLItem(9, 0); }, bounds.arg(9)},
        {"MoveBLItem(1, 9) keeps the item", [&] { b.MoveBLItem(1, 9); }, insert},
    };
    // Real selections, so that a failed operation which rebuilt the rows would be noticed by their
    // loss.
    list->SetItemIndex(4);
    bands->SetItemIndex(5);
    // Taken once for all the cases. The lists are not refilled between them, because no case may
    // change anything.
    const QStringList listBefore = AllFields(list->ILItems());
    const QStringList bandsBefore = AllFields(bands->BLItems());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.op), c.failure);
        EXPECT_EQ(AllFields(list->ILItems()), listBefore);
        EXPECT_EQ(AllFields(bands->BLItems()), bandsBefore);
        EXPECT_EQ(list->ItemIndex(), 4);
        EXPECT_EQ(bands->ItemIndex(), 5);
        ExpectInStep();
    }
}

TEST_F(ItemLists, OperationsOnAListWithoutWindowStartWithTheItems)
{
    // Never shown and without a window at first, so the item added next exists only in the
    // collection.
    TZKVImageList hidden;
    hidden.ILItems()->Add()->SetCaption("Direct");
    // Makes the window before its own step. The string of "Direct" is therefore there first, and
    // "Added" becomes position 1 on both sides.
    hidden.AddILItem("Added", 1, 2, 3);
    EXPECT_TRUE(hidden.HandleAllocated());
    EXPECT_EQ(hidden.Items()->StringList(), (QStringList{"Direct", "Added"}));
    // Two items are held, so 2 is the first index past the end. The check works the same on a list
    // that was never shown.
    EXPECT_EQ(FailureOf([&] { hidden.DeleteILItem(2); }),
              "EListError: List index out of bounds (2)");
    hidden.MoveILItem(1, 0);
    EXPECT_EQ(hidden.Items()->StringList(), (QStringList{"Added", "Direct"}));
    EXPECT_EQ(Captions(hidden.ILItems()), (QStringList{"Added", "Direct"}));
}

// ---- Items changed directly -----------------------------------------------------

TEST_F(ItemLists, ACaptionChangeReplacesItsStringAtOnceAndTheRowLosesTheSelection)
{
    list->SetItemIndex(2);
    // A new caption replaces the string of its row, and that costs the row its selection even
    // though the item stays where it was.
    list->ILItems()->Items(2)->SetCaption("Renamed");
    EXPECT_EQ(list->Items()->Strings(2), "Renamed");
    EXPECT_EQ(list->ItemIndex(), -1) << "the native list drops a replaced row's selection";

    bands->SetItemIndex(4);
    // Here the replaced row is 1 and the selected one 4, so the selection is not touched.
    bands->BLItems()->Items(1)->SetCaption("Other");
    EXPECT_EQ(bands->Items()->Strings(1), "Other");
    EXPECT_EQ(bands->ItemIndex(), 4);

    // What every item shows changes no string and keeps the selection.
    list->SetItemIndex(3);
    // An image index or an indent is reported as a change of all items, yet the captions still
    // match the strings. The rows are therefore not rebuilt, or the selection would be gone.
    list->ILItems()->Items(3)->SetImageIndex(6);
    list->ILItems()->Items(3)->SetLeft(40);
    EXPECT_EQ(list->ItemIndex(), 3);
    ExpectInStep();
}

// A run-time change of which items the collection holds reaches the strings at
// once, as the list's own copy of other items does. A string added to the
// list directly has no item: it shows its string alone until the next
// operation rebuilds the rows.
TEST_F(ItemLists, ItemsChangedOnTheCollectionReachTheStringsAtOnce)
{
    // Deleting the item itself takes it out of its collection, so no list operation is involved
    // and the strings must follow from the notification alone.
    delete list->ILItems()->Items(1);
    EXPECT_EQ(list->Items()->StringList(), (QStringList{"A0", "A2", "A3", "A4", "A5", "A6"}));
    list->Items()->Add("stray");
    // Takes the focus away from the list, so that no focus ring is mistaken for the first ink of
    // the caption.
    window->setFocus();
    // Six items remain, so row 6 is the stray string. With no item there is no image or indent,
    // and its text begins at column 2.
    ExpectCaptionAt(Row(list, 6), 0, kBackground, 2);
    // The operation first finds that rows and items no longer agree and rebuilds the rows, which
    // drops "stray", and only then changes item 0.
    list->ModifyILItem(0, "First", 1, 2, 3);
    EXPECT_EQ(list->Items()->StringList(), (QStringList{"First", "A2", "A3", "A4", "A5", "A6"}));

    // An item added directly gets its row at once and its string when its
    // caption is set.
    bands->BLItems()->Add()->SetCaption("Late");
    EXPECT_EQ(bands->Items()->Strings(7), "Late");
    // Without a caption no string text is set, yet the row must exist: seven items, "Late" and
    // this one make nine.
    bands->BLItems()->Add();
    EXPECT_EQ(bands->Items()->Count(), 9);
    bands->RecreateWnd();

    TZKVImageList other;
    other.AddILItem("B0", 1, 2, 3);
    other.AddILItem("B1", 4, 5, 6);
    // Copies the items rather than taking them over, so the list stays valid after `other` is
    // destroyed at the end of the test.
    list->SetILItems(other.ILItems());
    EXPECT_EQ(AllFields(list->ILItems()), (QStringList{"B0 1/2/3", "B1 4/5/6"}));
    ExpectInStep();
}

// A change on the collection that keeps the count (an item freed and one
// added, an item moved) rebuilds the rows too, so that the first row shows the
// item that deleting row 0 frees. A change inside a batch that is still open
// reaches the rows with the next operation, before its first step.
TEST_F(ItemLists, RowsStandForTheItemsAfterDirectChangesThatKeepTheCount)
{
    struct Case {
        const char* name;
        std::function<void(TImageItems*)> change;
        QStringList shown;
        // True when the change leaves a BeginUpdate open. The loop then closes it after the
        // operation and leaves out the check of the strings before it.
        bool batchOpen = false;
    };
    // Add called through the base collection returns a less specific type, hence the cast before
    // the caption can be set.
    const auto add = [](TImageItems* items, const char* caption) {
        static_cast<TImageItem*>(items->Add())->SetCaption(QLatin1String(caption));
    };
    // All the cases end with seven items again, so comparing counts would notice nothing. Freeing
    // A0 and adding "New" gives A1 to A6 and "New": row 0 must stand for A1 by then, or deleting
    // row 0 would free the wrong item.
    const Case cases[] = {
        {"the first freed, one added",
         [add](TImageItems* items) {
             delete items->ItemAt(0);
             add(items, "New");
         },
         {"A1", "A2", "A3", "A4", "A5", "A6", "New"}},
        {"the last moved to the front",
         [](TImageItems* items) { items->ItemAt(6)->SetIndex(0); },
         {"A6", "A0", "A1", "A2", "A3", "A4", "A5"}},
        {"two swapped in a batch",
         [](TImageItems* items) {
             items->BeginUpdate();
             items->ItemAt(0)->SetIndex(1);
             items->EndUpdate();
         },
         {"A1", "A0", "A2", "A3", "A4", "A5", "A6"}},
        {"the first freed, one added, batch still open",
         [add](TImageItems* items) {
             items->BeginUpdate();
             delete items->ItemAt(0);
             add(items, "New");
         },
         {"A1", "A2", "A3", "A4", "A5", "A6", "New"},
         true},
    };
    for (const Case& c : cases) {
        for (TZKVItemListBox* box :
             {static_cast<TZKVItemListBox*>(list), static_cast<TZKVItemListBox*>(bands)}) {
            SCOPED_TRACE(std::string(c.name) + (box == list ? ", image list" : ", band list"));
            TImageItems* items = box == list ? static_cast<TImageItems*>(list->ILItems())
                                             : static_cast<TImageItems*>(bands->BLItems());
            // Items left by the previous case have other captions or another order. Renaming them
            // by position restores A0 to A6 without replacing the items.
            for (int i = 0; i < 7; ++i)
                items->ItemAt(i)->SetCaption(QStringLiteral("A%1").arg(i));
            // Renaming may not have brought every row up to date, so a new window gives the rows a
            // known starting point.
            box->RecreateWnd();
            c.change(items);
            if (!c.batchOpen) {
                EXPECT_EQ(box->Items()->StringList(), c.shown);
            }
            // The operation under test: it has to free the item that the first row stands for,
            // also when a batch is still holding back the notification.
            if (box == list)
                list->DeleteILItem(0);
            else
                bands->DeleteBLItem(0);
            // Closes the batch that the change left open, so that each BeginUpdate has its
            // EndUpdate before the results are compared.
            if (c.batchOpen)
                items->EndUpdate();
            EXPECT_EQ(Captions(items), c.shown.mid(1)) << "the item shown first is freed";
            EXPECT_EQ(box->Items()->StringList(), c.shown.mid(1));
            // Brings the count back to seven after the deletion, as the next case addresses items
            // 0 to 6.
            if (box == list)
                list->AddILItem(c.shown.first(), 1, 2, 3);
            else
                bands->AddBLItem(c.shown.first(), 1, 2);
        }
    }
}

TEST_F(ItemLists, ANewWindowRebuildsTheStringsAndLosesTheSelection)
{
    // Has no item behind it, so it cannot survive a rebuild of the strings from the items.
    list->Items()->Add("stray");
    list->SetItemIndex(2);
    // The rows live in the window, and a new window is filled from the collection alone: "stray"
    // disappears and no row is selected.
    list->RecreateWnd();
    EXPECT_EQ(list->Items()->StringList(), Seven());
    EXPECT_EQ(list->ItemIndex(), -1);

    // A font change refits the rows to the text and the images, then rebuilds.
    bands->SetItemIndex(2);
    bands->Font()->SetHeight(-20);
    // At this font size the text decides the height, no longer the 16-pixel images, whose rows
    // would be 17 high.
    EXPECT_EQ(bands->ItemHeight(), TextHeight(*bands->Font()) + 2);
    EXPECT_EQ(bands->ItemIndex(), -1);
    ExpectInStep();
}

// ---- Image list ---------------------------------------------------------------------

TEST_F(ItemLists, TheItemHeightFitsTheTextAndTheImages)
{
    struct Case {
        const char* name;
        int imageSide; // 0: no images
        int height;
    };
    const int text = TextHeight(*list->Font());
    // The height is the larger of text height + 2 and image height + 1. With a text height of 13,
    // images of 16 give 17, and images of 8 would give 9, so the text's 15 wins.
    const Case cases[] = {
        {"no images: text height + 2", 0, text + 2},
        {"16-pixel images: image height + 1", 16, 17},
        {"24-pixel images", 24, 25},
        {"images lower than the text", 8, text + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A side of 0 stands for no images and leaves the pointer null, which SetImages accepts.
        TImageList* own = c.imageSide ? SolidImages(window.get(), c.imageSide) : nullptr;
        list->SetImages(own);
        bands->SetImages(own);
        EXPECT_EQ(list->ItemHeight(), c.height);
        EXPECT_EQ(bands->ItemHeight(), c.height);
        // ItemHeight is only the property; the rectangle shows that the rows have really been laid
        // out again.
        EXPECT_EQ(list->ItemRect(0).height(), c.height);
        // Both lists let go of the images before these are deleted. What happens when images are
        // deleted in use is left to a test of its own.
        list->SetImages(nullptr);
        bands->SetImages(nullptr);
        delete own;
    }
}

TEST_F(ItemLists, AChangeOfTheImagesOrTheSameImagesAgainRecreateTheWindow)
{
    list->SetItemIndex(2);
    // The lists are not told directly: they hear of the new size from the image list. Rows become
    // 24 + 1 = 25 high, and the lost selection shows that the window was made anew.
    images->SetHeight(24);
    EXPECT_EQ(list->ItemHeight(), 25);
    EXPECT_EQ(list->ItemIndex(), -1);

    list->SetItemIndex(3);
    // Passing the same pointer is not skipped as "no change", which again shows in the lost
    // selection.
    list->SetImages(images);
    EXPECT_EQ(list->ItemIndex(), -1);
    ExpectInStep();
}

TEST_F(ItemLists, TheImageListFreedInUseLeavesTheListsWithoutImages)
{
    TImageList* other = SolidImages(window.get(), 24);
    bands->SetImages(other);
    // Switching away must end the connection to the first image list. Otherwise deleting it in the
    // next step would clear or disturb the images now in use.
    bands->SetImages(images); // no longer listening to `other`
    delete other;
    EXPECT_EQ(bands->Images(), images);

    delete images;
    // The fixture's pointer now refers to a deleted object, so it is cleared here.
    images = nullptr;
    const int textRow = TextHeight(*list->Font()) + 2;
    for (TZKVItemListBox* box :
         {static_cast<TZKVItemListBox*>(list), static_cast<TZKVItemListBox*>(bands)}) {
        EXPECT_EQ(box->Images(), nullptr);
        EXPECT_EQ(box->ItemHeight(), textRow);
        const QImage shown = zkvtest::Grab(box->viewport());
        // Red is the colour of image 0, which row 0 used to show within its first 20 columns; 40
        // columns cover that place with room to spare.
        for (int x = 0; x < 40; ++x)
            EXPECT_NE(PixelAt(shown, x, box->ItemRect(0).center().y()), clRed) << x;
    }
    // Image numbers are still accepted without an image list; they are just kept in the item.
    list->AddILItem("After", 1, 2, 3);
    ExpectInStep();
}

// ---- Click ----------------------------------------------------------------------------

TEST_F(ItemLists, PickingARowSetsTextAndRunsOnClickTwice)
{
    struct Case {
        const char* name;
        std::function<void(TZKVItemListBox*)> pick;
        QString text;
    };
    // The cases depend on their order: the click selects row 2, Down goes on from there to row 3,
    // and the last click hits row 3 when it is already selected.
    const Case cases[] = {
        {"mouse on row 2",
         [](TZKVItemListBox* box) {
             QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowCentre(box, 2));
         },
         "A2"},
        {"Down from row 2", [](TZKVItemListBox* box) { QTest::keyClick(box, Qt::Key_Down); }, "A3"},
        {"mouse on the selected row",
         [](TZKVItemListBox* box) {
             QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowCentre(box, 3));
         },
         "A3"},
    };
    for (TZKVItemListBox* box :
         {static_cast<TZKVItemListBox*>(list), static_cast<TZKVItemListBox*>(bands)}) {
        QStringList log;
        // Reads the selection and Text inside the handler, so the log shows that both are up to
        // date before OnClick runs.
        box->SetOnClick([&log, box](QObject* sender) {
            log << QStringLiteral("%1 Item [%2] Text= %3")
                       .arg(sender == box ? "box" : "?")
                       .arg(box->ItemIndex())
                       .arg(box->Text());
        });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            log.clear();
            c.pick(box);
            // The row number is taken from the caption, so "A2" becomes "box Item [2] Text= A2".
            const QString line =
                QStringLiteral("box Item [%1] Text= %2").arg(c.text.mid(1).toInt()).arg(c.text);
            // Two equal lines for each pick, by mouse or keyboard and even on the row already
            // selected. Code that acts in OnClick must therefore bear being run twice.
            EXPECT_EQ(log, (QStringList{line, line}));
            EXPECT_EQ(box->Text(), c.text);
        }
    }
}

// ---- Drag and drop --------------------------------------------------------------------

// The demo's reordering: the list accepts its own drags and moves the dragged
// (selected) row to the row under the drop point.
TEST_F(ItemLists, DraggingARowOntoAnotherMovesItThere)
{
    QStringList log;
    for (TZKVItemListBox* box :
         {static_cast<TZKVItemListBox*>(list), static_cast<TZKVItemListBox*>(bands)}) {
        box->SetDragMode(Vcl::dmAutomatic);
        box->SetOnClick([&log](QObject*) { log << "click"; });
        // Acceptance is limited to drags that began in the same list, so an item cannot be dropped
        // from one list onto the other.
        box->SetOnDragOver([box](QObject*, QObject* source, int, int, Vcl::TDragState,
                                 bool& accept) { accept = source == box; });
    }
    list->SetOnDragDrop([&](QObject*, QObject*, int x, int y) {
        // Automatic dragging keeps the dragged row selected, so ItemIndex still names the source
        // row when the drop arrives.
        const int from = list->ItemIndex();
        const int to = list->ItemAtPos(QPoint(x, y), true);
        log << QStringLiteral("drop %1 on %2").arg(from).arg(to);
        list->MoveILItem(from, to);
    });
    bands->SetOnDragDrop([&](QObject*, QObject*, int x, int y) {
        bands->MoveBLItem(bands->ItemIndex(), bands->ItemAtPos(QPoint(x, y), true));
    });

    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(list, 1));
    // Two moves with the button held take the pointer well away from row 1; the list must be
    // dragging by then, with row 1 still selected.
    QTest::mouseMove(viewport, RowCentre(list, 2));
    QTest::mouseMove(viewport, RowCentre(list, 4));
    EXPECT_TRUE(list->Dragging());
    EXPECT_EQ(list->ItemIndex(), 1) << "the dragged row stays selected";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowCentre(list, 4));
    EXPECT_FALSE(list->Dragging());
    // Both clicks come from picking the row with the press. The release adds the drop and no
    // further click.
    EXPECT_EQ(log, (QStringList{"click", "click", "drop 1 on 4"}));
    // Taking A1 out leaves A0, A2, A3, A4, A5, A6, and putting it in at 4 places it after A4, on
    // the row where it was dropped.
    EXPECT_EQ(Captions(list->ILItems()), (QStringList{"A0", "A2", "A3", "A4", "A1", "A5", "A6"}));
    EXPECT_EQ(Fields(list->ILItems()->Items(4)), "A1 11/1/3");
    EXPECT_EQ(list->ItemIndex(), 1) << "the selection stays on its position";

    viewport = bands->viewport();
    // Dragging upwards needs no correction of the target either: A5 goes to 0 and A0 to A4 each
    // move down by one.
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(bands, 5));
    QTest::mouseMove(viewport, RowCentre(bands, 3));
    QTest::mouseMove(viewport, RowCentre(bands, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowCentre(bands, 0));
    EXPECT_EQ(Captions(bands->BLItems()), (QStringList{"A5", "A0", "A1", "A2", "A3", "A4", "A6"}));
    ExpectInStep();
}

// ---- Painting -------------------------------------------------------------------------

TEST_F(ItemLists, ImageListRowLayout)
{
    struct Case {
        const char* name;
        int row;
        bool selected;
        bool hotOverlay;
        bool enabled;
        int image;   // the image shown
        TColor cell; // the image cell and the margin left of it
        TColor fill; // the caption's part of the row
        TColor text;
    };
    // Row i: indent i * 10 (2 for row 0), image i, hot image i + 4.
    const Case cases[] = {
        {"indent 2", 0, false, false, true, 0, kBackground, kBackground, clBlack},
        {"indent 10", 1, false, false, true, 1, kBackground, kBackground, clBlack},
        {"indent 30, selected", 3, true, false, true, 3, kBackground, clHighlight, clHighlightText},
        {"indent 30, selected, hot overlay", 3, true, true, true, 7, kBackground, clHighlight,
         clHighlightText},
        {"indent 20, hot overlay, not selected", 2, false, true, true, 2, kBackground, kBackground,
         clBlack},
        {"indent 10, disabled", 1, false, false, false, 1, kDisabled, kDisabled, clBtnShadow},
        {"indent 10, disabled, selected", 1, true, false, false, 1, kDisabled, clHighlight,
         clBtnShadow},
    };
    list->ClearILItems();
    list->AddILItem("HHHH", 4, 0, 2);
    // Gives row i the images i and i + 4, so the hot and the normal image never share a colour.
    for (int i = 1; i < 4; ++i)
        list->AddILItem("HHHH", i + 4, i, i * 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetEnabled(c.enabled);
        list->SetHotOverlay(c.hotOverlay);
        list->SetItemIndex(c.selected ? c.row : -1);
        window->setFocus(); // no focus ring
        const int indent = list->ILItems()->Items(c.row)->Left();
        // Grabbed after the settings and the change of focus, since the picture does not follow
        // later changes.
        const Row row(list, c.row);
        const TColor image = kImageColors[c.image];
        // For an indent of 10: the margin and indent fill columns 0 to 11, the image 12 to 27, the
        // rest of the cell 28 and 29, the caption's part starts at 30 and its text at 32. The
        // highlight covers only the part from 30 on.
        EXPECT_EQ(row.Middle(1), ColorToRGB(c.cell)) << "margin";
        EXPECT_EQ(row.Middle(2 + indent - 1), ColorToRGB(c.cell)) << "cell before the image";
        EXPECT_EQ(row.At(2 + indent, 0), image) << "image, top left";
        EXPECT_EQ(row.At(2 + indent + 15, 15), image) << "image, bottom right";
        // With 16-pixel images the row is 17 high, so dy 16 is the one line below the image, and
        // it keeps the colour of the cell.
        EXPECT_EQ(row.At(2 + indent, 16), ColorToRGB(c.cell)) << "below the 16-pixel image";
        EXPECT_EQ(row.Middle(2 + indent + 16), ColorToRGB(c.cell)) << "cell after the image";
        EXPECT_EQ(row.Middle(indent + 16 + 3), ColorToRGB(c.cell)) << "never highlighted";
        EXPECT_EQ(row.At(indent + 16 + 4, 0), ColorToRGB(c.fill)) << "caption's part";
        ExpectCaptionAt(row, indent + 16 + 4, c.fill, indent + 16 + 6);
        // Compared with a tolerance, because smoothing may leave even the strongest pixel a little
        // off the text colour.
        EXPECT_TRUE(Near(row.Ink(indent + 16 + 6, c.fill), c.text));
    }
}

// An indent is held to -kMaxItemIndent..kMaxItemIndent whichever operation
// sets it; a row with an indent at either end paints without a sum past the
// integers, and the rows around it keep their places.
TEST_F(ItemLists, IndentsAreHeldToTheirRangeAndRowsPaintInPlace)
{
    struct Case {
        const char* name;
        int left;
        int held;
    };
    // Covers both ends of int and the first value past each limit. All of these must be stored as
    // the limit, while 30 lies inside the range and passes unchanged.
    const Case cases[] = {
        {"the largest integer", INT_MAX, kMaxItemIndent},
        {"the smallest integer", INT_MIN, -kMaxItemIndent},
        {"one past the range", kMaxItemIndent + 1, kMaxItemIndent},
        {"one before the range", -kMaxItemIndent - 1, -kMaxItemIndent},
        {"an ordinary indent", 30, 30},
    };
    // Used as image and hot image alike, so the colour to look for is the same whichever of the
    // two a row draws.
    constexpr int kWide = 5; // the image of the rows under test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->ClearILItems();
        // Sends the indent through each operation in turn. The list ends as Inserted, Added,
        // Modified, HHHH: rows 0 to 2 have the indent under test and row 3 the ordinary 2.
        list->AddILItem("Added", kWide, kWide, c.left);
        list->InsertILItem(0, "Inserted", kWide, kWide, c.left);
        list->AddILItem("HHHH", 1, 1, 2);
        list->AddILItem("Modified", 1, 1, 2);
        list->ModifyILItem(3, "Modified", kWide, kWide, c.left);
        list->MoveILItem(3, 2);
        for (int i : {0, 1, 2})
            EXPECT_EQ(list->ILItems()->Items(i)->Left(), c.held) << i;
        window->setFocus();
        const Row plain(list, 3);
        // Column 4 is the 2-pixel margin plus the indent of 2. A far-off indent in the rows above
        // must not shift this one.
        EXPECT_EQ(plain.At(2 + 2, 0), kImageColors[1]) << "a row of indent 2 keeps its place";
        for (int i : {0, 1, 2}) {
            const Row row(list, i);
            bool imageShown = false;
            for (int x = 0; x < row.rect.width(); ++x)
                imageShown = imageShown || row.Middle(x) == kImageColors[kWide];
            // At either limit the image lies outside the row and must not show in any column; of
            // the indents tested, only 30 leaves it visible.
            EXPECT_EQ(imageShown, c.held == 30) << i;
            if (c.held == 30) {
                EXPECT_EQ(row.At(2 + 30, 0), kImageColors[kWide]) << i;
            }
        }
    }
}

// Indents from a description are held the same way.
TEST(ItemListsNew, IndentsFromADescriptionAreHeldToTheirRange)
{
    TForm form;
    form.setGeometry(50, 50, 240, 120);
    // Asks for the largest and the smallest int as indents. The description also names Images1
    // before the object is declared, so the reference can be resolved only once that object has
    // been read.
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object List: TZKVImageList\n"
                                   "    Left = 8\n"
                                   "    Top = 8\n"
                                   "    Width = 200\n"
                                   "    Height = 100\n"
                                   "    Images = Images1\n"
                                   "    ILItems = <\n"
                                   "      item\n"
                                   "        Caption = 'Far'\n"
                                   "        ImageIndex = 0\n"
                                   "        Left = 2147483647\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Back'\n"
                                   "        ImageIndex = 0\n"
                                   "        Left = -2147483648\n"
                                   "      end>\n"
                                   "  end\n"
                                   "  object Images1: TImageList\n"
                                   "  end\n"
                                   "end\n"));
    auto* list = form.findChild<TZKVImageList*>(QStringLiteral("List"));
    ASSERT_TRUE(list);
    // Checked before the form is shown: the limit is applied when the value is read, not when the
    // row is painted.
    EXPECT_EQ(list->ILItems()->Items(0)->Left(), kMaxItemIndent);
    EXPECT_EQ(list->ILItems()->Items(1)->Left(), -kMaxItemIndent);
    zkvtest::ShowAndWait(&form);
    // Grabbing paints the rows, so this shows that painting with both extreme indents comes to an
    // end with a picture.
    EXPECT_FALSE(zkvtest::Grab(list->viewport()).isNull());
}

TEST_F(ItemLists, ImageListRowWithoutImagesStartsItsCaptionAtTheIndent)
{
    // Without images the cell for them falls away, and the caption starts at indent + 2: column 12
    // for the indent of 10 and column 4 for the indent of 2.
    list->SetImages(nullptr);
    list->ClearILItems();
    list->AddILItem("HHHH", 1, 2, 10);
    list->AddILItem("HHHH", 1, 2, 2);
    window->setFocus();
    for (int index : {0, 1}) {
        const int indent = list->ILItems()->Items(index)->Left();
        const Row row(list, index);
        SCOPED_TRACE(index);
        ExpectCaptionAt(row, 0, kBackground, indent + 2);
    }
}

TEST_F(ItemLists, TheFocusRingSurroundsTheCaptionsPartOnly)
{
    list->SetItemIndex(1);
    list->SetFocus();
    ASSERT_TRUE(list->hasFocus());
    // The fixture gives item i an indent of 2 + i, so the caption's part of this row begins at
    // column 3 + 16 + 4 = 23.
    const int indent = 3; // A1
    const Row row(list, 1);
    // Column 22 is the last one before the caption's part. It must stay background over the full
    // height, so the ring does not reach around the image.
    for (int dy = 0; dy < row.rect.height(); ++dy)
        EXPECT_EQ(row.At(indent + 16 + 3, dy), ColorToRGB(kBackground)) << dy;
    // The ring may be dotted, so a single pixel in column 23 that differs from the highlight is
    // enough. The text starts only at column 25 and cannot be mistaken for it.
    bool ring = false;
    for (int dy = 0; dy < row.rect.height(); ++dy)
        ring = ring || row.At(indent + 16 + 4, dy) != ColorToRGB(clHighlight);
    EXPECT_TRUE(ring);
}

TEST_F(ItemLists, BandListRowLayout)
{
    struct Case {
        const char* name;
        bool images;
        bool selected;
        bool hotOverlay;
        bool enabled;
        TColor colorBand;
        TColor colorSelectBand;
        TColor band;
        TColor fill;
        TColor text;
        int image; // -1: none
    };
    // A selected row swaps ColorBand for ColorSelectBand. Disabling changes the rest of the row
    // and the text but not the band. With HotOverlay on, only the selected row shows image 5; the
    // lime case is not selected and keeps image 1.
    const Case cases[] = {
        {"images", true, false, false, true, 4227327, clWindow, 4227327, kBackground, clBlack, 1},
        {"images, selected", true, true, false, true, 4227327, clWindow, clWindow, clHighlight,
         clHighlightText, 1},
        {"images, selected, hot overlay", true, true, true, true, 4227327, clWindow, clWindow,
         clHighlight, clHighlightText, 5},
        {"ColorBand lime", true, false, true, true, clLime, clWindow, clLime, kBackground, clBlack,
         1},
        {"ColorSelectBand orange", true, true, false, true, clLime, 4227327, 4227327, clHighlight,
         clHighlightText, 1},
        {"disabled keeps the band", true, false, false, false, 4227327, clWindow, 4227327,
         kDisabled, clBtnShadow, 1},
        {"no images", false, false, false, true, 4227327, clWindow, 4227327, kBackground, clBlack,
         -1},
        {"no images, selected", false, true, false, true, 4227327, clWindow, clWindow, clHighlight,
         clHighlightText, -1},
    };
    bands->ClearBLItems();
    // Row 0 is only there so that the row examined is not the first; row 1 has image 1 and hot
    // image 5.
    bands->AddBLItem("HHHH", 4, 0);
    bands->AddBLItem("HHHH", 5, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bands->SetImages(c.images ? images : nullptr);
        bands->SetEnabled(c.enabled);
        bands->SetHotOverlay(c.hotOverlay);
        bands->SetColorBand(c.colorBand);
        bands->SetColorSelectBand(c.colorSelectBand);
        bands->SetItemIndex(c.selected ? 1 : -1);
        window->setFocus();
        const Row row(bands, 1);
        // With images the band is 2 + 16 + 2 = 20 columns wide, the image taking columns 2 to 17.
        // Without images it has a fixed width of 19.
        const int width = c.images ? 16 + 4 : 19;
        EXPECT_EQ(row.At(0, 0), ColorToRGB(c.band)) << "band, left";
        EXPECT_EQ(row.At(width - 1, 0), ColorToRGB(c.band)) << "band, right";
        EXPECT_EQ(row.At(width, 0), ColorToRGB(c.fill)) << "after the band";
        if (c.image >= 0) {
            EXPECT_EQ(row.Middle(1), ColorToRGB(c.band));
            EXPECT_EQ(row.At(2, 0), kImageColors[c.image]) << "image, top left";
            EXPECT_EQ(row.At(17, 15), kImageColors[c.image]) << "image, bottom right";
            EXPECT_EQ(row.Middle(18), ColorToRGB(c.band));
        }
        // The caption starts 2 pixels after the band, at column 22 with images and 21 without. The
        // search begins right after the band, whose colour would otherwise count as ink.
        ExpectCaptionAt(row, width, c.fill, width + 2);
        EXPECT_TRUE(Near(row.Ink(width + 2, c.fill), c.text));
    }
}

} // namespace
