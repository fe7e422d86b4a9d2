// The drive combo box over a machine the tests describe: which mounts are
// drives and of which kind, the entries in either case, selecting a drive by
// code and by the user, the bound directory list box moved on a pick and
// forgotten when freed, a font change, the painting of one entry, and the
// mount point that holds a path; mount points whose names are not UTF-8. Some
// tests read the machine's own mounts, and some mount file systems of their
// own in a private mount namespace.
#include "drives.h"
#include "folders.h"
#include "form.h"
#include "formreader.h"
#include "testing.h"
#include "zkvdirlistbox.h"
#include "zkvdrivecombobox.h"

#include <QAbstractItemView>
#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

using zkvtest::PixelAt;

namespace {

using TextCase = TZKVDriveComboBox::TZKVTextCase;

// A desktop's mount table, in the kernel's order: the drives among system
// plumbing, labels and sources in mixed case.
const QList<TMountedVolume> kMachine = {
    {"/", "ext4", "/dev/sda2", "System", false},
    {"/proc", "proc", "proc", "", false},
    {"/sys", "sysfs", "sysfs", "", false},
    {"/sys/fs/cgroup", "cgroup2", "cgroup2", "", false},
    {"/dev", "devtmpfs", "udev", "", false},
    {"/dev/shm", "tmpfs", "tmpfs", "", false},
    {"/run", "tmpfs", "tmpfs", "", false},
    {"/run/user/1000", "tmpfs", "tmpfs", "", false},
    {"/run/user/1000/gvfs", "fuse.gvfsd-fuse", "gvfsd-fuse", "", false},
    {"/tmp", "tmpfs", "tmpfs", "", false},
    {"/snap/core22/864", "squashfs", "/dev/loop3", "", false},
    {"/mnt/iso", "iso9660", "/dev/loop0", "Ubuntu", false},
    {"/home", "ext4", "/dev/sda3", "Home Data", false},
    {"/mnt/Share", "cifs", "//Server/Public", "", false},
    {"/media/ann/USB Stick", "vfat", "/dev/sdb1", "KINGSTON", true},
    {"/media/cdrom", "iso9660", "/dev/sr0", "", true},
    {"/mnt/nfs", "nfs4", "fileserver:/export/Home", "", false},
    {"/run/media/ann/Camera", "exfat", "/dev/sdc1", "EOS", true},
    {"/var/lib/docker/overlay2/1f/merged", "overlay", "overlay", "", false},
};

struct Entry {
    QString drive;
    TDriveType kind;
    QString lower;
    QString upper;
};

// Sorted by mount point: byte order, so "/mnt/Share" before "/mnt/nfs".
const QList<Entry> kEntries = {
    {"/", DRIVE_FIXED, "/ system", "/ SYSTEM"},
    {"/home", DRIVE_FIXED, "/home home data", "/HOME HOME DATA"},
    {"/media/ann/USB Stick", DRIVE_REMOVABLE, "/media/ann/usb stick", "/MEDIA/ANN/USB STICK"},
    {"/media/cdrom", DRIVE_CDROM, "/media/cdrom ", "/MEDIA/CDROM "},
    {"/mnt/Share", DRIVE_REMOTE, "/mnt/share //server/public", "/MNT/SHARE //SERVER/PUBLIC"},
    {"/mnt/nfs", DRIVE_REMOTE, "/mnt/nfs fileserver:/export/home",
     "/MNT/NFS FILESERVER:/EXPORT/HOME"},
    {"/run/media/ann/Camera", DRIVE_REMOVABLE, "/run/media/ann/camera", "/RUN/MEDIA/ANN/CAMERA"},
    {"/tmp", DRIVE_RAMDISK, "/tmp ", "/TMP "},
};

// Restores the system's mounts and the process's folder after a test that
// replaced them.
class DrivesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Drives::SetBackend({});
        QDir::setCurrent(m_folder);
    }
    static void UseMounts(const QList<TMountedVolume>& mounts)
    {
        Drives::SetBackend([mounts] { return mounts; });
    }

private:
    QString m_folder = QDir::currentPath();
};

