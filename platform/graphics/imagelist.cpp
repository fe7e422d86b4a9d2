/*
 * Keeps same-sized ARGB images, draws them by index and tells registered links when the list
 * changes. Images come from a folder, from add and replace calls, or from a binary stream, and are
 * cut to the list's cell size. A folder is read in two steps: asking for the count reserves null
 * slots from the file headers, and asking for an image decodes the file behind it. Code that needs
 * pixels therefore goes through At or Images, since m_images may still hold null slots. Changes
 * end in Change, which an open update batch holds back.
 */
#include "imagelist.h"

#include "canvas.h"

#include "exceptions.h"
#include "imagefile.h"
#include "picture.h"
#include "registry.h"

#include <QDir>

namespace {

// Images are kept non-premultiplied so that the colour under a transparent
// pixel survives for unmasked drawing.
constexpr QImage::Format kFormat = QImage::Format_ARGB32;

// Mask pixels with a gray level of 128 or more clear the alpha and leave the colour, so 0xFF112233
// becomes 0x00112233 and Opaque can bring it back. Pixels outside a smaller mask keep their own
// alpha. With a null mask this is just a conversion to kFormat.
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

// Clears the alpha of pixels whose colour matches the key, comparing red, green and blue but not
// alpha. The match must be exact; near shades stay visible.
QImage WithTransparentColor(const QImage& image, TColor maskColor)
{
    QImage result = image.convertToFormat(kFormat);
    // A null image has no bottom-left pixel to read the key from.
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

// Sets full alpha on a copy; scanLine detaches it, so the caller's image is untouched. The pixels
// must already be 32 bits wide, because rows are accessed as QRgb.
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
    // Expects 32-bit input, as the list stores it. With masked false the hidden pixels count as
    // visible too, so their kept colour decides whether they are inked.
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
    // The list holds a bare pointer to this link, so it must be removed before the memory goes.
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
    // Links may outlive the list. Clearing their sender here keeps their destructors from calling
    // back into a destroyed object.
    for (TChangeLink* link : std::as_const(m_links))
        link->m_sender = nullptr;
    m_links.clear();
}

// Every image of the list is allocated at this size: a side beyond any icon
// would let one number in a description take gigabytes.
constexpr int kMaxImageSide = 1024;

// Checks the upper bound alone; the setters ignore zero and negative sizes without an error.
static void CheckImageSide(int value)
{
    if (value > kMaxImageSide)
        throw EConvertError(
            QStringLiteral("image size %1 is larger than %2 pixels").arg(value).arg(kMaxImageSide));
}

// Stored images were cut for the old width and cannot be kept, so Reset drops them. The size is
// assigned first because a folder listed afterwards divides by m_width.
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

// The images keep their alpha whatever this flag says. Draw applies it, so switching it needs a
// notification but no decoding, and switching back loses nothing.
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

// There is no test for an equal value: assigning the same folder again makes the list read it
// afresh.
void TCustomImageList::SetResourceFolder(const QString& folder)
{
    m_resourceFolder = folder;
    Reset();
}

// Marks the folder as pending instead of reading it, so setting the folder, width and height in a
// row costs one listing, when the images are first asked for. A list that was empty and has no
// folder sends no notification.
void TCustomImageList::Reset()
{
    const bool hadImages = !m_images.isEmpty() || m_folderPending;
    m_images.clear();
    m_undecoded.clear();
    m_folderPending = !m_resourceFolder.isEmpty();
    if (hadImages || m_folderPending)
        Change();
}

// Lists a pending folder on first use. The cast lets const readers such as Count trigger this,
// since the list's contents do not change as callers see them.
const QList<QImage>& TCustomImageList::Listed() const
{
    if (m_folderPending)
        const_cast<TCustomImageList*>(this)->ListFolder(m_resourceFolder);
    return m_images;
}

// Finds the file whose slots cover the index and decodes it: a file with first 3 and count 2
// serves indexes 3 and 4. An index outside the undecoded ranges is already in memory.
const QImage& TCustomImageList::At(int index) const
{
    Listed();
    for (const Undecoded& file : m_undecoded) {
        if (index >= file.first && index < file.first + file.count) {
            const_cast<TCustomImageList*>(this)->Decode(file);
            // Decode has just removed an entry from the list being walked, so the loop must stop
            // here.
            break;
        }
    }
    return m_images.at(index);
}

// Undecoded entries record slot numbers, which would point at the wrong images after an insertion
// or removal. Decoding them all first leaves none to go stale. The loop ends because Decode
// removes its entry even when the file cannot be read.
QList<QImage>& TCustomImageList::Images()
{
    Listed();
    while (!m_undecoded.isEmpty())
        Decode(m_undecoded.first());
    return m_images;
}

void TCustomImageList::ListFolder(const QString& folder)
{
    // Cleared before the listing, so a folder that is absent or empty is not searched again at the
    // next call.
    m_folderPending = false;
    // A compiled-in folder the program lacks may have a stand-in on disk.
    QDir dir(folder);
    // The first candidate that exists wins; if none does, dir keeps the folder as given.
    for (const QString& candidate : ResourcePathCandidates(folder)) {
        if (QDir(candidate).exists()) {
            dir.setPath(candidate);
            break;
        }
    }
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const QSize size = ImageFileSize(path);
        if (!size.isValid()) {
            // A format whose header does not tell the size, or no picture at all.
            const QImage image = ReadImageFile(path);
            // The number of slots depends on the width, so such a file has to be decoded now. One
            // that yields no picture takes no index.
            if (!image.isNull())
                m_images += Split(FromFile(image));
            continue;
        }
        // first is the list's size before the resize below adds this file's null slots. A
        // 40-pixel-wide picture in a 16-pixel list gets 40 / 16 = 2 slots, and one narrower than
        // 16 still gets 1. Split counts the same way, so slots and pieces agree when the header is
        // right.
        const Undecoded file{path, int(m_images.size()), qMax(1, size.width() / m_width)};
        m_images.resize(m_images.size() + file.count);
        m_undecoded += file;
    }
}

