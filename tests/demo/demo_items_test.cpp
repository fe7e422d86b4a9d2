// The demo's item pages: each speed button makes the call its hint shows, the
// export buttons copy between the image box and the image list box, the
// option controls reach their targets, the reports name the picked item, and
// items are dragged inside a list but refused between the two kinds.
#include "testing.h"
#include "unit1d.h"
#include "zkvbandbox.h"
#include "zkvbandlist.h"
#include "zkvcheckbox.h"
#include "zkvcolorcombobox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvradiogroup.h"
#include "zkvspinedit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One item as the hints write them: caption, hot image, image, indent.
struct Fields {
    // Plain copies of an item's values, so a list taken before a click stays as it was when the
    // control's own items change.
    QString caption;
    int hot;
    int image;
    int left;
    // QList compares its elements with this operator, so one EXPECT_EQ on two lists checks length,
    // order and these four values together.
    bool operator==(const Fields& o) const
    {
        return caption == o.caption && hot == o.hot && image == o.image && left == o.left;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fields.
// A failed comparison then prints readable tuples such as (New Item,17,41,12) in the order the
// hints use.
void PrintTo(const Fields& f, std::ostream* os)
{
    *os << '(' << f.caption.toStdString() << ',' << f.hot << ',' << f.image << ',' << f.left << ')';
}

// Reads an item collection into comparable values, in collection order; an empty collection gives
// an empty list. The collection type is deduced, so one function serves image box, image list and
// band list items.
template <class Items> QList<Fields> FieldsOf(const Items* items, bool indented = true)
{
    QList<Fields> out;
    for (int i = 0; i < items->Count(); ++i) {
        const auto* item = items->Items(i);
        // 2 stands in as the indent of item kinds whose Left is not read, so expected band items
        // must be written with 2 as their fourth value.
        int left = 2;
        // The branch is dropped at compile time for other collection types, so their items need no
        // Left() for this template to compile.
        if constexpr (std::is_same_v<Items, TIBItems> || std::is_same_v<Items, TILItems>)
            left = item->Left();
        out.append(
            {item->Caption(), item->HotImageIndex(), item->ImageIndex(), indented ? left : 2});
    }
    return out;
}

// Gives the tests a shown demo form and helpers that reach its controls by object name, as the
// form's own fields are not used here. Tests go through real clicks or setters and then read the
// state back from the controls.
class DemoItems : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the form starts from its initial items
    // every time and tests may change them freely.
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->move(20, 20);
        zkvtest::ShowAndWait(form.get());
        // Takes away errors left from start-up, so a later TakeErrors() tells what the test itself
        // caused.
        zkvtest::TakeErrors();
    }

