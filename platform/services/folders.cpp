#include "folders.h"

#include "boundedcall.h"

#include <QFontMetrics>
#include <algorithm>
#include <atomic>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace FileNames {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence starting at `s[i]`, or 0. Overlong
// forms and encoded surrogates count as invalid, so that every string Decode
// produces has exactly one byte form.
int ValidSequenceLength(const unsigned char* s, int i, int size)
{
    const unsigned char lead = s[i];
    int length;
    char32_t min;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (s[i + k] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString Decode(const QByteArray& name)
{
    const auto* s = reinterpret_cast<const unsigned char*>(name.constData());
    const int size = int(name.size());
    QString result;
    result.reserve(size);
    int i = 0;
    while (i < size) {
        const int length = ValidSequenceLength(s, i, size);
        if (length == 0) {
            result.append(QChar(char16_t(kEscapeBase + s[i])));
            ++i;
        } else {
            result.append(QString::fromUtf8(name.constData() + i, length));
            i += length;
        }
    }
    return result;
}

QByteArray Encode(const QString& name)
{
    QByteArray result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            result.append(char(unit - kEscapeBase));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() &&
                   name.at(i + 1).isLowSurrogate()) {
            result.append(name.mid(i, 2).toUtf8());
            ++i;
        } else {
            // Any other lone surrogate has no byte form; UTF-8 writes U+FFFD.
            result.append(QString(QChar(unit)).toUtf8());
        }
    }
    return result;
}

QString Displayable(const QString& name)
{
    QString result = name;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t unit = result.at(i).unicode();
        if (unit < 0x20)
            result[i] = QChar(char16_t(0x2400 + unit));
        else if (unit == 0x7F)
            result[i] = QChar(char16_t(0x2421));
        else if (QChar::isHighSurrogate(unit) && i + 1 < result.size() &&
                 result.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(unit))
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

QString MinimizeName(const QString& path, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    const QString shown = Displayable(path);
    if (fits(shown))
        return shown;
    QStringList folders = shown.split(QLatin1Char('/'));
    const QString root = shown.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    if (!root.isEmpty())
        folders.removeFirst();
    const QString name = folders.isEmpty() ? QString() : folders.takeLast();
    if (name.isEmpty())
        return shown;
    const QString dots = QStringLiteral("...");
    while (!folders.isEmpty()) {
        folders.removeFirst();
        QStringList pieces{dots};
        pieces += folders;
        pieces.append(name);
        const QString candidate = root + pieces.join(QLatin1Char('/'));
        if (fits(candidate))
            return candidate;
    }
    // Only the name is left beside the root, or "..." beside it.
    return shown.count(QLatin1Char('/')) > 1 ? dots + QLatin1Char('/') + name : name;
}

} // namespace FileNames

