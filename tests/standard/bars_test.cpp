// Containers and bars at work: a splitter dragged by the mouse resizes its
// neighbour, a scroll box shows its bars and scrolls its controls, a track bar
// follows keys and clicks, a tool bar lays out and groups its buttons, and a
// paint box paints through its canvas.
#include "canvas.h"
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "paintbox.h"
#include "panel.h"
#include "progressbar.h"
#include "scrollbox.h"
#include "splitter.h"
#include "standardcontrols.h"
#include "testing.h"
#include "toolbar.h"
#include "trackbar.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Bars : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterStandardControls(); }
    void Read(const char* body)
    {
        ReadForm(
            &form,
            QStringLiteral("object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n") +
                QString::fromUtf8(body) + QStringLiteral("end\n"),
            FormReadOptions{true, true, nullptr});
    }
    template <class T> T* Find(const char* name) { return form.findChild<T*>(QLatin1String(name)); }
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    TForm form;
};

// The splitter between a left panel and the client: the panel's width
// follows the mouse, within MinSize of either side, and each drag ends with
// OnMoved.
TEST_F(Bars, ASplitterDragFollowsTheMouseInTheParent)
{
    Read(R"(  object Left1: TPanel
    Left = 0
    Top = 0
    Width = 100
    Height = 200
    Align = alLeft
  end
  object Splitter1: TSplitter
    Left = 100
    Top = 0
    Width = 4
    Height = 200
    MinSize = 40
  end
  object Client1: TPanel
    Left = 104
    Top = 0
    Width = 196
    Height = 200
    Align = alClient
  end
)");
    zkvtest::ShowAndWait(&form);
    auto* splitter = Find<TSplitter>("Splitter1");
    auto* left = Find<TPanel>("Left1");
    auto* client = Find<TPanel>("Client1");
    ASSERT_EQ(splitter->FindControl(), left);
    int moved = 0;
    splitter->SetOnMoved([&](QObject*) { ++moved; });
    struct Step {
        int to;    // where the mouse goes, in the form
        int width; // the left panel's width then
    };
    // The far side keeps MinSize; below half of MinSize the panel snaps shut.
    const Step steps[] = {{142, 140}, {122, 120}, {290, 300 - 4 - 40}, {60, 58}, {15, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        const QPoint grip(2, 50);
        QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
        // Moves arrive in the splitter's coordinates at the time they come.
        QTest::mouseMove(splitter, QPoint(step.to - splitter->x(), 50));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(step.to - splitter->x(), 50));
        EXPECT_EQ(left->Width(), step.width);
        EXPECT_EQ(splitter->Left(), step.width);
        EXPECT_EQ(client->Left(), step.width + 4);
    }
    EXPECT_EQ(moved, 5);
}

TEST_F(Bars, AScrollBoxShowsItsBarsAndScrollsItsControls)
{
    Read(R"(  object ScrollBox1: TScrollBox
    Left = 10
    Top = 10
    Width = 150
    Height = 100
    object Inner1: TPanel
      Left = 20
      Top = 300
      Width = 50
      Height = 40
    end
  end
)");
    zkvtest::ShowAndWait(&form);
    auto* box = Find<TScrollBox>("ScrollBox1");
    auto* inner = Find<TPanel>("Inner1");
    QScrollBar* vertical = box->VertScrollBar()->Bar();
    QTRY_VERIFY(vertical->isVisible());
    EXPECT_FALSE(box->HorzScrollBar()->Bar()->isVisible());
    // Within the sunken two-pixel edge, beside the 16-pixel bar.
    EXPECT_EQ(box->ClientRect(), QRect(2, 2, 150 - 4 - 16, 100 - 4));
    EXPECT_EQ(vertical->maximum(), 340 - 96);
    box->ScrollInView(inner);
    EXPECT_EQ(vertical->value(), 340 - 96);
    EXPECT_EQ(inner->Top(), 300 - (340 - 96));
    vertical->setValue(0);
    EXPECT_EQ(inner->Top(), 300);
    box->VertScrollBar()->SetVisible(false);
    EXPECT_FALSE(vertical->isVisible());
}

