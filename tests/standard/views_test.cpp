// Tree views, list views and string grids: their items as descriptions store
// them (binary streams from real forms, and broken ones that must be refused
// with the byte and the line), the classic tree lines and the grid's cells.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "listitemstream.h"
#include "listview.h"
#include "standardcontrols.h"
#include "stringgrid.h"
#include "testing.h"
#include "treenodestream.h"
#include "treeview.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Removes the spaces and line breaks, then turns each pair of digits into one byte, so "FFFFFF7F"
// gives four bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace('\n', ""));
}

// One node as the records list it: its level and its text.
QStringList Outline(const std::vector<TreeNodeRecord>& nodes)
{
    // The records form a flat list in which the level alone tells the nesting. Two spaces for each
    // level turn it into text, so one comparison covers order, nesting and names: "dictionary" at
    // level 1 becomes "  dictionary".
    QStringList lines;
    for (const TreeNodeRecord& node : nodes)
        lines << QString(node.level * 2, QLatin1Char(' ')) + node.text;
    return lines;
}

// Streams as real programs' forms store them (version 3 from a Delphi 2009+
// form, the others cut down to a few nodes of real ones).
const char* const kVersion3 = "03010000002C0000000000000000000000FFFFFFFFFFFFFFFF00000000000000"
                              "00020000000107700072006F006A006500630074003200000000000000000000"
                              "00FFFFFFFFFFFFFFFF000000000000000000000000010A640069006300740069"
                              "006F006E00610072007900280000000000000000000000FFFFFFFFFFFFFFFF00"
                              "0000000000000000000000010577006F00720064003100";
const char* const kVersion1 = "01020000003B0000000000000001000000FFFFFFFFFFFFFFFF00000000000000"
                              "0011460069006C00650020004100730073006F00630069006100740069006F00"
                              "6E007300370000000000000000000000FFFFFFFFFFFFFFFF0000000000000000"
                              "0F500061006C00650074007400650020004F007000740069006F006E007300";
const char* const kVersion7 = "070200000009540054007200650065004E006F00640065002500000000000000"
                              "00000000FFFFFFFFFFFFFFFF00000000000000000000000000010341006E0064"
                              "000000250000000000000000000000FFFFFFFFFFFFFFFF000000000000000000"
                              "00000000010341006E007400";
const char* const kAnsiData = "02000000220000000000000000000000FFFFFFFFFFFFFFFF0000000000000000"
                              "0947656E6572616C6573240000000000000000000000FFFFFFFFFFFFFFFF0000"
                              "0000000000000B466163747572616369F36E";

TEST(TreeNodeStreams, RealStreamsReadAsTheirTrees)
{
    EXPECT_EQ(Outline(ReadTreeNodeData(Hex(kVersion3))),
              (QStringList{"project", "  dictionary", "  word1"}));
    EXPECT_EQ(Outline(ReadTreeNodeData(Hex(kVersion1))),
              (QStringList{"File Associations", "Palette Options"}));
    EXPECT_EQ(Outline(ReadTreeNodeData(Hex(kVersion7))), (QStringList{"And", "Ant"}));
    // This data goes through ReadTreeData, a separate reader from the one for NodeData used above.
    // The accented letter checks that its text is converted to Unicode and not merely copied.
    EXPECT_EQ(Outline(ReadTreeData(Hex(kAnsiData))),
              (QStringList{"Generales", QStringLiteral("Facturaci\u00F3n")}));
    const std::vector<TreeNodeRecord> nodes = ReadTreeNodeData(Hex(kVersion1));
    // The two indexes have different values, so reading one field in place of the other would be
    // noticed, and -1 must come back as a signed number.
    EXPECT_EQ(nodes[0].selectedIndex, 1);
    EXPECT_EQ(nodes[0].stateIndex, -1);
}

