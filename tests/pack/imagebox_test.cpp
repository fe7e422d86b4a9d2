// The image box: its eight operations on the demo's examples with the items
// and the strings compared after each, the index errors that change nothing,
// the item index it keeps and the OnChange of every assignment, the events of
// a pick and of opening the list, the image list's link and its freeing, a
// form description, and the painted entries pixel by pixel.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "imageitems_testing.h"
#include "testing.h"
#include "zkvimagebox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QTest>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::ImageColor;
using zkvtest::ImageRows;
using zkvtest::PixelAt;

namespace {

QStringList Captions(const TZKVImageBox* box)
{
    QStringList captions;
    for (int i = 0; i < box->IBItems()->Count(); ++i)
        captions << box->IBItems()->Items(i)->Caption();
    return captions;
}

// The caption of each item and its string: the two must never disagree.
void ExpectInStep(const TZKVImageBox* box)
{
    EXPECT_EQ(Captions(box), box->Items()->StringList()) << box->objectName().toStdString();
}

QStringList Names(const char* prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return names;
}

// The type and message of what an operation throws.
QString ErrorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EListError& e) {
        return "EListError: " + e.Message();
    } catch (const EOutOfResources& e) {
        return "EOutOfResources: " + e.Message();
    } catch (const Exception& e) {
        return "Exception: " + e.Message();
    }
    return QStringLiteral("no error");
}

class ImageBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 420, 300);
        box = NewBox("Box", 10);
        other = NewBox("Other", 50);
        zkvtest::ShowAndWait(window.get());
    }

    TZKVImageBox* NewBox(const char* name, int top)
    {
        auto* b = new TZKVImageBox(window.get());
        b->setObjectName(QLatin1String(name));
        b->SetBounds(10, top, 200, 23);
        return b;
    }
    // Items A0..A6 on `box` (ImageIndex i, HotImageIndex 20 + i, Left 2 + i)
    // and B0, B1 on `other`; item 5 selected; nothing recorded yet.
    void FillBoth()
    {
        for (int i = 0; i < 7; ++i)
            box->AddIBItem(QStringLiteral("A%1").arg(i), 20 + i, i, 2 + i);
        for (int i = 0; i < 2; ++i)
            other->AddIBItem(QStringLiteral("B%1").arg(i), -1, 40 + i, 2);
        box->SetIBItemIndex(5);
        Record(box);
        Record(other);
    }
    void Record(TZKVImageBox* b)
    {
        const QString name = b->objectName();
        b->SetOnChange([this, b, name](QObject*) {
            log << QStringLiteral("%1 OnChange %2").arg(name).arg(b->IBItemIndex());
        });
        b->SetOnClick([this, b, name](QObject*) {
            log << QStringLiteral("%1 OnClick %2").arg(name).arg(b->IBItemIndex());
        });
        b->SetOnDropDown([this, name](QObject*) { log << name + " OnDropDown"; });
        log.clear();
    }
    int TextItemHeight() const { return TextHeight(*box->Font()) + 2; }

    std::unique_ptr<TForm> window;
    std::unique_ptr<TImageList> images = zkvtest::SolidImages();
    TZKVImageBox* box = nullptr;
    TZKVImageBox* other = nullptr;
    QStringList log;
};

TEST_F(ImageBox, NewBoxIsAnEmptyOwnerDrawnListSelectingItemZero)
{
    EXPECT_EQ(box->IBItemIndex(), 0);
    EXPECT_EQ(box->IBItems()->Count(), 0);
    EXPECT_FALSE(box->HotOverlay());
    EXPECT_EQ(box->Images(), nullptr);
    EXPECT_TRUE(box->Flat());
    EXPECT_EQ(box->Styles(), TZKVCustomComboBox::scOwnerDrawFixed);
    EXPECT_EQ(box->ItemHeight(), TextItemHeight());
    EXPECT_EQ(box->IBItems()->parent(), box);
}

