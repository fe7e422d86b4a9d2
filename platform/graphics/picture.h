// A picture held by a property: read from image bytes stored in a form
// description (BMP, XPM or PNG) or from a compiled-in resource by name.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QStringList>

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

    QImage Image() const { return Decoded(); }
    void SetImage(const QImage& image);
    bool Empty() const { return Decoded().isNull(); }
    int Width() const { return Decoded().width(); }
    int Height() const { return Decoded().height(); }
    // The picture with the colour of its bottom-left pixel made transparent, the
    // rule for the pack's bitmaps.
    QPixmap TransparentPixmap() const;
    // The picture as an icon, as QIcon(QPixmap) would hold it, decoded only when
    // the icon is first drawn or measured: a window icon the platform never shows
    // costs nothing.
    QIcon Icon() const;

    void Assign(const TPicture& other);

signals:
    void Changed();

private:
    // Pictures are decoded when first looked at: most of a form's glyphs are on
    // pages that are not shown at start.
    const QImage& Decoded() const;

    QByteArray m_data;
    QString m_resource;
    mutable QImage m_image;
    mutable bool m_pending = false;
    mutable QPixmap m_transparent;
    mutable qint64 m_transparentKey = 0;
};

// The image of picture bytes as a form description stores them: an image
// file (BMP, PNG, JPEG, GIF, ICO, XPM) as it stands, or the class library's
// streams of one: a bitmap's file after its 32-bit size (Glyph.Data), or a
// picture's graphic class name (a length byte and the name: TBitmap, TIcon,
// TJPEGImage, TPngImage ...) before the graphic's own stream. Null for what
// is none of these, such as a metafile.
QImage DecodePictureData(const QByteArray& data);

// The image with every pixel of the bottom-left pixel's colour made transparent.
QImage WithTransparentBottomLeft(const QImage& image);
// The image found for a resource name, as TPicture::SetResource resolves it:
// the first of ResourceImageCandidates that exists.
QImage LoadResourceImage(const QString& name);
// Every file a resource name is looked for in, in order: ":/resources/<name>"
// with each ending (or a ":/" path as it stands), then the same under each
// picture folder.
QStringList ResourceImageCandidates(const QString& name);

// Folders on disk that stand in for the compiled-in ":/resources/", searched in
// order after it. None unless a program sets them: a viewer of another
// program's form lacks the pictures compiled into that program, and finds them
// beside the form's description instead.
void SetPictureFolders(const QStringList& folders);
QStringList PictureFolders();
// A compiled-in path (":/resources/logo.xpm", ":/resources/imagelist1/") and
// then the same path under each picture folder; any other path alone. A path
// that climbs out of ":/resources/" ("..") has no stand-in.
QStringList ResourcePathCandidates(const QString& path);