// A drive combo box on a window, over kMachine, with its events recorded
// together with the drive each one saw.
class DriveCombo : public DrivesTest {
protected:
    void SetUp() override
    {
        UseMounts(kMachine);
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 400, 200);
        combo = new TZKVDriveComboBox(window.get());
        combo->SetBounds(10, 10, 250, 21);
        zkvtest::ShowAndWait(window.get());
        combo->SelectDrive("/home");
        combo->SetOnClick([this](QObject*) { log << "OnClick " + combo->Drive(); });
        combo->SetOnChange([this](QObject*) { log << "OnChange " + combo->Drive(); });
    }

    const TPicture* PictureOf(TDriveType kind) const
    {
        switch (kind) {
        case DRIVE_REMOVABLE:
            return combo->FloppyBitmap();
        case DRIVE_FIXED:
            return combo->HardBitmap();
        case DRIVE_REMOTE:
            return combo->NetworkBitmap();
        case DRIVE_CDROM:
            return combo->CDRomBitmap();
        case DRIVE_RAMDISK:
            return combo->RamBitmap();
        default:
            return nullptr;
        }
    }
    int IndexOf(const QString& drive) const
    {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->ItemDrive(i) == drive)
                return i;
        return -1;
    }
    QString SelectedDrive() const { return combo->ItemDrive(combo->ItemIndex()); }
    // A pick with the keyboard, the way a user steps through the closed box.
    void Pick(Qt::Key key)
    {
        combo->setFocus();
        QTest::keyClick(combo, key);
    }

    std::unique_ptr<TForm> window;
    TZKVDriveComboBox* combo = nullptr;
    QStringList log;
};

TEST_F(DrivesTest, KindOfEachMount)
{
    struct Case {
        TMountedVolume volume;
        TDriveType kind;
    };
    const Case cases[] = {
        {{"/", "ext4", "/dev/vda", "", false}, DRIVE_FIXED},
        // Containers and some systems have their root on what is no disk.
        {{"/", "overlay", "overlay", "", false}, DRIVE_FIXED},
        {{"/", "zfs", "rpool/ROOT/ubuntu", "", false}, DRIVE_FIXED},
        {{"/", "tmpfs", "tmpfs", "", false}, DRIVE_FIXED},
        {{"/home", "zfs", "rpool/USERDATA", "", false}, DRIVE_FIXED},
        {{"/data", "btrfs", "/dev/nvme0n1p3", "", false}, DRIVE_FIXED},
        {{"/media/win", "fuseblk", "/dev/sdb1", "", false}, DRIVE_FIXED},
        {{"/media/win", "fuseblk", "/dev/sdb1", "", true}, DRIVE_REMOVABLE},
        {{"/media/floppy", "vfat", "/dev/fd0", "", true}, DRIVE_REMOVABLE},
        {{"/mnt/a", "nfs", "srv:/a", "", false}, DRIVE_REMOTE},
        {{"/mnt/b", "smb3", "//srv/b", "", false}, DRIVE_REMOTE},
        {{"/mnt/c", "fuse.sshfs", "ann@srv:", "", false}, DRIVE_REMOTE},
        {{"/mnt/d", "9p", "hostshare", "", false}, DRIVE_REMOTE},
        {{"/mnt/e", "ceph", "10.0.0.1:/", "", false}, DRIVE_REMOTE},
        {{"/mnt/f", "NFS4", "srv:/f", "", false}, DRIVE_REMOTE},
        {{"/media/dvd", "udf", "/dev/sr1", "", true}, DRIVE_CDROM},
        {{"/media/cd", "hfsplus", "/dev/sr0", "", true}, DRIVE_CDROM},
        {{"/scratch", "ramfs", "ramfs", "", false}, DRIVE_RAMDISK},
        {{"/fast", "ext4", "/dev/zram1", "", false}, DRIVE_RAMDISK},
        {{"/run/lock", "tmpfs", "tmpfs", "", false}, DRIVE_UNKNOWN},
        {{"/dev/shm", "tmpfs", "tmpfs", "", false}, DRIVE_UNKNOWN},
        {{"/proc/driver/x", "tmpfs", "tmpfs", "", false}, DRIVE_UNKNOWN},
        {{"/runner", "tmpfs", "tmpfs", "", false}, DRIVE_RAMDISK},
        {{"/snap", "ext4", "/dev/sda5", "", false}, DRIVE_UNKNOWN},
        {{"/snapshots", "ext4", "/dev/sda5", "", false}, DRIVE_FIXED},
        {{"/mnt/img", "ext4", "/dev/loop7", "", false}, DRIVE_UNKNOWN},
        {{"/mnt/fw", "vfat", "/dev/sda1", "", false}, DRIVE_FIXED},
        {{"/boot/efi/efivars", "efivarfs", "efivarfs", "", false}, DRIVE_UNKNOWN},
        {{"/proc/sys/fs/binfmt_misc", "binfmt_misc", "binfmt_misc", "", false}, DRIVE_UNKNOWN},
        {{"/dev/mqueue", "mqueue", "mqueue", "", false}, DRIVE_UNKNOWN},
        {{"/dev/hugepages", "hugetlbfs", "hugetlbfs", "", false}, DRIVE_UNKNOWN},
        {{"/var/lib/docker/overlay2/x/merged", "overlay", "overlay", "", false}, DRIVE_UNKNOWN},
        {{"/mnt/host", "virtiofs", "myfs", "", false}, DRIVE_UNKNOWN},
        {{"", "ext4", "/dev/sda1", "", false}, DRIVE_NO_ROOT_DIR},
        {{"mnt/relative", "ext4", "/dev/sda1", "", false}, DRIVE_NO_ROOT_DIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.volume.rootPath + " " + c.volume.fileSystemType).toStdString());
        EXPECT_EQ(Drives::DriveType(c.volume), c.kind);
    }
}

