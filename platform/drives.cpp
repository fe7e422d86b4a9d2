/*
 * Sorts mounted file systems into drive types and picks the ones worth showing as drives. Mounted
 * supplies the volumes, from the installed backend if there is one and otherwise from the system.
 * Listed removes repeated roots, filters by DriveType and sorts, while MountPointOf searches the
 * unfiltered mounts. The backend is the one piece of shared state, and both functions ask it
 * afresh on each call.
 */
#include "drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>
#include <initializer_list>

namespace {

// The function-local static is built on first use, so SetBackend works whatever the order of
// static initialisation. It returns a reference because SetBackend assigns through it.
std::function<QList<TMountedVolume>()>& Installed()
{
    static std::function<QList<TMountedVolume>()> backend;
    return backend;
}

bool OneOf(const QByteArray& value, std::initializer_list<const char*> names)
{
    // The comparison is exact and case-sensitive, so DriveType lowers the type before passing it
    // down.
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

// sysfs files hold a word or a number; anything longer is not what we asked for.
QByteArray ReadSysfsWord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming drops the closing line break, so "1\n" compares equal to "1". A file that cannot be
    // opened gives an empty word, which counts as not removable.
    return file.read(32).trimmed();
}

// The kernel's flag for the disk a device node belongs to: a partition asks
// its parent disk, which is the folder above it in sysfs.
bool IsRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // by-uuid, by-label and mapper names are links to the real node.
    const QString node = QFileInfo(QFile::decodeName(device)).canonicalFilePath();
    const QString name = QFileInfo(node).fileName();
    if (node.isEmpty() || name.isEmpty() || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return false;
    // The entry for sdb1 is a link to a folder such as .../block/sdb/sdb1. It has to be resolved
    // first, or the folder above it would be /sys/class/block and not the disk.
    QString disk = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (disk.isEmpty())
        return false;
    // A partition's folder holds a file named partition; a whole disk has none and keeps its own
    // folder.
    if (QFile::exists(disk + QLatin1String("/partition")))
        disk = QFileInfo(disk).path();
    return ReadSysfsWord(disk + QLatin1String("/removable")) == "1";
}

QList<TMountedVolume> SystemVolumes()
{
    QList<TMountedVolume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        TMountedVolume volume;
        volume.rootPath = info.rootPath();
        volume.fileSystemType = info.fileSystemType();
        volume.device = info.device();
        volume.label = info.name();
        volume.removable = IsRemovableDevice(volume.device);
        volumes << volume;
    }
    return volumes;
}

bool IsNetwork(const QByteArray& type)
{
    if (OneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "smb", "ncpfs", "9p", "afs", "openafs",
                     "ceph", "glusterfs", "lustre", "davfs", "coda", "sshfs"}))
        return true;
    // FUSE clients name themselves after the type: fuse.sshfs, fuse.glusterfs ...
    if (!type.startsWith("fuse."))
        return false;
    // Cuts off the five characters of "fuse.", so "fuse.rclone" is looked up as "rclone".
    const QByteArray client = type.mid(5);
    return client.endsWith("sshfs") ||
           OneOf(client, {"glusterfs", "ceph", "davfs2", "rclone", "s3fs", "gcsfuse"});
}

bool IsPseudo(const QByteArray& type)
{
    return OneOf(type, {"proc",
                        "sysfs",
                        "cgroup",
                        "cgroup2",
                        "devpts",
                        "devtmpfs",
                        "mqueue",
                        "debugfs",
                        "tracefs",
                        "securityfs",
                        "pstore",
                        "bpf",
                        "configfs",
                        "fusectl",
                        "hugetlbfs",
                        "autofs",
                        "binfmt_misc",
                        "nsfs",
                        "rpc_pipefs",
                        "efivarfs",
                        "selinuxfs",
                        "nfsd",
                        "rootfs",
                        "squashfs",
                        "overlay",
                        "aufs",
                        "fuse-overlayfs",
                        "fuse.fuse-overlayfs",
                        "fuse.gvfsd-fuse",
                        "fuse.portal",
                        "fuse.lxcfs",
                        "fuse.snapfuse",
                        "none",
                        "swap"});
}

