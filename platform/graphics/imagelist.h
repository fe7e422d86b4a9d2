// Image lists: a row of same-sized images with transparency that controls draw
// by index (tab icons, list glyphs), and the change links through which those
// controls hear that the list changed.
#pragma once

#include "colors.h"
#include "component.h"
#include "vcl.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <functional>

class TCustomImageList;

// A control's subscription to an image list's changes. Whichever of the two
// goes first unhooks the other.
class TChangeLink {
public:
    TChangeLink() = default;
    ~TChangeLink();
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    // The list this link is registered with; nullptr when none.
    TCustomImageList* Sender() const { return m_sender; }
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }
    // Calls OnChange with the list as the sender.
    void Change();

private:
    friend class TCustomImageList;
    TCustomImageList* m_sender = nullptr;
    TNotifyEvent m_onChange;
};

class TCustomImageList : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Masked READ Masked WRITE SetMasked)
    Q_PROPERTY(int BkColor READ BkColor WRITE SetBkColor)
    Q_PROPERTY(int Count READ Count)
    // Replaces the images with those of every image file in a folder, in file
    // name order: a compiled-in resource folder such as ":/resources/imagelist1/"
    // (or its stand-in under a picture folder, see picture.h) or a directory.
    // Files without an alpha channel take their bottom-left pixel's colour as
    // transparent.
    Q_PROPERTY(QString ResourceFolder READ ResourceFolder WRITE SetResourceFolder)
    // Replaces the images with those of the system's image list stream, as a
    // form description stores them: an "IL" header (version 0x0101) giving
    // the count and the image size, a bitmap of the images four to a row, and
    // a monochrome mask of the same size when the list is masked. 32-bit
    // bitmaps with an alpha channel keep it. The images take the stream's
    // size. A stream that cannot be decoded throws EReadError and leaves the
    // list as it was. Reading the property gives nothing: the stream is not
    // kept once decoded.
    Q_PROPERTY(QByteArray Bitmap READ Bitmap WRITE SetBitmap)
    ZKV_DESIGN_POSITION

public:
    explicit TCustomImageList(QObject* owner = nullptr);
    ~TCustomImageList() override;

    // Changing the size empties the list (or reloads ResourceFolder).
    int Width() const { return m_width; }
    void SetWidth(int value);
    int Height() const { return m_height; }
    void SetHeight(int value);
    // Without a mask the images are drawn opaque.
    bool Masked() const { return m_masked; }
    void SetMasked(bool value);
    // Fills behind each drawn image; clNone draws over what is there.
    TColor BkColor() const { return m_bkColor; }
    void SetBkColor(TColor value);
    int Count() const { return int(Listed().size()); }
    QString ResourceFolder() const { return m_resourceFolder; }
    void SetResourceFolder(const QString& folder);
    QByteArray Bitmap() const { return QByteArray(); }
    void SetBitmap(const QByteArray& stream);

    // Add and AddMasked split an image wider than Width into Width-wide images
    // and return the index of the first. The mask is white where the image is
    // transparent; a null mask keeps the image's own alpha.
    Q_INVOKABLE int Add(const QImage& image, const QImage& mask = QImage());
    // Pixels of maskColor become transparent; clDefault takes the bottom-left
    // pixel's colour.
    Q_INVOKABLE int AddMasked(const QImage& image, TColor maskColor);
    // Throws EInvalidOperation on a bad index.
    Q_INVOKABLE void Replace(int index, const QImage& image, const QImage& mask = QImage());
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE void Clear();

    // Draws with transparency; disabled draws the embossed grey of inactive glyphs.
    // A bad index draws nothing.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;
    // The image with its transparency; null for a bad index.
    QImage Image(int index) const;
    // The image as drawn on BkColor (clBtnFace when BkColor is clNone); false for
    // a bad index.
    bool GetBitmap(int index, QImage& bitmap) const;

    // Batches changes into one notification when the last batch ends.
    void BeginUpdate();
    void EndUpdate();

    void RegisterChanges(TChangeLink* link);
    void UnRegisterChanges(TChangeLink* link);

signals:
    void Changed();

protected:
    // Tells the change links and Changed's receivers, or waits for EndUpdate.
    virtual void Change();

private:
    // Empties the list, then loads ResourceFolder again if one is set: the
    // images of a folder follow a change of size.
    void Reset();
    // A folder's files are counted from their headers when the list is first
    // asked, and each file is decoded when one of its images is first drawn or
    // read: a list that is shown in part costs only the pictures it shows.
    struct Undecoded {
        QString path;
        int first = 0;
        int count = 0;
    };
    // Every slot, the not yet decoded ones null.
    const QList<QImage>& Listed() const;
    // The image at a valid index, decoded.
    const QImage& At(int index) const;
    // Every image decoded, for the changes that move indexes.
    QList<QImage>& Images();
    void ListFolder(const QString& folder);
    void Decode(const Undecoded& file);
    QList<QImage> Split(const QImage& image) const;
    QImage FromFile(const QImage& image) const;
    void CheckIndex(int index) const;

    int m_width = 16;
    int m_height = 16;
    bool m_masked = true;
    TColor m_bkColor = clNone;
    QString m_resourceFolder;
    QList<QImage> m_images;
    QList<Undecoded> m_undecoded;
    bool m_folderPending = false;
    QList<TChangeLink*> m_links;
    int m_updateCount = 0;
    bool m_changedInUpdate = false;
};

class TImageList : public TCustomImageList {
    Q_OBJECT
public:
    explicit TImageList(QObject* owner = nullptr);
};

// A control's use of an image list: it follows the list's changes through a
// change link, asks to hear when the list is freed, and forgets the list then.
// What a change means to the control (new item heights, a new window) stays
// the control's own.
class TImageListBinding {
public:
    // `owner` is the control, told of the list's freeing through its
    // Notification; `changed` runs after each change of the bound list.
    TImageListBinding(TComponent* owner, std::function<void()> changed);

    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* images);
    // For the owner's Notification: true when `component` is the bound list
    // going away, which is forgotten from then on.
    bool Forgets(TComponent* component, Vcl::TOperation operation);

private:
    TComponent* m_owner;
    // Kept beside the link, which the list lets go of before it tells its
    // owners that it is going.
    TCustomImageList* m_images = nullptr;
    TChangeLink m_link;
};