TEST_F(Bars, ATrackBarFollowsKeysAndClicksAndTellsOfEachChange)
{
    TTrackBar bar;
    bar.SetMax(20);
    bar.SetPageSize(5);
    QList<int> changes;
    bar.SetOnChange([&](QObject*) { changes << bar.Position(); });
    zkvtest::ShowAndWait(&bar);
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    QTest::keyClick(&bar, Qt::Key_End);
    // A click beside the thumb pages towards the click.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, bar.ChannelRect().center().y()));
    EXPECT_EQ(changes, (QList<int>{1, 6, 20, 15}));
    // A drag of the thumb puts it under the mouse.
    const QPoint thumb = bar.ThumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(&bar, QPoint(bar.PixelOf(4), thumb.y()));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.PixelOf(4), thumb.y()));
    EXPECT_EQ(bar.Position(), 4);
}

TEST_F(Bars, AToolBarPlacesItsButtonsInDesignOrderAndGroupsChecks)
{
    Read(R"(  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 80
    Height = 60
    Align = alNone
    ButtonWidth = 25
    ButtonHeight = 20
    object ToolButton3: TToolButton
      Left = 58
      Top = 0
      Style = tbsCheck
      Grouped = True
    end
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Style = tbsCheck
      Grouped = True
      Down = True
    end
    object ToolButton2: TToolButton
      Left = 25
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object ToolButton4: TToolButton
      Left = 83
      Top = 0
      Wrap = True
    end
  end
)");
    auto* bar = Find<TToolBar>("ToolBar1");
    QStringList order;
    QList<QRect> places;
    for (int i = 0; i < bar->ButtonCount(); ++i) {
        order << bar->Buttons(i)->objectName();
        places << bar->Buttons(i)->geometry().translated(-bar->ClientOrigin());
    }
    EXPECT_EQ(order, (QStringList{"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"}));
    // The fourth does not fit the 80 pixels and starts the second row.
    EXPECT_EQ(places,
              (QList<QRect>{{0, 0, 25, 20}, {25, 0, 8, 20}, {33, 0, 25, 20}, {0, 20, 25, 20}}));
    auto* first = Find<TToolButton>("ToolButton1");
    auto* third = Find<TToolButton>("ToolButton3");
    third->Click();
    EXPECT_TRUE(third->Down());
    EXPECT_FALSE(first->Down());
    // A grouped button stays down when clicked again, unless AllowAllUp.
    third->Click();
    EXPECT_TRUE(third->Down());
    third->SetAllowAllUp(true);
    third->Click();
    EXPECT_FALSE(third->Down());
}

TEST_F(Bars, APaintBoxPaintsThroughItsCanvasOnlyDuringOnPaint)
{
    TPaintBox box;
    box.SetBounds(0, 0, 40, 30);
    QPainter* seen = nullptr;
    box.SetOnPaint([&](QObject*) {
        seen = box.Canvas();
        FillRect(*box.Canvas(), QRect(5, 5, 10, 10), clRed);
    });
    const QImage image = zkvtest::Grab(&box);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(box.Canvas(), nullptr);
    EXPECT_EQ(zkvtest::PixelAt(image, 7, 7), ColorToRGB(clRed));
}

TEST(ProgressBar, PositionStaysWithinTheRangeAndStepItWraps)
{
    TProgressBar bar;
    struct Step {
        const char* name;
        std::function<void()> act;
        int position;
    };
    const Step steps[] = {
        {"past Max", [&] { bar.SetPosition(500); }, 100},
        {"StepIt past Max wraps to Min", [&] { bar.StepIt(); }, 0},
        {"StepBy", [&] { bar.StepBy(35); }, 35},
        {"Min above Position", [&] { bar.SetMin(50); }, 50},
        {"Max below Min refused", [&] { bar.SetMax(10); }, 50},
        {"below Min", [&] { bar.SetPosition(-5); }, 50},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(bar.Position(), step.position);
    }
    EXPECT_EQ(bar.Max(), 100);
}

} // namespace