// Broken streams are refused with the byte where they go wrong, and nothing
// a count claims is allocated before the bytes are there.
TEST(TreeNodeStreams, BrokenStreamsAreRefused)
{
    struct Case {
        const char* name;
        QByteArray stream;
        // Only a part of the expected message, looked for anywhere in the text, so byte positions
        // and other wording may change without breaking the test.
        const char* message;
    };
    const QByteArray good = Hex(kVersion3);
    QByteArray hugeCount = good;
    // Offset 1 follows the version byte. Four bytes replace four, so the length and the rest of
    // the stream stay as they were and only the count is wrong.
    hugeCount.replace(1, 4, Hex("FFFFFF7F"));
    QByteArray negativeChildren = good;
    // The offset adds up the version byte, the count, the four bytes before the first node's
    // fields and 24 bytes of those fields: 1 + 4 + 4 + 24 = 33, where the child count lies.
    negativeChildren.replace(1 + 4 + 4 + 24, 4, Hex("FFFFFFFF"));
    QByteArray longText = good;
    // Offset 1 + 4 + 4 + 28 + 1 = 38 holds the length of the first text. It now claims 127
    // characters, far more than the seven of "project".
    longText[1 + 4 + 4 + 28 + 1] = char(0x7F);
    QByteArray deep = Hex("03");
    deep += Hex("01000000");
    // Each of the 300 records claims one child, so each nests inside the one before it. The last
    // also claims a child that never comes; the expected message shows that the depth is refused
    // before the reader runs out of bytes.
    for (int i = 0; i < 300; ++i)
        deep += Hex("1E0000000000000000000000FFFFFFFFFFFFFFFF0000000000000000010000000100");
    // The stream with the unknown version is only four bytes long, too short for a version and a
    // full count. It can give the expected message only if the version is checked before the count
    // is read.
    const Case cases[] = {
        {"cut short", good.left(good.size() - 3), "goes past the end"},
        {"a huge count", hugeCount, "cannot hold them"},
        {"negative children", negativeChildren, "negative child count"},
        {"a text longer than its node", longText, "does not fit its node"},
        {"an unknown version", Hex("09010000"), "version 9 cannot be read"},
        {"bytes after the last node", good + Hex("00"), "follow the last node"},
        {"nested too deep", deep, "levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure line is reached only when nothing is thrown. An exception of another type is
        // not caught here and fails the test too, so the kind of error is checked along with its
        // text.
        try {
            ReadTreeNodeData(c.stream);
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& error) {
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.message)))
                << qPrintable(error.Message());
        }
    }
}

// The first item of a real report's list view: version 3, four items.
const char* const kListItems = "03AC0000000400000000000000FFFFFFFFFFFFFFFF00000000FFFFFFFF000000"
                               "000636003500340036003500340000000000FFFFFFFFFFFFFFFF00000000FFFF"
                               "FFFF00000000142704350442044B04400451044504410432044F0437043D044B"
                               "0435042000300442043E043C044B0400000000FFFFFFFFFFFFFFFF00000000FF"
                               "FFFFFF00000000083600350034003600350034003600350000000000FFFFFFFF"
                               "FFFFFFFF00000000FFFFFFFF0000000000";
// A version 5 item with three sub-items, from a list of people.
const char* const kListSubItems = "05485A00000100000000000000FFFFFFFFFFFFFFFF0300000002000000040000"
                                  "000A4100640061006D002000420072006F0077006E00084200690074006D0061"
                                  "00700031003400000000000F4D0065006400690075006D00760069006F006C00"
                                  "650074007200650064000000000005380031002E003800310000000000";

TEST(ListItemStreams, RealStreamsReadAsTheirItems)
{
    const std::vector<ListItemRecord> items = ReadListItemData(Hex(kListItems));
    // An assertion and not an expectation, because the lines below index into the vector and must
    // not run on a shorter one.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].caption, QStringLiteral("654654"));
    EXPECT_EQ(items[3].caption, QString());
    const std::vector<ListItemRecord> people = ReadListItemData(Hex(kListSubItems));
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].caption, QStringLiteral("Adam Brown"));
    EXPECT_EQ(people[0].subItems, (QStringList{"Bitmap14", "Mediumvioletred", "81.81"}));
    EXPECT_EQ(people[0].groupId, 2);
    // Three streams that must be refused: a good one cut to its first 40 bytes, and two of nine
    // and five bytes that end before any item.
    EXPECT_THROW(ReadListItemData(Hex(kListItems).left(40)), EReadError);
    EXPECT_THROW(ReadListItemData(Hex("05000000000000FF7F")), EReadError);
    EXPECT_THROW(ReadListItemData(Hex("0400000000")), EReadError);
}

