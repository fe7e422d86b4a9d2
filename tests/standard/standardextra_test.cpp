// Every class of the menus, actions, dialogs, containers, bars, views and
// grids: read from a description with the properties real forms set on it,
// drawn in the classic look (pixels by role at 1x), and placed by a Qt
// layout like any widget. Pictures as descriptions store them, wrapped in the
// class library's streams, decode to their images.
#include "canvas.h"
#include "form.h"
#include "formreader.h"
#include "image.h"
#include "listview.h"
#include "paintbox.h"
#include "picture.h"
#include "progressbar.h"
#include "scrollbox.h"
#include "splitter.h"
#include "standardcontrols.h"
#include "stringgrid.h"
#include "testing.h"
#include "toolbar.h"
#include "trackbar.h"
#include "treeview.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using zkvtest::PixelAt;

// A property's value as a description writes it: enumerations and sets by
// name, lists in parentheses.
QString PropertyText(QObject* object, const QString& path)
{
    // A dotted path is walked one object at a time: for "Font.Name" the loop reads the property
    // Font, takes the object it holds, and leaves Name to be read from that object. A path without
    // a dot skips the loop. Each name before the last must be a property that holds an object,
    // because the pointer is used on the next step.
    const QStringList parts = path.split(QLatin1Char('.'));
    for (int i = 0; i + 1 < parts.size(); ++i)
        object = object->property(parts[i].toLatin1()).value<QObject*>();
    const QMetaObject* meta = object->metaObject();
    // The lookup goes through the meta-object, since only that tells enumerations and sets apart
    // and knows the names of their values. An unknown name gives index -1 and an invalid property,
    // which reads as an empty text, so a misspelt path shows up as a mismatch in the caller.
    const QMetaProperty property = meta->property(meta->indexOfProperty(parts.last().toLatin1()));
    const QVariant value = property.read(object);
    // Sets must be tested before enumerations, because Qt answers true to isEnumType for a flag
    // type as well. The keys come joined by bars in the order the enumeration declares them, so
    // "fdEffects|fdFixedPitchOnly" becomes "[fdEffects, fdFixedPitchOnly]" and an empty set
    // becomes "[]".
    if (property.isFlagType())
        return QLatin1Char('[') +
               QString::fromLatin1(property.enumerator().valueToKeys(value.toInt()))
                   .replace(QLatin1Char('|'), QLatin1String(", ")) +
               QLatin1Char(']');
    if (property.isEnumType())
        return QLatin1String(property.enumerator().valueToKey(value.toInt()));
    // A variant's own text for a boolean is lower case, while descriptions write True and False,
    // so the words are spelled out here.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // The list branch asks whether the value can be converted, not whether it is a list. Strings
    // and plain integers are therefore kept out by type and fall through to toString. A list of
    // 150, 80 and 60 comes out as "(150 80 60)".
    if (value.canConvert<QList<int>>() && value.typeId() != QMetaType::QString &&
        value.typeId() != QMetaType::Int) {
        QStringList items;
        for (const int n : value.value<QList<int>>())
            items << QString::number(n);
        return QLatin1Char('(') + items.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return value.toString();
}

// One row of the table below. The class name serves three times: as the type in the description,
// as the name the created object must report, and as the last part of the test's name. The body is
// pasted in as it stands, so each of its lines needs its indentation and its own line break.
struct ClassCase {
    const char* className;
    // The object's lines inside the form; the object is named Subject.
    const char* body;
    // Property paths of Subject and the values read back.
    std::vector<std::pair<const char*, const char*>> expected;
};

class ReadingEachClass : public ::testing::TestWithParam<ClassCase> {
protected:
    // Runs once before the first case, so that the reader can find the classes by the names the
    // descriptions use.
    static void SetUpTestSuite() { RegisterStandardControls(); }
};

// Builds a small form round the case's body, reads it strictly, then compares what the created
// object's properties say with the expected texts. Going through PropertyText means the values are
// checked as published properties, the same way for each class, and not through the getters of one
// class.
TEST_P(ReadingEachClass, TakesThePropertiesRealFormsSet)
{
    const ClassCase& c = GetParam();
    TForm form;
    // Both place markers are filled in a single call, so a percent sign inside a body would not be
    // taken for a marker. The client size of 400 by 300 matters to aligned controls, whose bounds
    // follow the form and not their own lines.
    const QString text =
        QStringLiteral("object Form1: TForm\n  ClientWidth = 400\n"
                       "  ClientHeight = 300\n  object Subject: %1\n%2  end\nend\n")
            .arg(QLatin1String(c.className), QString::fromUtf8(c.body));
    // Strict: every property is known and every value taken.
    ASSERT_NO_THROW(ReadForm(&form, text, FormReadOptions{true, true, nullptr}));
    // The search goes by object name through all the form's descendants and asks only for a
    // QObject, so it finds menus and dialogs as well as visible controls.
    QObject* subject = form.findChild<QObject*>(QStringLiteral("Subject"));
    ASSERT_NE(subject, nullptr);
    // The exact class name is compared, because a base class that happened to accept the same
    // properties would otherwise pass.
    EXPECT_EQ(QLatin1String(subject->metaObject()->className()), QLatin1String(c.className));
    for (const auto& [path, value] : c.expected)
        EXPECT_EQ(PropertyText(subject, QLatin1String(path)), QString::fromUtf8(value)) << path;
}

// Some expected values differ from the body on purpose or are missing from it. The paint box is
// written 325 wide but aligned to the client area, so it reads back 400. The tool bar has no Align
// line and the grid no FixedRows line, so alTop and 1 are their defaults. Paths such as
// Items.Count show that nested objects, collection items or binary data arrived.
const ClassCase kClassCases[] = {
    {"TMainMenu",
     "    AutoHotkeys = maManual\n    Left = 24\n    Top = 8\n"
     "    object File1: TMenuItem\n      Caption = '&File'\n    end\n",
     {{"AutoHotkeys", "maManual"}, {"Left", "24"}, {"Items.Count", "1"}}},
    {"TPopupMenu",
     "    Alignment = paRight\n    AutoPopup = False\n    Left = 8\n    Top = 8\n",
     {{"Alignment", "paRight"}, {"AutoPopup", "False"}}},
    {"TMenuItem",
     "    Caption = '&Large icons'\n    Checked = True\n    Default = True\n    GroupIndex = 2\n"
     "    Hint = 'Show large icons'\n    ImageIndex = 3\n    RadioItem = True\n"
     "    ShortCut = 16460\n    Visible = False\n    Break = mbBarBreak\n",
     {{"Caption", "&Large icons"},
      {"Checked", "True"},
      {"Default", "True"},
      {"GroupIndex", "2"},
      {"Hint", "Show large icons"},
      {"ImageIndex", "3"},
      {"RadioItem", "True"},
      {"ShortCut", "16460"},
      {"Visible", "False"},
      {"Break", "mbBarBreak"}}},
    {"TActionList",
     "    State = asSuspended\n    Left = 40\n    Top = 8\n"
     "    object actFind: TAction\n      Caption = '&Find'\n    end\n",
     {{"State", "asSuspended"}, {"Top", "8"}}},
    {"TAction",
     "    AutoCheck = True\n    Caption = '&Word wrap'\n    Category = 'Format'\n"
     "    Checked = True\n    Enabled = False\n    GroupIndex = 1\n    HelpContext = 12\n"
     "    Hint = 'Wrap long lines'\n    ImageIndex = 4\n    ShortCut = 16471\n    Visible = "
     "False\n",
     {{"AutoCheck", "True"},
      {"Caption", "&Word wrap"},
      {"Category", "Format"},
      {"Checked", "True"},
      {"Enabled", "False"},
      {"GroupIndex", "1"},
      {"HelpContext", "12"},
      {"Hint", "Wrap long lines"},
      {"ImageIndex", "4"},
      {"ShortCut", "16471"},
      {"Visible", "False"}}},
    {"TOpenDialog",
     "    DefaultExt = 'txt'\n    Filter = 'Text files (*.txt)|*.txt|All files (*.*)|*.*'\n"
     "    FilterIndex = 2\n    InitialDir = '/tmp'\n"
     "    Options = [ofHideReadOnly, ofAllowMultiSelect, ofFileMustExist, ofEnableSizing]\n"
     "    Title = 'Open a text'\n    Left = 8\n    Top = 40\n",
     {{"DefaultExt", "txt"},
      {"FilterIndex", "2"},
      {"InitialDir", "/tmp"},
      {"Options", "[ofHideReadOnly, ofAllowMultiSelect, ofFileMustExist, ofEnableSizing]"},
      {"Title", "Open a text"}}},
    {"TSaveDialog",
     "    FileName = 'notes.txt'\n    Options = [ofOverwritePrompt, ofHideReadOnly]\n",
     {{"FileName", "notes.txt"}, {"Options", "[ofOverwritePrompt, ofHideReadOnly]"}}},
    {"TFontDialog",
     "    Font.Charset = DEFAULT_CHARSET\n    Font.Color = clWindowText\n    Font.Height = -13\n"
     "    Font.Name = 'Tahoma'\n    Font.Style = [fsBold]\n    MinFontSize = 6\n"
     "    MaxFontSize = 72\n    Options = [fdEffects, fdFixedPitchOnly]\n",
     {{"Font.Name", "Tahoma"},
      {"Font.Height", "-13"},
      {"Font.Style", "[fsBold]"},
      {"MinFontSize", "6"},
      {"Options", "[fdEffects, fdFixedPitchOnly]"}}},
    {"TApplicationEvents", "    Left = 64\n    Top = 16\n", {{"Left", "64"}, {"Top", "16"}}},
    {"TXPManifest", "    Left = 96\n    Top = 16\n", {{"Left", "96"}}},
    {"TScrollBox",
     "    Left = 8\n    Top = 8\n    Width = 200\n    Height = 120\n    BorderStyle = bsNone\n"
     "    HorzScrollBar.Visible = False\n    VertScrollBar.Increment = 16\n"
     "    VertScrollBar.Tracking = True\n    TabOrder = 0\n",
     {{"BorderStyle", "bsNone"},
      {"HorzScrollBar.Visible", "False"},
      {"VertScrollBar.Increment", "16"},
      {"VertScrollBar.Tracking", "True"},
      {"Width", "200"}}},
    {"TSplitter",
     "    Left = 197\n    Top = 0\n    Width = 5\n    Height = 300\n    Align = alRight\n"
     "    AutoSnap = False\n    Beveled = True\n    MinSize = 50\n    ResizeStyle = rsUpdate\n",
     {{"Align", "alRight"},
      {"AutoSnap", "False"},
      {"Beveled", "True"},
      {"MinSize", "50"},
      {"ResizeStyle", "rsUpdate"},
      {"Width", "5"}}},
    {"TProgressBar",
     "    Left = 8\n    Top = 8\n    Width = 150\n    Height = 17\n    Max = 200\n"
     "    Position = 50\n    Step = 5\n    Smooth = True\n    TabOrder = 5\n",
     {{"Max", "200"}, {"Position", "50"}, {"Step", "5"}, {"Smooth", "True"}, {"Height", "17"}}},
    {"TTrackBar",
     "    Left = 8\n    Top = 40\n    Width = 150\n    Height = 45\n    Max = 20\n"
     "    Frequency = 5\n    PageSize = 4\n    Position = 10\n    SelEnd = 15\n"
     "    SelStart = 5\n    TickMarks = tmBoth\n    TickStyle = tsManual\n",
     {{"Max", "20"},
      {"Frequency", "5"},
      {"PageSize", "4"},
      {"Position", "10"},
      {"SelStart", "5"},
      {"SelEnd", "15"},
      {"TickMarks", "tmBoth"},
      {"TickStyle", "tsManual"}}},
    {"TToolBar",
     "    Left = 0\n    Top = 0\n    Width = 400\n    Height = 40\n    ButtonHeight = 36\n"
     "    ButtonWidth = 40\n    Caption = 'ToolBar1'\n    EdgeBorders = [ebTop, ebBottom]\n"
     "    Flat = False\n    List = True\n    ShowCaptions = True\n    TabOrder = 0\n"
     "    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
     "      Caption = 'New'\n      ImageIndex = 0\n    end\n",
     {{"ButtonHeight", "36"},
      {"ButtonWidth", "40"},
      {"EdgeBorders", "[ebTop, ebBottom]"},
      {"Flat", "False"},
      {"List", "True"},
      {"ShowCaptions", "True"},
      {"Align", "alTop"}}},
    {"TToolButton",
     "    Left = 0\n    Top = 0\n    AllowAllUp = True\n    Caption = 'Bold'\n"
     "    Down = True\n    Grouped = True\n    ImageIndex = 7\n    Style = tbsCheck\n",
     {{"AllowAllUp", "True"},
      {"Caption", "Bold"},
      {"Down", "True"},
      {"Grouped", "True"},
      {"ImageIndex", "7"},
      {"Style", "tbsCheck"}}},
    {"TPaintBox",
     "    Left = 0\n    Top = 0\n    Width = 325\n    Height = 155\n    Align = alClient\n",
     {{"Align", "alClient"}, {"Width", "400"}}},
    {"TListView",
     "    Left = 8\n    Top = 8\n    Width = 250\n    Height = 150\n"
     "    Columns = <\n      item\n        Caption = 'Name'\n        Width = 120\n      end\n"
     "      item\n        AutoSize = True\n        Caption = 'Value'\n      end>\n"
     "    BorderStyle = bsNone\n"
     "    GridLines = True\n    HideSelection = False\n    ReadOnly = True\n"
     "    RowSelect = True\n    SortType = stText\n    TabOrder = 0\n    ViewStyle = vsReport\n",
     {{"Columns.Count", "2"},
      {"BorderStyle", "bsNone"},
      {"SortType", "stText"},
      {"GridLines", "True"},
      {"HideSelection", "False"},
      {"ReadOnly", "True"},
      {"RowSelect", "True"},
      {"ViewStyle", "vsReport"}}},
    {"TTreeView",
     "    Left = 8\n    Top = 8\n    Width = 145\n    Height = 200\n    AutoExpand = True\n"
     "    HideSelection = False\n    HotTrack = True\n    Indent = 21\n    ReadOnly = True\n"
     "    RowSelect = True\n    ShowLines = False\n    ShowRoot = False\n    SortType = stBoth\n"
     "    TabOrder = 1\n    Items.NodeData = {\n"
     "      0301000000380000000000000000000000FFFFFFFFFFFFFFFF00000000000000\n"
     "      0000000000010D410044004D0049004E004900530054005200410044004F0052\n"
     "      00}\n",
     {{"AutoExpand", "True"},
      {"Indent", "21"},
      {"ShowLines", "False"},
      {"ShowRoot", "False"},
      {"SortType", "stBoth"},
      {"Items.Count", "1"}}},
    {"TStringGrid",
     "    Left = 8\n    Top = 8\n    Width = 300\n    Height = 120\n    ColCount = 3\n"
     "    DefaultColWidth = 80\n    DefaultRowHeight = 20\n    FixedCols = 0\n    RowCount = 6\n"
     "    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, "
     "goRowSelect]\n    ScrollBars = ssVertical\n    ColWidths = (\n      150\n      80\n"
     "      60)\n",
     {{"ColCount", "3"},
      {"RowCount", "6"},
      {"FixedCols", "0"},
      {"FixedRows", "1"},
      {"DefaultRowHeight", "20"},
      {"Options",
       "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect]"},
      {"ScrollBars", "ssVertical"},
      {"ColWidths", "(150 80 60)"}}},
};

// Runs the test once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Standard, ReadingEachClass, ::testing::ValuesIn(kClassCases),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                             // The class name becomes the suffix of the test's name, as in
                             // TakesThePropertiesRealFormsSet/TMainMenu. GoogleTest wants these
                             // suffixes unique and made of letters, digits and underscores, so a
                             // second row for the same class would need another way to form its
                             // name.
                             return std::string(info.param.className);
                         });

