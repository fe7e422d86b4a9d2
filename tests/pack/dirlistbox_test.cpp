// The directory list box on a temporary tree: its entries, pictures and
// indents, the paths they stand for, opening entries by double-click and
// Enter, folders that cannot be entered, hostile names, links that loop, a
// mount that does not answer, folders deeper than the system names in one
// path, and the label that shows the path.
#include "drives.h"
#include "exceptions.h"
#include "folders.h"
#include "form.h"
#include "label.h"
#include "testing.h"
#include "zkvdirlistbox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using zkvtest::PixelAt;

namespace {

void MakeFolder(const QByteArray& path)
{
    // A fatal failure leaves this helper, not its caller. Raised during SetUp, it still keeps the
    // test body from running.
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.constData();
}

// A tree under a temporary folder, and a list box on a window whose folder
// is put back after each test (the list box moves the whole process).
//   top/a/b/c/ with alpha, Beta, Zeta, .hidden, a file, a link to alpha,
//   a link to itself and a link to its parent.
class DirList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When SetUp stops here the test body is skipped but TearDown still runs, with window
        // still null.
        ASSERT_TRUE(temp.isValid());
        // Compare with the form the system returns: the temporary folder
        // may itself be reached through a link.
        top = QDir(temp.path()).canonicalPath();
        const QByteArray c = FileNames::Encode(top + "/a/b/c");
        // mkdir makes one level at a time, so the parents come first.
        MakeFolder(FileNames::Encode(top + "/a"));
        MakeFolder(FileNames::Encode(top + "/a/b"));
        MakeFolder(c);
        for (const char* name : {"/alpha", "/Beta", "/Zeta", "/.hidden"})
            MakeFolder(c + name);
        // The file is there to be left out of the list, since it is no folder.
        QFile file(top + "/a/b/c/file.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Link targets are read from the folder that holds the link: tolink leads to c/alpha and
        // up leads to b. loop names itself, so it resolves to nothing and must not be listed.
        ASSERT_EQ(::symlink("alpha", (c + "/tolink").constData()), 0);
        ASSERT_EQ(::symlink("loop", (c + "/loop").constData()), 0);
        ASSERT_EQ(::symlink("..", (c + "/up").constData()), 0);

        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 400, 500);
        list = new TZKVDirListBox(window.get());
        list->SetBounds(10, 10, 300, 460);
        // The handler holds a pointer to the fixture, which outlives the window because TearDown
        // destroys the window first.
        list->SetOnChange([this](QObject*) { ++changes; });
        zkvtest::ShowAndWait(window.get());
        // Messages from building and showing the window are dropped, so that a test finds those it
        // caused itself.
        zkvtest::TakeErrors();
    }
    void TearDown() override
    {
        // The access hook and the timeout belong to the whole process, not to this fixture, so a
        // test that changes them would affect the next one if they were not set again here.
        window.reset();
        Folders::SetAccessHook({});
        Folders::SetTimeout(5000);
        // The process leaves the temporary tree before the destructor of temp, which runs after
        // TearDown, removes it.
        QDir::setCurrent(startFolder);
    }

    // Opens a folder as a test's starting point. The counter is cleared afterwards, so changes
    // counts what the test does next and not this opening.
    void Open(const QString& path)
    {
        list->OpenDirectory(path);
        changes = 0;
    }
    QStringList Entries() const { return list->Items()->StringList(); }
    // The entries after the path to `top` (whose depth varies by machine).
    QStringList EntriesBelowTop() const
    {
        // The path to top takes one row for the root and one for each name. With top = /tmp/x
        // there are two slashes, so 2 + 1 = 3 rows ("/", "tmp", "x") are skipped.
        return Entries().mid(QDir(top).absolutePath().count(QLatin1Char('/')) + 1);
    }
    QPoint RowCentre(int index) const { return list->ItemRect(index).center(); }
    // Tells the role of a row by comparing addresses: the object stored with an entry is one of
    // the list box's own three pictures, so no pixels need to be looked at.
    QString Kind(int index) const
    {
        const QObject* picture = list->Items()->Objects(index);
        if (picture == list->OpenBitmap())
            return QStringLiteral("open");
        if (picture == list->CurrentBitmap())
            return QStringLiteral("current");
        if (picture == list->ClosedBitmap())
            return QStringLiteral("closed");
        return QStringLiteral("none");
    }

    // Read when the fixture is constructed, before SetUp and before a test can move the process.
    QString startFolder = QDir::currentPath();
    QTemporaryDir temp;
    QString top;
    std::unique_ptr<TForm> window;
    TZKVDirListBox* list = nullptr;
    int changes = 0;
};