// The last mount on a mount point hides those beneath it.
TEST_F(DrivesTest, ListedOncePerMountPointSortedWithoutTrailingSeparators)
{
    UseMounts({
        {"/media/b/", "vfat", "/dev/sdc1", "B", true},
        {"/home", "ext4", "/dev/sda3", "old", false},
        {"/", "ext4", "/dev/sda2", "", false},
        {"/proc", "proc", "proc", "", false},
        {"/home", "ext4", "/dev/sdd1", "new", false},
        {"/media/a", "vfat", "/dev/sdb1", "A", true},
        // The automounter's placeholder, then the file system it mounted.
        {"/mnt/auto", "autofs", "systemd-1", "", false},
        {"/mnt/auto", "ext4", "/dev/sde1", "Backup", false},
    });
    QStringList roots;
    QStringList labels;
    for (const TMountedVolume& volume : Drives::Listed()) {
        roots << volume.rootPath;
        labels << volume.label;
    }
    EXPECT_EQ(roots, QStringList({"/", "/home", "/media/a", "/media/b", "/mnt/auto"}));
    EXPECT_EQ(labels, QStringList({"", "new", "A", "B", "Backup"}));
}

TEST_F(DrivesTest, MountPointOfPathIsTheLongestHoldingMount)
{
    UseMounts({
        {"/", "ext4", "/dev/sda2", "", false},
        {"/home", "ext4", "/dev/sda3", "", false},
        {"/home/ann/net/", "nfs", "srv:/x", "", false},
        {"/proc", "proc", "proc", "", false},
        {"relative", "ext4", "/dev/sdb1", "", false},
    });
    QDir::setCurrent("/");
    struct Case {
        const char* path;
        const char* mountPoint;
    };
    const Case cases[] = {
        {"/home", "/home"},
        {"/home/", "/home"},
        {"/home/ann/notes", "/home"},
        {"/homework", "/"},
        {"/home/ann/net", "/home/ann/net"},
        {"/home/ann/network", "/home"},
        {"/home/ann/net/a/b", "/home/ann/net"},
        {"/home/ann/net/../x", "/home"},
        {"/proc/self", "/proc"},
        {"/usr/lib", "/"},
        {"/", "/"},
        {"", "/"},
        {"home/ann", "/home"},
        {"relative/x", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Drives::MountPointOf(c.path), c.mountPoint);
    }
    UseMounts({{"/home", "ext4", "/dev/sda3", "", false}});
    EXPECT_EQ(Drives::MountPointOf("/etc"), "/") << "without a mounted root";
}

TEST_F(DriveCombo, EntriesInEitherCaseWithThePictureOfTheirKind)
{
    for (TextCase textCase : {TZKVDriveComboBox::ptUpperCase, TZKVDriveComboBox::ptLowerCase}) {
        SCOPED_TRACE(textCase);
        combo->SetTextCase(textCase);
        ASSERT_EQ(combo->count(), kEntries.size());
        for (int i = 0; i < combo->count(); ++i) {
            const Entry& e = kEntries[i];
            SCOPED_TRACE(e.drive.toStdString());
            EXPECT_EQ(combo->itemText(i),
                      textCase == TZKVDriveComboBox::ptUpperCase ? e.upper : e.lower);
            EXPECT_EQ(combo->ItemDrive(i), e.drive);
            EXPECT_EQ(combo->Items()->Objects(i), PictureOf(e.kind));
        }
    }
    EXPECT_EQ(combo->ItemDrive(combo->count()), "");
}

