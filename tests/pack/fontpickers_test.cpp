// The font combo box and the font size box: the family list, the double
// OnClick of a pick, the bound size box refilled on every pick and forgotten
// when freed, the sizes of scalable and bitmap families (with the rules for
// "Symbol"), UpdateAllForms on every form, the conversion error of a size that
// is not a number, and the drawing of the two-colour "T" symbol. The fonts
// come from a stand-in database, except in the one test of the machine's own.
#include "font.h"
#include "fontdatabase.h"
#include "form.h"
#include "formreader.h"
#include "testing.h"
#include "zkvedit.h"
#include "zkvfontcombobox.h"

#include <QAbstractItemView>
#include <QHash>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow; // Color of the font combo box

// The families as the system reports them: repeats in other cases and the
// pseudo-family "Default" among them.
const QStringList kReportedFamilies = {"Zeta Sans", "Default", "Arial",     "arial",
                                       "Courier",   "Symbol",  "Helvetica", "ARIAL"};
const QStringList kListedFamilies = {"Arial", "Courier", "Helvetica", "Symbol", "Zeta Sans"};
const QStringList kStandardSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                    "20", "22", "24", "26", "28", "36", "48", "72"};

// Both pickers on one window, over a font database the test describes:
// `scalable` families scale, every other family has the sizes in `sizes`.
class FontPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontDatabase::Backend backend;
        backend.families = [] { return kReportedFamilies; };
        backend.isScalable = [this](const QString& f) { return scalable.contains(f); };
        backend.pointSizes = [this](const QString& f) { return sizes.value(f); };
        FontDatabase::SetBackend(backend);
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 200);
        combo = new TZKVFontComboBox(window.get());
        combo->SetBounds(10, 10, 145, 21);
        combo->SetColor(kInner);
        sizeBox = new TZKVFontSizeBox(window.get());
        sizeBox->SetBounds(170, 10, 41, 21);
        zkvtest::ShowAndWait(window.get());
        zkvtest::TakeErrors();
    }
    void TearDown() override { FontDatabase::SetBackend({}); }

    void LogClicks()
    {
        combo->SetOnClick([this](QObject*) { log << "OnClick " + combo->Value(); });
        sizeBox->SetOnClick([this](QObject*) { log << "Size OnClick " + sizeBox->FontSize(); });
    }
    // A pick with the keyboard, the way a user steps through the closed box.
    static void Pick(QWidget* box, Qt::Key key)
    {
        box->setFocus();
        QTest::keyClick(box, key);
    }

    QStringList scalable = {"Arial", "arial", "ARIAL", "Zeta Sans"};
    QHash<QString, QList<int>> sizes = {{"Courier", {12, 8, 10, 8, 14, 10}},
                                        {"Helvetica", {14, 10}}};
    std::unique_ptr<TForm> window;
    TZKVFontComboBox* combo = nullptr;
    TZKVFontSizeBox* sizeBox = nullptr;
    QStringList log;
};

TEST_F(FontPickers, ListsEachFamilyOnceSortedWithoutDefault)
{
    EXPECT_EQ(combo->Items()->StringList(), kListedFamilies);
    combo->SetValue("courier");
    EXPECT_EQ(combo->ItemIndex(), 1) << "any case selects the entry";
    combo->SetValue("Nowhere");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Value(), "Nowhere");
}

TEST_F(FontPickers, PickFiresOnClickWithOldThenNewValueThenRefillsSizeBox)
{
    combo->SetValue("Arial");
    combo->SetFontSizeBox(sizeBox);
    LogClicks();
    Pick(combo, Qt::Key_Down);
    EXPECT_EQ(log, QStringList({"OnClick Arial", "OnClick Courier", "Size OnClick 8"}));
    EXPECT_EQ(sizeBox->Items()->StringList(), QStringList({"8", "10", "12", "14"}));
    EXPECT_EQ(sizeBox->FontName(), "Courier");
}