TEST_F(DirList, StartsOnTheProcessFolderWithItsEntrySelected)
{
    EXPECT_EQ(list->Directory(), QDir::currentPath());
    // CurrentBitmap gives a pointer to const while the search takes a plain one. The cast serves
    // this lookup and nothing is written through it.
    const int current = list->Items()->IndexOfObject(const_cast<TPicture*>(list->CurrentBitmap()));
    ASSERT_GE(current, 0);
    EXPECT_EQ(list->ItemIndex(), current);
    EXPECT_EQ(list->Width(), 300); // the constructor's 145 gave way to SetBounds
    EXPECT_EQ(TZKVDirListBox().Width(), 145);
}

TEST_F(DirList, APathThreeDeepListsItsFoldersThenTheSortedVisibleSubfolders)
{
    Open(top + "/a/b/c");
    EXPECT_EQ(list->Directory(), top + "/a/b/c");
    EXPECT_EQ(QDir::currentPath(), top + "/a/b/c");
    // The order ignores case: by bytes, Beta and Zeta would come before alpha. Both links to
    // folders are listed, while .hidden, file.txt and loop are not.
    EXPECT_EQ(EntriesBelowTop(),
              QStringList({"a", "b", "c", "alpha", "Beta", "tolink", "up", "Zeta"}));
    EXPECT_EQ(Entries().first(), "/");
    const int c = int(Entries().indexOf("c"));
    // Rows before c are its ancestors, c itself is current, and the rows after it are its
    // subfolders.
    for (int i = 0; i < list->Count(); ++i)
        EXPECT_EQ(Kind(i), i < c ? "open" : i == c ? "current" : "closed") << i;
    EXPECT_EQ(list->ItemIndex(), c);
}

TEST_F(DirList, EachEntryStandsForItsPath)
{
    Open(top + "/a/b/c");
    const int c = int(Entries().indexOf("c"));
    EXPECT_EQ(list->ItemPath(0), "/");
    EXPECT_EQ(list->ItemPath(c - 2), top + "/a");
    EXPECT_EQ(list->ItemPath(c - 1), top + "/a/b");
    EXPECT_EQ(list->ItemPath(c), top + "/a/b/c");
    EXPECT_EQ(list->ItemPath(c + 1), top + "/a/b/c/alpha");
    // An index past the end or below zero gives an empty path instead of an error.
    EXPECT_EQ(list->ItemPath(list->Count()), QString());
    EXPECT_EQ(list->ItemPath(-1), QString());
}

TEST_F(DirList, AtTheRootTheRootIsCurrentAndSelected)
{
    Open("/");
    EXPECT_EQ(list->Directory(), "/");
    EXPECT_EQ(Entries().first(), "/");
    EXPECT_EQ(Kind(0), "current");
    EXPECT_EQ(list->ItemIndex(), 0);
    for (int i = 1; i < list->Count(); ++i) {
        EXPECT_EQ(Kind(i), "closed");
        EXPECT_FALSE(Entries().at(i).startsWith('.'));
    }
    // The root already ends in a slash, so joining must not double it: "/bin", not "//bin". This
    // needs at least one visible folder in the root.
    EXPECT_EQ(list->ItemPath(1), "/" + Entries().at(1));
}

// Where each entry's picture starts: the open and current pictures have their
// outline in column 0, the closed one in column 1.
TEST_F(DirList, PicturesAreIndentedByDepthAndSubfoldersOneStepBelowTheDeepest)
{
    Open(top + "/a/b/c");
    list->SetFocus(); // a focused list paints its focus ring; unfocus it
    window->setFocus();
    const QImage image = zkvtest::Grab(list->viewport());
    // The number of slashes is also the row of the current folder. For /tmp/x/a/b/c it is 5: the
    // root is indented 0 * 4 + 2 = 2, the current folder 5 * 4 + 2 = 22, and each subfolder 6 * 4
    // + 2 = 26, where its outline begins one column later, at 27.
    const int depth = int(list->Directory().count('/'));
    // Scans one line of pixels, five below the row's top, from the left for at most 80 columns.
    // Without a hit it returns -1, which equals no expected column and so fails the comparison.
    const auto firstBlack = [&image](const QRect& row) {
        const int y = row.top() + 5;
        for (int x = row.left(); x < row.left() + 80; ++x)
            if (PixelAt(image, x, y) == clBlack)
                return x - row.left();
        return -1;
    };
    for (int i = 0; i < list->Count(); ++i) {
        const bool closed = Kind(i) == "closed";
        const int indent = closed ? (depth + 1) * 4 + 2 : i * 4 + 2;
        EXPECT_EQ(firstBlack(list->ItemRect(i)), indent + (closed ? 1 : 0)) << i;
    }
}

