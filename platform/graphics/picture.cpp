#include "picture.h"

#include "imagefile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <memory>

TPicture::TPicture(QObject* parent)
    : QObject(parent)
{
}

void TPicture::SetData(const QByteArray& data)
{
    m_data = data;
    m_resource.clear();
    m_image = QImage();
    m_pending = !data.isEmpty();
    emit Changed();
}

namespace {

QStringList& Folders()
{
    static QStringList folders;
    return folders;
}

// The file in `folder` that stands in for a compiled-in ":/resources/..." path;
// empty for any other path, and for one that would climb out of the folder.
QString StandIn(const QString& folder, const QString& path)
{
    const QLatin1String resources(":/resources/");
    if (!path.startsWith(resources))
        return QString();
    const QString relative = path.mid(resources.size());
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        relative.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    return QDir(folder).filePath(relative);
}

} // namespace

void SetPictureFolders(const QStringList& folders)
{
    Folders() = folders;
}

QStringList PictureFolders()
{
    return Folders();
}

QStringList ResourcePathCandidates(const QString& path)
{
    QStringList candidates{path};
    for (const QString& folder : Folders())
        if (const QString file = StandIn(folder, path); !file.isEmpty())
            candidates << file;
    return candidates;
}

QStringList ResourceImageCandidates(const QString& name)
{
    QStringList compiled;
    if (name.startsWith(QLatin1String(":/"))) {
        compiled << name;
    } else {
        for (const char* ending : {".xpm", ".png", ".bmp"})
            compiled << QStringLiteral(":/resources/") + name + QLatin1String(ending);
    }
    // Every compiled-in candidate before any file on disk, folder by folder.
    QStringList candidates = compiled;
    for (const QString& folder : Folders())
        for (const QString& path : compiled)
            if (const QString file = StandIn(folder, path); !file.isEmpty())
                candidates << file;
    return candidates;
}

QImage LoadResourceImage(const QString& name)
{
    // Compiled-in pictures never change: each is decoded once, and every
    // control that shows it shares the image's data.
    static QHash<QString, QImage> decoded;
    if (const auto it = decoded.constFind(name); it != decoded.cend())
        return *it;
    for (const QString& path : ResourceImageCandidates(name)) {
        if (!QFile::exists(path))
            continue;
        const QImage image = ReadImageFile(path);
        // Only compiled-in pictures are kept: a file on disk may change, and a
        // name that is none stays out of the table.
        if (!image.isNull() && path.startsWith(QLatin1Char(':')))
            decoded.insert(name, image);
        return image;
    }
    return QImage();
}

void TPicture::SetResource(const QString& name)
{
    m_resource = name;
    m_data.clear();
    m_image = QImage();
    m_pending = true;
    emit Changed();
}

void TPicture::SetImage(const QImage& image)
{
    m_data.clear();
    m_resource.clear();
    m_image = image;
    m_pending = false;
    emit Changed();
}

namespace {

// Whether the bytes begin as an image file Qt reads: the stream inside a
// class library's wrapping starts like this.
bool LooksLikeImageFile(QByteArrayView bytes)
{
    for (const char* magic : {"BM", "\x89PNG", "\xFF\xD8\xFF", "GIF8", "/* XPM"})
        if (bytes.startsWith(magic))
            return true;
    // An icon file: reserved 0, type 1, then a count.
    return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0;
}

// The graphic class name a picture's stream may begin with: a length byte
// and an identifier starting with T. Empty when there is none.
QByteArrayView GraphicClassName(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const int length = quint8(bytes[0]);
    if (length < 2 || length > 63 || bytes.size() < 1 + length || bytes[1] != 'T')
        return {};
    const QByteArrayView name = bytes.sliced(1, length);
    for (const char c : name)
        if (!(isalnum(uchar(c)) || c == '_'))
            return {};
    return name;
}

} // namespace

QImage DecodePictureData(const QByteArray& data)
{
    QByteArrayView bytes(data);
    if (!LooksLikeImageFile(bytes)) {
        if (const QByteArrayView name = GraphicClassName(bytes); !name.isEmpty())
            bytes = bytes.sliced(1 + name.size());
        // A bitmap or a JPEG image writes its size before its file.
        if (bytes.size() >= 4 && !LooksLikeImageFile(bytes)) {
            const quint32 size = qFromLittleEndian<quint32>(bytes.data());
            if (size <= quint32(bytes.size() - 4) && LooksLikeImageFile(bytes.sliced(4)))
                bytes = bytes.sliced(4, size);
        }
        // Anything else is left to Qt's readers as it stands.
        if (!LooksLikeImageFile(bytes))
            return QImage::fromData(data);
    }
    return QImage::fromData(bytes);
}

QImage WithTransparentBottomLeft(const QImage& image)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // A picture that carries its own transparency keeps it: keying on a clear
    // pixel would clear every opaque pixel of the same RGB value.
    if (qAlpha(result.pixel(0, result.height() - 1)) == 0)
        return result;
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) != 0)
                line[x] = 0;
    }
    return result;
}

const QImage& TPicture::Decoded() const
{
    if (m_pending) {
        m_pending = false;
        m_image = m_resource.isEmpty() ? DecodePictureData(m_data) : LoadResourceImage(m_resource);
    }
    return m_image;
}

QPixmap TPicture::TransparentPixmap() const
{
    // Lists draw the same picture on every row: key it out once per image.
    const QImage& image = Decoded();
    if (m_transparent.isNull() != image.isNull() || m_transparentKey != image.cacheKey()) {
        m_transparent = QPixmap::fromImage(WithTransparentBottomLeft(image));
        m_transparentKey = image.cacheKey();
    }
    return m_transparent;
}

namespace {

// Forwards to the icon QIcon(QPixmap) makes, built on first use from a copy of
// the picture taken when the icon was made.
class LazyPictureIconEngine : public QIconEngine {
public:
    explicit LazyPictureIconEngine(std::shared_ptr<const TPicture> picture)
        : m_picture(std::move(picture))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Built().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The engine's sizes are device pixels: no second scaling by the screen.
        return Built().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Built().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Built().availableSizes(mode, state);
    }
    // Asked by every window the icon is set on: answered without decoding, as
    // Icon() hands out this engine only for a picture that has something to decode.
    bool isNull() override { return m_built && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("ZKVPicture"); }
    QIconEngine* clone() const override { return new LazyPictureIconEngine(*this); }

private:
    const QIcon& Built()
    {
        if (!m_built) {
            m_icon = QIcon(QPixmap::fromImage(m_picture->Image()));
            m_built = true;
        }
        return m_icon;
    }

    std::shared_ptr<const TPicture> m_picture;
    QIcon m_icon;
    bool m_built = false;
};

} // namespace

QIcon TPicture::Icon() const
{
    if (!m_pending && m_image.isNull())
        return QIcon();
    if (m_pending && m_data.isEmpty()) {
        const QStringList candidates = ResourceImageCandidates(m_resource);
        if (std::none_of(candidates.cbegin(), candidates.cend(),
                         [](const QString& path) { return QFile::exists(path); }))
            return QIcon();
    }
    auto copy = std::make_shared<TPicture>();
    copy->Assign(*this);
    return QIcon(new LazyPictureIconEngine(std::move(copy)));
}

void TPicture::Assign(const TPicture& other)
{
    m_data = other.m_data;
    m_resource = other.m_resource;
    m_image = other.m_image;
    m_pending = other.m_pending;
    emit Changed();
}