TEST_F(DriveCombo, PicturesAreTheKindsBitmaps)
{
    for (TDriveType kind :
         {DRIVE_REMOVABLE, DRIVE_FIXED, DRIVE_REMOTE, DRIVE_CDROM, DRIVE_RAMDISK}) {
        SCOPED_TRACE(kind);
        const TPicture* picture = PictureOf(kind);
        ASSERT_FALSE(picture->Empty());
        EXPECT_EQ(picture->Image().size(), QSize(16, 15));
        EXPECT_EQ(picture->Image().pixel(0, 14), qRgb(0xFF, 0x00, 0xFF));
    }
}

// The drive keeps the mount point as the system spells it; the case only
// changes what the entries show.
TEST_F(DriveCombo, TextCaseRebuildsKeepsTheDriveAndFiresOnChange)
{
    combo->SelectDrive("/mnt/Share");
    log.clear();
    combo->SetTextCase(TZKVDriveComboBox::ptUpperCase);
    EXPECT_EQ(combo->Text(), "/MNT/SHARE //SERVER/PUBLIC");
    EXPECT_EQ(SelectedDrive(), "/mnt/Share");
    combo->SetTextCase(TZKVDriveComboBox::ptLowerCase);
    EXPECT_EQ(combo->Text(), "/mnt/share //server/public");
    combo->SetTextCase(TZKVDriveComboBox::ptLowerCase);
    EXPECT_EQ(log,
              QStringList({"OnChange /mnt/Share", "OnChange /mnt/Share", "OnChange /mnt/Share"}))
        << "every assignment, the same value too";
    EXPECT_EQ(combo->Drive(), "/mnt/Share");
}

