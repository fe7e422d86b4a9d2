// The demo's main window as its description builds it, and its handlers.
#include "control.h"
#include "demo.h"
#include "drives.h"
#include "exceptions.h"
#include "folders.h"
#include "label.h"
#include "testing.h"
#include "unit1d.h"
#include "zkvbandbox.h"
#include "zkvdirlistbox.h"
#include "zkvdrivecombobox.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records the addresses handed to the desktop's opener.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Keeps one entry per opened address, in call order and with duplicates, so a test can count
    // how often a link opened as well as where it led.
    QStringList urls;
public slots:
    // QDesktopServices finds this slot through the string "Open" given to setUrlHandler, so
    // renaming it still compiles but leaves the calls unrecorded.
    void Open(const QUrl& url) { urls << url.toString(); }
};

// Builds a fresh form for each test, so colours, fonts and pages changed by one test never reach
// the next. The fixture does not show the form; tests read its state and call its handlers
// directly.
class Demo : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TForm1>(); }

    // Searches the whole tree below the form, not just direct children, and gives null when no
    // widget has that name. Tests that dereference the result in a loop assert on it first.
    QWidget* Find(const char* name) const { return form->findChild<QWidget*>(QLatin1String(name)); }
    TControl* Control(const char* name) const { return TControl::FromWidget(Find(name)); }

    // Owned here and destroyed with the fixture. The drive test replaces it halfway, because its
    // volumes must be in place before a form is built.
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(Demo, WindowIsTheFixedSizeFormOfTheDescription)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Demo ( ZKVCtrl ) "));
    EXPECT_EQ(form->size(), QSize(558, 417));
    // A minimum and a maximum equal to the size are what keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), QSize(558, 417));
    EXPECT_EQ(form->maximumSize(), QSize(558, 417));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_TRUE(form->ShowHint());
}

TEST_F(Demo, StatusBarAndPagesFillTheClientArea)
{
    // The two rectangles share the client height without gap or overlap: pages 0 to 397, then the
    // bar from 398, and 398 + 19 = 417.
    EXPECT_EQ(Find("StatusBar1")->geometry(), QRect(0, 398, 558, 19));
    EXPECT_EQ(Find("PageControl1")->geometry(), QRect(0, 0, 558, 398));
}

TEST_F(Demo, TenPagesInTabOrderWithTheFirstShown)
{
    const QStringList captions = {"New Style ( Flat / No Flat )",
                                  "Edits",
                                  "EditDate",
                                  "Color and Font ",
                                  "Drive and Folders",
                                  "ImageCheckLists",
                                  "ComboBoxs",
                                  "ListBoxs",
                                  "Check and RadioButton",
                                  "About..."};
    QObject* pages = Find("PageControl1");
    ASSERT_EQ(pages->property("PageCount").toInt(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(i);
        // Sheet names count from 1 but page indexes from 0, so i = 0 looks up TabSheet1 and
        // expects PageIndex 0.
        QWidget* sheet = Find(QStringLiteral("TabSheet%1").arg(i + 1).toLatin1().constData());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->property("Caption").toString(), captions[i]);
        EXPECT_EQ(sheet->property("PageIndex").toInt(), i);
    }
    EXPECT_EQ(pages->property("ActivePage").value<QObject*>(), Find("TabSheet1"));
    EXPECT_TRUE(pages->property("MultiLine").toBool());
}