// ---- The classic look at 1x ------------------------------------------------

struct Pixel {
    // Coordinates count from 0 at the top left of the picture under test, which is the whole
    // control in some tests and only its viewport in others.
    int x;
    int y;
    // May be a system colour role such as clBtnFace; it is turned into a real colour only when it
    // is compared.
    TColor color;
    const char* role;
};

// Uses EXPECT and not ASSERT, so one run reports all the wrong pixels of a picture, each with its
// role and place.
void ExpectPixels(const QImage& image, const std::vector<Pixel>& pixels)
{
    for (const Pixel& p : pixels)
        EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color))
            << p.role << " at (" << p.x << ", " << p.y << ")";
}

TEST(ClassicLook, ProgressBarBlocksInASunkenChannel)
{
    TProgressBar bar;
    bar.SetBounds(0, 0, 150, 16);
    // Blocks repeat every 10 pixels from x = 2: the first covers 2 to 9, the second starts at 12
    // and the eighth covers 72 to 79. Half of the 146-pixel channel is 73, which the eighth block
    // reaches, so x = 73 is filled and x = 80 is empty.
    bar.SetPosition(50);
    const QImage image = zkvtest::Grab(&bar);
    // The channel is 146 x 12 inside a sunken ring and a face-coloured one;
    // blocks are 8 wide with 2-pixel gaps, as many as reach half of it.
    ExpectPixels(image, {{0, 0, clBtnShadow, "outer edge, top left"},
                         {149, 15, clBtnHighlight, "outer edge, bottom right"},
                         {1, 1, clBtnFace, "gap ring"},
                         {2, 2, clHighlight, "first block"},
                         {9, 13, clHighlight, "first block's far corner"},
                         {10, 7, clBtnFace, "gap between blocks"},
                         {12, 7, clHighlight, "second block"},
                         {73, 7, clHighlight, "the block at half way"},
                         {80, 7, clBtnFace, "empty channel"}});
    // The argument is the channel's height, 16 less 2 pixels at the top and 2 at the bottom; the
    // result is the block width that the pixels above rely on.
    EXPECT_EQ(TProgressBar::BlockSize(12), 8);
}

