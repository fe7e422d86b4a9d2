// Reading leniently, as the viewer reads other programs' forms: what cannot be
// built is reported with its line and column and stepped over, classes nobody
// registered become placeholders, and broken text is still refused.
#include "form.h"
#include "formreader.h"
#include "label.h"
#include "panel.h"
#include "placeholder.h"
#include "statusbar.h"
#include "testing.h"

#include <gtest/gtest.h>

namespace {

// The viewer's options, with the warnings kept in order.
struct LenientRead {
    QStringList warnings;
    FormReadOptions Options()
    {
        return FormReadOptions{
            true, true, [this](const FormReadWarning& warning) { warnings << warning.Message(); }};
    }
};

const char* const kMixed = R"(object Orders: TOrderForm
  Colour = clRed
  ClientWidth = 320
  ClientHeight = 'tall'
  object Grid: TNoSuchGrid [0]
    Left = 10
    Top = 20
    Width = 200
    Height = 100
    Columns = <
      item
        Title.Caption = 'Name'
      end>
    object Inside: TPanel
      Left = 5
      Top = 6
      Width = 50
      Height = 20
    end
  end
  object MainMenu1: TNoSuchMenu
    Left = 8
    Top = 8
    object TNoSuchMenuItem
      Caption = '&File'
    end
  end
  object P: TPanel
    Left = 1
    BevelOuter = bvSideways
    Caption = 'kept'
    OnClick = 12
  end
  object P: TPanel
    Caption = 'second'
  end
  object L: TLabel
    FocusControl = Nobody
    Caption = 'label'
  end
  object SB: TStatusBar
    Panels = <
      item
        Width = 'wide'
      end
      item
        Width = 50
      end>
  end
  object Images: TImageList
    object Misplaced: TPanel
      object Within: TPanel
      end
    end
  end
  object TPanel
    Colour = clRed
  end
end
)";

} // namespace

TEST(FormReaderLenient, WarnsStepsOverAndBuildsTheRest)
{
    LenientRead read;
    TForm form;
    ReadForm(&form, QString::fromLatin1(kMixed), read.Options());

    EXPECT_EQ(read.warnings,
              (QStringList{
                  "line 2, column 3: warning: unknown property 'Colour' of TForm 'Orders'",
                  "line 4, column 18: warning: value of the wrong type for property "
                  "'ClientHeight': an integer expected",
                  "line 5, column 3: warning: unknown class 'TNoSuchGrid': shown as a placeholder",
                  "line 21, column 3: warning: unknown class 'TNoSuchMenu': shown as a placeholder",
                  "line 24, column 5: warning: unknown class 'TNoSuchMenuItem': shown as a "
                  "placeholder",
                  "line 30, column 18: warning: 'bvSideways' is not a value of TBevelCut",
                  "line 32, column 15: warning: value of the wrong type for property 'OnClick': "
                  "the name of a handler method expected",
                  "line 34, column 3: warning: a component named 'P' already exists: this one is "
                  "not found by its name",
                  "line 44, column 17: warning: value of the wrong type for property 'Width': an "
                  "integer expected",
                  "line 51, column 5: warning: control 'Misplaced' must be placed on a "
                  "control: left out with what it holds",
                  "line 57, column 5: warning: unknown property 'Colour' of an unnamed TPanel",
                  "line 38, column 20: warning: unresolved reference to 'Nobody'",
              }));

    EXPECT_EQ(form.ClientWidth(), 320);
    auto* grid = form.findChild<TPlaceholder*>(QStringLiteral("Grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ClassName(), QStringLiteral("TNoSuchGrid"));
    EXPECT_EQ(grid->parentWidget(), &form);
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 200, 100));
    auto* inside = form.findChild<TPanel*>(QStringLiteral("Inside"));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->parentWidget(), grid);
    EXPECT_EQ(inside->geometry(), QRect(5, 6, 50, 20));

    // A component without a size is not a control: nothing of it shows.
    auto* menu = form.findChild<TPlaceholder*>(QStringLiteral("MainMenu1"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isHidden());
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(form.findChildren<TPlaceholder*>().size(), 3);

    // The values that could be read are, around the ones that could not.
    const auto panels = form.findChildren<TPanel*>(QStringLiteral("P"));
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->Left(), 1);
    EXPECT_EQ(panels[0]->BevelOuter(), Vcl::bvRaised);
    EXPECT_EQ(panels[0]->Caption(), QStringLiteral("kept"));
    EXPECT_EQ(panels[1]->Caption(), QStringLiteral("second"));
    auto* label = form.findChild<TLabel*>(QStringLiteral("L"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Caption(), QStringLiteral("label"));
    EXPECT_FALSE(label->FocusControl());
    auto* bar = form.findChild<TStatusBar*>(QStringLiteral("SB"));
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(1)->Width(), 50);
    EXPECT_FALSE(form.findChild<QObject*>(QStringLiteral("Misplaced")));
    EXPECT_FALSE(form.findChild<QObject*>(QStringLiteral("Within")));
    // Every component is the form's and has finished loading.
    for (QObject* child : form.findChildren<QObject*>())
        if (TComponent* c = TComponent::From(child)) {
            EXPECT_FALSE(c->IsLoading()) << qPrintable(child->objectName());
            EXPECT_EQ(c->Owner(), &form) << qPrintable(child->objectName());
        }
}