// Fills exactly the slots reserved for the file, whatever the body turns out to hold. No
// notification is sent, because neither the count nor the indexes change.
void TCustomImageList::Decode(const Undecoded& file)
{
    const Undecoded taken = file; // file is an element of m_undecoded
    // Start slots are unique, as each file reserves at least one, so this removes a single entry.
    m_undecoded.removeIf([&](const Undecoded& u) { return u.first == taken.first; });
    const QImage image = ReadImageFile(taken.path);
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

// A file with an alpha channel keeps it; otherwise the bottom-left pixel's colour becomes
// transparent.
QImage TCustomImageList::FromFile(const QImage& image) const
{
    return image.hasAlphaChannel() ? WithMask(image, QImage())
                                   : WithTransparentColor(image, clDefault);
}

// Cuts from the top left and drops what is left over: a 40-pixel-wide image in a 16-pixel list
// gives pieces at 0 and 16, and its last 8 columns are lost. Where the image is smaller than a
// cell, QImage::copy fills the rest with zero, which is transparent in kFormat.
QList<QImage> TCustomImageList::Split(const QImage& image) const
{
    QList<QImage> pieces;
    const int count = qMax(1, image.width() / m_width);
    for (int i = 0; i < count; ++i)
        pieces << image.copy(i * m_width, 0, m_width, m_height);
    return pieces;
}

// A null image gives -1 and no notification. A wide image may add several entries but notifies
// once.
int TCustomImageList::Add(const QImage& image, const QImage& mask)
{
    if (image.isNull())
        return -1;
    // Count lists a pending folder first, so the new images come after the folder's and the
    // returned index allows for them.
    const int first = Count();
    Images() += Split(WithMask(image, mask));
    Change();
    return first;
}

// Works like Add, with transparency taken from a colour instead of a mask.
int TCustomImageList::AddMasked(const QImage& image, TColor maskColor)
{
    if (image.isNull())
        return -1;
    const int first = Count();
    Images() += Split(WithTransparentColor(image, maskColor));
    Change();
    return first;
}

// Goes through Count, so a pending folder is listed before the index is judged.
void TCustomImageList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EInvalidOperation(QStringLiteral("Invalid ImageList Index"));
}