TEST(ClassicLook, TrackBarChannelThumbAndTicks)
{
    TTrackBar bar;
    bar.SetBounds(0, 0, 150, 45);
    bar.SetMax(10);
    const QImage image = zkvtest::Grab(&bar);
    // The rectangles are asked of the control, so the thumb and tick checks follow its own
    // geometry and stay right if the thumb's size changes. Only the channel is pinned to fixed
    // numbers.
    const QRect channel = bar.ChannelRect();
    const QRect thumb = bar.ThumbRect();
    // The channel keeps 8 pixels free at each end, 150 - 2 * 8 = 134. It covers rows 16 to 19,
    // which is why the outer top and bottom edges are sampled at those two rows.
    EXPECT_EQ(channel, QRect(8, 16, 134, 4));
    // QRect's right and bottom are the last column and row inside the rectangle, so they can be
    // sampled directly as the thumb's outer edge. The pixel beside the tick shows that a tick is
    // one pixel wide.
    ExpectPixels(image, {{60, 16, clBtnShadow, "channel, outer top"},
                         {60, 19, clBtnHighlight, "channel, outer bottom"},
                         {thumb.center().x(), thumb.center().y(), clBtnFace, "thumb face"},
                         {thumb.left() + 1, thumb.top() + 1, clBtnHighlight, "thumb, inner top"},
                         {thumb.right(), thumb.bottom(), cl3DDkShadow, "thumb, outer bottom"},
                         {bar.PixelOf(5), thumb.bottom() + 3, clWindowText, "tick at 5"},
                         {bar.PixelOf(5) + 1, thumb.bottom() + 3, clBtnFace, "beside the tick"},
                         {2, 2, clBtnFace, "background"}});
}