bool IsUnder(const QString& path, const QString& folder)
{
    // The added slash keeps "/development" from counting as a folder under "/dev".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool IsPlumbing(const QString& root)
{
    for (const char* folder : {"/dev", "/proc", "/sys", "/run"})
        if (IsUnder(root, QLatin1String(folder)))
            return true;
    return false;
}

bool IsOpticalDevice(const QByteArray& device)
{
    static const QRegularExpression optical(QStringLiteral("^/dev/(sr[0-9]+|cdrom[0-9]*)$"));
    return optical.match(QString::fromLatin1(device)).hasMatch();
}

QString CleanRoot(const QString& rootPath)
{
    // Cleaning drops a trailing slash, so "/media/usb/" and "/media/usb" become the same key. An
    // empty root stays empty, and DriveType reports it as having no root.
    return rootPath.isEmpty() ? QString() : QDir::cleanPath(rootPath);
}

} // namespace

namespace Drives {

QList<TMountedVolume> Mounted()
{
    const auto& backend = Installed();
    return backend ? backend() : SystemVolumes();
}

QList<TMountedVolume> Listed()
{
    QList<TMountedVolume> shown;
    QHash<QString, qsizetype> byRoot;
    // Taken by value because the root is rewritten in the copy.
    for (TMountedVolume volume : Mounted()) {
        volume.rootPath = CleanRoot(volume.rootPath);
        const auto it = byRoot.constFind(volume.rootPath);
        if (it != byRoot.cend()) {
            // A later mount on the same root covers the earlier one and takes over its place. With
            // autofs and then nfs on /net, the nfs volume remains.
            shown[*it] = volume;
        } else {
            byRoot.insert(volume.rootPath, shown.size());
            shown << volume;
        }
    }
    // Filtering waits until the repeats are gone. Done earlier, it would bring back a volume that
    // a later, unlisted mount covers.
    shown.removeIf([](const TMountedVolume& volume) {
        const TDriveType kind = DriveType(volume);
        return kind == DRIVE_UNKNOWN || kind == DRIVE_NO_ROOT_DIR;
    });
    std::stable_sort(
        shown.begin(), shown.end(),
        [](const TMountedVolume& a, const TMountedVolume& b) { return a.rootPath < b.rootPath; });
    return shown;
}

void SetBackend(std::function<QList<TMountedVolume>()> backend)
{
    // An empty function brings back the system's own list.
    Installed() = std::move(backend);
}

// The order of the tests decides the result, since a volume can pass several of them and the first
// match wins.
TDriveType DriveType(const TMountedVolume& volume)
{
    const QString root = CleanRoot(volume.rootPath);
    if (!root.startsWith(QLatin1Char('/')))
        return DRIVE_NO_ROOT_DIR;
    // The root comes before the file system checks, so a system running on an overlay still has
    // its "/" as a fixed drive.
    if (root == QLatin1String("/"))
        return DRIVE_FIXED;
    const QByteArray type = volume.fileSystemType.toLower();
    const QByteArray& device = volume.device;
    if (IsPseudo(type) || device.startsWith("/dev/loop") || IsUnder(root, QStringLiteral("/snap")))
        return DRIVE_UNKNOWN;
    if (IsNetwork(type))
        return DRIVE_REMOTE;
    if (type == "iso9660" || type == "udf" || IsOpticalDevice(device))
        return DRIVE_CDROM;
    // A tmpfs on /run/lock is left out as plumbing, while one on /tmp counts as a RAM disk.
    if (type == "tmpfs" || type == "ramfs")
        return IsPlumbing(root) ? DRIVE_UNKNOWN : DRIVE_RAMDISK;
    if (device.startsWith("/dev/zram"))
        return DRIVE_RAMDISK;
    // Must precede the /dev/ test below, which a removable stick's device would also pass.
    if (volume.removable)
        return DRIVE_REMOVABLE;
    // A zfs volume names its pool as the device, not a node under /dev, so the type has to be
    // checked as well.
    if (device.startsWith("/dev/") || type == "zfs" || type == "btrfs")
        return DRIVE_FIXED;
    return DRIVE_UNKNOWN;
}

QString MountPointOf(const QString& path)
{
    const QString root = QStringLiteral("/");
    if (path.isEmpty())
        return root;
    // The path is made absolute and cleaned as text only; symbolic links in it are not followed.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString best = root;
    for (const TMountedVolume& volume : Mounted()) {
        const QString mountPoint = CleanRoot(volume.rootPath);
        // The longest matching mount point wins: for "/media/usb/a.txt", "/media/usb" beats
        // "/media". The root is the starting value because IsUnder, given "/", would look for a
        // path beginning with "//".
        if (!mountPoint.startsWith(QLatin1Char('/')) || mountPoint.size() <= best.size())
            continue;
        if (IsUnder(absolute, mountPoint))
            best = mountPoint;
    }
    return best;
}

} // namespace Drives
