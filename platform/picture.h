// A picture held by a property: read from image bytes stored in a form
// description (BMP, XPM or PNG) or from a compiled-in resource by name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>

class TPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
    Q_PROPERTY(QString Resource READ Resource WRITE SetResource)

public:
    explicit TPicture(QObject* parent = nullptr);

    QByteArray Data() const { return m_data; }
    void SetData(const QByteArray& data);
    QString Resource() const { return m_resource; }
    // Loads ":/resources/<name>" with the first of the endings .xpm, .png, .bmp,
    // or a path starting with ":/" as it stands.
    void SetResource(const QString& name);

    QImage Image() const { return m_image; }
    void SetImage(const QImage& image);
    bool Empty() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // The picture with the colour of its bottom-left pixel made transparent, the
    // rule for the pack's bitmaps.
    QPixmap TransparentPixmap() const;

    void Assign(const TPicture& other);

signals:
    void Changed();

private:
    QByteArray m_data;
    QString m_resource;
    QImage m_image;
    mutable QPixmap m_transparent;
    mutable qint64 m_transparentKey = 0;
};

// The image with every pixel of the bottom-left pixel's colour made transparent.
QImage WithTransparentBottomLeft(const QImage& image);
// The image found for a resource name, as TPicture::SetResource resolves it.
QImage LoadResourceImage(const QString& name);