TEST(ClassicLook, ToolBarEdgeAndButtonStates)
{
    TToolBar bar;
    bar.SetBounds(0, 0, 120, 29);
    auto* up = new TToolButton(&bar);
    auto* down = new TToolButton(&bar);
    down->SetStyle(TToolButton::tbsCheck);
    down->SetDown(true);
    // The buttons have to be placed before the picture is taken and before their positions are
    // read, since the sampled points are worked out from those positions.
    bar.ArrangeButtons();
    const QImage image = zkvtest::Grab(&bar);
    // A position is relative to the parent, here the bar, so it can be used unchanged as a point
    // in the bar's picture. The last column of a button is its x plus its width minus 1.
    const QPoint d = down->pos();
    // An etched line along the top; a flat button is bare until pressed or
    // hot; a checked one is sunken with a lighter face.
    ExpectPixels(image, {{50, 0, clBtnShadow, "top edge, outer"},
                         {50, 1, clBtnHighlight, "top edge, inner"},
                         {up->x(), up->y(), clBtnFace, "flat button's corner"},
                         {d.x(), d.y(), clBtnShadow, "down button, top left"},
                         {d.x() + down->width() - 1, d.y() + down->height() - 1, clBtnHighlight,
                          "down button, bottom right"},
                         {d.x() + 5, d.y() + 5, clBtnHighlight, "down button's face"}});
}