TEST_F(FontPickers, SetValueNeitherRefillsNorFires)
{
    combo->SetFontSizeBox(sizeBox);
    LogClicks();
    combo->SetValue("Courier");
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_NE(sizeBox->FontName(), "Courier");
}

TEST_F(FontPickers, SizeBoxFillsByKindOfFamily)
{
    struct Case {
        const char* name;
        QList<int> reported; // bitmap sizes, in the order the database gives them
        bool scalable;
        QStringList listed;
        QStringList afterDropDown;
    };
    const Case cases[] = {
        {"Arial", {}, true, kStandardSizes, kStandardSizes},
        {"Courier",
         {12, 8, 0, 10, 8, -3, 14, 10},
         false,
         {"8", "10", "12", "14"},
         {"8", "10", "12", "14"}},
        // A larger size of "Symbol" replaces the list, a smaller one is inserted.
        {"Symbol", {10, 8, 12, 12, 14}, false, {"14"}, {}},
        {"Symbol", {14, 10, 8, 12}, false, {"8", "10", "12", "14"}, {"8", "10", "12", "14"}},
        {"Symbol", {12, 10}, false, {"10", "12"}, {"12"}},
        {"Symbol", {}, true, kStandardSizes, kStandardSizes},
        // The rules hold for that exact spelling only.
        {"symbol", {10, 8, 12}, false, {"8", "10", "12"}, {"8", "10", "12"}},
        {"Nowhere", {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sizes[c.name] = c.reported;
        scalable.removeAll(c.name);
        if (c.scalable)
            scalable << c.name;
        sizeBox->SetFontName(c.name);
        EXPECT_EQ(sizeBox->Items()->StringList(), c.listed);
        sizeBox->showPopup();
        sizeBox->hidePopup();
        EXPECT_EQ(sizeBox->Items()->StringList(), c.afterDropDown);
    }
}

TEST_F(FontPickers, SizeTextStaysOnlyWhenListed)
{
    struct Case {
        const char* family;
        QString text;
        QString textAfter;
        int itemIndex;
    };
    const Case cases[] = {
        {"Arial", "13", "", -1},
        {"Arial", "14", "14", 5},
        {"Courier", "9", "", -1},
        // An empty name only empties the list.
        {"", "13", "13", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family + (" " + c.text).toStdString());
        sizeBox->SetFontName("Courier");
        sizeBox->SetFontSize(c.text);
        sizeBox->SetFontName(c.family);
        EXPECT_EQ(sizeBox->FontSize(), c.textAfter);
        EXPECT_EQ(sizeBox->ItemIndex(), c.itemIndex);
    }
}

TEST_F(FontPickers, ScalablePickAfterUnlistedSizeLeavesNoSelection)
{
    combo->SetValue("Courier");
    combo->SetFontSizeBox(sizeBox);
    sizeBox->SetFontSize("13");
    Pick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->Value(), "Arial");
    EXPECT_EQ(sizeBox->Items()->StringList(), kStandardSizes);
    EXPECT_EQ(sizeBox->ItemIndex(), -1);
    EXPECT_EQ(sizeBox->FontSize(), "");
}

TEST_F(FontPickers, FreedSizeBoxIsForgotten)
{
    combo->SetFontSizeBox(sizeBox);
    delete sizeBox;
    sizeBox = nullptr;
    EXPECT_EQ(combo->FontSizeBox(), nullptr);
    combo->SetValue("Arial");
    Pick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->Value(), "Courier");
}

