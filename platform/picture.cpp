#include "picture.h"

#include <QFile>
#include <QHash>

TPicture::TPicture(QObject* parent)
    : QObject(parent)
{
}

void TPicture::SetData(const QByteArray& data)
{
    m_data = data;
    m_resource.clear();
    m_image = QImage::fromData(data);
    emit Changed();
}

QImage LoadResourceImage(const QString& name)
{
    // Compiled-in pictures never change: each is decoded once, and every
    // control that shows it shares the image's data.
    static QHash<QString, QImage> decoded;
    if (const auto it = decoded.constFind(name); it != decoded.cend())
        return *it;
    QImage image;
    if (name.startsWith(QLatin1String(":/"))) {
        image = QImage(name);
    } else {
        for (const char* ending : {".xpm", ".png", ".bmp"}) {
            const QString path = QStringLiteral(":/resources/") + name + QLatin1String(ending);
            if (QFile::exists(path)) {
                image = QImage(path);
                break;
            }
        }
    }
    // Only resources are kept: a name that is none stays out of the table.
    if (!image.isNull())
        decoded.insert(name, image);
    return image;
}

void TPicture::SetResource(const QString& name)
{
    m_resource = name;
    m_data.clear();
    m_image = LoadResourceImage(name);
    emit Changed();
}

void TPicture::SetImage(const QImage& image)
{
    m_data.clear();
    m_resource.clear();
    m_image = image;
    emit Changed();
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

QPixmap TPicture::TransparentPixmap() const
{
    // Lists draw the same picture on every row: key it out once per image.
    if (m_transparent.isNull() != m_image.isNull() || m_transparentKey != m_image.cacheKey()) {
        m_transparent = QPixmap::fromImage(WithTransparentBottomLeft(m_image));
        m_transparentKey = m_image.cacheKey();
    }
    return m_transparent;
}

void TPicture::Assign(const TPicture& other)
{
    m_data = other.m_data;
    m_resource = other.m_resource;
    m_image = other.m_image;
    emit Changed();
}