TEST(ClassicLook, ScrollBoxSplitterAndGridFrames)
{
    TScrollBox box;
    box.SetBounds(0, 0, 60, 40);
    ExpectPixels(zkvtest::Grab(&box), {{0, 0, clBtnShadow, "box edge, outer"},
                                       {1, 1, cl3DDkShadow, "box edge, inner"},
                                       {59, 39, clBtnHighlight, "box edge, bottom right"},
                                       {20, 20, clBtnFace, "box face"}});
    // The bevel takes columns 1 and 3 of the five, which leaves the outermost column in the plain
    // face colour.
    TSplitter splitter;
    splitter.SetBounds(0, 0, 5, 40);
    splitter.SetBeveled(true);
    ExpectPixels(zkvtest::Grab(&splitter), {{0, 20, clBtnFace, "splitter face"},
                                            {1, 20, clBtnHighlight, "bevel, left"},
                                            {3, 20, clBtnShadow, "bevel, right"}});
    TStringGrid grid;
    grid.SetBounds(0, 0, 200, 100);
    // The current cell shows selected even while the grid has the focus.
    grid.SetOptions(grid.Options() | TStringGrid::goDrawFocusSelected);
    // The grid is shown first, so that it is laid out and painted as on screen. Only its viewport
    // is grabbed next, so the coordinates start at the first fixed cell and not at the control's
    // frame.
    zkvtest::ShowAndWait(&grid);
    const QImage image = grid.viewport()->grab().toImage();
    // Columns are 64 wide with a one-pixel line after each: the fixed column covers 0 to 63 with
    // its line at 64, and the next covers 65 to 128 with its line at 129. So x = 80 lies in the
    // current column 1 and x = 140 in column 2, on the same row, which also shows that only the
    // one cell is selected.
    ExpectPixels(image, {{0, 0, clBtnHighlight, "fixed cell, raised top"},
                         {63, 10, clBtnShadow, "fixed cell, raised right"},
                         {30, 10, clBtnFace, "fixed cell face"},
                         {64, 10, clWindowFrame, "line beside a fixed cell"},
                         {140, 40, clWindow, "a cell"},
                         {129, 40, clBtnFace, "line between cells"},
                         {80, 40, clHighlight, "the current cell"}});
}