class Views : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterStandardControls(); }
    // Wraps the body in a form of 300 by 200 and reads it strictly into the fixture's form. The
    // body must be indented as a part of the form and end with a line break, because the closing
    // "end" follows it directly.
    void Read(const QString& body)
    {
        const QString text = QStringLiteral("object Form1: TForm\n  ClientWidth = 300\n"
                                            "  ClientHeight = 200\n") +
                             body + QStringLiteral("end\n");
        ReadForm(&form, text, FormReadOptions{true, true, nullptr});
    }
    // GoogleTest makes a new fixture object for each test, so the form starts empty each time.
    TForm form;
};

TEST_F(Views, ATreeViewReadsItsNodesAndRefusesBrokenOnesByLine)
{
    Read(QStringLiteral("  object TreeView1: TTreeView\n    Left = 0\n    Top = 0\n"
                        "    Width = 150\n    Height = 100\n    Indent = 19\n"
                        "    Items.NodeData = {\n      %1}\n  end\n")
             .arg(QLatin1String(kVersion3)));
    auto* tree = form.findChild<TTreeView*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);
    // The count takes in the nodes of all levels, the root and its two children, whereas the
    // root's own Count below covers only its children.
    EXPECT_EQ(tree->Items()->Count(), 3);
    TTreeNode* project = tree->Items()->GetFirstNode();
    EXPECT_EQ(project->Text(), QStringLiteral("project"));
    EXPECT_EQ(project->Count(), 2);
    EXPECT_EQ(project->Item(1)->Text(), QStringLiteral("word1"));
    EXPECT_EQ(project->Item(1)->Level(), 1);

    // A second form is used because the fixture's already holds the tree read above.
    TForm other;
    try {
        ReadForm(&other,
                 QStringLiteral("object Form1: TForm\n"
                                "  object TreeView1: TTreeView\n"
                                "    Items.NodeData = {03FFFFFF7F}\n"
                                "  end\nend\n"),
                 FormReadOptions{true, true, nullptr});
        ADD_FAILURE() << "read without an error";
    } catch (const EFormReadError& error) {
        // Lines count from 1, and the node data stands on the third. The reader has to turn the
        // stream's error into a form error that adds the line and still keeps the byte position in
        // the message.
        EXPECT_EQ(error.Line(), 3);
        EXPECT_TRUE(error.Message().contains(QLatin1String("tree node data at byte")))
            << qPrintable(error.Message());
    }
    // A failed read must not leave the half-read tree view behind on the form.
    EXPECT_TRUE(other.findChildren<TTreeView*>().isEmpty());
}

// The classic look: dotted lines in grey and a plus box on a node with
// children, closed.
TEST_F(Views, ATreeViewDrawsClassicLinesAndButtons)
{
    Read(QStringLiteral("  object TreeView1: TTreeView\n    Left = 0\n    Top = 0\n"
                        "    Width = 150\n    Height = 100\n    Indent = 19\n"
                        "    Items.NodeData = {\n      %1}\n  end\n")
             .arg(QLatin1String(kVersion3)));
    auto* tree = form.findChild<TTreeView*>(QStringLiteral("TreeView1"));
    // The tree has to be shown and laid out before its row rectangles and its picture mean
    // anything.
    zkvtest::ShowAndWait(&form);
    const QRect row = tree->visualItemRect(tree->topLevelItem(0));
    const QImage image = tree->viewport()->grab().toImage();
    // The button's box is in the middle of the first column.
    const int cx = 19 / 2;
    const int cy = row.top() + row.height() / 2;
    EXPECT_EQ(zkvtest::PixelAt(image, cx - 4, cy), ColorToRGB(clBtnShadow));
    EXPECT_EQ(zkvtest::PixelAt(image, cx - 3, cy - 3), ColorToRGB(clWindow));
    // Plus: a bar across and one down.
    EXPECT_EQ(zkvtest::PixelAt(image, cx - 2, cy), ColorToRGB(clWindowText));
    EXPECT_EQ(zkvtest::PixelAt(image, cx, cy - 2), ColorToRGB(clWindowText));
    // Expanding changes the plus to a minus: the point on the upright bar checked just before must
    // now show the background.
    tree->expandAll();
    const QImage open = tree->viewport()->grab().toImage();
    EXPECT_EQ(zkvtest::PixelAt(open, cx, cy - 2), ColorToRGB(clWindow));
}

