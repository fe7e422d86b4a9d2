// Group box and radio group: the groove, the caption label and its colours, the
// hot caption, the colour pair; the radio group's items, layout and ItemIndex.
#include "form.h"
#include "formreader.h"
#include "label.h"
#include "testing.h"
#include "exceptions.h"
#include "stringlist.h"
#include "zkvgroupbox.h"
#include "zkvradiogroup.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using zkvtest::PixelAt;

namespace {

// Drives the two controls inside real, shown forms and judges them by grabbed pixels, button
// geometry, stored colours and logged events. Each of the two fixtures builds a fresh form and
// keeps plain pointers to the controls placed on it. The group box tests steer the mouse pointer
// and read the caption's font colour. The radio group tests change items, index or buttons and
// compare the recorded clicks. The last test loads its form from a text description, because there
// the order of the properties matters.
class GroupBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 200);
        box = new TZKVGroupBox(window.get());
        box->SetBounds(10, 10, 229, 120);
        box->SetCaption(QStringLiteral("Flat Style"));
        inner = new TZKVGroupBox(box);
        inner->SetBounds(20, 40, 60, 40);
        zkvtest::ShowAndWait(window.get());
        // The box covers x 10 to 238 and y 10 to 129 of the form, so this point is outside it. A
        // pointer left over the box would start a test with a hot caption.
        zkvtest::MoveMouse(window.get(), QPoint(290, 190));
    }
    // Runs before the fixture's members are destroyed, so the pointer is released while the form
    // still exists.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    TColor CaptionColour() const { return box->CaptionLabel()->Font()->Color(); }

    std::unique_ptr<TForm> window;
    TZKVGroupBox* box = nullptr;
    TZKVGroupBox* inner = nullptr;
    QStringList log;
};

} // namespace

TEST_F(GroupBox, GrooveIsAShadowRingWithAHighlightRingBelowAndRight)
{
    const QImage image = zkvtest::Grab(box);
    const int w = box->width(), h = box->height();
    // Integer division gives 6 - 1 = 5, so the shadow is expected in row 5 and the highlight in
    // row 6. With the box 229 by 120, the right pair is columns 227 and 228 and the bottom pair
    // rows 118 and 119.
    const int top = 13 / 2 - 1; // the middle of the 13-pixel caption line
    struct Sample {
        const char* where;
        int x, y;
        TColor color;
    } const samples[] = {
        {"shadow top", 100, top, clBtnShadow},          {"highlight under it", 100, top + 1, clBtnHighlight},
        {"shadow left", 0, 60, clBtnShadow},            {"highlight right of it", 1, 60, clBtnHighlight},
        {"shadow right", w - 2, 60, clBtnShadow},       {"highlight outside it", w - 1, 60, clBtnHighlight},
        {"shadow bottom", 100, h - 2, clBtnShadow},     {"highlight below it", 100, h - 1, clBtnHighlight},
        {"above the frame", 100, top - 1, clBtnFace},   {"inside", 150, 60, clBtnFace},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(PixelAt(image, s.x, s.y), ColorToRGB(s.color)) << s.where;
}

TEST_F(GroupBox, DisabledFrameIsOneHighlightRingAndTheCaptionGreys)
{
    box->SetEnabled(false);
    const QImage image = zkvtest::Grab(box);
    const int w = box->width(), h = box->height();
    // The single ring takes the outermost lines of the enabled groove: row 5 at the top, but
    // column 228 and row 119 at the far sides. The lines just inside, row 6 and column 227, fall
    // back to the face colour.
    EXPECT_EQ(PixelAt(image, 100, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, 100, 6), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, w - 1, 60), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, w - 2, 60), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 100, h - 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(CaptionColour(), clBtnShadow);
    // The children keep their own state: the box's window is not disabled.
    EXPECT_TRUE(inner->isEnabled());

    box->SetEnabled(true); // black: the mouse never entered
    // The stored colour is compared, not the painted one: enabling leaves clBlack itself, while a
    // pointer leaving the box leaves the system colour clWindowText.
    EXPECT_EQ(CaptionColour(), clBlack);
}

