#include "drives.h"

#include "boundedcall.h"
#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <mntent.h>

namespace {

std::function<QList<TMountedVolume>()>& Installed()
{
    static std::function<QList<TMountedVolume>()> backend;
    return backend;
}

bool OneOf(const QByteArray& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

// sysfs files hold a word or a number; anything longer is not what we asked for.
QByteArray ReadSysfsWord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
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
    QString disk = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (disk.isEmpty())
        return false;
    if (QFile::exists(disk + QLatin1String("/partition")))
        disk = QFileInfo(disk).path();
    return ReadSysfsWord(disk + QLatin1String("/removable")) == "1";
}

// The labels of the file systems that have one, by their device node: udev's
// links in /dev/disk/by-label, whose names escape unusual bytes as \xNN.
QHash<QString, QString> LabelsByDevice()
{
    QHash<QString, QString> labels;
    const QFileInfoList links =
        QDir(QStringLiteral("/dev/disk/by-label")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo& link : links) {
        QByteArray name = QFile::encodeName(link.fileName());
        QByteArray label;
        for (qsizetype i = 0; i < name.size(); ++i) {
            bool hex = false;
            const int byte = i + 3 < name.size() && name[i] == '\\' && name[i + 1] == 'x'
                                 ? name.mid(i + 2, 2).toInt(&hex, 16)
                                 : 0;
            if (hex) {
                label += char(byte);
                i += 3;
            } else {
                label += name[i];
            }
        }
        labels.insert(link.canonicalFilePath(), QString::fromUtf8(label));
    }
    return labels;
}

// One line of the kernel's mount table, its fields as bytes: getmntent has
// already turned the table's escapes (\040 for a blank ...) back into them.
struct MountLine {
    QByteArray dir;
    QByteArray type;
    QByteArray device;
};

// The kernel's mount table, read without asking any of the file systems in it:
// it answers even when a network server does not.
QList<MountLine> MountLines()
{
    QList<MountLine> lines;
    FILE* table = ::setmntent("/proc/self/mounts", "r");
    if (!table)
        return lines;
    struct mntent entry;
    char buffer[16384];
    while (::getmntent_r(table, &entry, buffer, sizeof buffer))
        lines.append({entry.mnt_dir, entry.mnt_type, entry.mnt_fsname});
    ::endmntent(table);
    return lines;
}

TMountedVolume VolumeOf(const MountLine& line, const QHash<QString, QString>& labels)
{
    TMountedVolume volume;
    // Mount points keep their bytes, as folder names do.
    volume.rootPath = FileNames::Decode(line.dir);
    volume.fileSystemType = line.type;
    volume.device = line.device;
    volume.label =
        volume.device.startsWith("/dev/")
            ? labels.value(QFileInfo(QFile::decodeName(volume.device)).canonicalFilePath())
            : QString();
    volume.removable = IsRemovableDevice(volume.device);
    return volume;
}

QList<TMountedVolume> MountTable()
{
    QList<TMountedVolume> volumes;
    const QHash<QString, QString> labels = LabelsByDevice();
    for (const MountLine& line : MountLines())
        volumes << VolumeOf(line, labels);
    return volumes;
}

// Queries of the mounts still running, timed out ones included; and those
// given up on that have not returned yet.
std::atomic<int> g_queriesInFlight{0};
std::atomic<int> g_queriesHanging{0};

// Whether Qt names the mount point `dir` without loss: Qt decodes it as
// UTF-8, and a byte that is not UTF-8 comes out as U+FFFD, which names no
// folder (Qt then drops the mount, as it cannot ask its size).
bool QtNames(const QByteArray& dir)
{
    return QFile::encodeName(QFile::decodeName(dir)) == dir;
}

// Qt's mounts, and the mounts of the kernel's table that Qt cannot name, in
// the table's order after Qt's: a mount point is a folder, and folder names
// are bytes.
QList<TMountedVolume> SystemVolumes()
{
    const QList<MountLine> table = MountLines();
    QSet<QString> namedByQt;
    for (const MountLine& line : table)
        if (QtNames(line.dir))
            namedByQt.insert(QFile::decodeName(line.dir));
    QList<TMountedVolume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        // A name Qt made up from one it could not decode.
        if (!table.isEmpty() && !namedByQt.contains(info.rootPath()))
            continue;
        TMountedVolume volume;
        volume.rootPath = info.rootPath();
        volume.fileSystemType = info.fileSystemType();
        volume.device = info.device();
        volume.label = info.name();
        volume.removable = IsRemovableDevice(volume.device);
        volumes << volume;
    }
    QHash<QString, QString> labels;
    bool labelsRead = false;
    for (const MountLine& line : table) {
        if (QtNames(line.dir))
            continue;
        if (!labelsRead) {
            labels = LabelsByDevice();
            labelsRead = true;
        }
        volumes << VolumeOf(line, labels);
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
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool IsPlumbing(const QString& root)
{
    for (const char* folder : {"/dev", "/proc", "/sys", "/run"})
        if (IsUnder(root, QLatin1String(folder)))
            return true;
    return false;
}

bool AllDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// /dev/sr<N> or /dev/cdrom[<N>]. Matched by hand: a regular expression here
// would load and compile the whole pattern engine at start-up for two prefixes.
bool IsOpticalDevice(const QByteArray& device)
{
    const QByteArrayView name(device);
    if (name.startsWith("/dev/sr"))
        return name.size() > 7 && AllDigits(name.sliced(7));
    if (name.startsWith("/dev/cdrom"))
        return AllDigits(name.sliced(10));
    return false;
}

QString CleanRoot(const QString& rootPath)
{
    return rootPath.isEmpty() ? QString() : QDir::cleanPath(rootPath);
}

} // namespace

namespace Drives {

QList<TMountedVolume> Mounted()
{
    // Qt's query asks every mount for its size.
    if (g_queriesHanging.load() == 0) {
        std::function<QList<TMountedVolume>()> query = Installed();
        if (!query)
            query = SystemVolumes;
        enum : int { kRunning, kGivenUp, kReturned };
        auto fate = std::make_shared<std::atomic<int>>(kRunning);
        auto answered = RunBounded(
            [query = std::move(query), fate] {
                QList<TMountedVolume> volumes = query();
                if (fate->exchange(kReturned) == kGivenUp)
                    --g_queriesHanging;
                return volumes;
            },
            Folders::Timeout(), g_queriesInFlight);
        if (answered)
            return *answered;
        // Counted before it is marked, so that a query returning in between
        // never leaves the count below zero.
        ++g_queriesHanging;
        int running = kRunning;
        if (!fate->compare_exchange_strong(running, kGivenUp))
            --g_queriesHanging;
    }
    return MountTable();
}

QList<TMountedVolume> Listed()
{
    QList<TMountedVolume> shown;
    QHash<QString, qsizetype> byRoot;
    for (TMountedVolume volume : Mounted()) {
        volume.rootPath = CleanRoot(volume.rootPath);
        const auto it = byRoot.constFind(volume.rootPath);
        if (it != byRoot.cend()) {
            shown[*it] = volume;
        } else {
            byRoot.insert(volume.rootPath, shown.size());
            shown << volume;
        }
    }
    shown.removeIf([](const TMountedVolume& volume) {
        const TDriveType kind = DriveType(volume);
        return kind == DRIVE_UNKNOWN || kind == DRIVE_NO_ROOT_DIR;
    });
    std::stable_sort(
        shown.begin(), shown.end(),
        [](const TMountedVolume& a, const TMountedVolume& b) { return a.rootPath < b.rootPath; });
    return shown;
}

int QueriesInFlight()
{
    return g_queriesInFlight;
}

void SetBackend(std::function<QList<TMountedVolume>()> backend)
{
    Installed() = std::move(backend);
}

TDriveType DriveType(const TMountedVolume& volume)
{
    const QString root = CleanRoot(volume.rootPath);
    if (!root.startsWith(QLatin1Char('/')))
        return DRIVE_NO_ROOT_DIR;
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
    if (type == "tmpfs" || type == "ramfs")
        return IsPlumbing(root) ? DRIVE_UNKNOWN : DRIVE_RAMDISK;
    if (device.startsWith("/dev/zram"))
        return DRIVE_RAMDISK;
    if (volume.removable)
        return DRIVE_REMOVABLE;
    if (device.startsWith("/dev/") || type == "zfs" || type == "btrfs")
        return DRIVE_FIXED;
    return DRIVE_UNKNOWN;
}

QString MountPointOf(const QString& path)
{
    const QString root = QStringLiteral("/");
    if (path.isEmpty())
        return root;
    // Qt's own current folder would lose the bytes of a name that is not
    // UTF-8, and names no folder deeper than PATH_MAX.
    const QString absolute = QDir::cleanPath(
        path.startsWith(QLatin1Char('/')) ? path : Folders::Current() + QLatin1Char('/') + path);
    QString best = root;
    for (const TMountedVolume& volume : Mounted()) {
        const QString mountPoint = CleanRoot(volume.rootPath);
        if (!mountPoint.startsWith(QLatin1Char('/')) || mountPoint.size() <= best.size())
            continue;
        if (IsUnder(absolute, mountPoint))
            best = mountPoint;
    }
    return best;
}

} // namespace Drives