TEST_F(DirList, AnEntryDrawsPictureOnTheBackgroundThenItsNameFromTheRowTop)
{
    Open(top + "/a/b/c");
    list->SetColor(clWhite);
    // With no row selected, alpha is drawn on the plain list colour, which the checks for white
    // rely on.
    list->SetItemIndex(-1);
    window->setFocus();
    const int row = int(Entries().indexOf("alpha"));
    const QRect rect = list->ItemRect(row);
    const QImage image = zkvtest::Grab(list->viewport());
    // alpha is a subfolder, so it sits one step below the deepest path entry.
    const int indent = (int(list->Directory().count('/')) + 1) * 4 + 2;
    // The fuchsia corner of the picture shows the row's background.
    EXPECT_EQ(PixelAt(image, rect.left() + indent, rect.top()), clWhite);
    // Yellow inside the folder, 16 x 15 centred in the 16-pixel row.
    EXPECT_EQ(PixelAt(image, rect.left() + indent + 4, rect.top() + 8), clYellow);
    // Text starts after picture and gap: nothing dark before it.
    const int textLeft = rect.left() + indent + 16 + 4;
    // Text may be smoothed and hold no pure black, so a pixel darker than mid-grey counts. One
    // such pixel in the first six text columns is enough.
    bool dark = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        EXPECT_EQ(PixelAt(image, textLeft - 1, y), clWhite) << y;
        for (int x = textLeft; x < textLeft + 6; ++x)
            dark = dark || qGray(image.pixel(x, y)) < 0x80;
    }
    EXPECT_TRUE(dark);
}

TEST_F(DirList, DoubleClickOpensAnAncestorOnceAndTheCurrentEntryNotAtAll)
{
    Open(top + "/a/b/c");
    const int c = int(Entries().indexOf("c"));
    // The current entry is already open, so a double-click on it must not report a change.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(c));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->Directory(), top + "/a/b/c");

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(c - 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->Directory(), top + "/a/b");
    EXPECT_EQ(QDir::currentPath(), top + "/a/b");
    // Once b is open, c turns from the current entry into a subfolder, and c's own subfolders are
    // gone from the list.
    EXPECT_EQ(EntriesBelowTop(), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
}

TEST_F(DirList, EnterOpensTheSelectedEntryUnlessTheKeyIsCleared)
{
    Open(top + "/a/b/c");
    list->SetFocus();
    list->SetItemIndex(int(Entries().indexOf("Zeta")));
    // Setting the key to zero in the handler tells the list box that the key has been dealt with,
    // so Enter must open nothing.
    list->SetOnKeyPress([](QObject*, QChar& key) { key = QChar(0); });
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->Directory(), top + "/a/b/c");
    EXPECT_EQ(changes, 0);

    list->SetOnKeyPress({});
    // The row is not selected again: Zeta opens because the cleared key left the selection where
    // it was.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->Directory(), top + "/a/b/c/Zeta");
    EXPECT_EQ(changes, 1);
}

TEST_F(DirList, RelativePathsAndLinksAreTakenAsTheSystemTakesThem)
{
    Open(top + "/a/b/c");
    // A relative path starts from the process folder, here c. Directory then names the folder the
    // link leads to, not the link.
    list->OpenDirectory("tolink");
    EXPECT_EQ(list->Directory(), top + "/a/b/c/alpha");
    // Counted from c/alpha and not from the link: one step up is c, two are b, three are a.
    list->OpenDirectory("../../..");
    EXPECT_EQ(list->Directory(), top + "/a");
    // A link back up is the folder it points at, not a path that grows.
    Open(top + "/a/b/c");
    list->OpenDirectory(list->ItemPath(int(Entries().indexOf("up"))));
    EXPECT_EQ(list->Directory(), top + "/a/b");
    // The second Open cleared the counter, so only the step through the link is counted.
    EXPECT_EQ(changes, 1);
}

