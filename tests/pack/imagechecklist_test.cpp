// The image check list: toggling by a press in the check column and by the
// space bar, the state cycles with and without the grayed state, the order of
// the reports, CLState and CLChecked, the shown states rebuilt from the stored
// ones with every window, the item operations on the demo's examples and their
// errors (a failure changes nothing), a form's items, and the painting of the
// check column (flat and native, in every state) and of a row.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "imageitems_testing.h"
#include "imagelist.h"
#include "testing.h"
#include "zkvedit.h"
#include "zkvimagechecklist.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using Vcl::cbChecked;
using Vcl::cbGrayed;
using Vcl::cbUnchecked;
using zkvtest::AllOfColor;
using zkvtest::PixelAt;
using zkvtest::ShowsCaption;
using State = Vcl::TCheckBoxState;

namespace {

constexpr TColor kBackground = clYellow;         // Color of the lists
constexpr TColor kDisabled = clAqua;             // ColorDisable
const TColor kImage = zkvtest::ImageColor(0);    // every item's ImageIndex
const TColor kHotImage = zkvtest::ImageColor(1); // every item's HotImageIndex
constexpr TColor kFrame = 0x0080FF;              // the default ColorFrame

QChar StateLetter(State state)
{
    switch (state) {
    case cbChecked:
        return QLatin1Char('C');
    case cbGrayed:
        return QLatin1Char('G');
    default:
        return QLatin1Char('U');
    }
}

// Two lists on one window, with an edit that holds the focus, images of solid
// colours, and the first list filled with A0..A6 in the states of kStates.
class ImageCheckList : public ::testing::Test {
protected:
    static constexpr State kStates[7] = {cbChecked, cbUnchecked, cbGrayed, cbUnchecked,
                                         cbChecked, cbUnchecked, cbChecked};

    void SetUp() override
    {
        images = zkvtest::SolidImages();
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 460, 260);
        list = MakeList(10);
        other = MakeList(230);
        edit = new TZKVEdit(window.get());
        edit->SetBounds(10, 220, 121, 21);
        Fill();
        other->AddCLItem(QStringLiteral("B0"), 1, 0, cbGrayed);
        other->AddCLItem(QStringLiteral("B1"), 1, 0, cbUnchecked);
        zkvtest::ShowAndWait(window.get());
        edit->setFocus();
    }

    TZKVImageCheckList* MakeList(int left)
    {
        auto* made = new TZKVImageCheckList(window.get());
        made->SetBounds(left, 10, 200, 200);
        made->SetColor(kBackground);
        made->SetColorDisable(kDisabled);
        made->SetImages(images.get());
        return made;
    }

    // A0..A6, each with HotImageIndex 1 and ImageIndex 0.
    void Fill()
    {
        list->ClearCLItems();
        for (int i = 0; i < 7; ++i)
            list->AddCLItem(QStringLiteral("A%1").arg(i), 1, 0, kStates[i]);
        list->SetItemIndex(-1);
    }

    void Record()
    {
        list->SetOnClick([this](QObject*) { log << QStringLiteral("OnClick"); });
        list->SetOnClickCheck([this](QObject*) {
            const int index = list->ItemIndex();
            log << QStringLiteral("OnClickCheck %1 %2")
                       .arg(index)
                       .arg(list->CLChecked(index) ? "checked" : "not checked");
        });
    }

    // Every row as "caption hot image shown/stored", and the strings beside
    // the captions when they differ: one comparison says all.
    static QStringList Describe(TZKVImageCheckList* box)
    {
        QStringList rows;
        const TCLItems* items = box->CLItems();
        for (int i = 0; i < items->Count(); ++i) {
            const TCLItem* item = items->Items(i);
            QString row = QStringLiteral("%1 %2 %3 %4/%5")
                              .arg(item->Caption())
                              .arg(item->HotImageIndex())
                              .arg(item->ImageIndex())
                              .arg(StateLetter(box->CLState(i)))
                              .arg(StateLetter(item->State()));
            if (i >= box->Items()->Count() || box->Items()->Strings(i) != item->Caption())
                row += QStringLiteral(" (string out of step)");
            rows << row;
        }
        for (int i = items->Count(); i < box->Items()->Count(); ++i)
            rows << QStringLiteral("string %1 without item").arg(box->Items()->Strings(i));
        return rows;
    }
    QString Shown(TZKVImageCheckList* box) const
    {
        QString shown;
        for (int i = 0; i < box->Items()->Count(); ++i)
            shown += StateLetter(box->CLState(i));
        return shown;
    }