TEST_F(GroupBox, ColourPairAndShowFrame)
{
    box->SetColorDisable(clAqua);
    box->SetColor(clYellow);
    EXPECT_EQ(box->BaseColor(), clYellow);
    box->SetEnabled(false);
    EXPECT_EQ(box->BaseColor(), clAqua);
    // Disabling swaps only the effective colour. Color keeps yellow, so enabling has something to
    // return to.
    EXPECT_EQ(box->Color(), clYellow);
    box->SetEnabled(true);
    box->SetShowFrame(false);
    const QImage image = zkvtest::Grab(box);
    // Both points lie on the shadow ring when the frame is shown, so yellow here means that the
    // groove is gone and not merely recoloured.
    EXPECT_EQ(PixelAt(image, 0, 60), TColor(clYellow));
    EXPECT_EQ(PixelAt(image, 100, box->height() - 2), TColor(clYellow));
}

TEST_F(GroupBox, CaptionBackgroundFollowsTheBoxUntilCaptionColorIsSet)
{
    TLabel* label = box->CaptionLabel();
    EXPECT_EQ(label->Caption(), QStringLiteral("Flat Style"));
    EXPECT_EQ(label->pos(), QPoint(8, 0));
    box->SetColor(clYellow);
    EXPECT_EQ(label->BaseColor(), clYellow);
    box->SetCaptionColor(clWhite);
    // Changing the box after the caption has its own colour shows that the link is cut; checking
    // white before this line would not prove it.
    box->SetColor(clLime);
    EXPECT_EQ(label->BaseColor(), clWhite);
    EXPECT_EQ(box->CaptionColor(), clWhite);
    // The caption's white band covers the groove behind the text.
    const QImage image = zkvtest::Grab(box);
    EXPECT_TRUE(label->geometry().contains(QPoint(label->x(), 5))) << "the label covers the groove";
    EXPECT_EQ(PixelAt(image, label->x() + label->width() - 1, 0), TColor(clWhite));
    EXPECT_EQ(PixelAt(image, label->x() - 2, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, label->x() + label->width() + 2, 5), ColorToRGB(clBtnShadow));
}

TEST_F(GroupBox, CaptionIsBlueWhileThePointerIsAnywhereInside)
{
    box->SetOnMouseEnter([this](QObject*) { log << QStringLiteral("enter"); });
    box->SetOnMouseExit([this](QObject*) { log << QStringLiteral("exit"); });
    // The six log entries add up as one enter on arrival, an exit and an enter for each of the two
    // crossings onto a child, and one exit at the end. The caption has to be blue again after each
    // crossing.
    zkvtest::MoveMouse(box, QPoint(150, 60));
    EXPECT_EQ(CaptionColour(), clBlue);
    zkvtest::MoveMouse(inner, QPoint(30, 30));
    EXPECT_EQ(CaptionColour(), clBlue);
    zkvtest::MoveMouse(box->CaptionLabel(), QPoint(2, 2));
    EXPECT_EQ(CaptionColour(), clBlue);
    zkvtest::MoveMouse(window.get(), QPoint(290, 190));
    EXPECT_EQ(CaptionColour(), clWindowText);
    // The label's font came from the box: it is the box's again.
    EXPECT_TRUE(box->CaptionLabel()->ParentFont());
    EXPECT_EQ(log, (QStringList{"enter", "exit", "enter", "exit", "enter", "exit"}));

    // Hot tracking governs only the colour; the enter event still has to arrive.
    box->SetHotTrack(false);
    log.clear();
    zkvtest::MoveMouse(box, QPoint(150, 60));
    EXPECT_EQ(CaptionColour(), clWindowText);
    EXPECT_EQ(log, QStringList{"enter"});
}