struct Refusal {
    // Gives the test its name. The test also compares it with "no right" to decide whether to drop
    // rights, so those two texts must stay equal.
    const char* what;
    // Spoils the folder `path` after it was listed; returns the expected reason.
    std::function<QString(const QByteArray& path)> spoil;
};

// Joins the tree and list box of DirList with one Refusal for each run.
class DirListRefusal : public DirList, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DirListRefusal, AFolderThatCannotBeEnteredIsNamedAndChangesNothing)
{
    Open(top + "/a/b/c");
    const QStringList before = Entries();
    const int row = int(Entries().indexOf("Beta"));
    const QString path = list->ItemPath(row);
    // The folder is spoiled after the listing, so its row is still there to be clicked.
    const QString reason = GetParam().spoil(FileNames::Encode(path));

    // Root enters anything: the refusal of rights needs the rights of a
    // nobody for the change of folder, which runs on this thread.
    const bool dropRights = QString(GetParam().what) == "no right" && ::geteuid() == 0;
    // On Linux setfsuid changes the user for file access on the calling thread alone. Leaving 0
    // also takes away root's power to pass over file modes. It is set back before the checks,
    // since TearDown and the removal of the tree need the full rights.
    if (dropRights)
        ::setfsuid(65534);
    list->SetItemIndex(row);
    // The same refusal is met in two ways: the double-click has no caller to throw to, so its
    // error is reported, while the direct call throws to the test.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(row));
    EXPECT_THROW(list->OpenDirectory(path), EInOutError);
    if (dropRights)
        ::setfsuid(0);

    // One message is expected for two attempts, because the thrown error was caught above and not
    // reported.
    EXPECT_EQ(zkvtest::TakeErrors(), QStringList(reason + ": \"" + path + "\""));
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(list->Directory(), top + "/a/b/c");
    EXPECT_EQ(QDir::currentPath(), top + "/a/b/c");
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DirListRefusal,
    ::testing::Values(Refusal{"vanished",
                              [](const QByteArray& path) {
                                  ::rmdir(path.constData());
                                  return QStringLiteral("File not found");
                              }},
                      Refusal{"not a folder",
                              [](const QByteArray& path) {
                                  ::rmdir(path.constData());
                                  // A plain file takes the name of the removed folder. The
                                  // temporary QFile closes it again at the end of the statement.
                                  QFile(FileNames::Decode(path)).open(QIODevice::WriteOnly);
                                  return QStringLiteral("Invalid filename");
                              }},
                      Refusal{"no right",
                              [](const QByteArray& path) {
                                  ::chmod(path.constData(), 0);
                                  // Mode 0 takes away the search right, without which a folder
                                  // cannot be entered.
                                  return QStringLiteral("File access denied");
                              }}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores but no spaces, so "not a folder"
        // becomes "not_a_folder".
        QString name = info.param.what;
        return name.replace(' ', '_').toStdString();
    });

TEST_F(DirList, HostileNamesAreListedHarmlesslyAndCanBeEntered)
{
    const QByteArray c = FileNames::Encode(top + "/a/b/c");
    // The bytes ff and fe occur nowhere in valid UTF-8, so that name passes only if decoding keeps
    // stray bytes and encoding gives them back.
    const QList<QByteArray> names = {"with space", "new\nline", "tab\there", "bad\xff\xfe",
                                     "\xe2\x82\xac uro"};
    for (const QByteArray& name : names)
        MakeFolder(c + "/" + name);
    Open(top + "/a/b/c");
    for (const QByteArray& name : names) {
        const int row = int(Entries().indexOf(FileNames::Decode(name)));
        ASSERT_GE(row, 0) << name.toHex().constData();
        zkvtest::Grab(list->viewport()); // draws every row, the hostile ones too
        list->OpenDirectory(list->ItemPath(row));
        EXPECT_EQ(FileNames::Encode(list->Directory()), c + "/" + name);
        EXPECT_EQ(FileNames::Encode(Folders::Current()), c + "/" + name);
        // Back to c, so that the next name is looked up in the right list.
        list->OpenDirectory("..");
    }
    // Each name is entered and left again: five names make ten changes.
    EXPECT_EQ(changes, 2 * names.size());
    // Qt's own removal cannot name a folder that is not UTF-8.
    for (const QByteArray& name : names)
        ::rmdir((c + "/" + name).constData());
}