    QPoint RowPoint(int row, int dx) const
    {
        const QRect rect = list->ItemRect(row);
        return QPoint(rect.left() + dx, rect.center().y());
    }
    void Press(Qt::MouseButton button, QPoint pos)
    {
        QTest::mousePress(list->viewport(), button, {}, pos);
        QTest::mouseRelease(list->viewport(), button, {}, pos);
    }
    QImage Viewport() const { return zkvtest::Grab(list->viewport()); }
    // The check box of a row: one pixel in from the row's left edge, centred.
    QRect Box(int row) const
    {
        const QRect rect = list->ItemRect(row);
        return QRect(rect.left() + 1, rect.top() + (rect.height() - 13) / 2, 13, 13);
    }

    std::unique_ptr<TImageList> images;
    std::unique_ptr<TForm> window;
    TZKVImageCheckList* list = nullptr;
    TZKVImageCheckList* other = nullptr;
    TZKVEdit* edit = nullptr;
    QStringList log;
};

TEST_F(ImageCheckList, NewListAndItsDefaults)
{
    TZKVImageCheckList fresh;
    EXPECT_TRUE(fresh.FlatBox());
    EXPECT_EQ(fresh.ColorFrame(), 33023);
    EXPECT_FALSE(fresh.HotChecked());
    EXPECT_FALSE(fresh.AllowGrayed());
    EXPECT_TRUE(fresh.Flat());
    EXPECT_EQ(fresh.property("Style").toInt(), int(TCustomListBox::lbStandard));
    EXPECT_EQ(fresh.ItemHeight(), TextHeight(*fresh.Font()) + 2);
    EXPECT_EQ(TZKVImageCheckList::CheckColumnWidth, 15);
    // 16-pixel images make rows one pixel taller than the images.
    EXPECT_EQ(list->ItemHeight(), 17);
    TCLItem* item = fresh.CLItems()->Add();
    EXPECT_EQ(item->State(), cbUnchecked);
    EXPECT_TRUE(item->IsStored(QStringLiteral("State")));
    EXPECT_EQ(item->GetDisplayName(), "TCLItem");
}

// A press toggles only inside the check column of an existing row, with any
// button; the native list has selected the row either way.
TEST_F(ImageCheckList, MousePressTogglesInTheCheckColumnOnly)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        int dx;     // from the row's left edge
        bool below; // under the last row instead of on row 1
        QString shown;
        int selected;
    };
    const Case cases[] = {
        {"left button, first pixel", Qt::LeftButton, 0, false, "CCGUCUC", 1},
        {"left button, last pixel of the column", Qt::LeftButton, 14, false, "CCGUCUC", 1},
        {"left button, first pixel past the column", Qt::LeftButton, 15, false, "CUGUCUC", 1},
        {"left button on the caption", Qt::LeftButton, 100, false, "CUGUCUC", 1},
        {"right button in the column", Qt::RightButton, 5, false, "CCGUCUC", 1},
        {"middle button in the column", Qt::MiddleButton, 5, false, "CCGUCUC", 1},
        {"below the last row", Qt::LeftButton, 5, true, "CUGUCUC", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        const QPoint below(RowPoint(6, c.dx).x(), list->ItemRect(6).bottom() + 20);
        Press(c.button, c.below ? below : RowPoint(1, c.dx));
        EXPECT_EQ(Shown(list), c.shown);
        EXPECT_EQ(list->ItemIndex(), c.selected);
        EXPECT_EQ(list->CLChecked(1), c.shown[1] == QLatin1Char('C'));
    }
}