TEST_F(FontPickers, UpdateAllFormsReachesEveryForm)
{
    TForm second;
    auto* follower = new TZKVEdit(&second);
    const QString comboFont = combo->Font()->Name();
    combo->SetUpdateAllForms(true);
    combo->SetValue("Arial");
    Pick(combo, Qt::Key_Down);
    EXPECT_EQ(window->Font()->Name(), "Courier");
    EXPECT_EQ(second.Font()->Name(), "Courier");
    EXPECT_EQ(follower->Font()->Name(), "Courier") << "a control with ParentFont follows";
    EXPECT_EQ(combo->Font()->Name(), comboFont) << "the picker keeps its own font";

    sizeBox->SetUpdateAllForms(true);
    sizeBox->SetFontName("Courier");
    sizeBox->SetFontSize("8");
    Pick(sizeBox, Qt::Key_Down);
    EXPECT_EQ(sizeBox->FontSize(), "10");
    EXPECT_EQ(window->Font()->Size(), 10);
    EXPECT_EQ(second.Font()->Size(), 10);
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(FontPickers, SizeThatIsNoNumberFailsBeforeSecondOnClick)
{
    sizeBox->SetFontName("Courier");
    sizeBox->Items()->Add("big");
    sizeBox->SetItemIndex(3); // "14", the last size
    sizeBox->SetUpdateAllForms(true);
    LogClicks();
    Pick(sizeBox, Qt::Key_Down);
    EXPECT_EQ(log, QStringList({"Size OnClick big"}));
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList({"'big' is not a valid integer value"}));
    EXPECT_EQ(window->Font()->Size(), 8);
}

TEST_F(FontPickers, NamesFromOutsideAreHarmless)
{
    const QString names[] = {QString(200000, QChar('x')), QString(3, QChar(0)), "\xF0\x9F\x98\x80",
                             "Symbol\n", " Arial"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(20).toStdString());
        combo->SetValue(name);
        EXPECT_EQ(combo->ItemIndex(), -1);
        sizeBox->SetFontName(name);
        EXPECT_EQ(sizeBox->Items()->Count(), 0);
    }
}

// The symbol's pixels by role, at the coordinates of its two letters: the
// upper-left "T" at (0, 0), the lower-right one at (4, 3) over it.
TEST_F(FontPickers, TrueTypeSymbolPixels)
{
    enum Role { Background, Up, Down };
    struct Pixel {
        int x, y;
        Role role;
    };
    const Pixel pixels[] = {
        {0, 0, Up},          {6, 0, Up},          {7, 2, Up},           {0, 2, Up},
        {3, 7, Up},          {1, 8, Up},          {5, 8, Up},           {4, 3, Down},
        {10, 3, Down},       {11, 5, Down},       {8, 10, Down},        {9, 11, Down},
        {7, 0, Up},          {5, 1, Background},  {0, 3, Background},   {7, 3, Down},
        {11, 6, Background}, {4, 11, Background}, {11, 11, Background}, {6, 8, Background},
        {2, 5, Background},  {3, 8, Up},
    };
    struct Colours {
        const char* name;
        TColor up, down, background;
    };
    const Colours colourCases[] = {
        {"defaults", clTeal, clPurple, clWindow},
        {"changed", clRed, clBlue, clYellow},
    };
    for (const Colours& colours : colourCases) {
        combo->SetColorUpT(colours.up);
        combo->SetColorDownT(colours.down);
        combo->PaintTrueTypeBitmap(colours.background);
        const QImage& bitmap = combo->TrueTypeBitmap();
        ASSERT_EQ(bitmap.size(), QSize(12, 12));
        for (const Pixel& p : pixels) {
            SCOPED_TRACE(std::string(colours.name) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y));
            const TColor expected[] = {colours.background, colours.up, colours.down};
            EXPECT_EQ(PixelAt(bitmap, p.x, p.y), ColorToRGB(expected[p.role]));
        }
    }
}