TEST_F(DirList, AMountThatDoesNotAnswerTimesOutAndChangesNothing)
{
    Open(top + "/a/b/c");
    const QStringList before = Entries();
    // Stands for the silent mount: the hook waits on it until the test sets it. The future is
    // shared because the hook has to be copyable, which a plain future is not.
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    // Shortened after Open, so the first listing still had the longer limit. The figure appears
    // again in the expected message.
    Folders::SetTimeout(50);
    Folders::SetAccessHook([answered](const QString& folder) {
        if (folder.endsWith("/Zeta"))
            answered.wait();
    });
    try {
        list->OpenDirectory(top + "/a/b/c/Zeta");
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode(), ETIMEDOUT);
        EXPECT_EQ(error.Message(), "No answer within 50 ms: \"" + top + "/a/b/c/Zeta\"");
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(QDir::currentPath(), top + "/a/b/c");
    // The late answer is thrown away and takes nothing with it.
    answer.set_value();
    // Waits until the held access has really ended. Otherwise the last check could run before a
    // late answer had its chance to move the process, and TearDown would clear the hook while it
    // was in use.
    while (Folders::AccessesInFlight() > 0)
        QThread::msleep(1);
    EXPECT_EQ(QDir::currentPath(), top + "/a/b/c");
}

TEST_F(DirList, TheLabelShowsThePathShortenedToFit)
{
    auto* label = new TLabel(window.get());
    // With AutoSize off the label keeps the width given here, and that width is the room for the
    // path.
    label->SetAutoSize(false);
    label->SetBounds(10, 475, 2000, 13);
    list->SetDirLabel(label);
    Open(top + "/a/b/c");
    EXPECT_EQ(label->Caption(), top + "/a/b/c");

    const QFontMetrics metrics(label->font());
    struct Case {
        QString shown;
    };
    // Each expected text sets the label to exactly its own width, so it just fits while the next
    // longer form does not. As the room shrinks, names go from the left, and the root's slash goes
    // last.
    for (const QString& expected : {QStringLiteral("/.../a/b/c"), QStringLiteral("/.../b/c"),
                                    QStringLiteral("/.../c"), QStringLiteral(".../c")}) {
        label->SetWidth(metrics.horizontalAdvance(expected));
        // Leaving c and entering it again has the caption made anew for the new width.
        list->OpenDirectory("..");
        list->OpenDirectory("c");
        EXPECT_EQ(label->Caption(), expected);
    }

    // With AutoSize the list box's width is the room there is.
    label->SetAutoSize(true);
    list->SetWidth(metrics.horizontalAdvance("/.../b/c"));
    list->OpenDirectory("..");
    list->OpenDirectory("c");
    EXPECT_EQ(label->Caption(), "/.../b/c");
}

TEST_F(DirList, AFreedLabelIsForgotten)
{
    auto* label = new TLabel(window.get());
    list->SetDirLabel(label);
    // The label is filled as soon as it is set, without a folder being opened.
    EXPECT_EQ(label->Caption(), list->Directory());
    delete label;
    EXPECT_EQ(list->DirLabel(), nullptr);
    Open(top + "/a"); // would touch the freed label
    EXPECT_EQ(list->Directory(), top + "/a");
}

TEST_F(DirList, AnAmpersandInAFolderNameIsNoAccelerator)
{
    MakeFolder(FileNames::Encode(top + "/R&D"));
    auto* label = new TLabel(window.get());
    label->SetAutoSize(false);
    // Wide enough that shortening does not interfere with the text under test.
    label->SetWidth(3000);
    list->SetDirLabel(label);
    Open(top + "/R&D");
    // In a caption a single ampersand marks the accelerator key, and a doubled one shows as an
    // ampersand.
    EXPECT_EQ(label->Caption(), top + "/R&&D");
}

// ---------------------------------------------------------------------------