TEST_F(Demo, AboutPageHoldsItsPanelsAndLabels)
{
    struct Expected {
        const char* name;
        QPoint topLeft;
        int height; // 0: not checked
        const char* parent;
    } const expected[] = {
        {"Panel3", {0, 0}, 0, "TabSheet10"}, {"Label6", {16, 84}, 0, "Panel3"},
        {"Label7", {20, 116}, 0, "Panel3"},  {"Label11", {96, 220}, 0, "Panel3"},
        {"Label12", {96, 248}, 0, "Panel3"}, {"Label13", {20, 220}, 0, "Panel3"},
        {"Label14", {46, 248}, 0, "Panel3"}, {"Panel4", {0, 0}, 61, "Panel3"},
        {"Image2", {0, 0}, 61, "Panel4"},    {"Label1", {56, 17}, 0, "Panel4"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        QWidget* w = Find(e.name);
        ASSERT_TRUE(w);
        // The position is relative to the parent widget, so it means something only together with
        // the parent check below: Label1 at (56, 17) is measured inside Panel4, not inside the
        // page.
        EXPECT_EQ(w->pos(), e.topLeft);
        if (e.height) {
            EXPECT_EQ(w->height(), e.height);
        }
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(e.parent));
    }
    // Widths are compared with the parent's instead of a number, so the panels must span the sheet
    // whatever width the page control leaves it.
    EXPECT_EQ(Find("Panel3")->width(), Find("TabSheet10")->width());
    EXPECT_EQ(Find("Panel4")->width(), Find("Panel3")->width());
    EXPECT_EQ(Control("Panel3")->BaseColor(), clWhite);
    EXPECT_EQ(Control("Panel4")->BaseColor(), 16433837);
    EXPECT_EQ(Find("Label6")->property("Caption").toString(),
              QStringLiteral("ZKVCtrl version 3.00 "));
    // Compares the whole style set, so bold together with any other style would fail too.
    EXPECT_EQ(Control("Label6")->Font()->Style(), Vcl::TFontStyles(Vcl::fsBold));
    EXPECT_EQ(Control("Label11")->Font()->Color(), clBlue);
    EXPECT_EQ(Control("Label11")->Cursor(), Vcl::crHandPoint);
    EXPECT_EQ(Find("Label1")->property("Caption").toString(), QStringLiteral("Marigold"));
    // Labels inherit the panel's Arial unless they set their own font.
    EXPECT_EQ(Control("Label7")->Font()->Name(), QStringLiteral("Arial"));
}

TEST_F(Demo, LinksOpenTheirAddressAndTurnMaroon)
{
    struct Link {
        const char* label;
        const char* scheme;
        QString address;
    } const links[] = {
        {"Label11", "http", QStringLiteral("http://www.marigold.example/zkvctrl")},
        {"Label12", "mailto", QStringLiteral("mailto:zkvctrl@marigold.example")},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.label);
        UrlRecorder recorder;
        // Handlers are registered per scheme, so an address opened under another scheme would not
        // reach the recorder and the list would come out short.
        QDesktopServices::setUrlHandler(QLatin1String(link.scheme), &recorder, "Open");
        Control(link.label)->Click();
        // The second click shows that a link already turned maroon still opens its address, hence
        // two equal entries in the expected list.
        Control(link.label)->Click();
        // The recorder dies at the end of this pass, so the handler is removed first. The checks
        // come afterwards, so that none of them can leave a handler pointing to a dead object.
        QDesktopServices::unsetUrlHandler(QLatin1String(link.scheme));
        EXPECT_EQ(recorder.urls, (QStringList{link.address, link.address}));
        EXPECT_EQ(Control(link.label)->Font()->Color(), clMaroon);
    }
}

TEST_F(Demo, ALinkTurnsMaroonEvenWhenNothingCanOpenIt)
{
    // Offscreen there is no desktop opener: the open fails and is ignored.
    Control("Label12")->Click();
    EXPECT_EQ(Control("Label12")->Font()->Color(), clMaroon);
    // The colour change belongs to the clicked label alone.
    EXPECT_EQ(Control("Label11")->Font()->Color(), clBlue);
}