// Each toggle steps the shown state and stores it; AllowGrayed decides only
// the step from unchecked.
TEST_F(ImageCheckList, SpaceCyclesTheStates)
{
    struct Case {
        const char* name;
        bool allowGrayed;
        int row;
        QList<State> steps;
    };
    const Case cases[] = {
        {"without grayed", false, 1, {cbChecked, cbUnchecked, cbChecked}},
        {"with grayed", true, 1, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
        {"grayed shown, grayed not allowed", false, 2, {cbChecked, cbUnchecked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        list->SetAllowGrayed(c.allowGrayed);
        list->SetItemIndex(c.row);
        for (State expected : c.steps) {
            QTest::keyClick(list, Qt::Key_Space);
            EXPECT_EQ(list->CLState(c.row), expected);
            EXPECT_EQ(list->CLItems()->Items(c.row)->State(), expected);
        }
    }
}

TEST_F(ImageCheckList, SpaceNeedsASelectionAndAKeyPressHandlerCanTakeItAway)
{
    struct Case {
        const char* name;
        int selected;
        Qt::Key key;
        std::function<void(QChar&)> onKeyPress;
        QString shown;
    };
    const Case cases[] = {
        {"space on row 3", 3, Qt::Key_Space, nullptr, "CUGCCUC"},
        {"space without a selection", -1, Qt::Key_Space, nullptr, "CUGUCUC"},
        {"space cleared by the handler", 3, Qt::Key_Space, [](QChar& key) { key = QChar(); },
         "CUGUCUC"},
        {"another key made a space by the handler", 3, Qt::Key_X,
         [](QChar& key) { key = QLatin1Char(' '); }, "CUGCCUC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        list->SetItemIndex(c.selected);
        list->SetOnKeyPress([&c](QObject*, QChar& key) {
            if (c.onKeyPress)
                c.onKeyPress(key);
        });
        QTest::keyClick(list, c.key);
        EXPECT_EQ(Shown(list), c.shown);
    }
}

// ClickCheck's own click comes first, with its second OnClick; OnClickCheck
// finds the item stored. A press also ends in the platform's click of the row.
TEST_F(ImageCheckList, ToggleReportsInOrder)
{
    Record();
    list->SetItemIndex(1);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(log, QStringList({"OnClick", "OnClick", "OnClickCheck 1 checked"}));

    log.clear();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowPoint(1, 5));
    EXPECT_EQ(log, QStringList({"OnClick", "OnClick", "OnClickCheck 1 not checked"}));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowPoint(1, 5));
    EXPECT_EQ(log, QStringList(
                       {"OnClick", "OnClick", "OnClickCheck 1 not checked", "OnClick", "OnClick"}));
    EXPECT_EQ(list->Text(), "A1");
    EXPECT_EQ(list->LastClickedIndex(), 1);
}

// A write shows and stores the state without a report, and a run-time change
// of a stored state selects the last clicked row again (row 0 before any click).
TEST_F(ImageCheckList, CLStateWritesStoreWithoutReports)
{
    Record();
    list->SetCLState(1, cbChecked);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(list->CLState(1), cbChecked);
    EXPECT_TRUE(list->CLChecked(1));
    EXPECT_EQ(list->ItemIndex(), 0);

    list->SetCLState(2, cbGrayed);
    list->SetCLState(4, cbUnchecked);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(Shown(list), "CCGUUUC");
    EXPECT_FALSE(list->CLChecked(2));
    EXPECT_FALSE(list->CLChecked(4));
}

// A stored state changed on the item alone is not shown until the next
// window, which shows every stored state and no selection.
TEST_F(ImageCheckList, EveryWindowShowsTheStoredStates)
{
    struct Case {
        const char* name;
        std::function<void()> recreate;
    };
    const Case cases[] = {
        {"RecreateWnd", [this] { list->RecreateWnd(); }},
        {"font change", [this] { list->Font()->SetHeight(-13); }},
        {"same image list again", [this] { list->SetImages(images.get()); }},
        {"image list changes", [this] { images->SetHeight(20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        list->SetItemIndex(5);
        list->SetCLState(3, cbChecked);
        list->CLItems()->Items(1)->SetState(cbChecked);
        list->CLItems()->Items(3)->SetState(cbUnchecked);
        EXPECT_EQ(Shown(list), "CUGCCUC");
        c.recreate();
        EXPECT_EQ(Shown(list), "CCGUCUC");
        EXPECT_EQ(list->ItemIndex(), -1);
        EXPECT_EQ(list->Items()->StringList(),
                  QStringList({"A0", "A1", "A2", "A3", "A4", "A5", "A6"}));
    }
    // The last change gave the image list 20-pixel images.
    EXPECT_EQ(list->ItemHeight(), 21);
}

TEST_F(ImageCheckList, ImageListFreedLeavesTextHeightRows)
{
    images.reset();
    EXPECT_EQ(list->Images(), nullptr);
    EXPECT_EQ(list->ItemHeight(), TextHeight(*list->Font()) + 2);
    EXPECT_EQ(Describe(list).size(), 7);
}

// The moved item takes the state it showed along, and stores it.
TEST_F(ImageCheckList, MoveKeepsTheShownState)
{
    list->CLItems()->Items(3)->SetState(cbChecked);
    list->MoveCLItem(3, 2);
    EXPECT_EQ(Describe(list).mid(1, 3), QStringList({"A1 1 0 U/U", "A3 1 0 U/U", "A2 1 0 G/G"}));
}

// Items freed, moved or replaced on the collection directly at run time take
// their strings along at once, each showing its stored state, also where the
// captions stay the same; a changed image index alone leaves the rows as they
// are.
TEST_F(ImageCheckList, DirectCollectionChangesAreFollowed)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        QString strings;
        QString shown;
    };
    const Case cases[] = {
        {"an item freed", [this] { list->CLItems()->Delete(2); }, "A0 A1 A3 A4 A5 A6", "CUUCUC"},
        {"an item moved", [this] { list->CLItems()->Items(5)->SetIndex(0); },
         "A5 A0 A1 A2 A3 A4 A6", "UCUGUCC"},
        {"the items replaced", [this] { list->SetCLItems(other->CLItems()); }, "B0 B1", "GU"},
        // Captions alone would not tell the two A1 rows apart.
        {"an item moved past one of the same caption",
         [this] {
             list->ModifyCLItem(2, "A1", 1, 0, cbGrayed);
             list->CLItems()->Items(2)->SetIndex(1);
         },
         "A0 A1 A1 A3 A4 A5 A6", "CGUUCUC"},
        {"an image index", [this] { list->CLItems()->Items(1)->SetImageIndex(2); },
         "A0 A1 A2 A3 A4 A5 A6", "CCGUCUC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        list->SetCLState(1, cbChecked);
        list->CLItems()->Items(1)->SetState(cbUnchecked);
        c.change();
        EXPECT_EQ(list->Items()->StringList().join(' '), c.strings);
        EXPECT_EQ(Shown(list), c.shown);
    }
}

// The demo's calls on A0..A6, each from the filled list.
TEST_F(ImageCheckList, OperationsOnTheExamples)
{
    struct Case {
        const char* name;
        std::function<void(TZKVImageCheckList*)> run;
        QStringList rows;
    };
    const Case cases[] = {
        {"AddCLItem('New Item',2,17,cbUnchecked)",
         [](TZKVImageCheckList* l) { l->AddCLItem("New Item", 2, 17, cbUnchecked); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U", "A4 1 0 C/C", "A5 1 0 U/U",
          "A6 1 0 C/C", "New Item 2 17 U/U"}},
        {"InsertCLItem(3,'Insert Item',12,3,cbGrayed)",
         [](TZKVImageCheckList* l) { l->InsertCLItem(3, "Insert Item", 12, 3, cbGrayed); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A2 1 0 G/G", "Insert Item 12 3 G/G", "A3 1 0 U/U",
          "A4 1 0 C/C", "A5 1 0 U/U", "A6 1 0 C/C"}},
        {"InsertCLItem at the end",
         [](TZKVImageCheckList* l) { l->InsertCLItem(7, "Last", 1, 0, cbChecked); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U", "A4 1 0 C/C", "A5 1 0 U/U",
          "A6 1 0 C/C", "Last 1 0 C/C"}},
        {"ModifyCLItem(6,'Change Item',1,0,cbChecked)",
         [](TZKVImageCheckList* l) { l->ModifyCLItem(6, "Change Item", 1, 0, cbChecked); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U", "A4 1 0 C/C", "A5 1 0 U/U",
          "Change Item 1 0 C/C"}},
        {"ModifyCLItem to another state",
         [](TZKVImageCheckList* l) { l->ModifyCLItem(2, "Other", 2, 1, cbUnchecked); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "Other 2 1 U/U", "A3 1 0 U/U", "A4 1 0 C/C", "A5 1 0 U/U",
          "A6 1 0 C/C"}},
        {"DeleteCLItem(5)",
         [](TZKVImageCheckList* l) { l->DeleteCLItem(5); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U", "A4 1 0 C/C", "A6 1 0 C/C"}},
        {"MoveCLItem(3,2)",
         [](TZKVImageCheckList* l) { l->MoveCLItem(3, 2); },
         {"A0 1 0 C/C", "A1 1 0 U/U", "A3 1 0 U/U", "A2 1 0 G/G", "A4 1 0 C/C", "A5 1 0 U/U",
          "A6 1 0 C/C"}},
        {"MoveCLItem to the end",
         [](TZKVImageCheckList* l) { l->MoveCLItem(0, 6); },
         {"A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U", "A4 1 0 C/C", "A5 1 0 U/U", "A6 1 0 C/C",
          "A0 1 0 C/C"}},
        {"ClearCLItems", [](TZKVImageCheckList* l) { l->ClearCLItems(); }, {}},
        {"AssignCLItems from itself", [](TZKVImageCheckList* l) { l->AssignCLItems(l); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        c.run(list);
        EXPECT_EQ(Describe(list), c.rows);
    }
}

// A run-time change of a caption or a stored state selects the row the user
// last clicked again, row 0 before any click; a row selected by code gives way.
TEST_F(ImageCheckList, RunTimeChangesSelectTheLastClickedRow)
{
    struct Case {
        const char* name;
        bool clickRow6;
        std::function<void()> change;
        int selected;
    };
    const Case cases[] = {
        {"ModifyCLItem after a click", true,
         [this] { list->ModifyCLItem(2, "Change Item", 1, 0, cbChecked); }, 6},
        {"ModifyCLItem before any click", false,
         [this] { list->ModifyCLItem(2, "Change Item", 1, 0, cbChecked); }, 0},
        {"CLState after a click", true, [this] { list->SetCLState(3, cbGrayed); }, 6},
        {"an item's caption before any click", false,
         [this] { list->CLItems()->Items(5)->SetCaption("Z"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete list; // for a list nobody has clicked yet
        list = MakeList(10);
        list->show();
        Fill();
        if (c.clickRow6)
            Press(Qt::LeftButton, RowPoint(6, 100));
        list->SetItemIndex(4);
        c.change();
        EXPECT_EQ(list->ItemIndex(), c.selected);
    }
}

// Copies are appended with their stored states, and then every item of the
// destination shows its stored state, the old ones too.
TEST_F(ImageCheckList, CopyAndAssignBetweenLists)
{
    other->CLItems()->Items(1)->SetState(cbChecked);
    list->CLItems()->Items(0)->SetState(cbUnchecked);
    list->CopyCLItems(0, 2, other);
    EXPECT_EQ(Describe(other),
              QStringList({"B0 1 0 G/G", "B1 1 0 C/C", "A0 1 0 U/U", "A1 1 0 U/U", "A2 1 0 G/G"}));

    list->CopyCLItems(3, 2, other);
    EXPECT_EQ(other->CLItems()->Count(), 5);

    other->CopyCLItems(1, 3, other);
    EXPECT_EQ(other->Items()->StringList(),
              QStringList({"B0", "B1", "A0", "A1", "A2", "B1", "A0", "A1"}));

    other->AssignCLItems(list);
    EXPECT_EQ(Describe(other), QStringList({"A0 1 0 U/U", "A1 1 0 U/U", "A2 1 0 G/G", "A3 1 0 U/U",
                                            "A4 1 0 C/C", "A5 1 0 U/U", "A6 1 0 C/C"}));
}

// Indexes are checked before the first step: the message is the one of the
// step that would have failed, and both lists are as they were.
TEST_F(ImageCheckList, FailedOperationsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        QString error;
    };
    const QString outOfBounds = QStringLiteral("EListError: List index out of bounds (%1)");
    const QString noLine = QStringLiteral("EOutOfResources: Unable to insert a line");
    const Case cases[] = {
        {"insert past the end", [this] { list->InsertCLItem(8, "X", 1, 0, cbChecked); }, noLine},
        {"insert before the start", [this] { list->InsertCLItem(-1, "X", 1, 0, cbChecked); },
         noLine},
        {"modify past the end", [this] { list->ModifyCLItem(7, "X", 1, 0, cbChecked); },
         outOfBounds.arg(7)},
        {"delete past the end", [this] { list->DeleteCLItem(7); }, outOfBounds.arg(7)},
        {"delete before the start", [this] { list->DeleteCLItem(-1); }, outOfBounds.arg(-1)},
        {"move from past the end", [this] { list->MoveCLItem(7, 0); }, outOfBounds.arg(7)},
        {"move to past the end: the item stays", [this] { list->MoveCLItem(1, 7); }, noLine},
        {"move to before the start", [this] { list->MoveCLItem(1, -1); }, noLine},
        {"copy past the end: nothing is appended", [this] { list->CopyCLItems(5, 8, other); },
         outOfBounds.arg(7)},
        // Its own copies do not lengthen the range, which any ToIndex would reach.
        {"copy into itself past the end", [this] { list->CopyCLItems(5, 9, list); },
         outOfBounds.arg(7)},
        {"copy into itself up to the largest index",
         [this] { list->CopyCLItems(0, 2147483647, list); }, outOfBounds.arg(7)},
        {"copy from past the end", [this] { list->CopyCLItems(9, 9, other); }, outOfBounds.arg(9)},
        {"copy from before the start", [this] { list->CopyCLItems(-1, 2, other); },
         outOfBounds.arg(-1)},
        {"read CLState past the end", [this] { list->CLState(7); }, outOfBounds.arg(7)},
        {"write CLState past the end", [this] { list->SetCLState(7, cbChecked); },
         outOfBounds.arg(7)},
        {"read CLChecked past the end", [this] { list->CLChecked(7); }, outOfBounds.arg(7)},
    };
    list->CLItems()->Items(1)->SetState(cbChecked); // shown and stored differ on row 1
    const QStringList before = Describe(list);
    const QStringList otherBefore = Describe(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        try {
            c.run();
        } catch (const EListError& e) {
            error = "EListError: " + e.Message();
        } catch (const EOutOfResources& e) {
            error = "EOutOfResources: " + e.Message();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Describe(list), before);
        EXPECT_EQ(Describe(other), otherBefore);
    }
}

TEST(ImageCheckListForm, ReadsItemsWithTheirStates)
{
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object L: TZKVImageCheckList\n"
                                   "    AllowGrayed = True\n"
                                   "    FlatBox = False\n"
                                   "    CLItems = <\n"
                                   "      item\n"
                                   "        Caption = 'x'\n"
                                   "        ImageIndex = 2\n"
                                   "        HotImageIndex = 13\n"
                                   "        State = cbChecked\n"
                                   "      end\n"
                                   "      item\n"
                                   "        State = cbGrayed\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'z'\n"
                                   "        State = cbUnchecked\n"
                                   "      end>\n"
                                   "  end\n"
                                   "end\n"));
    auto* read = form.findChild<TZKVImageCheckList*>(QStringLiteral("L"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->AllowGrayed());
    EXPECT_FALSE(read->FlatBox());
    ASSERT_EQ(read->CLItems()->Count(), 3);
    const TCLItem* first = read->CLItems()->Items(0);
    EXPECT_EQ(first->Caption(), "x");
    EXPECT_EQ(first->ImageIndex(), 2);
    EXPECT_EQ(first->HotImageIndex(), 13);
    EXPECT_EQ(first->State(), cbChecked);
    // The window's strings and shown states come from the items.
    read->HandleNeeded();
    EXPECT_EQ(read->Items()->StringList(), QStringList({"x", "", "z"}));
    EXPECT_EQ(read->CLState(0), cbChecked);
    EXPECT_EQ(read->CLState(1), cbGrayed);
    EXPECT_EQ(read->CLState(2), cbUnchecked);
}

// ---- Painting --------------------------------------------------------------------

// The box's rings from the outside in, its inner square and the middle of
// the mark, by role; the flat box is the native one's inside in a frame.
TEST_F(ImageCheckList, CheckColumnInEveryState)
{
    struct Case {
        const char* name;
        bool flat;
        bool enabled;
        State state;
        TColor outer;  // the box's outer ring, at its left and top
        TColor second; // the ring inside it
        TColor corner; // the far corner of the outer ring
        TColor inner;  // the inner square
        TColor mark;   // the middle of the mark
    };
    const Case cases[] = {
        {"flat, unchecked", true, true, cbUnchecked, kFrame, kFrame, kFrame, clWindow, clWindow},
        {"flat, checked", true, true, cbChecked, kFrame, kFrame, kFrame, clWindow, clWindowText},
        {"flat, grayed", true, true, cbGrayed, kFrame, kFrame, kFrame, clBtnFace, clBtnShadow},
        {"flat, disabled", true, false, cbChecked, clBtnShadow, clBtnShadow, clBtnShadow, clWindow,
         clWindowText},
        {"native, unchecked", false, true, cbUnchecked, clBtnShadow, cl3DDkShadow, clBtnHighlight,
         clWindow, clWindow},
        {"native, checked", false, true, cbChecked, clBtnShadow, cl3DDkShadow, clBtnHighlight,
         clWindow, clWindowText},
        {"native, grayed", false, true, cbGrayed, clBtnShadow, cl3DDkShadow, clBtnHighlight,
         clBtnFace, clBtnShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetFlatBox(c.flat);
        list->SetEnabled(c.enabled);
        list->SetCLState(3, c.state);
        const QImage image = Viewport();
        const QRect box = Box(3);
        EXPECT_EQ(PixelAt(image, box.left(), box.top() + 6), ColorToRGB(c.outer));
        EXPECT_EQ(PixelAt(image, box.left() + 6, box.top()), ColorToRGB(c.outer));
        EXPECT_EQ(PixelAt(image, box.left() + 1, box.top() + 6), ColorToRGB(c.second));
        EXPECT_EQ(PixelAt(image, box.right(), box.bottom()), ColorToRGB(c.corner));
        EXPECT_EQ(PixelAt(image, box.left() + 2, box.top() + 2), ColorToRGB(c.inner));
        // The mark's middle column, three pixels tall from the box's seventh row.
        EXPECT_EQ(PixelAt(image, box.left() + 6, box.top() + 7), ColorToRGB(c.mark));
        // The column's edges around the box keep the list's colour.
        const TColor background = c.enabled ? kBackground : kDisabled;
        EXPECT_EQ(PixelAt(image, box.left() - 1, box.top() + 6), ColorToRGB(background));
        EXPECT_EQ(PixelAt(image, box.right() + 1, box.top() + 6), ColorToRGB(background));
    }
}

// From the row's left edge X with 16-pixel images: box at X+1, image at X+17,
// the image cell in the list's colour up to X+36, the highlight of a selected
// row from X+37 and the caption two pixels further in; without images the
// caption part starts right after the check column.
TEST_F(ImageCheckList, RowLayout)
{
    struct Case {
        const char* name;
        bool withImages;
        bool selected;
        int captionPart; // where the row's own part, and a highlight, begins
    };
    const Case cases[] = {
        {"images, selected", true, true, 37},
        {"images, not selected", true, false, 37},
        {"no images, selected", false, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetImages(c.withImages ? images.get() : nullptr);
        list->SetItemIndex(c.selected ? 2 : -1);
        const QImage image = Viewport();
        const QRect row = list->ItemRect(2);
        const int x = row.left();
        const int y = row.top() + row.height() / 2;
        const TColor part = c.selected ? TColor(clHighlight) : kBackground;
        EXPECT_EQ(PixelAt(image, x, y), ColorToRGB(kBackground));
        EXPECT_EQ(PixelAt(image, x + 1, y), ColorToRGB(kFrame));
        if (c.withImages) {
            EXPECT_EQ(row.height(), 17);
            EXPECT_EQ(PixelAt(image, x + 16, y), ColorToRGB(kBackground));
            EXPECT_EQ(PixelAt(image, x + 17, row.top()), ColorToRGB(kImage));
            EXPECT_EQ(PixelAt(image, x + 32, row.top() + 15), ColorToRGB(kImage));
            EXPECT_EQ(PixelAt(image, x + 33, y), ColorToRGB(kBackground));
        }
        EXPECT_EQ(PixelAt(image, x + c.captionPart - 1, y), ColorToRGB(kBackground));
        EXPECT_EQ(PixelAt(image, x + c.captionPart, row.top()), ColorToRGB(part));
        EXPECT_TRUE(ShowsCaption(image, row, list->font(), "A2", x + c.captionPart + 2, part,
                                 c.selected ? clHighlightText : clWindowText));
    }
}

// Disabled, the caption turns to the shadow colour and the image cell to
// ColorDisable; the image keeps its colour.
TEST_F(ImageCheckList, DisabledRow)
{
    list->SetEnabled(false);
    const QImage image = Viewport();
    const QRect row = list->ItemRect(1);
    const int x = row.left();
    EXPECT_TRUE(AllOfColor(image, row.adjusted(0, 0, 0, -1), x + 17, x + 33, kImage));
    EXPECT_TRUE(AllOfColor(image, row, x + 33, x + 39, kDisabled));
    EXPECT_TRUE(ShowsCaption(image, row, list->font(), "A1", x + 39, kDisabled, clBtnShadow));
}

TEST_F(ImageCheckList, HotCheckedShowsTheHotImageOfCheckedRows)
{
    struct Case {
        const char* name;
        bool hotChecked;
        State state;
        TColor image;
    };
    const Case cases[] = {
        {"hot, checked", true, cbChecked, kHotImage},
        {"hot, unchecked", true, cbUnchecked, kImage},
        {"hot, grayed", true, cbGrayed, kImage},
        {"not hot, checked", false, cbChecked, kImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetHotChecked(c.hotChecked);
        list->SetCLState(3, c.state);
        const QRect row = list->ItemRect(3);
        EXPECT_EQ(PixelAt(Viewport(), row.left() + 20, row.top() + 8), ColorToRGB(c.image));
    }
}

// With an owner-draw style the handler draws the caption part; a standard
// list never calls it.
TEST_F(ImageCheckList, OnDrawItemOnlyWithAnOwnerDrawStyle)
{
    QList<int> drawn;
    list->SetOnDrawItem([&](QObject*, int index, QRect rect, Vcl::TOwnerDrawState) {
        drawn << index;
        FillRect(*list->Canvas(), rect, clBlue);
    });
    (void)Viewport();
    EXPECT_TRUE(drawn.isEmpty());

    list->SetStyle(TCustomListBox::lbOwnerDrawFixed);
    const QImage image = Viewport();
    EXPECT_TRUE(drawn.contains(1));
    const QRect row = list->ItemRect(1);
    EXPECT_EQ(PixelAt(image, row.left() + 40, row.top() + 8), ColorToRGB(clBlue));
    EXPECT_EQ(PixelAt(image, row.left() + 17, row.top() + 8), ColorToRGB(kImage));
}

} // namespace