// The open list marks the scalable families in the symbol column; the closed
// box shows the chosen family alone.
TEST_F(FontPickers, SymbolInListOnlyBeforeScalableFamilies)
{
    combo->SetValue("Arial");
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QImage image = zkvtest::Grab(list->viewport());
    combo->hidePopup();
    const int markTop = (combo->ItemHeight() - 12) / 2;
    for (int row = 0; row < combo->count(); ++row) {
        const QString family = combo->itemText(row);
        SCOPED_TRACE(family.toStdString());
        const QRect r = list->visualRect(list->model()->index(row, 0));
        const bool marked = scalable.contains(family);
        // The stem of the upper "T" and the foot of the lower one.
        EXPECT_EQ(PixelAt(image, r.left() + 2 + 3, r.top() + markTop + 4) == ColorToRGB(clTeal),
                  marked);
        EXPECT_EQ(PixelAt(image, r.left() + 2 + 7, r.top() + markTop + 11) == ColorToRGB(clPurple),
                  marked);
    }

    const QImage closed = zkvtest::Grab(combo);
    bool symbolColour = false;
    for (int y = 0; y < closed.height(); ++y)
        for (int x = 0; x < closed.width(); ++x) {
            const TColor c = PixelAt(closed, x, y);
            symbolColour = symbolColour || c == ColorToRGB(clTeal) || c == ColorToRGB(clPurple);
        }
    EXPECT_FALSE(symbolColour) << "no symbol in the closed box";
}

// The closed box writes the chosen family in the font colour, and in the
// shadow colour while disabled at run time. The text is smoothed, so its
// darkest pixel stands for its colour.
TEST_F(FontPickers, ClosedBoxTextGreysOutWhenDisabled)
{
    combo->SetValue("Helvetica");
    // A focused box shows its field highlighted: the colours here are the unfocused ones.
    sizeBox->setFocus();
    struct Case {
        const char* name;
        bool enabled;
        TColor text;
    };
    const Case cases[] = {
        {"enabled", true, clBlack},
        {"disabled", false, clBtnShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetEnabled(c.enabled);
        const QImage image = zkvtest::Grab(combo);
        QColor darkest(Qt::white);
        // Inside the frame's rings, left of the button.
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - combo->ButtonWidth() - 2; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.lightness() < darkest.lightness())
                    darkest = pixel;
            }
        EXPECT_NEAR(darkest.lightness(), ToQColor(ColorToRGB(c.text)).lightness(), 0x20);
    }
}

// A family the screen lacks selects the entry of the family drawn in its
// place, the one the size box lists and the text is written in; a listed
// family keeps its own entry; Value keeps the name it was given.
TEST(FontComboBoxValue, AFamilyTheScreenLacksSelectsTheFamilyDrawnForIt)
{
    const QString standIn = SubstituteFamily(QStringLiteral("MS Sans Serif"));
    FontDatabase::Backend backend;
    backend.families = [standIn] {
        return QStringList{standIn, "Courier", "Liberation Mono", "Liberation Sans"};
    };
    backend.isScalable = [](const QString&) { return true; };
    backend.pointSizes = [](const QString&) { return QList<int>{}; };
    FontDatabase::SetBackend(backend);
    struct Restore {
        ~Restore() { FontDatabase::SetBackend({}); }
    } restore;
    TForm window;
    window.setGeometry(50, 50, 300, 200);
    auto* combo = new TZKVFontComboBox(&window);
    combo->SetBounds(10, 10, 200, 21);
    zkvtest::ShowAndWait(&window);

    struct Case {
        QString value;
        QString shown; // empty: no entry selected
    };
    const Case cases[] = {
        {"MS Sans Serif", standIn},
        {"ms sans serif", standIn},
        {"Arial", "Liberation Sans"},
        // Listed under its own name, though it has a stand-in too.
        {"Courier", "Courier"},
        // Its stand-in is not installed either.
        {"Times New Roman", ""},
        {"Nowhere", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        combo->SetValue(c.value);
        EXPECT_EQ(combo->Value(), c.value);
        EXPECT_EQ(combo->ItemIndex(), combo->Items()->IndexOf(c.shown));
        EXPECT_EQ(combo->Text(), c.shown);
    }
}

TEST(FontDatabaseOfThisMachine, FamiliesSortedOnceEachAndDejaVuScales)
{
    FontDatabase::SetBackend({});
    const QStringList families = FontDatabase::ScreenFamilies();
    ASSERT_FALSE(families.isEmpty());
    const auto notStrictlyAscending = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) >= 0;
    };
    EXPECT_EQ(std::adjacent_find(families.cbegin(), families.cend(), notStrictlyAscending),
              families.cend());
    EXPECT_FALSE(families.contains("Default", Qt::CaseInsensitive));
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_TRUE(FontDatabase::IsScalable("DejaVu Sans"));

    TZKVFontSizeBox box;
    box.SetFontName("MS Sans Serif");
    EXPECT_EQ(box.Items()->StringList(), kStandardSizes) << "sizes of the family drawn for it";
}