// Removes the folder `name` of the folder `parentFd` and all it holds, each
// folder opened from the one above it: from the top, the deepest paths are
// longer than the system takes in one call, and than Qt's removal handles.
void RemoveTree(int parentFd, const QByteArray& name)
{
    // O_NOFOLLOW makes the opening of a link fail, so the removal never goes through a link into a
    // folder outside the tree.
    const int fd =
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // The names are gathered before anything is removed, so the folder does not change while
        // it is being read.
        QList<QByteArray> children;
        // closedir also closes the descriptor it was given. The copy keeps fd open for the
        // removals below.
        if (DIR* dir = ::fdopendir(::dup(fd))) {
            while (const dirent* entry = ::readdir(dir))
                if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                    children << entry->d_name;
            ::closedir(dir);
        }
        // Without AT_REMOVEDIR, unlinkat removes files and links but fails on a folder, which is
        // then emptied by recursion. One descriptor stays open for each level, so about 90 at the
        // bottom of the deep chain.
        for (const QByteArray& child : std::as_const(children))
            if (::unlinkat(fd, child.constData(), 0) != 0)
                RemoveTree(fd, child);
        ::close(fd);
    }
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

// A chain of folders below `top` whose path passes 4,096 bytes (the most the
// system takes in one path, and what getcwd names) and later 8,192; the
// deepest holds x, Y and a hidden folder.
class DeepFolders : public DirList {
protected:
    // Each level adds 101 bytes, a slash and a 100-byte name. The chain alone passes 4,096 bytes
    // at level 41 (4,141) and 8,192 at level 82 (8,282), and ends at 9,090.
    static constexpr int kDepth = 90;