TEST(ClassicLook, ListViewEdgeAndGridLines)
{
    TListView list;
    list.SetBounds(0, 0, 200, 100);
    list.SetViewStyle(TListView::vsReport);
    list.SetGridLines(true);
    // The two columns cover 0 to 59 and 60 to 139 in the viewport. The vertical line is therefore
    // expected on the first column's last pixel, 59, and x = 100 is well inside the second column.
    list.Columns()->Add()->SetWidth(60);
    list.Columns()->Add()->SetWidth(80);
    TListItem* item = list.Items()->Add();
    item->SetCaption(QStringLiteral("x"));
    item->SetSubItems({QStringLiteral("y")});
    zkvtest::ShowAndWait(&list);
    ExpectPixels(zkvtest::Grab(&list), {{0, 0, clBtnShadow, "client edge, outer"},
                                        {1, 1, cl3DDkShadow, "client edge, inner"},
                                        {199, 99, clBtnHighlight, "client edge, bottom right"}});
    // The row's rectangle is in viewport coordinates, so it goes with the viewport's picture and
    // not with the picture of the whole control above, which includes the edge.
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    ExpectPixels(list.viewport()->grab().toImage(),
                 {{59, row.center().y(), clBtnFace, "line after the first column"},
                  {100, row.bottom(), clBtnFace, "line under the row"},
                  {100, row.center().y(), clWindow, "a cell"}});
}

