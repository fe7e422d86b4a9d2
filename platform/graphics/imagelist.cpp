#include "imagelist.h"

#include "canvas.h"

#include "exceptions.h"
#include "picture.h"
#include "registry.h"

#include <QDir>
#include <QImageReader>

namespace {

// Images are kept non-premultiplied so that the colour under a transparent
// pixel survives for unmasked drawing.
constexpr QImage::Format kFormat = QImage::Format_ARGB32;

QImage WithMask(const QImage& image, const QImage& mask)
{
    QImage result = image.convertToFormat(kFormat);
    if (mask.isNull())
        return result;
    for (int y = 0; y < result.height() && y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width() && x < mask.width(); ++x)
            if (qGray(mask.pixel(x, y)) >= 128)
                line[x] &= 0x00FFFFFFu;
    }
    return result;
}

QImage WithTransparentColor(const QImage& image, TColor maskColor)
{
    QImage result = image.convertToFormat(kFormat);
    if (result.isNull())
        return result;
    const QRgb key =
        maskColor == clDefault ? result.pixel(0, result.height() - 1) : ToQColor(maskColor).rgb();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == (key & 0x00FFFFFFu))
                line[x] &= 0x00FFFFFFu;
    }
    return result;
}

QImage Opaque(const QImage& image)
{
    QImage result = image;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return result;
}

// The shape of an inactive glyph: every visible pixel that is not white, in one
// colour, as a monochrome copy of the image keeps it.
QImage Silhouette(const QImage& image, bool masked, TColor color)
{
    QImage result(image.size(), QImage::Format_ARGB32);
    const QRgb ink = ToQColor(color).rgb() | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool visible = !masked || qAlpha(in[x]) >= 128;
            const bool white = (in[x] & 0x00FFFFFFu) == 0x00FFFFFFu;
            out[x] = visible && !white ? ink : 0;
        }
    }
    return result;
}

} // namespace

// ---- TChangeLink --------------------------------------------------------------

TChangeLink::~TChangeLink()
{
    if (m_sender)
        m_sender->UnRegisterChanges(this);
}

void TChangeLink::Change()
{
    if (m_onChange)
        m_onChange(m_sender);
}

// ---- TCustomImageList ---------------------------------------------------------

TCustomImageList::TCustomImageList(QObject* owner)
    : QObject(owner)
    , TComponent(this)
{
    SetOwner(DefaultOwnerFor(owner));
}

TCustomImageList::~TCustomImageList()
{
    for (TChangeLink* link : std::as_const(m_links))
        link->m_sender = nullptr;
    m_links.clear();
}

// Every image of the list is allocated at this size: a side beyond any icon
// would let one number in a description take gigabytes.
constexpr int kMaxImageSide = 1024;

static void CheckImageSide(int value)
{
    if (value > kMaxImageSide)
        throw EConvertError(
            QStringLiteral("image size %1 is larger than %2 pixels").arg(value).arg(kMaxImageSide));
}

void TCustomImageList::SetWidth(int value)
{
    CheckImageSide(value);
    if (value == m_width || value <= 0)
        return;
    m_width = value;
    Reset();
}

void TCustomImageList::SetHeight(int value)
{
    CheckImageSide(value);
    if (value == m_height || value <= 0)
        return;
    m_height = value;
    Reset();
}

void TCustomImageList::SetMasked(bool value)
{
    if (value == m_masked)
        return;
    m_masked = value;
    Change();
}

void TCustomImageList::SetBkColor(TColor value)
{
    if (value == m_bkColor)
        return;
    m_bkColor = value;
    Change();
}

void TCustomImageList::SetResourceFolder(const QString& folder)
{
    m_resourceFolder = folder;
    Reset();
}

void TCustomImageList::Reset()
{
    const bool hadImages = !m_images.isEmpty() || m_folderPending;
    m_images.clear();
    m_undecoded.clear();
    m_folderPending = !m_resourceFolder.isEmpty();
    if (hadImages || m_folderPending)
        Change();
}

const QList<QImage>& TCustomImageList::Listed() const
{
    if (m_folderPending)
        const_cast<TCustomImageList*>(this)->ListFolder(m_resourceFolder);
    return m_images;
}

const QImage& TCustomImageList::At(int index) const
{
    Listed();
    for (const Undecoded& file : m_undecoded) {
        if (index >= file.first && index < file.first + file.count) {
            const_cast<TCustomImageList*>(this)->Decode(file);
            break;
        }
    }
    return m_images.at(index);
}

QList<QImage>& TCustomImageList::Images()
{
    Listed();
    while (!m_undecoded.isEmpty())
        Decode(m_undecoded.first());
    return m_images;
}

void TCustomImageList::ListFolder(const QString& folder)
{
    m_folderPending = false;
    // A compiled-in folder the program lacks may have a stand-in on disk.
    QDir dir(folder);
    for (const QString& candidate : ResourcePathCandidates(folder)) {
        if (QDir(candidate).exists()) {
            dir.setPath(candidate);
            break;
        }
    }
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        QImageReader reader(path);
        const QSize size = reader.size();
        if (!size.isValid()) {
            // A format whose header does not tell the size, or no picture at all.
            const QImage image = reader.read();
            if (!image.isNull())
                m_images += Split(FromFile(image));
            continue;
        }
        const Undecoded file{path, int(m_images.size()), qMax(1, size.width() / m_width)};
        m_images.resize(m_images.size() + file.count);
        m_undecoded += file;
    }
}