// With UseItemFont each entry is written in its own family at the box's
// height: the family the box's font draws with looks the same either way.
TEST(FontDatabaseOfThisMachine, UseItemFontWritesEachEntryInItsFamily)
{
    FontDatabase::SetBackend({});
    TForm window;
    window.setGeometry(50, 50, 300, 200);
    auto* combo = new TZKVFontComboBox(&window);
    combo->SetBounds(10, 10, 200, 21);
    zkvtest::ShowAndWait(&window);
    const QString own = SubstituteFamily(combo->Font()->Name());
    const auto rowImage = [combo](const QString& family) {
        const int row = combo->Items()->IndexOf(family);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        list->scrollTo(list->model()->index(row, 0));
        const QRect r = list->visualRect(list->model()->index(row, 0));
        const QImage image = zkvtest::Grab(list->viewport()).copy(r);
        combo->hidePopup();
        return image;
    };
    for (const QString& family : {own, QStringLiteral("DejaVu Serif")}) {
        SCOPED_TRACE(family.toStdString());
        ASSERT_GE(combo->Items()->IndexOf(family), 0);
        combo->SetUseItemFont(false);
        const QImage plain = rowImage(family);
        combo->SetUseItemFont(true);
        EXPECT_EQ(rowImage(family) == plain, family == own);
    }
}

} // namespace

namespace {

// The pair as a form description binds it: the reference is resolved at the
// end of loading, and its setter fills the size box for Value.
TEST(FontPickersPublished, DescriptionBindsSizeBoxAtEndOfLoading)
{
    FontDatabase::SetBackend({});
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Fonts: TZKVFontComboBox\n"
                                   "    FontSizeBox = Sizes\n"
                                   "    Value = 'MS Sans Serif'\n"
                                   "    ColorUpT = 255\n"
                                   "    ColorDownT = 16711680\n"
                                   "    UseItemFont = True\n"
                                   "    UpdateAllForms = False\n"
                                   "  end\n"
                                   "  object Sizes: TZKVFontSizeBox\n"
                                   "    UpdateAllForms = True\n"
                                   "    FontSize = '8'\n"
                                   "  end\n"
                                   "end\n"));
    auto* fonts = form.findChild<TZKVFontComboBox*>(QStringLiteral("Fonts"));
    auto* sizes = form.findChild<TZKVFontSizeBox*>(QStringLiteral("Sizes"));
    ASSERT_TRUE(fonts && sizes);
    EXPECT_EQ(fonts->FontSizeBox(), sizes);
    EXPECT_EQ(fonts->Value(), "MS Sans Serif");
    EXPECT_EQ(fonts->ColorUpT(), clRed);
    EXPECT_EQ(fonts->ColorDownT(), clBlue);
    EXPECT_TRUE(fonts->UseItemFont());
    EXPECT_TRUE(sizes->UpdateAllForms());
    EXPECT_EQ(sizes->FontName(), "MS Sans Serif");
    EXPECT_EQ(sizes->Items()->StringList(), kStandardSizes);
    EXPECT_EQ(sizes->ItemIndex(), 0);
    EXPECT_EQ(sizes->FontSize(), "8");
}

} // namespace