// Uses the first cell of the image alone; a wider image does not spill into the following indexes.
void TCustomImageList::Replace(int index, const QImage& image, const QImage& mask)
{
    CheckIndex(index);
    Images()[index] = Split(WithMask(image, mask)).first();
    Change();
}

// The images after the removed one move down by one index.
void TCustomImageList::Delete(int index)
{
    CheckIndex(index);
    Images().removeAt(index);
    Change();
}

// ResourceFolder stays set, so a later change of size loads the folder again. A list with nothing
// in it and no folder waiting is left without a notification.
void TCustomImageList::Clear()
{
    if (m_images.isEmpty() && !m_folderPending)
        return;
    m_folderPending = false;
    m_images.clear();
    m_undecoded.clear();
    Change();
}

// The order of painting matters: the background goes first, for disabled images as well, and the
// shadow copy comes after the highlight so that it covers it where they overlap.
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
    // Unmasked drawing restores full alpha, which shows the colour kept under transparent pixels.
    DrawPicture(painter, QPoint(x, y), m_masked ? image : Opaque(image));
}

QImage TCustomImageList::Image(int index) const
{
    return index >= 0 && index < Count() ? At(index) : QImage();
}

// A bad index leaves the caller's bitmap as it was.
bool TCustomImageList::GetBitmap(int index, QImage& bitmap) const
{
    if (index < 0 || index >= Count())
        return false;
    bitmap = QImage(m_width, m_height, QImage::Format_RGB32);
    // Draw paints no background when BkColor is clNone, so the new bitmap must be filled here or
    // transparent areas would show undefined pixels.
    bitmap.fill(ToQColor(m_bkColor == clNone ? clBtnFace : m_bkColor));
    QPainter p(&bitmap);
    Draw(p, 0, 0, index);
    return true;
}

// Batches nest; the notification waits until the outermost one ends.
void TCustomImageList::BeginUpdate()
{
    ++m_updateCount;
}

void TCustomImageList::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, which keeps the counter from going
    // below zero.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0 && m_changedInUpdate) {
        // Reset before notifying, so a handler that opens a batch of its own starts with a clear
        // flag.
        m_changedInUpdate = false;
        Change();
    }
}

// Receivers of the Qt signal hear first, then the links in the order they registered. However many
// changes a batch holds, they leave one flag and so one notification.
void TCustomImageList::Change()
{
    if (m_updateCount > 0) {
        m_changedInUpdate = true;
        return;
    }
    emit Changed();
    // A handler may unregister links, its own or others.
    const QList<TChangeLink*> links = m_links;
    // Walks a copy, since a handler may alter m_links. The lookup compares pointers without
    // following them, so a link destroyed by an earlier handler is skipped and not touched.
    for (TChangeLink* link : links)
        if (m_links.contains(link))
            link->Change();
}

// A link belongs to one list at a time, so it leaves its former list first. Registering it twice
// with the same list has no effect and cannot cause double calls.
void TCustomImageList::RegisterChanges(TChangeLink* link)
{
    if (!link || link->m_sender == this)
        return;
    if (link->m_sender)
        link->m_sender->UnRegisterChanges(link);
    link->m_sender = this;
    m_links.append(link);
}

// A link registered elsewhere is left alone, so a late call from a former list's user cannot break
// its present subscription.
void TCustomImageList::UnRegisterChanges(TChangeLink* link)
{
    if (!link || link->m_sender != this)
        return;
    m_links.removeAll(link);
    link->m_sender = nullptr;
}

// ---- The image list stream ------------------------------------------------------