// Without a warning sink the same description is refused at its first problem,
// as a program's own form is.
TEST(FormReaderLenient, StrictReadRefusesAtTheFirstProblem)
{
    TForm form;
    try {
        ReadForm(&form, QString::fromLatin1(kMixed), FormReadOptions{true, true});
        ADD_FAILURE() << "no error";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("line 2, column 3: unknown property 'Colour' of TForm 'Orders'"));
    }
    EXPECT_EQ(form.ComponentCount(), 0);
}

namespace {

QString Repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct BrokenCase {
    const char* name;
    QString text;
    int line;
    int column;
    const char* problem;
};

} // namespace

// Leniency is about what the viewer does not know, never about the text: a
// broken description, or one past the reader's limits, is refused as before,
// also inside an unknown class whose properties are otherwise skipped.
TEST(FormReaderLenient, BrokenTextIsStillRefused)
{
    const QString unknown = QStringLiteral("object F: TAny\n  object G: TNoSuchGrid\n    ");
    const QString ends = QStringLiteral("\n  end\nend\n");
    const BrokenCase cases[] = {
        {"missing '='", unknown + QStringLiteral("Columns 3") + ends, 3, 13, "'=' expected"},
        {"unterminated string", unknown + QStringLiteral("Hint = 'open") + ends, 3, 12,
         "unterminated string"},
        {"a half of a character", unknown + QStringLiteral("Hint = #55357") + ends, 3, 12,
         "half of a surrogate pair"},
        {"collections nested thousands deep",
         unknown + QStringLiteral("Columns = ") + Repeated(QStringLiteral("<item X = "), 10000) +
             ends,
         3, 15 + 62 * 10, "nested more than 64 levels deep"},
        {"objects nested thousands deep",
         QStringLiteral("object F: TAny\n") +
             Repeated(QStringLiteral("object TNoSuchGrid\n"), 10000) +
             Repeated(QStringLiteral("end\n"), 10001),
         65, 1, "nested more than 64 levels deep"},
        {"a byte that is no token", unknown + QStringLiteral("Left = 1 ?") + ends, 3, 14,
         "a property name expected but '?' found"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        LenientRead read;
        TForm form;
        try {
            ReadForm(&form, c.text, read.Options());
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.problem))) << error.what();
        }
        EXPECT_TRUE(read.warnings.isEmpty());
        EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
    }
}

// The placeholder is a frame of a shadow ring and a highlight ring on the face
// colour, with the component's name and class at its top left.
TEST(FormReaderLenient, PlaceholderShowsItsFrameAndNames)
{
    TForm form;
    LenientRead read;
    ReadForm(&form,
             QStringLiteral("object F: TAny\n  ClientWidth = 200\n  ClientHeight = 80\n"
                            "  object Grid1: TNoSuchGrid\n    Left = 10\n    Top = 10\n"
                            "    Width = 160\n    Height = 50\n  end\nend\n"),
             read.Options());
    auto* grid = form.findChild<TPlaceholder*>(QStringLiteral("Grid1"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Label(), QStringLiteral("Grid1: TNoSuchGrid"));
    const QImage image = zkvtest::Grab(grid);
    EXPECT_EQ(zkvtest::PixelAt(image, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(zkvtest::PixelAt(image, 159, 49), ColorToRGB(clBtnShadow));
    EXPECT_EQ(zkvtest::PixelAt(image, 1, 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(zkvtest::PixelAt(image, 80, 45), ColorToRGB(clBtnFace));
    // The names are drawn in the first text line, and nowhere below it.
    int inked = 0;
    for (int y = 2; y < 18; ++y)
        for (int x = 3; x < 157; ++x)
            inked += zkvtest::PixelAt(image, x, y) != ColorToRGB(clBtnFace);
    EXPECT_GT(inked, 40);
    for (int x = 3; x < 157; ++x)
        EXPECT_EQ(zkvtest::PixelAt(image, x, 30), ColorToRGB(clBtnFace)) << x;
}