// The menu bar shows the classic face colour round its titles.
TEST(ClassicLook, MenuBarOnTheFacesColour)
{
    // This is a plain test without a fixture, so it registers the classes itself.
    RegisterStandardControls();
    TForm form;
    // The form's Menu line names MainMenu1 before that object appears in the text, so the reader
    // has to connect the two once the menu exists. The menu bar checked below depends on that
    // connection.
    ReadForm(&form,
             QStringLiteral("object Form1: TForm\n  ClientWidth = 200\n  ClientHeight = 60\n"
                            "  Menu = MainMenu1\n  object MainMenu1: TMainMenu\n"
                            "    object File1: TMenuItem\n      Caption = '&File'\n    end\n"
                            "  end\nend\n"),
             FormReadOptions{true, true, nullptr});
    zkvtest::ShowAndWait(&form);
    const QImage image = zkvtest::Grab(&form);
    // The bar's height depends on the font, so it is measured and not assumed. The sample at x =
    // 190 is far to the right of the single title, and the one 10 pixels below the bar falls in
    // the client area.
    const int bar = form.MenuBar()->height();
    ExpectPixels(
        image, {{190, bar / 2, clBtnFace, "menu bar"}, {100, bar + 10, clBtnFace, "client area"}});
}

// ---- Qt layouts ------------------------------------------------------------

TEST(QtLayouts, ControlsTakeTheLayoutsWidth)
{
    RegisterStandardControls();
    // The window is a local object and the controls are created without a parent. Adding them to
    // its layout makes them its children, so they are destroyed together with it and need no
    // delete.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins and spacing a control's width must equal the window's 300 pixels exactly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* progress = new TProgressBar;
    auto* track = new TTrackBar;
    auto* tools = new TToolBar;
    auto* paint = new TPaintBox;
    auto* scroll = new TScrollBox;
    auto* tree = new TTreeView;
    auto* list = new TListView;
    auto* grid = new TStringGrid;
    const QList<QWidget*> controls{progress, track, tools, paint, scroll, tree, list, grid};
    for (QWidget* control : controls)
        layout->addWidget(control);
    window.resize(300, 900);
    zkvtest::ShowAndWait(&window);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_EQ(control->width(), 300);
        EXPECT_GT(control->height(), 0);
        // Checks the class library's side of the same widget: its Width has to follow a size given
        // by Qt and not only one set through SetBounds.
        EXPECT_EQ(TControl::FromWidget(control)->Width(), 300);
    }
    // A layout asks for the size the control was designed with.
    EXPECT_EQ(progress->sizeHint(), QSize(150, 16));
}