namespace {

class RadioGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 200);
        group = new TZKVRadioGroup(window.get());
        group->SetBounds(10, 10, 217, 117);
        group->SetCaption(QStringLiteral("FloatFormat"));
        // Records the index as seen from inside the event, so the list proves both how often it
        // fired and that ItemIndex was already updated.
        group->SetOnClick([this](QObject*) { clicks << group->ItemIndex(); });
        zkvtest::ShowAndWait(window.get());
    }
    void SetItems(const QStringList& items) { group->Items()->SetStrings(items); }

    std::unique_ptr<TForm> window;
    TZKVRadioGroup* group = nullptr;
    QList<int> clicks;
};

QStringList Items(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Item %1").arg(i);
    return items;
}

} // namespace

TEST_F(RadioGroup, ButtonsRunDownTheColumnsWithTheSpareHeightSplit)
{
    // The expected widths fit (width - 10) / columns rounded down, and the heights (height - 18) /
    // rows. For 217 by 117 with five items in two columns that is 207 / 2 = 103 and, with three
    // rows, 99 / 3 = 33. The fourth item then starts the second column at 8 + 103 = 111.
    struct Case {
        const char* name;
        QSize size;
        int columns;
        int items;
        QList<QRect> rects;
    } const cases[] = {
        {"five items in two columns",
         {217, 117},
         2,
         5,
         {{8, 14, 103, 33}, {8, 47, 103, 33}, {8, 80, 103, 33}, {111, 14, 103, 33}, {111, 47, 103, 33}}},
        {"two items in two columns", {133, 53}, 2, 2, {{8, 14, 61, 35}, {69, 14, 61, 35}}},
        {"one column", {100, 60}, 1, 2, {{8, 14, 90, 21}, {8, 35, 90, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->SetBounds(10, 10, c.size.width(), c.size.height());
        group->SetColumns(c.columns);
        SetItems(Items(c.items));
        // Must be fatal: the loop below indexes the buttons by the number of expected rectangles.
        ASSERT_EQ(group->Buttons().size(), c.rects.size());
        for (int i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(group->Buttons()[i]->geometry(), c.rects[i]) << "button " << i;
            EXPECT_EQ(group->Buttons()[i]->Caption(), QStringLiteral("Item %1").arg(i));
            EXPECT_TRUE(group->Buttons()[i]->isVisible());
        }
    }
}

TEST_F(RadioGroup, ColumnsStayWithinOneToSixteen)
{
    const std::pair<int, int> cases[] = {{0, 1}, {20, 16}, {-3, 1}, {5, 5}, {16, 16}};
    for (const auto& [given, kept] : cases) {
        group->SetColumns(given);
        EXPECT_EQ(group->Columns(), kept) << given;
    }
}

TEST_F(RadioGroup, ItemIndexIsClampedAndClicksOnlyWhenItChecksAnItem)
{
    SetItems(Items(3));
    group->SetItemIndex(7);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons()[2]->GetChecked());
    // Item 2 is already checked, so this adds no click, and -5 becomes -1, which checks nothing.
    // Only the first assignment, clamped from 7 to 2, is recorded.
    group->SetItemIndex(2);
    group->SetItemIndex(-5);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_FALSE(group->Buttons()[2]->GetChecked());
    EXPECT_EQ(clicks, QList<int>{2});
}

TEST_F(RadioGroup, DeletingTheSelectedLastItemSelectsTheNewLastWithoutAClick)
{
    SetItems(Items(3));
    group->SetItemIndex(2);
    clicks.clear();
    // The stored index 2 now lies past the end and drops to 1. The new last button gets checked,
    // but no event tells of it.
    group->Items()->Delete(2);
    EXPECT_EQ(group->ItemIndex(), 1);
    ASSERT_EQ(group->Buttons().size(), 2);
    EXPECT_TRUE(group->Buttons()[1]->GetChecked());
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(RadioGroup, ClickingAnItemClicksOnceAndTheCheckedOneNotAtAll)
{
    SetItems(Items(3));
    group->SetItemIndex(0);
    clicks.clear();
    QTest::mouseClick(group->Buttons()[1], Qt::LeftButton, {}, QPoint(20, 8));
    // The second click lands on a button that is already checked and must not add an entry.
    QTest::mouseClick(group->Buttons()[1], Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks, QList<int>{1});
    EXPECT_FALSE(group->Buttons()[0]->GetChecked());
    // The tab stop travels with the check, so the keyboard enters the group at the selected item.
    EXPECT_TRUE(group->Buttons()[1]->TabStop());
    EXPECT_FALSE(group->Buttons()[0]->TabStop());
}

TEST_F(RadioGroup, AnErrorInOnClickReachesTheErrorBoxAndTheButtonsKeepWorking)
{
    SetItems(Items(3));
    // Replaces the fixture's handler. The index is recorded before the throw, so the failing click
    // still appears in the list.
    group->SetOnClick([this](QObject*) {
        clicks << group->ItemIndex();
        if (group->ItemIndex() == 1)
            throw EConvertError(QStringLiteral("'x' is not a valid integer value"));
    });
    // Empties the collected errors first, so that the next call returns only what this click
    // caused.
    zkvtest::TakeErrors();
    QTest::mouseClick(group->Buttons()[1], Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList{"'x' is not a valid integer value"});
    // A click after the exception shows that the error left no state behind that would swallow
    // later events.
    QTest::mouseClick(group->Buttons()[2], Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, (QList<int>{1, 2}));
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(RadioGroup, DisablingGreysTheCaptionAndDisablesEveryButton)
{
    SetItems(Items(2));
    group->SetColorDisable(clAqua);
    group->SetEnabled(false);
    EXPECT_EQ(group->CaptionLabel()->Font()->Color(), clBtnShadow);
    EXPECT_EQ(group->BaseColor(), clAqua);
    for (TZKVGroupButton* button : group->Buttons())
        EXPECT_FALSE(button->Enabled());
    group->SetEnabled(true);
    // As with the plain group box, enabling sets clBlack and not clWindowText.
    EXPECT_EQ(group->CaptionLabel()->Font()->Color(), clBlack);
    for (TZKVGroupButton* button : group->Buttons())
        EXPECT_TRUE(button->Enabled());
}

// GroupClick is a slot of a Q_OBJECT class so that the description can bind OnClick to it by name.
class TGroupForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    int clicks = 0;
public slots:
    void GroupClick(QObject*) { ++clicks; }
};

TEST(RadioGroupLoading, StoredItemIndexIsCheckedOnceAtTheEndWithoutAClick)
{
    TGroupForm form;
    // ItemIndex stands before Items.Strings, so 4 is read while the group has no items. It has to
    // be held until loading ends; clamped at once, it would be lost.
    ReadForm(&form, QStringLiteral(R"(object F: TGroupForm
  object G: TZKVRadioGroup
    Left = 16
    Top = 200
    Width = 217
    Height = 117
    Caption = 'FloatFormat'
    Columns = 2
    ItemIndex = 4
    Items.Strings = (
      'ffNumber'
      'ffCurrency'
      'ffExponent'
      'ffFixed'
      'ffGeneral')
    OnClick = GroupClick
  end
end
)"));
    auto* group = form.findChild<TZKVRadioGroup*>();
    ASSERT_EQ(group->Buttons().size(), 5);
    EXPECT_EQ(group->ItemIndex(), 4);
    EXPECT_TRUE(group->Buttons()[4]->GetChecked());
    EXPECT_EQ(group->Buttons()[3]->geometry(), QRect(111, 14, 103, 33));
    EXPECT_EQ(form.clicks, 0);
    // A later assignment does click. This proves that the handler was connected, so the zero above
    // means silence during loading and not a missing binding.
    group->SetItemIndex(0);
    EXPECT_EQ(form.clicks, 1);
}

#include "groups_test.moc"