void TCustomImageList::Decode(const Undecoded& file)
{
    const Undecoded taken = file; // file is an element of m_undecoded
    m_undecoded.removeIf([&](const Undecoded& u) { return u.first == taken.first; });
    const QImage image(taken.path);
    const QList<QImage> pieces = image.isNull() ? QList<QImage>() : Split(FromFile(image));
    for (int i = 0; i < taken.count; ++i) {
        QImage piece = i < pieces.size() ? pieces.at(i) : QImage();
        if (piece.isNull()) {
            // The header promised a picture the body does not hold: a clear image
            // keeps the indexes that were counted.
            piece = QImage(m_width, m_height, kFormat);
            piece.fill(Qt::transparent);
        }
        m_images[taken.first + i] = piece;
    }
}

QImage TCustomImageList::FromFile(const QImage& image) const
{
    return image.hasAlphaChannel() ? WithMask(image, QImage())
                                   : WithTransparentColor(image, clDefault);
}

QList<QImage> TCustomImageList::Split(const QImage& image) const
{
    QList<QImage> pieces;
    const int count = qMax(1, image.width() / m_width);
    for (int i = 0; i < count; ++i)
        pieces << image.copy(i * m_width, 0, m_width, m_height);
    return pieces;
}

int TCustomImageList::Add(const QImage& image, const QImage& mask)
{
    if (image.isNull())
        return -1;
    const int first = Count();
    Images() += Split(WithMask(image, mask));
    Change();
    return first;
}

int TCustomImageList::AddMasked(const QImage& image, TColor maskColor)
{
    if (image.isNull())
        return -1;
    const int first = Count();
    Images() += Split(WithTransparentColor(image, maskColor));
    Change();
    return first;
}

void TCustomImageList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EInvalidOperation(QStringLiteral("Invalid ImageList Index"));
}

void TCustomImageList::Replace(int index, const QImage& image, const QImage& mask)
{
    CheckIndex(index);
    Images()[index] = Split(WithMask(image, mask)).first();
    Change();
}

void TCustomImageList::Delete(int index)
{
    CheckIndex(index);
    Images().removeAt(index);
    Change();
}

void TCustomImageList::Clear()
{
    if (m_images.isEmpty() && !m_folderPending)
        return;
    m_folderPending = false;
    m_images.clear();
    m_undecoded.clear();
    Change();
}

void TCustomImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    const QImage& image = At(index);
    if (m_bkColor != clNone)
        painter.fillRect(QRect(x, y, m_width, m_height), ToQColor(m_bkColor));
    if (!enabled) {
        // The class library's inactive look: a highlight copy one pixel down and
        // right, under a shadow copy.
        DrawPicture(painter, QPoint(x + 1, y + 1), Silhouette(image, m_masked, clBtnHighlight));
        DrawPicture(painter, QPoint(x, y), Silhouette(image, m_masked, clBtnShadow));
        return;
    }
    DrawPicture(painter, QPoint(x, y), m_masked ? image : Opaque(image));
}

QImage TCustomImageList::Image(int index) const
{
    return index >= 0 && index < Count() ? At(index) : QImage();
}

bool TCustomImageList::GetBitmap(int index, QImage& bitmap) const
{
    if (index < 0 || index >= Count())
        return false;
    bitmap = QImage(m_width, m_height, QImage::Format_RGB32);
    bitmap.fill(ToQColor(m_bkColor == clNone ? clBtnFace : m_bkColor));
    QPainter p(&bitmap);
    Draw(p, 0, 0, index);
    return true;
}

void TCustomImageList::BeginUpdate()
{
    ++m_updateCount;
}

void TCustomImageList::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0 && m_changedInUpdate) {
        m_changedInUpdate = false;
        Change();
    }
}

void TCustomImageList::Change()
{
    if (m_updateCount > 0) {
        m_changedInUpdate = true;
        return;
    }
    emit Changed();
    // A handler may unregister links, its own or others.
    const QList<TChangeLink*> links = m_links;
    for (TChangeLink* link : links)
        if (m_links.contains(link))
            link->Change();
}

void TCustomImageList::RegisterChanges(TChangeLink* link)
{
    if (!link || link->m_sender == this)
        return;
    if (link->m_sender)
        link->m_sender->UnRegisterChanges(link);
    link->m_sender = this;
    m_links.append(link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link)
{
    if (!link || link->m_sender != this)
        return;
    m_links.removeAll(link);
    link->m_sender = nullptr;
}

TImageList::TImageList(QObject* owner)
    : TCustomImageList(owner)
{
}

ZKV_REGISTER_CLASS(TImageList)

// ---- TImageListBinding ---------------------------------------------------------

TImageListBinding::TImageListBinding(TComponent* owner, std::function<void()> changed)
    : m_owner(owner)
{
    m_link.SetOnChange([changed = std::move(changed)](QObject*) { changed(); });
}

void TImageListBinding::SetImages(TCustomImageList* images)
{
    if (m_images)
        m_images->UnRegisterChanges(&m_link);
    m_images = images;
    if (m_images) {
        m_images->RegisterChanges(&m_link);
        m_owner->FreeNotification(m_images);
    }
}

bool TImageListBinding::Forgets(TComponent* component, Vcl::TOperation operation)
{
    if (operation != Vcl::opRemove || !m_images || component != static_cast<TComponent*>(m_images))
        return false;
    m_images = nullptr;
    return true;
}