TEST_F(Views, AListViewReadsColumnsAndItems)
{
    Read(QStringLiteral("  object ListView1: TListView\n    Left = 0\n    Top = 0\n"
                        "    Width = 250\n    Height = 150\n"
                        "    Columns = <\n      item\n        Caption = 'Name'\n"
                        "        Width = 100\n      end\n      item\n"
                        "        Alignment = taRightJustify\n        Caption = 'Colour'\n"
                        "        Width = 80\n      end>\n"
                        "    GridLines = True\n    RowSelect = True\n"
                        "    Items.ItemData = {\n      %1}\n    ViewStyle = vsReport\n  end\n")
             .arg(QLatin1String(kListSubItems)));
    auto* list = form.findChild<TListView*>(QStringLiteral("ListView1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Columns()->Count(), 2);
    // The column collection belongs to the class library's side, while columnCount, headerItem and
    // columnWidth are Qt's view of the same list. Checking both shows that they are kept in step.
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Colour"));
    EXPECT_EQ(list->columnWidth(0), 100);
    EXPECT_FALSE(list->isHeaderHidden());
    ASSERT_EQ(list->Items()->Count(), 1);
    // The caption fills the first column and the first sub-item the second. This item has three
    // sub-items but the view only two columns, so the others have no column to appear in.
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Adam Brown"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Bitmap14"));
    // Leaving the report style must hide the header and reduce Qt's side to one column, although
    // two were defined.
    list->SetViewStyle(TListView::vsList);
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_EQ(list->columnCount(), 1);
}

// A form class with handlers of its own. The description gives them only by name, so they have to
// be slots known to the meta-object system, which is why the class has Q_OBJECT and the generated
// code is included at the end.
class TListForm : public TForm {
    Q_OBJECT
public:
    // Filled by the handlers in the order they are called, so one comparison checks which events
    // came, with what values and in what order.
    QStringList events;
public slots:
    void ListChange(QObject*, QObject* Item, StandardEvents::TItemChange Change)
    {
        // The item arrives as a plain QObject, so its caption is read as a property. The kind of
        // change is written as its number.
        events << QStringLiteral("OnChange %1 %2")
                      .arg(Item->property("Caption").toString())
                      .arg(int(Change));
    }
    void ListSelectItem(QObject*, QObject* Item, bool Selected)
    {
        // The boolean is formatted as a number, 1 for selected and 0 for not.
        events << QStringLiteral("OnSelectItem %1 %2")
                      .arg(Item->property("Caption").toString())
                      .arg(Selected);
    }
    void TreeChange(QObject*, QObject* Node)
    {
        events << QStringLiteral("OnChange ") + Node->property("Text").toString();
    }
};

// The events the views add to the class library's bind to a form's handlers
// of their shapes, and come when the user picks an item.
TEST_F(Views, ItsEventsBindToTheFormsHandlers)
{
    TListForm listForm;
    ReadForm(&listForm,
             QStringLiteral("object ListForm: TListForm\n"
                            "  object ListView1: TListView\n    Items.ItemData = {\n      %1}\n"
                            "    ViewStyle = vsReport\n    OnChange = ListChange\n"
                            "    OnSelectItem = ListSelectItem\n  end\n"
                            "  object TreeView1: TTreeView\n    Items.NodeData = {\n      %2}\n"
                            "    OnChange = TreeChange\n  end\nend\n")
                 .arg(QLatin1String(kListSubItems), QLatin1String(kVersion3)));
    auto* list = listForm.findChild<TListView*>(QStringLiteral("ListView1"));
    auto* tree = listForm.findChild<TTreeView*>(QStringLiteral("TreeView1"));
    list->Items()->Item(0)->SetSelected(true);
    tree->Items()->GetFirstNode()->SetSelected(true);
    // Exactly three entries: reading the form itself must raise none of these events, and for the
    // list the general change comes before the selection.
    EXPECT_EQ(listForm.events, (QStringList{"OnChange Adam Brown 2", "OnSelectItem Adam Brown 1",
                                            "OnChange project"}));
}