// ---- Pictures as descriptions store them -----------------------------------

QByteArray ImageFile(const char* format)
{
    // A small picture of one colour with full blue, whose size and blue value are checked again
    // after decoding. If Qt has no encoder for the format, nothing is written and the empty result
    // makes the case that uses it fail.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Puts the file's length in front of it as four bytes copied straight from memory, so they are in
// the machine's byte order. On a little-endian machine a file of 78 bytes gets the prefix 4E 00 00
// 00.
QByteArray WithSize(const QByteArray& file)
{
    const quint32 size = quint32(file.size());
    return QByteArray(reinterpret_cast<const char*>(&size), 4) + file;
}

// Writes the class name as one length byte followed by its characters, without a closing zero:
// "TBitmap" becomes the byte 7 and seven letters. A single byte holds the length, so a name must
// stay within 255 characters.
QByteArray WithClass(const char* name, const QByteArray& stream)
{
    return QByteArray(1, char(strlen(name))) + name + stream;
}

TEST(PictureData, ClassLibraryStreamsDecodeToTheirImages)
{
    struct Case {
        const char* name;
        QByteArray data;
        bool decodes;
    };
    // The wrapping differs by class: bitmaps and JPEG pictures carry a size after the class name,
    // PNG pictures and icons do not. The oversized case keeps 40 bytes, the 4 of the size and the
    // first 36 of the file, so the size promises more than follows. The metafile's bytes need an
    // explicit length of 11, because the zeros among them would end an ordinary string.
    const Case cases[] = {
        {"a bare bitmap file", ImageFile("BMP"), true},
        {"Glyph.Data: size, then the bitmap", WithSize(ImageFile("BMP")), true},
        {"Picture.Data: TBitmap", WithClass("TBitmap", WithSize(ImageFile("BMP"))), true},
        {"Picture.Data: TPngImage", WithClass("TPngImage", ImageFile("PNG")), true},
        {"Picture.Data: TPNGObject", WithClass("TPNGObject", ImageFile("PNG")), true},
        {"Picture.Data: TJPEGImage", WithClass("TJPEGImage", WithSize(ImageFile("JPG"))), true},
        {"Picture.Data: TIcon", WithClass("TIcon", ImageFile("ICO")), true},
        {"a size larger than the data", WithClass("TBitmap", WithSize(ImageFile("BMP")).left(40)),
         false},
        {"a metafile", WithClass("TMetafile", QByteArray("\x01\x00\x00\x00garbage", 11)), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = DecodePictureData(c.data);
        // Data that cannot be decoded gives a null image and no exception. The assertion ends the
        // whole test, so the rows after a failing one are not run, and the trace above names the
        // row.
        ASSERT_EQ(!image.isNull(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(image.size(), QSize(3, 2));
            // JPEG is lossy, so the blue value may be off by up to 8.
            EXPECT_NEAR(qBlue(image.pixel(1, 1)), 255, 8);
        }
    }
}

TEST(PictureData, AnImageReadsItsPictureFromADescription)
{
    RegisterStandardControls();
    TForm form;
    // The bytes take the full path of a form file: class name, size and bitmap, written as
    // upper-case hexadecimal between braces.
    const QByteArray data = WithClass("TBitmap", WithSize(ImageFile("BMP")));
    ReadForm(&form,
             QStringLiteral("object Form1: TForm\n  object Image1: TImage\n    Left = 0\n"
                            "    Top = 0\n    Width = 10\n    Height = 10\n"
                            "    Picture.Data = {%1}\n  end\nend\n")
                 .arg(QLatin1String(data.toHex().toUpper())),
             FormReadOptions{true, true, nullptr});
    auto* image = form.findChild<TImage*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    // The control is 10 by 10 while the picture is 3 by 2, so these values can only come from the
    // decoded picture.
    EXPECT_EQ(image->Picture()->Width(), 3);
    EXPECT_EQ(image->Picture()->Height(), 2);
}

} // namespace