TEST(DemoProgram, ABrokenDescriptionEndsWithItsMessageAndNoWindow)
{
    // Capturing starts before the run because the message goes to the error stream, and it is
    // ended before the first check so that later output is not swallowed.
    testing::internal::CaptureStderr();
    const int status =
        RunDemo(*Application(), QStringLiteral("object Form1: TForm1\n  Caption = 12\nend\n"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // Column 13 is where the value starts: two spaces, "Caption" in columns 3 to 9, a space, "="
    // in 11, a space, then "12". Only this part is searched for, so other text may surround it.
    EXPECT_NE(err.find("line 2, column 13: value of the wrong type for property 'Caption'"),
              std::string::npos)
        << err;
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(Demo, ColourPickersColourThePanelsAndTheMemoText)
{
    // The starting colours differ from the picked ones below, so a handler that did nothing would
    // be noticed.
    EXPECT_EQ(Control("Panel1")->BaseColor(), 13100888);
    EXPECT_EQ(Control("Panel2")->BaseColor(), clYellow);
    // `shown` is a function because the colour must be read after the handler has run, and from a
    // different place for each picker: a panel's base colour or the memo's font.
    struct Case {
        const char* picker;
        TColor picked;
        std::function<TColor()> shown;
    } const cases[] = {
        {"ZKVColorComboBox3", clLime, [this] { return Control("Panel1")->BaseColor(); }},
        {"ZKVColorListBox1", clNavy, [this] { return Control("Panel2")->BaseColor(); }},
        {"ZKVColorComboBox4", clMaroon, [this] { return Control("ZKVMemo1")->Font()->Color(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        TControl* picker = Control(c.picker);
        ASSERT_TRUE(picker);
        picker->Self()->setProperty("Value", int(c.picked));
        // The handler the description wired, as a pick runs it.
        ASSERT_TRUE(picker->OnClick());
        picker->OnClick()(picker->Self());
        EXPECT_EQ(c.shown(), c.picked);
    }
}

TEST_F(Demo, FontPickersSetTheMemosFamilyAndSize)
{
    TControl* memo = Control("ZKVMemo1");
    TControl* family = Control("ZKVFontComboBox1");
    TControl* size = Control("ZKVFontSizeBox1");
    ASSERT_TRUE(memo && family && size);
    // The page opens on the family the memo is written in, though no family
    // of the screen bears the name the form gives.
    EXPECT_EQ(family->Self()->property("Text").toString(), memo->Font()->ToQFont().family());
    // Loading bound the size box and ran its handler with "8".
    EXPECT_EQ(memo->Font()->Size(), 8);
    family->Self()->setProperty("Value", QStringLiteral("DejaVu Serif"));
    family->OnClick()(family->Self());
    EXPECT_EQ(memo->Font()->Name(), QStringLiteral("DejaVu Serif"));
    // The size travels as text, and the handler turns it into a number: "14" must arrive in the
    // font as 14.
    size->Self()->setProperty("FontSize", QStringLiteral("14"));
    size->OnClick()(size->Self());
    EXPECT_EQ(memo->Font()->Size(), 14);
    // A size that is no whole number fails with the conversion error; the memo keeps its font.
    size->Self()->setProperty("FontSize", QStringLiteral("1x"));
    EXPECT_THROW(size->OnClick()(size->Self()), EConvertError);
    EXPECT_EQ(memo->Font()->Size(), 14);
}

TEST_F(Demo, FolderListsOfTheFirstPageLieOverTheBandBoxes)
{
    for (const char* name : {"ZKVDirListBox1", "ZKVDirListBox2"}) {
        auto* list = form->findChild<TZKVDirListBox*>(QLatin1String(name));
        ASSERT_TRUE(list) << name;
        EXPECT_EQ(list->Height(), 129);
        EXPECT_EQ(list->Width(), 145);
        // Same top and width as the band boxes tested below, and taller: 129 rows from 140 cover a
        // box of 23 rows completely.
        EXPECT_EQ(list->Top(), 140);
        EXPECT_EQ(list->ItemHeight(), 16);
        EXPECT_EQ(list->Directory(), QDir::currentPath());
    }
    EXPECT_FALSE(form->findChild<TZKVDirListBox*>("ZKVDirListBox2")->Flat());
}

// Both band boxes hold the same eight items on the demo's images; the second
// has the raised frame and an aqua band. Each lies under its group's folder
// list, which was created after it.
TEST_F(Demo, BandBoxesOfTheFirstPage)
{
    struct Case {
        const char* name;
        const char* group;
        const char* folders;
        int left;
        bool flat;
        TColor band;
    };
    const Case cases[] = {
        {"ZKVBandBox1", "ZKVGroupBox1", "ZKVDirListBox1", 8, true, 4227327},
        {"ZKVBandBox2", "ZKVGroupBox2", "ZKVDirListBox2", 12, false, clAqua},
    };
    const QStringList captions = {"Bla, Bla", "Demo", "Brrrrrrrrrr", "XDAREHJAGh", "Ewewhjjdkjdsd",
                                  "Pebble",   "",     "Only Text"};
    // Runs parallel to the captions: the seventh item has image 29 and no text, the eighth has
    // text and -1 in place of an image.
    const QList<int> imageIndexes = {15, 26, 12, 30, 2, 19, 29, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = form->findChild<TZKVBandBox*>(QLatin1String(c.name));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->parentWidget(), Find(c.group));
        EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()),
                  QRect(c.left, 140, 145, 23));
        EXPECT_EQ(box->Flat(), c.flat);
        EXPECT_EQ(box->ColorBand(), c.band);
        EXPECT_EQ(box->ColorSelectBand(), clWindow);
        EXPECT_EQ(box->Color(), clWindow);
        EXPECT_EQ(box->TabOrder(), 5);
        EXPECT_EQ(box->Images(), form->findChild<QObject*>(QStringLiteral("ImageList1")));
        // Stops the test on a wrong count, since the loop would otherwise ask for items that do
        // not exist.
        ASSERT_EQ(box->BBItems()->Count(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(box->BBItems()->Items(i)->Caption(), captions[i]);
            EXPECT_EQ(box->BBItems()->Items(i)->ImageIndex(), imageIndexes[i]);
            EXPECT_EQ(box->BBItems()->Items(i)->HotImageIndex(), -1);
        }
        // The control makes its strings along with its window, so the window must exist before the
        // strings and the selected index are checked.
        box->HandleNeeded();
        EXPECT_EQ(box->Items()->StringList(), captions);
        EXPECT_EQ(box->ItemIndex(), 0);
        const QObjectList siblings = box->parent()->children();
        // Qt paints siblings in the order of the child list, later ones on top, so a smaller index
        // means underneath. A folder list with another parent would give -1 and fail as well.
        EXPECT_LT(siblings.indexOf(box), siblings.indexOf(Find(c.folders))) << "under the list";
    }
}

// The drive page on a machine of two drives, the second a temporary folder:
// picking it moves the folder list there, and the label follows.
TEST_F(Demo, DrivePageMovesTheFolderListToThePickedDriveAndTheLabelFollows)
{
    QTemporaryDir temp;
    // The temporary path may lead through a symbolic link; resolving it first lets the later
    // comparisons with the list's directory match exactly.
    const QString mount = QDir(temp.path()).canonicalPath();
    const QString start = QDir::currentPath();
    // Must come before the new form, as the one from SetUp was built without these volumes. The
    // lambda holds its own copy of the path.
    Drives::SetBackend([mount] {
        return QList<TMountedVolume>{{"/", "ext4", "/dev/sda1", "System", false},
                                     {mount, "tmpfs", "tmpfs", "", false}};
    });
    form = std::make_unique<TForm1>();
    auto* combo = form->findChild<TZKVDriveComboBox*>("ZKVDriveComboBox1");
    auto* list = form->findChild<TZKVDirListBox*>("ZKVDirListBox3");
    auto* label = form->findChild<TLabel*>("Label4");
    ASSERT_TRUE(combo && list && label);
    EXPECT_EQ(combo->DirList(), list);
    EXPECT_EQ(list->DirLabel(), label);
    // Written when the references were resolved, shortened to the list's width.
    EXPECT_EQ(label->Caption(),
              FileNames::MinimizeName(QDir::currentPath(), label->font(), list->Width()));
    // An entry is the mount path, a space and the label, in capitals. The second volume has an
    // empty label, which leaves the trailing space.
    EXPECT_EQ(combo->Items()->StringList(), QStringList({"/ SYSTEM", mount.toUpper() + " "}));
    EXPECT_EQ(combo->Drive(), "/");

    combo->setFocus();
    // One step down goes from the first entry, "/", to the temporary folder, the second of the
    // two.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->Drive(), mount);
    EXPECT_EQ(list->Directory(), mount);
    // The expected text is shortened with the label's own font and the list's width, so the check
    // does not depend on the fonts installed.
    EXPECT_EQ(label->Caption(), FileNames::MinimizeName(mount, label->font(), list->Width()));
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());

    // The form goes while its volumes and folder still exist; then the backend and the current
    // folder are put back, because both are shared by the whole process and would carry over into
    // later tests.
    form.reset();
    Drives::SetBackend({});
    QDir::setCurrent(start);
}

#include "demo_test.moc"
