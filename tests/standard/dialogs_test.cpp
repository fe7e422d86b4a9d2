// The non-visual components: the file and font dialogs through their
// replaceable executors (what the dialog is asked, and what the component
// keeps of the answer), and the application's idle event.
#include "appcomponents.h"
#include "dialogs.h"
#include "testing.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers every file dialog with the files given, and remembers the request.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOpenDialog::SetExecutor(
            [this](const TOpenDialog::Request& request) -> std::optional<TOpenDialog::Answer> {
                asked = request;
                ++runs;
                if (answer.files.isEmpty())
                    return std::nullopt;
                return answer;
            });
    }
    void TearDown() override { TOpenDialog::SetExecutor(nullptr); }

    TOpenDialog::Request asked;
    TOpenDialog::Answer answer;
    int runs = 0;
};

TEST_F(FileDialogs, TheFilterBecomesQtNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Text files (*.txt)|*.txt|All files|*.*", {"Text files (*.txt)", "All files (*.*)"}},
        {"Pictures|*.bmp;*.png", {"Pictures (*.bmp *.png)"}},
        {"", {}},
        // A description without its patterns is dropped.
        {"Lonely", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(TOpenDialog::QtFilters(QLatin1String(c.filter)), c.expected);
    }
}

TEST_F(FileDialogs, ExecuteAsksWithTheSettingsAndKeepsTheChoice)
{
    TOpenDialog dialog;
    QStringList events;
    dialog.SetOnShow([&](QObject*) { events << QStringLiteral("OnShow"); });
    dialog.SetOnClose([&](QObject*) { events << QStringLiteral("OnClose"); });
    dialog.SetTitle(QStringLiteral("Pick"));
    dialog.SetInitialDir(QStringLiteral("/tmp"));
    dialog.SetFilter(QStringLiteral("Text|*.txt|Data|*.dat"));
    dialog.SetFilterIndex(2);
    dialog.SetDefaultExt(QStringLiteral("dat"));
    dialog.SetOptions(dialog.Options() | TOpenDialog::ofAllowMultiSelect);
    answer = {{QStringLiteral("/tmp/a"), QStringLiteral("/tmp/b.txt")}, 0};

    ASSERT_TRUE(dialog.Execute());
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.title, QStringLiteral("Pick"));
    EXPECT_EQ(asked.folder, QStringLiteral("/tmp"));
    EXPECT_EQ(asked.filter, 1);
    EXPECT_TRUE(asked.multiSelect);
    // A name without an extension gets DefaultExt.
    EXPECT_EQ(dialog.Files(), (QStringList{"/tmp/a.dat", "/tmp/b.txt"}));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/a.dat"));
    EXPECT_EQ(dialog.FilterIndex(), 1);
    EXPECT_EQ(events, (QStringList{"OnShow", "OnClose"}));
}

TEST_F(FileDialogs, ACancelKeepsTheFormerChoice)
{
    TSaveDialog dialog;
    dialog.SetFileName(QStringLiteral("/tmp/kept.txt"));
    dialog.SetOptions(dialog.Options() | TOpenDialog::ofOverwritePrompt);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(asked.save);
    EXPECT_TRUE(asked.overwritePrompt);
    // The folder comes from the file name when there is no InitialDir.
    EXPECT_EQ(asked.folder, QStringLiteral("/tmp"));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/kept.txt"));
    EXPECT_TRUE(dialog.Files().isEmpty());
}

TEST(FontDialog, ExecuteKeepsTheAcceptedFontAndItsColour)
{
    std::optional<QFont> answer;
    TFontDialog::SetExecutor([&](const QFont&, TFontDialog::TFontDialogOptions) { return answer; });
    TFontDialog dialog;
    dialog.Font()->SetColor(clRed);
    dialog.Font()->SetSize(10);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Size(), 10);

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    chosen.setItalic(true);
    answer = chosen;
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Name(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dialog.Font()->Size(), 14);
    EXPECT_EQ(dialog.Font()->Style(), Vcl::TFontStyles(Vcl::fsBold | Vcl::fsItalic));
    EXPECT_EQ(dialog.Font()->Color(), clRed);
    TFontDialog::SetExecutor(nullptr);
}

// OnIdle runs once the waiting events are handled; a handler that clears
// Done is called again at once, one that leaves it waits for input.
TEST(ApplicationEvents, OnIdleRunsWhenTheQueueEmptiesAndAgainWhileNotDone)
{
    TApplicationEvents events;
    int calls = 0;
    events.SetOnIdle([&](QObject*, bool& Done) { Done = ++calls >= 3; });
    QTRY_COMPARE(calls, 3);
    QTest::qWait(20);
    EXPECT_EQ(calls, 3);
    QWidget window;
    zkvtest::ShowAndWait(&window);
    QTest::keyClick(&window, Qt::Key_A);
    QTRY_COMPARE(calls, 4);
}

} // namespace