TEST_F(DriveCombo, SelectDrive)
{
    struct Case {
        const char* name;
        QString from;
        QString drive;
        QString selected; // the drive of the selected entry afterwards
        QStringList log;
    };
    const Case cases[] = {
        {"the current drive", "/home", "/home", "/home", {}},
        {"another drive", "/home", "/tmp", "/tmp", {"OnChange /tmp"}},
        {"none", "/home", "", "", {"OnChange "}},
        {"none again, with nothing selected", "", "", "", {"OnChange "}},
        {"an unlisted mount", "/home", "/proc", "/home", {"OnChange /proc"}},
        {"another case is another mount point", "/home", "/HOME", "/home", {"OnChange /HOME"}},
        {"a drive after none", "", "/media/cdrom", "/media/cdrom", {"OnChange /media/cdrom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SelectDrive(c.from);
        log.clear();
        combo->SelectDrive(c.drive);
        EXPECT_EQ(combo->Drive(), c.drive);
        EXPECT_EQ(SelectedDrive(), c.selected);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(DriveCombo, StartsOnTheDriveOfTheCurrentFolder)
{
    struct Case {
        const char* folder;
        QString drive;
        QString selected;
    };
    const Case cases[] = {
        {"/", "/", "/"},
        {"/tmp", "/tmp", "/tmp"},
        // On a file system that is no drive, nothing is selected.
        {"/proc/self", "/proc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(QDir::setCurrent(c.folder));
        TZKVDriveComboBox other(window.get());
        EXPECT_EQ(other.Drive(), c.drive) << "before the window";
        other.HandleNeeded();
        EXPECT_EQ(other.ItemDrive(other.ItemIndex()), c.selected);
    }
}

TEST_F(DriveCombo, PickFiresOnClickWithTheOldDriveThenOnChange)
{
    Pick(Qt::Key_Down);
    EXPECT_EQ(log, QStringList({"OnClick /home", "OnChange /media/ann/USB Stick",
                                "OnChange /media/ann/USB Stick"}));
    EXPECT_EQ(SelectedDrive(), "/media/ann/USB Stick");
}

TEST_F(DriveCombo, FontChangeKeepsTheDriveAndFitsTheItems)
{
    combo->SelectDrive("/tmp");
    struct Case {
        int size;
        int itemHeight;
    };
    const Case cases[] = {
        {4, 15}, // never below the pictures
        {24, TextHeight(QFont(combo->font().family(), 24))},
        {8, qMax(15, TextHeight(QFont(combo->font().family(), 8)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        combo->Font()->SetSize(c.size);
        EXPECT_EQ(combo->ItemHeight(), c.itemHeight);
        EXPECT_EQ(combo->Drive(), "/tmp");
        EXPECT_EQ(SelectedDrive(), "/tmp");
        EXPECT_EQ(combo->count(), kEntries.size());
    }
}

// The open list: the picture two pixels in, centred, its fuchsia showing the
// entry's background; nothing between the picture column and the text, which
// starts 8 pixels past it.
TEST_F(DriveCombo, EntryPaintsPictureThenText)
{
    combo->Font()->SetSize(14);
    ASSERT_GT(combo->ItemHeight(), 15);
    combo->SelectDrive("/tmp");
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QImage image = zkvtest::Grab(list->viewport());
    combo->hidePopup();
    struct Case {
        const char* drive;
        TDriveType kind;
        TColor background;
    };
    const Case cases[] = {
        {"/home", DRIVE_FIXED, clWindow},
        {"/tmp", DRIVE_RAMDISK, clHighlight},
        {"/mnt/nfs", DRIVE_REMOTE, clWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        const QRect r = list->visualRect(list->model()->index(IndexOf(c.drive), 0));
        const QImage picture = PictureOf(c.kind)->Image();
        const int top = r.top() + (r.height() - picture.height()) / 2;
        const TColor background = ColorToRGB(c.background);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y) | 0xFF000000u;
                const TColor expected =
                    p == qRgb(0xFF, 0x00, 0xFF) ? background : FromQColor(QColor(p));
                ASSERT_EQ(PixelAt(image, r.left() + 2 + x, top + y), expected)
                    << "picture pixel " << x << "," << y;
            }
        for (int y = r.top(); y < r.top() + r.height(); ++y) {
            for (int x : {0, 1, 18, 23})
                EXPECT_EQ(PixelAt(image, r.left() + x, y), background) << x << "," << y;
        }
        bool inkAtTextStart = false;
        for (int y = r.top(); y < r.top() + r.height(); ++y)
            for (int x = 24; x < 27; ++x)
                inkAtTextStart = inkAtTextStart || PixelAt(image, r.left() + x, y) != background;
        EXPECT_TRUE(inkAtTextStart) << "the leading \"/\" at 16 + 8";
    }
}

// The list box on folders that stand for mount points: the combo box starts
// where the list box does, and a pick moves the list box after the combo box
// has taken the drive.
class BoundDriveCombo : public DriveCombo {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        top = QDir(temp.path()).canonicalPath();
        ASSERT_TRUE(QDir(top).mkpath("fixed/sub"));
        ASSERT_TRUE(QDir(top).mkpath("stick"));
        mounts = {
            {"/", "ext4", "/dev/sda2", "", false},
            {top + "/fixed", "ext4", "/dev/sdb1", "Data", false},
            {top + "/stick", "vfat", "/dev/sdc1", "", true},
        };
        UseMounts(mounts);
        ASSERT_TRUE(QDir::setCurrent(top + "/fixed/sub"));
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 400, 300);
        combo = new TZKVDriveComboBox(window.get());
        combo->SetBounds(10, 10, 250, 21);
        dirList = new TZKVDirListBox(window.get());
        dirList->SetBounds(10, 40, 250, 200);
        combo->SetDirList(dirList);
        zkvtest::ShowAndWait(window.get());
        combo->SetOnClick([this](QObject*) { log << "OnClick " + combo->Drive(); });
        combo->SetOnChange([this](QObject*) { log << "OnChange " + combo->Drive(); });
        dirList->SetOnChange(
            [this](QObject*) { log << "List " + dirList->Directory().mid(top.size()); });
    }

    QTemporaryDir temp;
    QString top;
    QList<TMountedVolume> mounts;
    TZKVDirListBox* dirList = nullptr;
};

TEST_F(BoundDriveCombo, PickMovesTheListBoxAfterTheDriveChanged)
{
    EXPECT_EQ(combo->Drive(), top + "/fixed");
    EXPECT_EQ(SelectedDrive(), top + "/fixed");
    Pick(Qt::Key_Down);
    const QString stick = top + "/stick";
    EXPECT_EQ(log, QStringList({"OnClick " + top + "/fixed", "OnChange " + stick, "List /stick",
                                "OnChange " + stick}));
    EXPECT_EQ(dirList->Directory(), stick);
    EXPECT_EQ(QDir::currentPath(), stick);
}

TEST_F(BoundDriveCombo, SelectDriveAndBindingLeaveTheListBox)
{
    combo->SetDirList(nullptr);
    combo->SetDirList(dirList);
    combo->SelectDrive(top + "/stick");
    EXPECT_EQ(dirList->Directory(), top + "/fixed/sub");
    EXPECT_EQ(log, QStringList({"OnChange " + top + "/stick"}));
}

// The list box is told of every pick, and stays where it is when it is
// already on the picked drive.
TEST_F(BoundDriveCombo, PickOfTheListBoxsDriveLeavesItInItsFolder)
{
    combo->SelectDrive(top + "/stick");
    log.clear();
    Pick(Qt::Key_Up);
    const QString fixed = top + "/fixed";
    EXPECT_EQ(log,
              QStringList({"OnClick " + top + "/stick", "OnChange " + fixed, "OnChange " + fixed}));
    EXPECT_EQ(dirList->Directory(), fixed + "/sub");
}

TEST_F(BoundDriveCombo, FreedListBoxIsForgotten)
{
    delete dirList;
    dirList = nullptr;
    EXPECT_EQ(combo->DirList(), nullptr);
    Pick(Qt::Key_Down);
    const QString stick = top + "/stick";
    EXPECT_EQ(log,
              QStringList({"OnClick " + top + "/fixed", "OnChange " + stick, "OnChange " + stick}));
    EXPECT_EQ(QDir::currentPath(), top + "/fixed/sub") << "nothing moved the process";
}

// A drive the list box cannot enter: the combo box keeps the new drive, the
// error reaches the application, the list box stays.
TEST_F(BoundDriveCombo, DriveThatCannotBeEnteredReportsTheError)
{
    ASSERT_TRUE(QDir(top).rmdir("stick"));
    zkvtest::TakeErrors();
    Pick(Qt::Key_Down);
    EXPECT_EQ(combo->Drive(), top + "/stick");
    EXPECT_EQ(dirList->Directory(), top + "/fixed/sub");
    EXPECT_EQ(zkvtest::TakeErrors().size(), 1);
    EXPECT_EQ(log, QStringList({"OnClick " + top + "/fixed", "OnChange " + top + "/stick"}));
}

// The combo box as a form description gives it: the case is applied while
// loading, the list box is bound at the end and not moved.
TEST_F(DrivesTest, DescriptionSetsTheCaseAndBindsTheListBox)
{
    UseMounts(kMachine);
    ASSERT_TRUE(QDir::setCurrent("/"));
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Drives: TZKVDriveComboBox\n"
                                   "    TextCase = ptUpperCase\n"
                                   "    DirList = Dirs\n"
                                   "  end\n"
                                   "  object Dirs: TZKVDirListBox\n"
                                   "  end\n"
                                   "end\n"));
    auto* combo = form.findChild<TZKVDriveComboBox*>(QStringLiteral("Drives"));
    auto* dirs = form.findChild<TZKVDirListBox*>(QStringLiteral("Dirs"));
    ASSERT_TRUE(combo && dirs);
    EXPECT_EQ(combo->TextCase(), TZKVDriveComboBox::ptUpperCase);
    EXPECT_EQ(combo->DirList(), dirs);
    EXPECT_EQ(combo->Text(), "/ SYSTEM");
    EXPECT_EQ(combo->Drive(), "/");
    EXPECT_EQ(dirs->Directory(), "/");
}

// The machine's own mounts: the root is a fixed drive and holds the folders
// on its file system.
TEST_F(DrivesTest, RealMachineListsTheRoot)
{
    QString folder = "/";
    for (const char* candidate : {"/etc", "/usr", "/bin"})
        if (QStorageInfo(candidate).rootPath() == "/") {
            folder = candidate;
            break;
        }
    EXPECT_EQ(Drives::MountPointOf(folder), "/") << folder.toStdString();

    const QList<TMountedVolume> listed = Drives::Listed();
    const auto root = std::find_if(listed.cbegin(), listed.cend(),
                                   [](const TMountedVolume& v) { return v.rootPath == "/"; });
    ASSERT_NE(root, listed.cend());
    EXPECT_EQ(Drives::DriveType(*root), DRIVE_FIXED);

    ASSERT_TRUE(QDir::setCurrent(folder));
    TForm window;
    auto* combo = new TZKVDriveComboBox(&window);
    zkvtest::ShowAndWait(&window);
    EXPECT_EQ(combo->Drive(), "/");
    EXPECT_EQ(combo->ItemDrive(combo->ItemIndex()), "/");
    EXPECT_EQ(combo->Items()->Objects(combo->ItemIndex()), combo->HardBitmap());
    EXPECT_EQ(combo->count(), listed.size());
    combo->showPopup();
    zkvtest::Grab(combo->view()->viewport());
    combo->hidePopup();
}

// A query of the mounts that does not answer (a network server gone, which
// Qt's query would ask for its size) is given up after the folders' timeout:
// the kernel's mount table answers instead, and keeps answering without a new
// query until the hung one returns.
TEST_F(DrivesTest, AMountQueryThatHangsGivesWayToTheMountTable)
{
    const auto ListedRoots = [] {
        QStringList roots;
        for (const TMountedVolume& volume : Drives::Listed())
            roots << volume.rootPath;
        return roots;
    };
    const QStringList systemDrives = ListedRoots();
    ASSERT_TRUE(systemDrives.contains("/"));
    const int timeout = Folders::Timeout();
    Folders::SetTimeout(50);
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto queries = std::make_shared<std::atomic<int>>(0);
    Drives::SetBackend([released, queries] {
        ++*queries;
        while (!released->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return QList<TMountedVolume>{{"/from-the-backend", "ext4", "/dev/sdz1", {}, false}};
    });
    const auto roots = [] {
        QStringList roots;
        for (const TMountedVolume& volume : Drives::Mounted())
            roots << volume.rootPath;
        return roots;
    };

    EXPECT_TRUE(roots().contains("/"));
    EXPECT_TRUE(roots().contains("/"));
    EXPECT_EQ(queries->load(), 1) << "a second query while the first still hangs";
    EXPECT_FALSE(roots().contains("/from-the-backend"));
    // The table lists the drives Qt's query lists on this machine.
    EXPECT_EQ(ListedRoots(), systemDrives);

    released->store(true);
    for (int i = 0; i < 1000 && Drives::QueriesInFlight() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(Drives::QueriesInFlight(), 0);
    Folders::SetTimeout(timeout);
    EXPECT_EQ(roots(), QStringList{"/from-the-backend"});
}

// Mount points are folders, and folder names are bytes: a mount point that is
// not UTF-8 is a drive like any other, holds the folders in it, and a pick
// takes the bound list box into it.
TEST_F(DrivesTest, AMountPointThatIsNotUtf8KeepsItsBytes)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray top = FileNames::Encode(QDir(temp.path()).canonicalPath());
    const QByteArray ram = top + "/ram \xe9t\xe9";
    const QByteArray stick = top + "/\xff\xfe stick";
    for (const QByteArray& folder : {ram, ram + "/in", stick})
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0) << folder.constData();
    UseMounts({
        {"/", "ext4", "/dev/sda2", "", false},
        {FileNames::Decode(ram), "tmpfs", "tmpfs", "", false},
        {FileNames::Decode(stick + "/"), "vfat", "/dev/sdc1", "", true},
    });
    QList<QByteArray> listed;
    for (const TMountedVolume& volume : Drives::Listed())
        listed << FileNames::Encode(volume.rootPath);
    EXPECT_EQ(listed, QList<QByteArray>({"/", ram, stick}));

    ASSERT_EQ(Folders::SetCurrent(FileNames::Decode(ram + "/in")), 0);
    EXPECT_EQ(FileNames::Encode(Drives::MountPointOf(FileNames::Decode(ram + "/in"))), ram);
    EXPECT_EQ(FileNames::Encode(Drives::MountPointOf("relative")), ram);
    {
        TForm window;
        window.setGeometry(50, 50, 400, 300);
        auto* combo = new TZKVDriveComboBox(&window);
        combo->SetBounds(10, 10, 250, 21);
        auto* dirs = new TZKVDirListBox(&window);
        dirs->SetBounds(10, 40, 250, 200);
        combo->SetDirList(dirs);
        zkvtest::ShowAndWait(&window);
        EXPECT_EQ(FileNames::Encode(combo->Drive()), ram);
        EXPECT_EQ(FileNames::Encode(combo->ItemDrive(combo->ItemIndex())), ram);
        EXPECT_EQ(FileNames::Encode(dirs->Drive()), ram);
        combo->showPopup();
        zkvtest::Grab(combo->view()->viewport()); // draws the escaped bytes harmlessly
        combo->hidePopup();

        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(FileNames::Encode(combo->Drive()), stick);
        EXPECT_EQ(FileNames::Encode(dirs->Directory()), stick);
        EXPECT_EQ(FileNames::Encode(Folders::Current()), stick);
        EXPECT_TRUE(zkvtest::TakeErrors().isEmpty());
    }
    // Qt's own removal cannot name them.
    for (const QByteArray& folder : {ram + "/in", ram, stick})
        ::rmdir(folder.constData());
}

// A mount namespace of this process's own, so that what the tests mount is
// seen by no one else; made once, and kept to the end of the process.
// Returns why there is none, or nothing.
std::string PrivateMountNamespace()
{
    static const std::string refused = []() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no private mount namespace: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts would reach other namespaces: ") + std::strerror(errno);
        return {};
    }();
    return refused;
}

struct MountSource {
    const char* what;
    bool queryHangs;
};

void PrintTo(const MountSource& source, std::ostream* out)
{
    *out << source.what;
}

// Real tmpfs mounts at folders with blanks, tabs, backslashes (the mount
// table's escapes) and bytes that are not UTF-8, read through Qt's query or,
// when it hangs, through the kernel's table.
class RealMounts : public DrivesTest, public ::testing::WithParamInterface<MountSource> {
protected:
    void SetUp() override
    {
        const std::string refused = PrivateMountNamespace();
        if (!refused.empty())
            GTEST_SKIP() << refused;
        ASSERT_TRUE(temp.isValid());
        const QByteArray top = FileNames::Encode(QDir(temp.path()).canonicalPath());
        for (const char* name : {"latin1 \xe9t\xe9", "tab\tback\\slash \xff", "utf8 \\ \xc3\xa9"}) {
            const QByteArray folder = top + '/' + name;
            ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
            if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
                GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
            mounted << folder;
            ASSERT_EQ(::mkdir((folder + "/in").constData(), 0755), 0);
        }
        if (GetParam().queryHangs) {
            Folders::SetTimeout(50);
            Drives::SetBackend([released = released] {
                while (!released->load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return QList<TMountedVolume>();
            });
        }
    }
    void TearDown() override
    {
        released->store(true);
        for (int i = 0; i < 1000 && Drives::QueriesInFlight() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Folders::SetTimeout(timeout);
        DrivesTest::TearDown();
        for (const QByteArray& folder : std::as_const(mounted)) {
            ::umount2(folder.constData(), MNT_DETACH);
            ::rmdir(folder.constData());
        }
    }

    QTemporaryDir temp;
    QList<QByteArray> mounted;
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
    int timeout = Folders::Timeout();
};

TEST_P(RealMounts, EachIsARamDriveThatHoldsItsFolders)
{
    const QList<TMountedVolume> listed = Drives::Listed();
    for (const QByteArray& folder : std::as_const(mounted)) {
        const QString root = FileNames::Decode(folder);
        SCOPED_TRACE(FileNames::Displayable(root).toStdString());
        const auto volume =
            std::find_if(listed.cbegin(), listed.cend(),
                         [&](const TMountedVolume& v) { return v.rootPath == root; });
        ASSERT_NE(volume, listed.cend());
        EXPECT_EQ(volume->fileSystemType, "tmpfs");
        EXPECT_EQ(Drives::DriveType(*volume), DRIVE_RAMDISK);
        EXPECT_EQ(Drives::MountPointOf(root + "/in"), root);

        ASSERT_EQ(Folders::SetCurrent(root + "/in"), 0);
        TForm window;
        auto* combo = new TZKVDriveComboBox(&window);
        auto* dirs = new TZKVDirListBox(&window);
        combo->HandleNeeded();
        EXPECT_EQ(combo->Drive(), root);
        EXPECT_EQ(combo->ItemDrive(combo->ItemIndex()), root);
        EXPECT_EQ(combo->Items()->Objects(combo->ItemIndex()), combo->RamBitmap());
        EXPECT_EQ(dirs->Drive(), root);
        EXPECT_EQ(dirs->Directory(), root + "/in");
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, RealMounts,
                         ::testing::Values(MountSource{"QtsQuery", false},
                                           MountSource{"MountTableWhileTheQueryHangs", true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
