// The drives of this system: the mounted file systems, each known by its mount
// point. Every query goes through one replaceable backend, so that tests can
// describe a machine of their own; by default it is Qt's QStorageInfo, with
// the removable flag read from sysfs, and the kernel's mount table for the
// mount points Qt cannot name (those that are not UTF-8).
//
// Which mounts are drives, and of which kind:
// - "/" is always a fixed drive, whatever it is made of: in a container it is
//   an overlay, on some systems zfs or a tmpfs, and a machine without its root
//   would have no drive at all.
// - network: nfs, cifs, smb, sshfs, 9p, afs, ceph, gluster, lustre, davfs and
//   their FUSE forms; the entry shows the source ("server:/export").
// - CD-ROM: iso9660 and udf, or anything mounted from an optical drive.
// - RAM: tmpfs and ramfs, and zram block devices.
// - removable: a block device whose disk the kernel marks removable.
// - fixed: any other file system on a block device, and zfs and btrfs, whose
//   sources are pool or subvolume names.
// Not drives (DRIVE_UNKNOWN): the kernel's pseudo file systems (proc, sysfs,
// cgroup, devpts ...), container layers (overlay) below "/", loop devices,
// squashfs and everything under /snap (packaged applications, one mount each),
// FUSE helpers that mirror other places (gvfs, portals, lxcfs), and tmpfs
// under /dev, /proc, /sys and /run: sockets, locks and per-user runtime
// folders, a dozen on a desktop, none of them a place to keep files. Removable
// media mounted under /run/media stay drives: only RAM mounts count as
// plumbing there.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

struct TMountedVolume {
    // Its bytes as FileNames::Decode holds them: a mount point is a folder,
    // whose name need not be UTF-8.
    QString rootPath;
    QByteArray fileSystemType;
    // The source as the mount table names it: a device node, "server:/export",
    // "//server/share", a pool or a pseudo name such as "tmpfs".
    QByteArray device;
    QString label;
    bool removable = false;
};

enum TDriveType : int {
    DRIVE_UNKNOWN,
    DRIVE_NO_ROOT_DIR, // no absolute mount point
    DRIVE_REMOVABLE,
    DRIVE_FIXED,
    DRIVE_REMOTE,
    DRIVE_CDROM,
    DRIVE_RAMDISK,
};

namespace Drives {

// Every mount the backend reports, as it reports them. Asking the mounts can
// wait for ever on a network server that is gone, so the backend runs on a
// thread of its own for at most Folders::Timeout(); past that, and as long as
// it still has not answered, the kernel's mount table stands in: the same
// mounts, read without asking any of them.
QList<TMountedVolume> Mounted();
// Queries of the backend still running, timed out ones included.
int QueriesInFlight();
// The mounts that are drives: one per mount point (the last mounted, which
// hides those beneath it), mount points cleaned of trailing separators,
// sorted by mount point.
QList<TMountedVolume> Listed();
// Replaces the backend; an empty function brings the system's back.
void SetBackend(std::function<QList<TMountedVolume>()> backend);

TDriveType DriveType(const TMountedVolume& volume);
// The mount point holding `path`: the longest mount point the backend reports
// that is `path` or one of its parent folders, compared name by name ("/home"
// holds "/home/ann", not "/homework"); "/" when none does. A relative path is
// taken from the process's current folder.
QString MountPointOf(const QString& path);

} // namespace Drives