    // A missing name, or a child of another type, records a failure that does not stop the test,
    // and null is returned. T must be a type findChild accepts, a QObject class with its own
    // Q_OBJECT for an exact match.
    template <class T> T* Find(const char* name) const
    {
        T* found = form->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Selects the page through the property system, handing over the sheet as a plain QObject*, so
    // no page control header is needed. Pending events are handled before returning, so the page's
    // controls are ready for input.
    void ShowPage(const char* page)
    {
        Find<QObject>("PageControl1")
            ->setProperty("ActivePage", QVariant::fromValue<QObject*>(Find<QObject>(page)));
        QCoreApplication::processEvents();
    }
    // Sends a press and a release to the middle of the button, so the click handler runs by the
    // same path as a user's click. The button's page must be open first.
    void Press(const char* button)
    {
        QWidget* widget = Find<QWidget>(button);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A button without a hint gives an empty string, which the case tables express as a null hint.
    QString Hint(const char* button) const
    {
        return form->findChild<QObject*>(QLatin1String(button))->property("Hint").toString();
    }

    // Owns the form and its child controls; pointers from Find() are borrowed and must not outlive
    // the test.
    std::unique_ptr<TForm1> form;
};

// The item controls of pages not opened yet already hold their strings, each
// the caption of its item.
TEST_F(DemoItems, ItemControlsOfPagesNotOpenedHoldTheirStrings)
{
    // Names one control, the property holding its item collection, and the number of items
    // expected in it.
    struct Case {
        const char* control;
        const char* collection;
        int count;
    };
    const Case cases[] = {
        {"ZKVImageList2", "ILItems", 9},       {"ZKVBandList1", "BLItems", 8},
        {"ZKVImageBox1", "IBItems", 7},        {"ZKVBandBox3", "BBItems", 8},
        {"ZKVImageCheckList1", "CLItems", 10}, {"ZKVImageCheckList2", "CLItems", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* control = Find<QWidget>(c.control);
        ASSERT_TRUE(control);
        // Guards the premise of the test: if the page were already open, the checks below would
        // say nothing about unopened pages.
        EXPECT_FALSE(control->isVisible()) << "its page is not open";
        // The collection property has a different name and item class per control. Casting to the
        // shared base TCollection and reading Caption as a property lets one loop handle them all.
        auto* items = qobject_cast<TCollection*>(control->property(c.collection).value<QObject*>());
        ASSERT_TRUE(items);
        QStringList captions;
        for (int i = 0; i < items->Count(); ++i)
            captions << items->Items(i)->property("Caption").toString();
        auto* strings = control->property("Items").value<TStrings*>();
        ASSERT_TRUE(strings);
        // The fixed count is needed beside the comparison below, which would also pass if strings
        // and collection were both empty.
        EXPECT_EQ(strings->Count(), c.count);
        EXPECT_EQ(strings->StringList(), captions);
    }
}

TEST_F(DemoItems, ImageBoxButtonsMakeTheCallsTheirHintsShow)
{
    ShowPage("TabSheet7");
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    const QList<Fields> start = FieldsOf(box->IBItems());
    ASSERT_EQ(start.size(), 7);
    // One known item is checked in full. Its indent of 10 differs from the default 2 in FieldsOf,
    // so this also shows that Left() is really read.
    EXPECT_EQ(start.at(1), (Fields{"sadasdsad", 24, 18, 10}));

    // Each case maps the items before the click to those expected after it. The function takes its
    // list by value, so it can edit and return it without touching the saved copy.
    struct Case {
        const char* button;
        const char* hint;
        std::function<QList<Fields>(QList<Fields>)> expected;
    } const cases[] = {
        {"SpeedButton9", "AddIBItem('New Item',17,41,12)",
         [](QList<Fields> l) {
             return l << Fields{"New Item", 17, 41, 12};
         }},
        {"SpeedButton10", "InsertIBItem(2,'Insert Item',14,13,25)",
         [](QList<Fields> l) {
             l.insert(2, {"Insert Item", 14, 13, 25});
             return l;
         }},
        {"SpeedButton11", "DeleteIBItem(3)",
         [](QList<Fields> l) {
             l.removeAt(3);
             return l;
         }},
        {"SpeedButton12", "MoveIBItem(3,1)",
         [](QList<Fields> l) {
             // QList::move(3, 1) takes out the item at 3 and puts it at 1, so the former items 1
             // and 2 move to 2 and 3.
             l.move(3, 1);
             return l;
         }},
        {"SpeedButton13", "ModifyIBItem(4,'Change Item',30,14,2)",
         [](QList<Fields> l) {
             l[4] = {"Change Item", 30, 14, 2};
             return l;
         }},
        {"SpeedButton14", nullptr, [](QList<Fields>) { return QList<Fields>(); }},
    };
    // The cases run on one box and build on each other: the count goes 7, 8, 9, 8, 8, 8, 0.
    // Clearing must stay last, because deleting at 3 or changing item 4 needs enough items.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const QList<Fields> before = FieldsOf(box->IBItems());
        EXPECT_EQ(Hint(c.button), c.hint ? QString(c.hint) : QString());
        Press(c.button);
        EXPECT_EQ(FieldsOf(box->IBItems()), c.expected(before));
        // The string list must keep step with the item collection after every call, or the box
        // would show a different number of rows than it has items.
        EXPECT_EQ(box->Items()->StringList().size(), box->IBItems()->Count());
    }
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(DemoItems, CopyAndAssignFillTheSecondImageBox)
{
    ShowPage("TabSheet7");
    auto* first = Find<TZKVImageBox>("ZKVImageBox1");
    auto* second = Find<TZKVImageBox>("ZKVImageBox2");
    // Both lists are saved before the first click, since the copy changes the second box and the
    // later checks need its old content.
    const QList<Fields> firstItems = FieldsOf(first->IBItems());
    const QList<Fields> secondItems = FieldsOf(second->IBItems());
    EXPECT_EQ(Hint("SpeedButton15"), "CopyIBItems(0,ZKVImageBox1.IBItems.Count-1,ZKVImageBox2)");
    Press("SpeedButton15");
    // Copying appends: the range 0 to Count-1 covers the whole first box, and its items follow
    // those already in the second.
    EXPECT_EQ(FieldsOf(second->IBItems()), secondItems + firstItems);
    EXPECT_EQ(Hint("SpeedButton17"), "AssignIBItems(ZKVImageBox1)");
    Press("SpeedButton17");
    // Assigning replaces, so neither the second box's own items nor the copies just appended
    // remain.
    EXPECT_EQ(FieldsOf(second->IBItems()), firstItems);
    EXPECT_EQ(FieldsOf(first->IBItems()), firstItems);
}

TEST_F(DemoItems, ExportButtonsCopyBetweenImageBoxAndImageListBox)
{
    ShowPage("TabSheet7");
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    auto* list = Find<TZKVImageList>("ZKVImageList1");
    // The saved items serve both halves. The list box has to be filled from the image box first,
    // because the second half copies back what it received.
    const QList<Fields> items = FieldsOf(box->IBItems());
    EXPECT_EQ(list->ILItems()->Count(), 0);
    // Into the list box it replaces what was there: twice is one copy.
    Press("SpeedButton16");
    Press("SpeedButton16");
    EXPECT_EQ(FieldsOf(list->ILItems()), items);
    EXPECT_EQ(list->Items()->StringList().size(), items.size());
    // Into the image box it appends: twice is two copies.
    Press("SpeedButton18");
    Press("SpeedButton18");
    // The image box keeps its own items and gains the list's twice; a box of 7 items ends with 21.
    EXPECT_EQ(FieldsOf(box->IBItems()), items + items + items);
}

TEST_F(DemoItems, OptionsOfTheComboBoxPage)
{
    ShowPage("TabSheet7");
    auto* group = Find<TZKVRadioGroup>("ZKVRadioGroup4");
    // Index 1 turns the overlay off and index 0 turns it on. Trying both shows that the handler
    // follows the choice in either direction, and leaves the option on.
    for (int index : {1, 0}) {
        group->SetItemIndex(index);
        // The handler is called directly after the index is set, so the check does not depend on
        // whether SetItemIndex() raises the click event itself.
        group->OnClick()(group);
        for (const char* name : {"ZKVImageBox1", "ZKVImageBox2", "ZKVBandBox3"})
            EXPECT_EQ(Find<QObject>(name)->property("HotOverlay").toBool(), index == 0) << name;
    }

    // The spin edits pass their value on: -1 is no selection, past the
    // last item the last one.
    auto* bandSpin = Find<TZKVSpinEdit>("ZKVSpinEdit4");
    auto* bands = Find<TZKVBandBox>("ZKVBandBox3");
    struct Case {
        int value;
        int stored;
    };
    // The band box has 8 items, indices 0 to 7, so 8 is held at 7, while -1 and 3 pass unchanged.
    // The last case shows the box still takes an ordinary value after the limits.
    for (const Case& c : {Case{-1, -1}, Case{8, 7}, Case{3, 3}}) {
        bandSpin->SetValue(c.value);
        EXPECT_EQ(bands->BBItemIndex(), c.stored) << c.value;
    }
    auto* boxSpin = Find<TZKVSpinEdit>("ZKVSpinEdit5");
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    boxSpin->SetValue(100);
    // With 7 items a value of 100 ends at index 6. The item index and the combo box's own index
    // must agree on it.
    EXPECT_EQ(box->IBItemIndex(), 6);
    EXPECT_EQ(box->ItemIndex(), 6);
}

TEST_F(DemoItems, PickingInTheImageBoxReportsItsItem)
{
    ShowPage("TabSheet7");
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    // The label starts as a single blank, so the text checked below can come only from the key
    // press.
    EXPECT_EQ(Find<QObject>("ZKVLabel12")->property("Caption").toString(), " ");
    box->setFocus();
    // A key press changes the selection as a user would, which is what should set off the report;
    // setting the index in code would test another path.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(Find<QObject>("ZKVLabel12")->property("Caption").toString(),
              "Item [1] Text= sadasdsad");
}

TEST_F(DemoItems, ListBoxButtonsMakeTheCallsTheirHintsShow)
{
    ShowPage("TabSheet8");
    auto* images = Find<TZKVImageList>("ZKVImageList2");
    auto* bands = Find<TZKVBandList>("ZKVBandList1");
    ASSERT_EQ(images->ILItems()->Count(), 9);
    ASSERT_EQ(bands->BLItems()->Count(), 8);
    // A known item with an indent of 35 confirms the starting data before the cases change it.
    EXPECT_EQ(FieldsOf(images->ILItems()).at(5), (Fields{"dsfDferwe", 6, 8, 35}));

    struct Case {
        const char* button;
        const char* hint;
        // Selects which of the two lists the case reads, as both kinds share this table.
        bool bandList;
        std::function<QList<Fields>(QList<Fields>)> expected;
    } const cases[] = {
        {"SpeedButton19", "AddILItem('New Item',23,14,8)", false,
         [](QList<Fields> l) {
             return l << Fields{"New Item", 23, 14, 8};
         }},
        {"SpeedButton20", "InsertILItem(3,'Insert Item',4,5,12)", false,
         [](QList<Fields> l) {
             l.insert(3, {"Insert Item", 4, 5, 12});
             return l;
         }},
        {"SpeedButton21", "DeleteILItem(4)", false,
         [](QList<Fields> l) {
             l.removeAt(4);
             return l;
         }},
        {"SpeedButton22", "MoveILItem(3,1)", false,
         [](QList<Fields> l) {
             l.move(3, 1);
             return l;
         }},
        {"SpeedButton23", "ModifyILItem(1,'Change Item',3,1,2)", false,
         [](QList<Fields> l) {
             l[1] = {"Change Item", 3, 1, 2};
             return l;
         }},
        {"SpeedButton24", nullptr, false, [](QList<Fields>) { return QList<Fields>(); }},
        {"SpeedButton25", "AddBLItem('New Item',2,6)", true,
         [](QList<Fields> l) {
             // The band hints have no indent argument; the fourth value is the fixed 2 that
             // FieldsOf gives band items.
             return l << Fields{"New Item", 2, 6, 2};
         }},
        {"SpeedButton26", "InsertBLItem(3,'Insert Item',30,15)", true,
         [](QList<Fields> l) {
             l.insert(3, {"Insert Item", 30, 15, 2});
             return l;
         }},
        {"SpeedButton27", "DeleteBLItem(5)", true,
         [](QList<Fields> l) {
             l.removeAt(5);
             return l;
         }},
        {"SpeedButton28", "MoveBLItem(3,0)", true,
         [](QList<Fields> l) {
             l.move(3, 0);
             return l;
         }},
        {"SpeedButton29", "ModifyBLItem(2,'Change Item',2,13)", true,
         [](QList<Fields> l) {
             l[2] = {"Change Item", 2, 13, 2};
             return l;
         }},
        {"SpeedButton30", nullptr, true, [](QList<Fields>) { return QList<Fields>(); }},
    };
    // Order matters within each list, as a case starts from what the one before left. The image
    // list goes 9, 10, 11, 10, 10, 10, 0 and the band list 8, 9, 10, 9, 9, 9, 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Called before and after the press, so both readings come from the same list in the same
        // way.
        const auto fields = [&] {
            return c.bandList ? FieldsOf(bands->BLItems(), false) : FieldsOf(images->ILItems());
        };
        const QList<Fields> before = fields();
        EXPECT_EQ(Hint(c.button), c.hint ? QString(c.hint) : QString());
        Press(c.button);
        EXPECT_EQ(fields(), c.expected(before));
    }
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(DemoItems, AButtonPastTheEndOfItsListShowsTheErrorAndThePageGoesOn)
{
    ShowPage("TabSheet8");
    // Emptying the list first puts the fixed indices 3 and 4 of the next three buttons out of
    // range.
    Press("SpeedButton24"); // ClearILItems
    Press("SpeedButton22"); // MoveILItem(3,1)
    Press("SpeedButton21"); // DeleteILItem(4)
    Press("SpeedButton20"); // InsertILItem(3, ...)
    // The errors come in the order of the presses: the move names index 3, the delete index 4, and
    // the insert has its own text without an index. Taking them also empties the record for the
    // check at the end.
    EXPECT_EQ(zkvtest::TakeErrors(),
              QStringList({"List index out of bounds (3)", "List index out of bounds (4)",
                           "Unable to insert a line"}));
    Press("SpeedButton19"); // AddILItem still works
    // Exactly one item shows that the failed insert left nothing behind and that the add was
    // carried out.
    EXPECT_EQ(Find<TZKVImageList>("ZKVImageList2")->ILItems()->Count(), 1);
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(DemoItems, OptionsOfTheListBoxPage)
{
    ShowPage("TabSheet8");
    auto* images = Find<TZKVImageList>("ZKVImageList2");
    auto* bands = Find<TZKVBandList>("ZKVBandList1");
    auto* hot = Find<TZKVCheckBox>("ZKVCheckBox4");
    // One check box drives both lists, so the two are checked after each change.
    hot->SetChecked(false);
    EXPECT_FALSE(images->HotOverlay());
    EXPECT_FALSE(bands->HotOverlay());
    auto* drag = Find<TZKVCheckBox>("ZKVCheckBox5");
    drag->SetChecked(true);
    EXPECT_EQ(images->DragMode(), Vcl::dmAutomatic);
    EXPECT_EQ(bands->DragMode(), Vcl::dmAutomatic);

    struct Case {
        const char* picker;
        const char* property;
    };
    for (const Case& c :
         {Case{"ZKVColorComboBox5", "ColorBand"}, Case{"ZKVColorComboBox6", "ColorSelectBand"}}) {
        auto* picker = Find<TZKVColorComboBox>(c.picker);
        // The value is set before the handler is called, because the handler passes the picker's
        // current colour on to the band list.
        picker->SetValue(clNavy);
        picker->OnClick()(picker);
        EXPECT_EQ(bands->property(c.property).toInt(), clNavy) << c.property;
    }
}

TEST_F(DemoItems, ClickingTheImageListBoxReportsItsItem)
{
    ShowPage("TabSheet8");
    auto* list = Find<TZKVImageList>("ZKVImageList2");
    EXPECT_EQ(Find<QObject>("ZKVLabel20")->property("Caption").toString(), " ");
    // The click goes to the viewport, the widget inside a scroll area that receives mouse input
    // and in whose coordinates ItemRect() is given.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(2).center());
    EXPECT_EQ(Find<QObject>("ZKVLabel20")->property("Caption").toString(),
              "Item [2] Text= asdasdasd");
}

// A drag with the real mouse: press on one row, move in steps, release.
void DragRow(QWidget* from, QPoint start, QWidget* to, QPoint end,
             Qt::CursorShape* shapeOverTarget = nullptr)
{
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    // Short steps of 3 and then 8 pixels come before the jump to the target, so the source sees
    // the movement grow as in a real drag.
    QTest::mouseMove(from, start + QPoint(0, 3));
    QTest::mouseMove(from, start + QPoint(0, 8));
    // The moves and the release go to the source widget, because the widget where a button was
    // pressed keeps receiving the mouse until release. The target point is therefore turned into
    // screen coordinates and back into the source's.
    const QPoint global = to->mapToGlobal(end);
    QTest::mouseMove(from, from->mapFromGlobal(global));
    QTest::mouseMove(from, from->mapFromGlobal(global + QPoint(1, 0)));
    // The cursor must be read before the release ends the drag. Without an override cursor the
    // caller's value stays as it was.
    if (shapeOverTarget && QGuiApplication::overrideCursor())
        *shapeOverTarget = QGuiApplication::overrideCursor()->shape();
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFromGlobal(global + QPoint(1, 0)));
}

TEST_F(DemoItems, DragAndDropMovesInsideAListAndIsRefusedBetweenTheTwoKinds)
{
    ShowPage("TabSheet8");
    auto* images = Find<TZKVImageList>("ZKVImageList2");
    auto* bands = Find<TZKVBandList>("ZKVBandList1");
    // This option switches the lists to automatic dragging; without it the mouse moves below would
    // not start a drag.
    Find<TZKVCheckBox>("ZKVCheckBox5")->SetChecked(true);

    QStringList expected = images->Items()->StringList();
    // The item at 1 lands at 4 and the former items 2 to 4 move up by one, so the dropped row
    // takes the index of the row it was dropped on.
    expected.move(1, 4);
    DragRow(images->viewport(), images->ItemRect(1).center(), images->viewport(),
            images->ItemRect(4).center());
    EXPECT_EQ(images->Items()->StringList(), expected);
    EXPECT_EQ(images->ItemIndex(), 4);

    const QStringList bandsBefore = bands->Items()->StringList();
    // Starts as another shape, so the check for the forbidden cursor fails if no drag cursor was
    // shown.
    Qt::CursorShape shape = Qt::ArrowCursor;
    DragRow(images->viewport(), images->ItemRect(0).center(), bands->viewport(),
            bands->ItemRect(2).center(), &shape);
    EXPECT_EQ(shape, Qt::ForbiddenCursor);
    // A refused drop must leave both sides alone: nothing removed from the source and nothing
    // added to the target.
    EXPECT_EQ(images->Items()->StringList(), expected);
    EXPECT_EQ(bands->Items()->StringList(), bandsBefore);
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

// The check list counterpart of Fields, with the check state in place of the indent, in the
// argument order of the check list hints.
struct CheckFields {
    QString caption;
    int hot;
    int image;
    Vcl::TCheckBoxState state;
    bool operator==(const CheckFields& o) const
    {
        return caption == o.caption && hot == o.hot && image == o.image && state == o.state;
    }
};

// Prints the state as its number, so a mismatch in a failed comparison can be told apart even
// where captions and images agree.
void PrintTo(const CheckFields& f, std::ostream* os)
{
    *os << '(' << f.caption.toStdString() << ',' << f.hot << ',' << f.image << ',' << f.state
        << ')';
}

QList<CheckFields> CheckFieldsOf(const TZKVImageCheckList* list)
{
    QList<CheckFields> out;
    for (int i = 0; i < list->CLItems()->Count(); ++i) {
        const TCLItem* item = list->CLItems()->Items(i);
        out.append({item->Caption(), item->HotImageIndex(), item->ImageIndex(), item->State()});
    }
    return out;
}

TEST_F(DemoItems, CheckListButtonsMakeTheCallsTheirHintsShow)
{
    ShowPage("TabSheet6");
    auto* first = Find<TZKVImageCheckList>("ZKVImageCheckList1");
    auto* second = Find<TZKVImageCheckList>("ZKVImageCheckList2");
    ASSERT_EQ(first->CLItems()->Count(), 10);
    ASSERT_EQ(second->CLItems()->Count(), 4);
    // A grayed item is the sample, since it shows that the third state is loaded as well as
    // checked and unchecked.
    EXPECT_EQ(CheckFieldsOf(second).at(1), (CheckFields{"dsfdsf", 8, 13, Vcl::cbGrayed}));

    using L = QList<CheckFields>;
    struct Case {
        const char* button;
        const char* hint;
        // Changes both expected lists in place, so a case can describe a copy from one to the
        // other, and a list it leaves alone is checked for being unchanged.
        std::function<void(L& first, L& second)> expected;
    } const cases[] = {
        {"SpeedButton1", "AddCLItem('New Item',2,17,cbUnchecked)",
         [](L& f, L&) {
             f << CheckFields{"New Item", 2, 17, Vcl::cbUnchecked};
         }},
        {"SpeedButton2", "InsertCLItem(3,'Insert Item',12,3,cbGrayed)",
         [](L& f, L&) {
             f.insert(3, {"Insert Item", 12, 3, Vcl::cbGrayed});
         }},
        {"SpeedButton3", "DeleteCLItem(5)", [](L& f, L&) { f.removeAt(5); }},
        {"SpeedButton4", "MoveCLItem(3,2)", [](L& f, L&) { f.move(3, 2); }},
        {"SpeedButton8", "ModifyCLItem(6,'Change Item',1,0,cbChecked)",
         [](L& f, L&) {
             f[6] = {"Change Item", 1, 0, Vcl::cbChecked};
         }},
        {"SpeedButton6", "CopyCLItems(0,4,ZKVImageCheckList2)",
         [](L& f, L& s) { s += f.mid(0, 5); }},
        {"SpeedButton7", "AssignCLItems(ZKVImageCheckList1)", [](L& f, L& s) { s = f; }},
        {"SpeedButton5", nullptr, [](L& f, L&) { f.clear(); }},
    };
    // The first list goes 10, 11, 12, 11, 11, 11. Copying 0 to 4 includes both ends, hence mid(0,
    // 5), and takes the second from 4 to 9; assigning makes it 11. Clearing comes last and must
    // not empty the second list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        L expectedFirst = CheckFieldsOf(first);
        L expectedSecond = CheckFieldsOf(second);
        c.expected(expectedFirst, expectedSecond);
        EXPECT_EQ(Hint(c.button), c.hint ? QString(c.hint) : QString());
        Press(c.button);
        EXPECT_EQ(CheckFieldsOf(first), expectedFirst);
        EXPECT_EQ(CheckFieldsOf(second), expectedSecond);
    }
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
    // The list is empty now: the delete button reports and the page goes on.
    Press("SpeedButton3");
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList("List index out of bounds (5)"));
}

TEST_F(DemoItems, ToggledChecksAreReportedButWrittenStatesAreNot)
{
    ShowPage("TabSheet6");
    auto* list = Find<TZKVImageCheckList>("ZKVImageCheckList1");
    QObject* report = Find<QObject>("Label5");
    EXPECT_EQ(report->property("Caption").toString(), " ");
    // Item 1 is unchecked; grayed is allowed, so a press in the check column
    // makes it grayed, the next one checked.
    const QPoint column(list->ItemRect(1).left() + 5, list->ItemRect(1).center().y());
    // The first press takes item 1 from unchecked to grayed, which the label reports as UnChecked;
    // the second takes it on to checked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, column);
    EXPECT_EQ(report->property("Caption").toString(), "UnChecked Item[1]");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, column);
    EXPECT_EQ(report->property("Caption").toString(), "Checked Item[1]");