    void SetUp() override
    {
        DirList::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here.
        if (HasFatalFailure())
            return;
        // The chain is built from descriptors, each call naming a single level, because the full
        // path soon becomes too long for one call. O_PATH is enough for a descriptor that serves
        // as a starting point.
        int fd = ::open(FileNames::Encode(top).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        QString path = top;
        for (int i = 0; i < kDepth; ++i) {
            // 100 bytes a name, numbered so that each level reads apart.
            const QByteArray name =
                QByteArray::number(i).rightJustified(3, '0') + ' ' + QByteArray(96, 'd');
            // The name is three digits, a space and 96 letters: "007 ddd..." for i = 7.
            ASSERT_EQ(::mkdirat(fd, name.constData(), 0755), 0) << i;
            const int next = ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
            ASSERT_GE(fd, 0) << i;
            path += '/' + QString::fromLatin1(name);
            names << QString::fromLatin1(name);
            chain << path;
        }
        // fd now stands for the deepest folder.
        for (const char* name : {"x", "Y", ".hidden"})
            EXPECT_EQ(::mkdirat(fd, name, 0755), 0);
        ::close(fd);
        ASSERT_GT(FileNames::Encode(chain.last()).size(), 8192);
    }
    // The base goes first, taking the process out of the chain and freeing the window. The chain
    // must then be gone before temp's destructor runs, as Qt's removal cannot handle its depth.
    void TearDown() override
    {
        DirList::TearDown();
        if (names.isEmpty())
            return;
        const int fd = ::open(FileNames::Encode(top).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        RemoveTree(fd, names.first().toLatin1());
        ::close(fd);
    }
    // The index of the entry of chain[i] in a list of a folder in the chain.
    int RowOf(int i) const { return int(top.count(QLatin1Char('/'))) + 1 + i; }

    QStringList names;
    QStringList chain;
};

TEST_F(DeepFolders, EnterTakesTheListDownPastEveryLimit)
{
    Open(top);
    list->SetFocus();
    for (int i = 0; i < kDepth; ++i) {
        SCOPED_TRACE(i);
        const int row = int(Entries().indexOf(names.at(i)));
        // Subfolders come after the current entry. This also catches a name that is not listed,
        // whose row would be -1.
        ASSERT_GT(row, list->ItemIndex()) << "a sub-folder of the current one";
        list->SetItemIndex(row);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(list->Directory(), chain.at(i));
    }
    EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
    EXPECT_EQ(changes, kDepth);
    EXPECT_EQ(Folders::Current(), chain.last());
    EXPECT_EQ(EntriesBelowTop(), names + QStringList({"x", "Y"}));
    EXPECT_EQ(list->ItemIndex(), RowOf(kDepth - 1));
}

TEST_F(DeepFolders, OpenedDirectlyAndLeftByRelativePaths)
{
    Open(top);
    list->OpenDirectory(chain.last());
    EXPECT_EQ(list->Directory(), chain.last());
    list->OpenDirectory("..");
    EXPECT_EQ(list->Directory(), chain.at(kDepth - 2));
    // A relative path works from chain[88], whose own full path is already too long for one system
    // call.
    list->OpenDirectory(names.last() + "/Y");
    EXPECT_EQ(list->Directory(), chain.last() + "/Y");
    EXPECT_EQ(Folders::Current(), chain.last() + "/Y");
    // An ancestor in the middle of the list: 45 levels make 4,545 bytes, so this path too is past
    // the 4,096 limit.
    list->OpenDirectory(list->ItemPath(RowOf(44)));
    EXPECT_EQ(list->Directory(), chain.at(44));
    list->OpenDirectory(top);
    EXPECT_EQ(list->Directory(), top);
    EXPECT_EQ(changes, 5);
}

TEST_F(DeepFolders, AListOpenedThereShowsItsSubfoldersAndWhatEachEntryStandsFor)
{
    // A new list box starts on the process folder, so the process is moved before the box is made.
    ASSERT_EQ(Folders::SetCurrent(chain.last()), 0);
    auto* deep = new TZKVDirListBox(window.get());
    deep->SetBounds(10, 10, 300, 460);
    deep->HandleNeeded();
    EXPECT_EQ(deep->Directory(), chain.last());
    // With top = /tmp/x the root, tmp and x take rows 0 to 2, chain[0] is row 3 and chain[89] is
    // row 92.
    const int current = RowOf(kDepth - 1);
    EXPECT_EQ(deep->ItemIndex(), current);
    EXPECT_EQ(deep->Items()->StringList().mid(current + 1), QStringList({"x", "Y"}));
    EXPECT_EQ(deep->ItemPath(current + 1), chain.last() + "/x");
    for (int i = 0; i < kDepth; ++i)
        EXPECT_EQ(deep->ItemPath(RowOf(i)), chain.at(i)) << i;
    // The chain was made with plain folders inside top, so both lie on the same mount.
    EXPECT_EQ(deep->Drive(), Drives::MountPointOf(top));
}

// Where the path of the folder entered is made by walking up from it, that
// walk is bounded like every other access.
TEST_F(DeepFolders, AWalkUpThatDoesNotAnswerTimesOutAndChangesNothing)
{
    Open(top + "/a");
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    Folders::SetTimeout(50);
    // The hook holds up the access to ".", the folder as seen from within, and lets the access by
    // its full path pass.
    Folders::SetAccessHook([answered](const QString& folder) {
        if (folder == ".")
            answered.wait();
    });
    try {
        list->OpenDirectory(chain.last());
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode(), ETIMEDOUT);
        // The message names the path that was asked for, not the "." at which the walk got stuck.
        EXPECT_EQ(error.Message(), "No answer within 50 ms: \"" + chain.last() + "\"");
    }
    EXPECT_EQ(list->Directory(), top + "/a");
    EXPECT_EQ(Folders::Current(), top + "/a");
    EXPECT_EQ(changes, 0);
    answer.set_value();
    while (Folders::AccessesInFlight() > 0)
        QThread::msleep(1);
    EXPECT_EQ(Folders::Current(), top + "/a");
}

// What the system refuses at length is named for what it is.
TEST_F(DirList, LongNamesAndPathsAreRefusedForTheirRealCause)
{
    struct Case {
        const char* what;
        QString path;
        int error;
        QString reason;
    };
    // The first name is 256 bytes, one more than a name may have. The second path is over 5,000
    // bytes but its names are short, and the first folder after top is missing, so the cause to
    // report is the missing folder and not the length.
    const Case cases[] = {
        {"a name past 255 bytes", top + '/' + QString(256, 'n'), ENAMETOOLONG,
         "File name too long"},
        {"a missing folder past 4,096 bytes", top + QString("/name").repeated(1000), ENOENT,
         "File not found"},
    };
    Open(top + "/a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            list->OpenDirectory(c.path);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode(), c.error);
            EXPECT_EQ(error.Message(), c.reason + ": \"" + c.path + "\"");
        }
        EXPECT_EQ(list->Directory(), top + "/a");
    }
    EXPECT_EQ(changes, 0);
}

// ---------------------------------------------------------------------------

struct NameCase {
    const char* what;
    QByteArray bytes;
    QString decoded;
};