namespace {

// Bounded little-endian reads over the stream; running past its end is an
// error, never a read outside it.
class StreamReader {
public:
    StreamReader(const QByteArray& data, qsizetype at)
        : m_data(data)
        , m_at(at)
    {
    }
    quint16 U16() { return quint16(Byte() | (Byte() << 8)); }
    quint32 U32() { return quint32(U16()) | (quint32(U16()) << 16); }
    // Keeps the bit pattern, so 0xFFFFFFF0 becomes -16; bitmap heights need the sign.
    qint32 I32() { return qint32(U32()); }
    void Skip(qsizetype count)
    {
        Need(count);
        m_at += count;
    }
    qsizetype At() const { return m_at; }

private:
    // Runs before the position moves or a byte is read. A negative count is refused, as it would
    // move the reader backwards.
    void Need(qsizetype count) const
    {
        if (count < 0 || m_at + count > m_data.size())
            throw EReadError(QStringLiteral("image list data ends too early"));
    }
    quint32 Byte()
    {
        Need(1);
        return quint8(m_data[m_at++]);
    }

    // A reference, not a copy: the array must outlive the reader.
    const QByteArray& m_data;
    qsizetype m_at;
};

// The largest bitmap a stream may hold: room for thousands of icons, far from
// what would exhaust memory.
constexpr qint64 kMaxStreamPixels = 4 * 1024 * 1024;

struct DecodedBitmap {
    QImage image;
    // A 32-bit bitmap whose fourth bytes are not all zero carries alpha.
    bool alpha = false;
    // The offset just past the pixel rows, where the mask bitmap follows the colour one.
    qsizetype end = 0;
};

// One uncompressed (or bit-field) device-independent bitmap with its file
// header, as the stream holds it at `at`.
DecodedBitmap ReadStreamBitmap(const QByteArray& data, qsizetype at, const QString& what)
{
    // Offsets inside the bitmap count from its own start, so at is added to each of them below.
    StreamReader r(data, at);
    if (r.U16() != 0x4D42)
        throw EReadError(QStringLiteral("image list data has no %1 bitmap").arg(what));
    // The file size and the reserved fields are passed over; the pixel offset comes next.
    r.Skip(8);
    const quint32 bitsOffset = r.U32();
    const quint32 headerSize = r.U32();
    if (headerSize < 40 || headerSize > 124)
        throw EReadError(QStringLiteral("the %1 bitmap of the image list data has a header of %2 "
                                        "bytes, which cannot be read")
                             .arg(what)
                             .arg(headerSize));
    const qint32 width = r.I32();
    const qint32 height = r.I32();
    const quint16 planes = r.U16();
    const quint16 depth = r.U16();
    const quint32 compression = r.U32();
    r.Skip(12);
    const quint32 colorsUsed = r.U32();
    r.Skip(4);
    const bool bitFields = compression == 3 && (depth == 16 || depth == 32);
    if (planes != 1 || (compression != 0 && !bitFields))
        throw EReadError(QStringLiteral("the %1 bitmap of the image list data is compressed "
                                        "(%2), which cannot be read")
                             .arg(what)
                             .arg(compression));
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        throw EReadError(QStringLiteral("the %1 bitmap of the image list data has %2 bits a "
                                        "pixel, which cannot be read")
                             .arg(what)
                             .arg(depth));
    // Widened to 64 bits before taking the absolute value, as the lowest 32-bit number has no
    // positive counterpart. The product below cannot overflow either; 2048 x 2048 is exactly the
    // limit and still passes.
    const qint64 rows = std::abs(qint64(height));
    if (width <= 0 || rows == 0 || qint64(width) * rows > kMaxStreamPixels)
        throw EReadError(QStringLiteral("the %1 bitmap of the image list data is %2 x %3 pixels")
                             .arg(what)
                             .arg(width)
                             .arg(height));
    // Without bit fields, 16-bit pixels hold five bits for each colour and 32-bit pixels hold
    // eight.
    quint32 masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (depth == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (bitFields) {
        // Right after a 40-byte header, or inside a longer one.
        StreamReader fields(data, at + 14 + 40);
        for (quint32& mask : masks)
            mask = fields.U32();
    }
    QList<QRgb> palette;
    if (depth <= 8) {
        // Zero colours used means a full table, 256 entries at 8 bits. More entries than the depth
        // can address is an error.
        const quint32 count = colorsUsed ? colorsUsed : (1u << depth);
        if (count > (1u << depth))
            throw EReadError(QStringLiteral("the %1 bitmap of the image list data has %2 colours "
                                            "for %3 bits a pixel")
                                 .arg(what)
                                 .arg(count)
                                 .arg(depth));
        // The table directly follows the info header. The fourth byte of an entry carries no
        // alpha, so full alpha is put in its place.
        StreamReader colours(data, at + 14 + headerSize);
        for (quint32 i = 0; i < count; ++i)
            palette << (colours.U32() | 0xFF000000u);
    }
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (120 +
    // 31) / 32 * 4 gives 16.
    const qint64 stride = (qint64(width) * depth + 31) / 32 * 4;
    const qsizetype bits = at + qsizetype(bitsOffset);
    // The pixel loop reads through raw pointers, so this one check must cover all rows beforehand.
    StreamReader(data, bits).Skip(stride * rows);

    // Shifts a colour field down and scales it to 0..255. With mask 0x03E0 the value 0x0200 gives
    // 16 out of 31, and 16 * 255 / 31 is 131. An empty mask gives 0, which also avoids a division
    // by zero.
    const auto component = [](quint32 value, quint32 mask) -> quint32 {
        if (!mask)
            return 0;
        const int shift = qCountTrailingZeroBits(mask);
        const quint32 top = mask >> shift;
        return ((value & mask) >> shift) * 255 / top;
    };
    DecodedBitmap result;
    result.image = QImage(width, int(rows), QImage::Format_ARGB32);
    result.end = bits + stride * rows;
    quint32 alphaSeen = 0;
    for (int y = 0; y < rows; ++y) {
        // Rows run from the bottom up unless the height is negative.
        const qint64 source = height > 0 ? rows - 1 - y : y;
        const auto* in = reinterpret_cast<const uchar*>(data.constData() + bits + source * stride);
        auto* out = reinterpret_cast<QRgb*>(result.image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (depth) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / depth;
                // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 is in byte 1
                // with shift 4 and pixel 3 in the same byte with shift 0.
                const int shift = 8 - depth * (x % perByte + 1);
                const int index = (in[x / perByte] >> shift) & ((1 << depth) - 1);
                // A short table may not cover the index; such pixels become opaque black.
                out[x] = index < palette.size() ? palette[index] : 0xFF000000u;
                break;
            }
            case 16: {
                const quint32 v = in[2 * x] | (in[2 * x + 1] << 8);
                out[x] =
                    qRgb(component(v, masks[0]), component(v, masks[1]), component(v, masks[2]));
                break;
            }
            case 24:
                // The bytes are stored as blue, green, red.
                out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                break;
            default: {
                const quint32 v = in[4 * x] | (in[4 * x + 1] << 8) | (in[4 * x + 2] << 16) |
                                  (quint32(in[4 * x + 3]) << 24);
                // Collects the fourth bytes of plain 32-bit pixels. Bit-field bitmaps are left
                // out, so they count as having no alpha and rely on the mask.
                if (!bitFields)
                    alphaSeen |= v >> 24;
                out[x] = qRgba(component(v, masks[0]), component(v, masks[1]),
                               component(v, masks[2]), v >> 24);
                break;
            }
            }
        }
    }
    result.alpha = alphaSeen != 0;
    // With no alpha found the fourth bytes are padding; kept as alpha, zeros would make the whole
    // picture invisible.
    if (depth == 32 && !result.alpha)
        result.image = Opaque(result.image);
    return result;
}

struct DecodedList {
    int width = 0;
    int height = 0;
    QList<QImage> images;
};

// Reads the fixed header, then the colour bitmap, then the mask if flagged, and cuts the cells row
// by row. Problems are reported by throwing, so a caller gets a complete list or none.
DecodedList DecodeImageListStream(const QByteArray& data, int maxSide)
{
    StreamReader r(data, 0);
    // The length test comes first, so very short data is reported as lacking the header.
    if (data.size() < 4 || r.U16() != 0x4C49)
        throw EReadError(QStringLiteral("image list data does not begin with the \"IL\" header"));
    const quint16 version = r.U16();
    if (version != 0x0101)
        throw EReadError(
            QStringLiteral("image list data of version %1 cannot be read (only 0x0101 can)")
                .arg(QStringLiteral("0x%1").arg(version, 4, 16, QLatin1Char('0'))));
    // Read as signed, so 0xFFFF becomes -1 and is refused below.
    const qint16 count = qint16(r.U16());
    r.Skip(4); // the capacity and the growth step
    const qint16 cx = qint16(r.U16());
    const qint16 cy = qint16(r.U16());
    r.Skip(4); // the background colour: the list's BkColor is stored apart
    const quint16 flags = r.U16();
    r.Skip(8); // overlay indexes
    if (count < 0 || cx <= 0 || cy <= 0 || cx > maxSide || cy > maxSide)
        throw EReadError(QStringLiteral("image list data holds %1 images of %2 x %3 pixels")
                             .arg(count)
                             .arg(cx)
                             .arg(cy));
    const DecodedBitmap colour = ReadStreamBitmap(data, r.At(), QStringLiteral("colour"));
    const int columns = colour.image.width() / cx;
    const int rows = colour.image.height() / cy;
    // A 64 x 32 bitmap with 16 x 16 cells has room for 4 * 2 = 8 images. The test also ensures at
    // least one column whenever the cell loop runs, which divides by columns.
    if (qint64(columns) * rows < count)
        throw EReadError(QStringLiteral("image list data holds %1 images but its bitmap has room "
                                        "for %2")
                             .arg(count)
                             .arg(qint64(columns) * rows));
    constexpr quint16 kMasked = 0x0001;
    DecodedBitmap mask;
    if (flags & kMasked) {
        mask = ReadStreamBitmap(data, colour.end, QStringLiteral("mask"));
        // Equal sizes let the same rectangle cut both bitmaps.
        if (mask.image.size() != colour.image.size())
            throw EReadError(QStringLiteral("the mask of the image list data is %1 x %2 pixels, "
                                            "its colour bitmap %3 x %4")
                                 .arg(mask.image.width())
                                 .arg(mask.image.height())
                                 .arg(colour.image.width())
                                 .arg(colour.image.height()));
    }
    DecodedList list{cx, cy, {}};
    for (int i = 0; i < count; ++i) {
        // With four columns of 16 x 16 cells, image 5 lies in column 1 of row 1, at (16, 16).
        const QRect cell((i % columns) * cx, (i / columns) * cy, cx, cy);
        // An alpha channel makes the mask redundant: it is kept for older systems.
        list.images << (colour.alpha || mask.image.isNull()
                            ? colour.image.copy(cell)
                            : WithMask(colour.image.copy(cell), mask.image.copy(cell)));
    }
    return list;
}

} // namespace

void TCustomImageList::SetBitmap(const QByteArray& stream)
{
    DecodedList decoded = DecodeImageListStream(stream, kMaxImageSide);
    // Assigned directly, because SetWidth and SetHeight would reset the list and notify before the
    // new images are in.
    m_width = decoded.width;
    m_height = decoded.height;
    m_folderPending = false;
    m_images = std::move(decoded.images);
    Change();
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
    // The sender is dropped, as the owner knows which list it bound. The callback is called
    // without a test, so it must not be empty.
    m_link.SetOnChange([changed = std::move(changed)](QObject*) { changed(); });
}

// Passing null just unbinds. The former list is unhooked first, so its changes no longer reach the
// owner.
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

// Other components and other operations are ignored, so a list bound earlier can go without
// disturbing the present one. The link needs no unhooking here, since the list's destructor clears
// its sender.
bool TImageListBinding::Forgets(TComponent* component, Vcl::TOperation operation)
{
    if (operation != Vcl::opRemove || !m_images || component != static_cast<TComponent*>(m_images))
        return false;
    m_images = nullptr;
    return true;
}