namespace Folders {

namespace {

std::atomic<int> g_timeout{5000};
std::atomic<int> g_inFlight{0};
std::mutex g_hookMutex;
std::function<void(const QString&)> g_hook;

std::function<void(const QString&)> CurrentHook()
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_hook;
}

// A descriptor that closes itself: a result that arrives after its caller
// gave up is freed with the state the worker leaves behind.
class Descriptor {
public:
    explicit Descriptor(int fd = -1, int error = 0)
        : m_fd(fd)
        , m_error(error)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
        , m_error(other.m_error)
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error;
};

// Every access to a folder is bounded by the timeout and counted in
// AccessesInFlight().
template <typename Work> auto RunBounded(Work work) -> std::optional<decltype(work())>
{
    return ::RunBounded(std::move(work), g_timeout.load(), g_inFlight);
}

// Opens the folder `path` as open(2) would, also where the path is longer
// than the PATH_MAX bytes the kernel takes in one call: such a path is opened
// a piece at a time, each piece relative to the folder the one before it
// opened, so that links and ".." resolve exactly as in one call. Returns the
// descriptor, or -1 with errno set.
int OpenFolder(const QByteArray& path, int flags)
{
    flags |= O_DIRECTORY | O_CLOEXEC;
    const int whole = ::open(path.constData(), flags);
    if (whole >= 0 || errno != ENAMETOOLONG)
        return whole;
    int base = AT_FDCWD;
    qsizetype from = 0;
    if (path.startsWith('/')) {
        base = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (base < 0)
            return -1;
    }
    const auto failWith = [&base](int error) {
        if (base >= 0)
            ::close(base);
        errno = error;
        return -1;
    };
    for (;;) {
        while (from < path.size() && path.at(from) == '/')
            ++from;
        if (path.size() - from < PATH_MAX)
            break;
        const qsizetype cut = path.lastIndexOf('/', from + PATH_MAX - 1);
        // One name longer than the kernel takes: the system truly refuses it.
        if (cut <= from)
            return failWith(ENAMETOOLONG);
        const QByteArray piece = path.mid(from, cut - from);
        const int next = ::openat(base, piece.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return failWith(errno);
        if (base >= 0)
            ::close(base);
        base = next;
        from = cut;
    }
    const QByteArray rest = from < path.size() ? path.mid(from) : QByteArrayLiteral(".");
    const int fd = ::openat(base, rest.constData(), flags);
    if (fd < 0)
        return failWith(errno);
    if (base >= 0)
        ::close(base);
    return fd;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name under which the folder `parentFd` holds `child`. Readdir's inode
// numbers are tried first; where they cannot tell (a mount point shows the
// folder beneath it, some layered file systems number entries their own way)
// every entry is asked. 0 or an errno.
int NameOfChild(int parentFd, const struct stat& child, QByteArray& name)
{
    const int fd = ::openat(parentFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    for (const bool byInode : {true, false}) {
        ::rewinddir(dir);
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray entryName(entry->d_name);
            if (entryName == "." || entryName == "..")
                continue;
            if (byInode ? entry->d_ino != child.st_ino
                        : entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
                continue;
            struct stat found;
            if (::fstatat(parentFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                SameFile(found, child)) {
                name = entryName;
                ::closedir(dir);
                return 0;
            }
        }
    }
    ::closedir(dir);
    return ENOENT;
}

struct WalkedPath {
    QByteArray path;
    int error = 0;
};

// The path of the current folder made by walking up from it: each folder's
// name is looked up in the folder above, until the top, whose ".." is itself.
// Reads every folder on the way, and so may block on a mount that hangs.
WalkedPath WalkUpFromCurrent()
{
    WalkedPath walked;
    int here = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat hereInfo;
    if (here < 0 || ::fstat(here, &hereInfo) != 0) {
        walked.error = errno;
        if (here >= 0)
            ::close(here);
        return walked;
    }
    QList<QByteArray> names;
    for (;;) {
        const int up = ::openat(here, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat upInfo;
        if (up < 0 || ::fstat(up, &upInfo) != 0) {
            walked.error = errno;
            if (up >= 0)
                ::close(up);
            break;
        }
        ::close(here);
        here = up;
        if (SameFile(upInfo, hereInfo))
            break;
        QByteArray name;
        walked.error = NameOfChild(up, hereInfo, name);
        if (walked.error != 0)
            break;
        names.append(name);
        hereInfo = upInfo;
    }
    ::close(here);
    if (walked.error == 0) {
        std::reverse(names.begin(), names.end());
        walked.path = '/' + names.join('/');
    }
    return walked;
}

void CaseRulesOf(int fd, Listing& listing)
{
    struct statfs info;
    if (::fstatfs(fd, &info) != 0)
        return;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x4d44:     // FAT
    case 0x2011BAB0: // exFAT
    case 0x482b:     // HFS+
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
        listing.preservesCase = true;
        listing.caseSensitive = false;
        break;
    default:
        break;
    }
}

bool IsFolderEntry(int dirFd, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    // A link counts by what it points at; a loop or a dangling link fails here.
    struct stat target;
    return ::fstatat(dirFd, entry.d_name, &target, 0) == 0 && S_ISDIR(target.st_mode);
}

Listing ReadNow(const QByteArray& path)
{
    Listing listing;
    const int fd = OpenFolder(path, O_RDONLY);
    if (fd < 0) {
        listing.error = errno;
        return listing;
    }
    CaseRulesOf(fd, listing);
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        listing.error = errno;
        ::close(fd);
        return listing;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (IsFolderEntry(fd, *entry))
            listing.subfolders.append(FileNames::Decode(QByteArray(entry->d_name)));
    }
    ::closedir(dir);
    return listing;
}

} // namespace

QString Current(int* error)
{
    int failure = 0;
    QString current;
    // The system call itself touches no file system, but names no folder
    // deeper than PATH_MAX bytes; the C library's fallback for those reads
    // every folder above, so the walk up is ours, and bounded.
    char buffer[PATH_MAX + 1];
    const long length = ::syscall(SYS_getcwd, buffer, sizeof buffer);
    if (length > 0 && buffer[0] == '/') {
        current = FileNames::Decode(QByteArray(buffer));
    } else if (length > 0) {
        failure = ENOENT; // "(unreachable)": outside the process's root
    } else if (errno != ENAMETOOLONG && errno != ERANGE) {
        failure = errno;
    } else {
        auto walked = RunBounded([hook = CurrentHook()] {
            if (hook)
                hook(QStringLiteral("."));
            return WalkUpFromCurrent();
        });
        if (!walked)
            failure = ETIMEDOUT;
        else if (walked->error != 0)
            failure = walked->error;
        else
            current = FileNames::Decode(walked->path);
    }
    if (error)
        *error = failure;
    return current;
}

int SetCurrent(const QString& folder)
{
    const QByteArray path = FileNames::Encode(folder);
    if (path.isEmpty() || path.contains('\0'))
        return ENOENT;
    auto opened = RunBounded([path, hook = CurrentHook(), folder] {
        if (hook)
            hook(folder);
        // O_PATH needs no read right: entering asks for the search right
        // only, which fchdir checks.
        const int fd = OpenFolder(path, O_PATH);
        return Descriptor(fd, fd < 0 ? errno : 0);
    });
    if (!opened)
        return ETIMEDOUT;
    if (opened->fd() < 0)
        return opened->error();
    return ::fchdir(opened->fd()) == 0 ? 0 : errno;
}

Listing Read(const QString& folder)
{
    const QByteArray path = FileNames::Encode(folder);
    Listing listing;
    if (path.isEmpty() || path.contains('\0')) {
        listing.error = ENOENT;
        return listing;
    }
    auto read = RunBounded([path, hook = CurrentHook(), folder] {
        if (hook)
            hook(folder);
        return ReadNow(path);
    });
    if (!read) {
        listing.error = ETIMEDOUT;
        return listing;
    }
    return std::move(*read);
}

QString ErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("File not found");
    case ENAMETOOLONG:
        return QStringLiteral("File name too long");
    case ENOTDIR:
    case ELOOP:
    case EINVAL:
        return QStringLiteral("Invalid filename");
    case EACCES:
    case EPERM:
        return QStringLiteral("File access denied");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case ETIMEDOUT:
        return QStringLiteral("No answer within %1 ms").arg(g_timeout.load());
    default:
        return QStringLiteral("I/O error %1").arg(error);
    }
}

void SetTimeout(int milliseconds)
{
    g_timeout = qMax(1, milliseconds);
}

int Timeout()
{
    return g_timeout;
}

void SetAccessHook(std::function<void(const QString&)> hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

int AccessesInFlight()
{
    return g_inFlight;
}

} // namespace Folders