class FileNameCodec : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameCodec, DecodesWithoutLossAndWritesTheSameBytesBack)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(FileNames::Decode(c.bytes), c.decoded);
    EXPECT_EQ(FileNames::Encode(FileNames::Decode(c.bytes)), c.bytes);
}

// Builds a string from single UTF-16 units, including lone surrogates, which a string literal or a
// UTF-8 conversion would not give.
QString Units(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t unit : units)
        s.append(QChar(unit));
    return s;
}

// A byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus the byte: 0xFF gives 0xDCFF.
// Valid text never yields such a unit on its own, so encoding can tell it apart and write the byte
// back.
const QString kEscaped = [] {
    QString s(QStringLiteral("bad"));
    s += QChar(0xDCFF);
    return s;
}();

// The last five cases are invalid UTF-8, and each bad byte is escaped by itself. The overlong form
// c0 af must not turn into a slash, which would split the name in two; ed a0 80 would be the
// surrogate U+D800; e2 82 lacks its third byte; f4 90 80 80 would be U+110000, one past the end of
// Unicode.
INSTANTIATE_TEST_SUITE_P(
    Bytes, FileNameCodec,
    ::testing::Values(
        NameCase{"ascii", "notes", "notes"},
        NameCase{"utf8", "\xc3\xa9t\xc3\xa9", QString::fromUtf8("\xc3\xa9t\xc3\xa9")},
        NameCase{"astral", "\xf0\x9f\x93\x81", QString::fromUtf8("\xf0\x9f\x93\x81")},
        NameCase{"stray byte", "bad\xff", kEscaped},
        NameCase{"overlong slash", "\xc0\xaf", Units({0xDCC0, 0xDCAF})},
        NameCase{"encoded surrogate", "\xed\xa0\x80", Units({0xDCED, 0xDCA0, 0xDC80})},
        NameCase{"cut short", "ab\xe2\x82", Units({'a', 'b', 0xDCE2, 0xDC82})},
        NameCase{"past U+10FFFF", "\xf4\x90\x80\x80", Units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})}),
    [](const auto& info) {
        // The plus sign is replaced as well, so "past U+10FFFF" becomes "past_U_10FFFF".
        QString name = info.param.what;
        return name.replace(' ', '_').replace('+', '_').toStdString();
    });

TEST(FileNames, DisplayableShowsControlsAndEscapesAsVisibleSymbols)
{
    // A control character is shown by its symbol at U+2400 plus its code: newline, 0x0A, gives
    // U+240A. Delete, 0x7F, has its own at U+2421. The literal is split because b and c are hex
    // digits and would be read as part of the escape before them.
    EXPECT_EQ(FileNames::Displayable(QString::fromUtf8("a\nb\tc\x7f")),
              QString::fromUtf8("a\xe2\x90\x8a"
                                "b\xe2\x90\x89"
                                "c\xe2\x90\xa1"));
    EXPECT_EQ(FileNames::Displayable(kEscaped), QString("bad") + QChar::ReplacementCharacter);
    // In UTF-16 this character is D83D DCC1. Its second unit lies in the range used for escaped
    // bytes, so it must be recognised as half of a pair and left alone.
    const QString astral = QString::fromUtf8("\xf0\x9f\x93\x81");
    EXPECT_EQ(FileNames::Displayable(astral), astral);
}

TEST(FileNames, MinimizeNameKeepsRootAndLastNameAsLongAsItCan)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString path = "/home/ann/notes/todo";
    struct Case {
        int width;
        QString shown;
    };
    const Case cases[] = {
        {metrics.horizontalAdvance(path), path},
        {metrics.horizontalAdvance(path) - 1, "/.../ann/notes/todo"},
        {metrics.horizontalAdvance("/.../notes/todo"), "/.../notes/todo"},
        {metrics.horizontalAdvance("/.../todo"), "/.../todo"},
        {metrics.horizontalAdvance("/.../todo") - 1, ".../todo"},
        {0, ".../todo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNames::MinimizeName(path, font, c.width), c.shown) << c.width;
    // Between the root and the name there is nothing to leave out, so the slash goes without dots
    // taking its place.
    EXPECT_EQ(FileNames::MinimizeName("/todo", font, 0), "todo");
    // The root has no last name to fall back on and stays as it is.
    EXPECT_EQ(FileNames::MinimizeName("/", font, 0), "/");
}

} // namespace