class Grid : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterStandardControls(); }
    // A new grid for each test, so each starts from the class's defaults.
    TStringGrid grid;
};

TEST_F(Grid, SizesAndFixedCellsFollowTheClassLibrarysRules)
{
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    // The first row and column are fixed by default, so the first cell that can be current is (1,
    // 1).
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(1, 1));
    // Fewer columns than the fixed ones take fixed ones away.
    grid.SetColCount(1);
    // At least one column must stay free: a single column cannot also be fixed, so the count of
    // fixed ones drops to 0. For the same reason, fixing 4 of 4 columns below is refused.
    EXPECT_EQ(grid.FixedCols(), 0);
    grid.SetColCount(4);
    EXPECT_THROW(grid.SetFixedCols(4), EInvalidOperation);
    // With four columns this many rows would need four times the permitted number of cells. The
    // refusal must come before anything changes, so the row count is still 5 afterwards.
    EXPECT_THROW(grid.SetRowCount(TStringGrid::kMaxCells), EInvalidOperation);
    EXPECT_EQ(grid.RowCount(), 5);
    // Six widths are given for four columns; the two extra ones are dropped without an error.
    grid.SetColWidths({10, 20, 30, 40, 50, 60});
    EXPECT_EQ(grid.ColWidths(), (QList<int>{10, 20, 30, 40}));
    grid.SetCells(2, 3, QStringLiteral("x"));
    EXPECT_EQ(grid.Cells(2, 3), QStringLiteral("x"));
    // Outside the grid, reading gives an empty text while writing throws.
    EXPECT_EQ(grid.Cells(99, 99), QString());
    EXPECT_THROW(grid.SetCells(99, 0, QStringLiteral("y")), EInvalidOperation);
}

TEST_F(Grid, KeysMoveTheCurrentCellUnlessOnSelectCellRefuses)
{
    QList<QPoint> asked;
    // The handler is asked before each move and its answer decides whether the move happens. It
    // holds a reference to a local list, while the grid belongs to the fixture and outlives this
    // function, so the handler is taken off again further down.
    grid.SetOnSelectCell([&](QObject*, int col, int row, bool& canSelect) {
        asked << QPoint(col, row);
        canSelect = col != 3;
    });
    zkvtest::ShowAndWait(&grid);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    // From (1, 1), Right asks for (2, 1), Down for (2, 2) and Right for (3, 2). Column 3 is
    // refused, so the current cell stays at (2, 2) though the question was asked.
    EXPECT_EQ(asked, (QList<QPoint>{{2, 1}, {2, 2}, {3, 2}}));
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 2));
    // The fixed row and column are never current.
    grid.SetOnSelectCell(nullptr);
    // From (2, 2), Home goes to column 1, the first that is not fixed. The first Up reaches row 1
    // and the second has nowhere to go.
    QTest::keyClick(&grid, Qt::Key_Home);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(1, 1));
}

TEST_F(Grid, ReadsItsSizesAndOptionsFromADescription)
{
    TForm form;
    ReadForm(&form,
             QStringLiteral("object Form1: TForm\n  object StringGrid1: TStringGrid\n"
                            "    Left = 0\n    Top = 0\n    Width = 200\n    Height = 100\n"
                            "    ColCount = 3\n    DefaultRowHeight = 18\n    FixedCols = 0\n"
                            "    RowCount = 4\n"
                            "    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, "
                            "goHorzLine, goEditing]\n"
                            "    ColWidths = (\n      40\n      120\n      40)\n  end\nend\n"),
             FormReadOptions{true, true, nullptr});
    auto* g = form.findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ColCount(), 3);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->FixedCols(), 0);
    // No row has a height of its own in the description, so all four take the default of 18.
    EXPECT_EQ(g->RowHeights(), (QList<int>{18, 18, 18, 18}));
    EXPECT_EQ(g->ColWidths(), (QList<int>{40, 120, 40}));
    EXPECT_TRUE(g->Options().testFlag(TStringGrid::goEditing));
    // A one-pixel line follows each column and row, so the cell starts at 40 + 1 = 41 and 18 + 1 =
    // 19. Its size, 120 by 18, leaves the lines out.
    EXPECT_EQ(g->CellRect(1, 1), QRect(41, 19, 120, 18));
}

} // namespace

#include "views_test.moc"