// Text of 13 pixels is 15 high with its margin; taller images make the items
// one pixel higher than the image.
TEST_F(ImageBox, ItemHeightFitsTextAndImages)
{
    ASSERT_EQ(TextItemHeight(), 15) << "the substitute of MS Sans Serif";
    struct Case {
        int imageSize;
        int itemHeight;
    };
    const Case cases[] = {{16, 17}, {8, 15}, {14, 15}, {15, 15}, {24, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageSize);
        auto list = zkvtest::SolidImages(c.imageSize);
        box->SetImages(list.get());
        EXPECT_EQ(box->ItemHeight(), c.itemHeight);
        box->SetImages(nullptr);
        EXPECT_EQ(box->ItemHeight(), 15);
    }
}

TEST_F(ImageBox, OperationsOnTheDemosExamples)
{
    struct Case {
        const char* name;
        std::function<void(TZKVImageBox*)> operation;
        QStringList captions;
        int ibItemIndex;
        int selected; // the native selection afterwards
    };
    const QStringList seven = Names("A", 7);
    const Case cases[] = {
        {"AddIBItem", [](TZKVImageBox* b) { b->AddIBItem("New Item", 17, 41, 12); },
         seven + QStringList{"New Item"}, 5, 5},
        {"InsertIBItem at 2",
         [](TZKVImageBox* b) { b->InsertIBItem(2, "Insert Item", 14, 13, 25); },
         {"A0", "A1", "Insert Item", "A2", "A3", "A4", "A5", "A6"},
         5,
         5},
        {"InsertIBItem after the last",
         [](TZKVImageBox* b) { b->InsertIBItem(7, "Insert Item", 14, 13, 25); },
         seven + QStringList{"Insert Item"}, 5, 5},
        {"ModifyIBItem 1",
         [](TZKVImageBox* b) { b->ModifyIBItem(1, "Change Item", 3, 1, 2); },
         {"A0", "Change Item", "A2", "A3", "A4", "A5", "A6"},
         5,
         5},
        // The stored index is not moved with the items.
        {"DeleteIBItem before the selection",
         [](TZKVImageBox* b) { b->DeleteIBItem(0); },
         {"A1", "A2", "A3", "A4", "A5", "A6"},
         5,
         4},
        {"DeleteIBItem of the selection",
         [](TZKVImageBox* b) { b->DeleteIBItem(5); },
         {"A0", "A1", "A2", "A3", "A4", "A6"},
         5,
         -1},
        {"MoveIBItem 3 to 1",
         [](TZKVImageBox* b) { b->MoveIBItem(3, 1); },
         {"A0", "A3", "A1", "A2", "A4", "A5", "A6"},
         5,
         5},
        {"MoveIBItem 0 to the end",
         [](TZKVImageBox* b) { b->MoveIBItem(0, 6); },
         {"A1", "A2", "A3", "A4", "A5", "A6", "A0"},
         5,
         5},
        {"MoveIBItem 6 to the top",
         [](TZKVImageBox* b) { b->MoveIBItem(6, 0); },
         {"A6", "A0", "A1", "A2", "A3", "A4", "A5"},
         5,
         5},
        {"MoveIBItem onto itself", [](TZKVImageBox* b) { b->MoveIBItem(2, 2); }, seven, 5, 5},
        {"ClearIBItems", [](TZKVImageBox* b) { b->ClearIBItems(); }, {}, 5, -1},
        {"CopyIBItems of nothing", [](TZKVImageBox* b) { b->CopyIBItems(0, -1, b); }, seven, 5, 5},
        {"CopyIBItems 2..4 into the box itself", [](TZKVImageBox* b) { b->CopyIBItems(2, 4, b); },
         seven + QStringList{"A2", "A3", "A4"}, 5, 5},
        {"AssignIBItems from the box itself",
         [](TZKVImageBox* b) { b->AssignIBItems(b); },
         {},
         5,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->ClearIBItems();
        other->ClearIBItems();
        FillBoth();
        c.operation(box);
        EXPECT_EQ(Captions(box), c.captions);
        ExpectInStep(box);
        EXPECT_EQ(box->IBItemIndex(), c.ibItemIndex);
        EXPECT_EQ(box->ItemIndex(), c.selected);
    }
}

// The hot image index comes before the image index in every operation.
TEST_F(ImageBox, OperationsWriteCaptionHotImageImageAndIndent)
{
    FillBoth();
    box->AddIBItem("New Item", 17, 41, 12);
    box->InsertIBItem(2, "Insert Item", 14, 13, 25);
    box->ModifyIBItem(1, "Change Item", 3, 1, 2);
    struct Case {
        int index;
        const char* caption;
        int hotImageIndex;
        int imageIndex;
        int left;
    };
    const Case cases[] = {
        {8, "New Item", 17, 41, 12},
        {2, "Insert Item", 14, 13, 25},
        {1, "Change Item", 3, 1, 2},
        {3, "A2", 22, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const TIBItem* item = box->IBItems()->Items(c.index);
        EXPECT_EQ(item->Caption(), c.caption);
        EXPECT_EQ(item->HotImageIndex(), c.hotImageIndex);
        EXPECT_EQ(item->ImageIndex(), c.imageIndex);
        EXPECT_EQ(item->Left(), c.left);
    }
}

TEST_F(ImageBox, MoveCarriesEveryFieldOfTheItem)
{
    FillBoth();
    box->MoveIBItem(3, 1);
    const TIBItem* moved = box->IBItems()->Items(1);
    EXPECT_EQ(moved->Caption(), "A3");
    EXPECT_EQ(moved->HotImageIndex(), 23);
    EXPECT_EQ(moved->ImageIndex(), 3);
    EXPECT_EQ(moved->Left(), 5);
}

// A caption change reaches the string at once and applies the index again;
// a modify selects again what was selected and raises OnChange each time.
TEST_F(ImageBox, ModifyRaisesOnChangeForTheCaptionAndTheSelection)
{
    FillBoth();
    box->ModifyIBItem(1, "Change Item", 3, 1, 2);
    EXPECT_EQ(log, QStringList({"Box OnChange 5", "Box OnChange 5"}));
    log.clear();
    box->ModifyIBItem(1, "Change Item", 3, 1, 2);
    EXPECT_EQ(log, QStringList({"Box OnChange 5"})) << "the same caption tells of nothing";
    log.clear();
    box->IBItems()->Items(4)->SetCaption("Direct");
    EXPECT_EQ(box->Items()->Strings(4), "Direct");
    EXPECT_EQ(log, QStringList({"Box OnChange 5"}));
    EXPECT_EQ(box->ItemIndex(), 5);
}

TEST_F(ImageBox, CopyAppendsToTheDestinationAndAssignReplaces)
{
    FillBoth();
    box->CopyIBItems(0, 6, other);
    EXPECT_EQ(Captions(other), QStringList({"B0", "B1"}) + Names("A", 7));
    ExpectInStep(other);
    const TIBItem* copy = other->IBItems()->Items(5);
    EXPECT_EQ(copy->HotImageIndex(), 23);
    EXPECT_EQ(copy->ImageIndex(), 3);
    EXPECT_EQ(copy->Left(), 5);
    EXPECT_EQ(Captions(box), Names("A", 7)) << "the source keeps its items";

    other->ModifyIBItem(0, "B0", -1, 40, 2);
    box->AssignIBItems(other);
    EXPECT_EQ(Captions(box), QStringList({"B0", "B1"}) + Names("A", 7));
    ExpectInStep(box);
    EXPECT_EQ(box->IBItems()->Items(0)->ImageIndex(), 40);

    box->CopyIBItems(3, 1, other);
    EXPECT_EQ(other->IBItems()->Count(), 9) << "a range backwards copies nothing";
    box->CopyIBItems(0, 0, nullptr);
    box->AssignIBItems(nullptr);
    EXPECT_EQ(box->IBItems()->Count(), 9) << "no box, nothing to do";
}

// While designed, a change of all items rebuilds the strings item by item,
// applying the index after each and once more; at run time such a change
// raises nothing.
TEST_F(ImageBox, ChangeOfAllItemsRebuildsTheStringsOnlyWhileDesigned)
{
    for (bool designing : {false, true}) {
        SCOPED_TRACE(designing ? "designing" : "running");
        box->ClearIBItems();
        FillBoth();
        box->SetDesigning(designing);
        log.clear();
        box->IBItems()->Items(2)->SetImageIndex(9);
        box->SetDesigning(false);
        const QStringList rebuilt(8, QStringLiteral("Box OnChange 5"));
        EXPECT_EQ(log, designing ? rebuilt : QStringList());
        ExpectInStep(box);
        EXPECT_EQ(box->ItemIndex(), 5);
    }
}

// The published collection copies; the strings follow the copy at once.
TEST_F(ImageBox, PublishedItemsCopyAnotherBoxsItems)
{
    FillBoth();
    box->SetIBItems(other->IBItems());
    EXPECT_EQ(Captions(box), Names("B", 2));
    ExpectInStep(box);
    EXPECT_EQ(box->IBItems()->Items(1)->ImageIndex(), 41);
    EXPECT_EQ(Captions(other), Names("B", 2));
    EXPECT_EQ(log, QStringList());
}

// Every bad index fails with what the failing step reports, before the first
// step: no item lost or added, the strings in step, no event. A move to a bad
// target and a copy past the last item used to leave the box short of the
// moved item and the destination with an empty item.
TEST_F(ImageBox, IndexErrorsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(TZKVImageBox* b, TZKVImageBox* dest)> operation;
        QString error;
    };
    const QString outOfBounds = QStringLiteral("EListError: List index out of bounds (%1)");
    const QString cannotInsert = QStringLiteral("EOutOfResources: Unable to insert a line");
    const Case cases[] = {
        {"InsertIBItem past the end", [](auto* b, auto*) { b->InsertIBItem(8, "x", 0, 0, 2); },
         cannotInsert},
        {"InsertIBItem before the start", [](auto* b, auto*) { b->InsertIBItem(-1, "x", 0, 0, 2); },
         cannotInsert},
        {"ModifyIBItem past the end", [](auto* b, auto*) { b->ModifyIBItem(7, "x", 0, 0, 2); },
         outOfBounds.arg(7)},
        {"ModifyIBItem before the start", [](auto* b, auto*) { b->ModifyIBItem(-1, "x", 0, 0, 2); },
         outOfBounds.arg(-1)},
        {"DeleteIBItem past the end", [](auto* b, auto*) { b->DeleteIBItem(7); },
         outOfBounds.arg(7)},
        {"DeleteIBItem before the start", [](auto* b, auto*) { b->DeleteIBItem(-3); },
         outOfBounds.arg(-3)},
        {"MoveIBItem from past the end", [](auto* b, auto*) { b->MoveIBItem(7, 0); },
         outOfBounds.arg(7)},
        {"MoveIBItem from before the start", [](auto* b, auto*) { b->MoveIBItem(-1, 0); },
         outOfBounds.arg(-1)},
        {"MoveIBItem to past the end", [](auto* b, auto*) { b->MoveIBItem(1, 9); }, cannotInsert},
        {"MoveIBItem to one past the last", [](auto* b, auto*) { b->MoveIBItem(1, 7); },
         cannotInsert},
        {"MoveIBItem to before the start", [](auto* b, auto*) { b->MoveIBItem(1, -1); },
         cannotInsert},
        {"CopyIBItems past the last", [](auto* b, auto* d) { b->CopyIBItems(0, 9, d); },
         outOfBounds.arg(7)},
        {"CopyIBItems from past the last", [](auto* b, auto* d) { b->CopyIBItems(8, 9, d); },
         outOfBounds.arg(8)},
        {"CopyIBItems from before the start", [](auto* b, auto* d) { b->CopyIBItems(-2, 3, d); },
         outOfBounds.arg(-2)},
        {"CopyIBItems into itself from past the last",
         [](auto* b, auto*) { b->CopyIBItems(7, 8, b); }, outOfBounds.arg(7)},
        // Its own copies do not lengthen the range: any ToIndex would be reached.
        {"CopyIBItems into itself past the last", [](auto* b, auto*) { b->CopyIBItems(5, 9, b); },
         outOfBounds.arg(7)},
        {"CopyIBItems into itself up to the largest index",
         [](auto* b, auto*) { b->CopyIBItems(0, 2147483647, b); }, outOfBounds.arg(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->ClearIBItems();
        other->ClearIBItems();
        FillBoth();
        EXPECT_EQ(ErrorOf([&] { c.operation(box, other); }), c.error);
        EXPECT_EQ(Captions(box), Names("A", 7));
        ExpectInStep(box);
        EXPECT_EQ(Captions(other), Names("B", 2));
        ExpectInStep(other);
        EXPECT_EQ(box->ItemIndex(), 5);
        EXPECT_EQ(log, QStringList());
    }
}

TEST_F(ImageBox, ItemIndexIsClampedToTheItemsAndEveryAssignmentRaisesOnChange)
{
    struct Case {
        const char* name;
        int count;
        int value;
        int stored;
        int selected;
    };
    const Case cases[] = {
        {"an item", 7, 3, 3, 3},
        {"the last item", 7, 6, 6, 6},
        {"past the last", 7, 100, 6, 6},
        {"none", 7, -1, -1, -1},
        {"below none", 7, -5, -1, -1},
        {"the same value", 7, 5, 5, 5},
        {"no items, far out", 0, 100, 100, -1},
        {"no items, below none", 0, -5, -5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->ClearIBItems();
        for (int i = 0; i < c.count; ++i)
            box->AddIBItem(QStringLiteral("A%1").arg(i), -1, i, 2);
        box->SetIBItemIndex(5);
        Record(box);
        box->SetIBItemIndex(c.value);
        EXPECT_EQ(box->IBItemIndex(), c.stored);
        EXPECT_EQ(box->ItemIndex(), c.selected);
        EXPECT_EQ(log, QStringList({QStringLiteral("Box OnChange %1").arg(c.stored)}));
    }
}

// The box takes the pick as its index, then the pick's OnClick comes twice,
// then the native box's own OnChange.
TEST_F(ImageBox, UserPickRaisesOnChangeOnClickOnClickOnChange)
{
    FillBoth();
    box->SetIBItemIndex(3);
    log.clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(log,
              QStringList({"Box OnChange 4", "Box OnClick 4", "Box OnClick 4", "Box OnChange 4"}));
    EXPECT_EQ(box->ItemIndex(), 4);
}

TEST_F(ImageBox, OpeningTheListWithoutSelectionSelectsTheFirstItem)
{
    struct Case {
        const char* name;
        int index;
        bool designing;
        QStringList log;
        int selected;
    };
    const Case cases[] = {
        {"nothing selected", -1, false, {"Box OnDropDown", "Box OnChange 0"}, 0},
        {"an item selected", 3, false, {"Box OnDropDown"}, 3},
        {"nothing selected, designing", -1, true, {"Box OnDropDown"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->ClearIBItems();
        FillBoth();
        box->SetDesigning(c.designing);
        box->SetIBItemIndex(c.index);
        log.clear();
        box->showPopup();
        box->hidePopup();
        box->SetDesigning(false);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(box->ItemIndex(), c.selected);
        EXPECT_EQ(box->IBItemIndex(), c.selected);
    }
}

TEST_F(ImageBox, ImageListChangesRefitTheItemsAndRebuildTheStrings)
{
    FillBoth();
    box->SetImages(images.get());
    EXPECT_EQ(box->ItemHeight(), 17);
    log.clear();
    images->SetHeight(24);
    EXPECT_EQ(box->ItemHeight(), 25);
    ExpectInStep(box);
    EXPECT_EQ(box->ItemIndex(), 5);
    EXPECT_EQ(log, QStringList({"Box OnChange 5"})) << "the new window selects again";

    images.reset();
    EXPECT_EQ(box->Images(), nullptr);
    EXPECT_EQ(box->ItemHeight(), TextItemHeight());
    ExpectInStep(box);
    zkvtest::Grab(box);
}

// A new font refits the items and makes the window again: the strings come
// back from the items and the stored index is selected again.
TEST_F(ImageBox, FontChangeRefitsTheItemsAndSelectsAgain)
{
    FillBoth();
    box->SetImages(images.get());
    struct Case {
        int size;
        int itemHeight;
    };
    const Case cases[] = {
        {20, TextHeight(QFont(box->font().family(), 20)) + 2},
        {6, 17}, // never lower than the images
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        log.clear();
        box->Font()->SetSize(c.size);
        EXPECT_EQ(box->ItemHeight(), c.itemHeight);
        ExpectInStep(box);
        EXPECT_EQ(box->ItemIndex(), 5);
        EXPECT_EQ(log, QStringList({"Box OnChange 5"}));
    }
}

// Items and images as a description gives them: the strings come with the
// window, the stored index is applied then.
TEST(ImageBoxDescription, ItemsImagesAndIndexFromTheDescription)
{
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Box: TZKVImageBox\n"
                                   "    IBItemIndex = 2\n"
                                   "    IBItems = <\n"
                                   "      item\n"
                                   "        Caption = 'Bla, Bla'\n"
                                   "        ImageIndex = 15\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Demo'\n"
                                   "        ImageIndex = 26\n"
                                   "        Left = 10\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Only Text'\n"
                                   "      end>\n"
                                   "    Images = Images1\n"
                                   "    HotOverlay = True\n"
                                   "  end\n"
                                   "  object Images1: TImageList\n"
                                   "  end\n"
                                   "end\n"));
    auto* box = form.findChild<TZKVImageBox*>(QStringLiteral("Box"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Images(), form.findChild<TImageList*>(QStringLiteral("Images1")));
    EXPECT_TRUE(box->HotOverlay());
    EXPECT_EQ(box->IBItems()->Items(1)->Left(), 10);
    EXPECT_EQ(box->ItemHeight(), 17);
    zkvtest::ShowAndWait(&form);
    EXPECT_EQ(box->Items()->StringList(), QStringList({"Bla, Bla", "Demo", "Only Text"}));
    EXPECT_EQ(box->IBItemIndex(), 2);
    EXPECT_EQ(box->ItemIndex(), 2);
}

// ---- Painting -------------------------------------------------------------------

using zkvtest::AllOfColor;
using zkvtest::HasColor;
using zkvtest::ShowsCaption;

// Four items with indents 2, 10, 30 and 2, the last one selected, each with an
// image of its own and a hot image of its own.
class ImageBoxPaint : public ImageBox {
protected:
    struct Row {
        const char* caption;
        int imageIndex;
        int hotImageIndex;
        int left;
    };
    const std::vector<Row> rows = {
        {"HHH", 1, 11, 2}, {"Hij", 2, 12, 10}, {"Wide", 3, 13, 30}, {"Sel", 4, 14, 2}};
    static constexpr int kSelected = 3;

    void SetUp() override
    {
        ImageBox::SetUp();
        for (const Row& r : rows)
            box->AddIBItem(r.caption, r.hotImageIndex, r.imageIndex, r.left);
        box->SetImages(images.get());
        box->SetIBItemIndex(kSelected);
        // The closed box of a box without the focus shows its entry unselected.
        other->setFocus();
    }
};

// From the entry's left X: the cell from X + 2 in the box's colour, the image
// at X + 2 + indent, the entry (highlighted when selected) from X + indent +
// W + 4 and the caption from two pixels further.
TEST_F(ImageBoxPaint, ListEntriesIndentImageAndCaption)
{
    for (bool hotOverlay : {false, true}) {
        SCOPED_TRACE(hotOverlay ? "HotOverlay" : "no HotOverlay");
        box->SetHotOverlay(hotOverlay);
        QList<QRect> rects;
        const QImage image = zkvtest::GrabOpenList(box, &rects);
        for (int i = 0; i < int(rows.size()); ++i) {
            SCOPED_TRACE(i);
            const Row& row = rows[i];
            const QRect r = rects[i];
            const int x = r.left(), indent = row.left;
            const bool selected = i == kSelected;
            const int shown = hotOverlay && selected ? row.hotImageIndex : row.imageIndex;
            const QRect imageRows = ImageRows(r);
            EXPECT_TRUE(
                AllOfColor(image, imageRows, x + 2 + indent, x + 18 + indent, ImageColor(shown)));
            EXPECT_FALSE(HasColor(image, r, x, x + 2 + indent, ImageColor(shown)));
            EXPECT_TRUE(AllOfColor(image, r, x + 2, x + 2 + indent, clWindow)) << "cell before";
            EXPECT_TRUE(AllOfColor(image, r, x + 18 + indent, x + indent + 20, clWindow))
                << "cell after the image";
            EXPECT_TRUE(AllOfColor(image, QRect(x, imageRows.bottom() + 1, 1, 1), x + 2 + indent,
                                   x + 18 + indent, clWindow))
                << "cell under the image";
            EXPECT_TRUE(ShowsCaption(image, r, box->font(), row.caption, x + indent + 22,
                                     selected ? clHighlight : clWindow,
                                     selected ? clHighlightText : clWindowText));
        }
    }
}

// The closed box: image at X + 4 whatever the indent, caption from X + W + 8;
// the hot image of the selected item with HotOverlay.
TEST_F(ImageBoxPaint, SelectionFieldIgnoresTheIndent)
{
    box->ModifyIBItem(kSelected, "Sel", 14, 4, 30);
    for (bool hotOverlay : {false, true}) {
        SCOPED_TRACE(hotOverlay ? "HotOverlay" : "no HotOverlay");
        box->SetHotOverlay(hotOverlay);
        const QImage image = zkvtest::Grab(box);
        const QRect f = zkvtest::EditField(box);
        const int x = f.left();
        EXPECT_TRUE(
            AllOfColor(image, ImageRows(f), x + 4, x + 20, ImageColor(hotOverlay ? 14 : 4)));
        EXPECT_TRUE(AllOfColor(image, f, x + 2, x + 4, clWindow));
        EXPECT_TRUE(ShowsCaption(image, f, box->font(), "Sel", x + 24, clWindow, clWindowText));
    }
}

// With the focus the closed entry is selected: highlighted but for its cell.
TEST_F(ImageBoxPaint, FocusedSelectionFieldIsHighlightedButForTheCell)
{
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QImage image = zkvtest::Grab(box);
    const QRect f = zkvtest::EditField(box);
    const int x = f.left();
    EXPECT_TRUE(AllOfColor(image, f, x + 2, x + 4, clWindow));
    EXPECT_TRUE(AllOfColor(image, ImageRows(f), x + 4, x + 20, ImageColor(4)));
    EXPECT_TRUE(ShowsCaption(image, f, box->font(), "Sel", x + 24, clHighlight, clHighlightText));
}

// Disabled: the cell in ColorDisable, the caption in the shadow colour, the
// image as it is.
TEST_F(ImageBoxPaint, DisabledBoxGreysCellAndCaptionButNotTheImage)
{
    box->SetColorDisable(clSilver);
    box->SetEnabled(false);
    const QImage image = zkvtest::Grab(box);
    const QRect f = zkvtest::EditField(box);
    const int x = f.left();
    EXPECT_TRUE(AllOfColor(image, f, x + 2, x + 4, clSilver));
    EXPECT_TRUE(AllOfColor(image, ImageRows(f), x + 4, x + 20, ImageColor(4)));
    EXPECT_TRUE(ShowsCaption(image, f, box->font(), "Sel", x + 24, clSilver, clBtnShadow));
}

// Without images nothing but the caption, from X + indent + 2 in the list and
// X + 4 in the field.
TEST_F(ImageBoxPaint, WithoutImagesOnlyTheCaptionMovesWithTheIndent)
{
    box->SetImages(nullptr);
    QList<QRect> rects;
    const QImage list = zkvtest::GrabOpenList(box, &rects);
    for (int i = 0; i < int(rows.size()); ++i) {
        SCOPED_TRACE(i);
        const QRect r = rects[i];
        const bool selected = i == kSelected;
        EXPECT_TRUE(ShowsCaption(list, r, box->font(), rows[i].caption, r.left() + rows[i].left + 2,
                                 selected ? clHighlight : clWindow,
                                 selected ? clHighlightText : clWindowText));
        EXPECT_FALSE(HasColor(list, r, r.left(), r.right(), ImageColor(rows[i].imageIndex)));
    }
    const QImage field = zkvtest::Grab(box);
    const QRect f = zkvtest::EditField(box);
    EXPECT_TRUE(ShowsCaption(field, f, box->font(), "Sel", f.left() + 4, clWindow, clWindowText));
}

// An indent is held to -kMaxItemIndent..kMaxItemIndent by every operation
// that takes one; entries with an indent at either end paint without a sum
// past the integers, and the other entries keep their places.
TEST_F(ImageBoxPaint, IndentsAreHeldToTheirRangeAndEntriesPaintInPlace)
{
    struct Case {
        const char* name;
        int left;
        int held;
    };
    const Case cases[] = {
        {"the largest integer", INT_MAX, kMaxItemIndent},
        {"the smallest integer", INT_MIN, -kMaxItemIndent},
        {"one before the range", -kMaxItemIndent - 1, -kMaxItemIndent},
        {"an ordinary indent", 30, 30},
    };
    constexpr int kWide = 20; // the image of the entries under test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->ClearIBItems();
        for (const Row& r : rows)
            box->AddIBItem(r.caption, r.hotImageIndex, r.imageIndex, r.left);
        box->AddIBItem("Added", kWide, kWide, c.left);
        box->InsertIBItem(0, "Inserted", kWide, kWide, c.left);
        box->ModifyIBItem(2, "Modified", kWide, kWide, c.left);
        box->MoveIBItem(2, 1);
        box->SetIBItemIndex(0);
        for (int i : {0, 1, 5})
            EXPECT_EQ(box->IBItems()->Items(i)->Left(), c.held) << i;
        QList<QRect> rects;
        const QImage image = zkvtest::GrabOpenList(box, &rects);
        ASSERT_EQ(rects.size(), 6);
        const QRect plain = rects[3]; // "Wide": indent 30, image 3
        EXPECT_TRUE(AllOfColor(image, ImageRows(plain), plain.left() + 32, plain.left() + 48,
                               ImageColor(3)));
        for (int i : {0, 1, 5}) {
            const QRect r = rects[i];
            EXPECT_EQ(HasColor(image, r, r.left(), r.right(), ImageColor(kWide)), c.held == 30)
                << i;
        }
        // The selection field keeps its own indent.
        const QImage field = zkvtest::Grab(box);
        const QRect f = zkvtest::EditField(box);
        EXPECT_TRUE(
            AllOfColor(field, ImageRows(f), f.left() + 4, f.left() + 20, ImageColor(kWide)));
    }
}

} // namespace