    // The check box writes its own state into item 1, without a report.
    auto* box = Find<TZKVCheckBox>("ZKVCheckBox3");
    box->SetChecked(true);
    EXPECT_EQ(list->CLState(1), Vcl::cbChecked);
    box->SetChecked(false);
    EXPECT_EQ(list->CLState(1), Vcl::cbUnchecked);
    // The label still holds the text of the last mouse press although the state has since been
    // written to unchecked, which shows that written states raise no report.
    EXPECT_EQ(report->property("Caption").toString(), "Checked Item[1]");

    Find<TZKVCheckBox>("ZKVCheckBox1")->SetChecked(false);
    EXPECT_FALSE(list->HotChecked());
    // This option acts on both check lists, so the second one is looked up and checked too.
    Find<TZKVCheckBox>("ZKVCheckBox2")->SetChecked(false);
    EXPECT_FALSE(list->FlatBox());
    EXPECT_FALSE(Find<TZKVImageCheckList>("ZKVImageCheckList2")->FlatBox());
}

TEST_F(DemoItems, CheckListsTakeEachOthersDropsAndMoveInsideTheSource)
{
    ShowPage("TabSheet6");
    auto* first = Find<TZKVImageCheckList>("ZKVImageCheckList1");
    auto* second = Find<TZKVImageCheckList>("ZKVImageCheckList2");
    Find<TZKVCheckBox>("ZKVCheckBox9")->SetChecked(true);
    EXPECT_EQ(first->DragMode(), Vcl::dmAutomatic);
    EXPECT_EQ(second->DragMode(), Vcl::dmAutomatic);

    // Dragged from row 6 of the first list onto row 2 of the second: the
    // item moves to index 2 of the first list.
    QStringList expected = first->Items()->StringList();
    expected.move(6, 2);
    const QStringList secondBefore = second->Items()->StringList();
    // The press is placed 10 pixels from the right end of the row, away from the check column at
    // its left, where a press would toggle the check.
    const QPoint caption(first->ItemRect(6).right() - 10, first->ItemRect(6).center().y());
    DragRow(first->viewport(), caption, second->viewport(),
            QPoint(second->ItemRect(2).right() - 10, second->ItemRect(2).center().y()));
    EXPECT_EQ(first->Items()->StringList(), expected);
    // The selection follows the moved item to its new index in the source list.
    EXPECT_EQ(first->ItemIndex(), 2);
    // The target list lends just the row index of the drop; its own items stay as they were.
    EXPECT_EQ(second->Items()->StringList(), secondBefore);
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

} // namespace
