/*
 * Decodes the stored bytes into records through a cursor that checks the remaining length before
 * each read, so a short stream ends in EReadError. Counts are checked against the bytes left
 * before anything is reserved or looped over. Reads must keep the stream's order, and values that
 * are not kept must still be read to move the cursor on.
 */
#include "listitemstream.h"

#include "exceptions.h"

#include <QtEndian>

namespace {

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    qsizetype Remaining() const { return m_bytes.size() - m_at; }

    [[noreturn]] void Fail(const QString& problem) const
    {
        // The position is that of the next unread byte: a bad item count, held in bytes 5 to 8, is
        // reported at byte 9.
        throw EReadError(QStringLiteral("list item data at byte %1: %2").arg(m_at).arg(problem));
    }
    void Need(qsizetype count, const char* what) const
    {
        if (count > Remaining())
            Fail(QStringLiteral("%1 goes past the end of the data").arg(QLatin1String(what)));
    }
    quint8 Byte(const char* what)
    {
        Need(1, what);
        return quint8(m_bytes[m_at++]);
    }
    qint32 Int(const char* what)
    {
        Need(4, what);
        const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    // A length byte and that many UTF-16 characters.
    QString Text(const char* what)
    {
        const int length = Byte(what);
        // Two bytes per character, so a length of 3 needs 6 bytes; the length byte allows at most
        // 255 characters.
        Need(qsizetype(length) * 2, what);
        QString text(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(m_bytes.constData() + m_at + 2 * i));
        m_at += qsizetype(length) * 2;
        return text;
    }

private:
    // A reference, so the array must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// The smallest item: six integers and an empty caption.
constexpr qsizetype kSmallestItem = 6 * 4 + 1;
// The smallest sub-item: an empty text and its integer.
constexpr qsizetype kSmallestSubItem = 1 + 4;

} // namespace

std::vector<ListItemRecord> ReadListItemData(const QByteArray& stream)
{
    // No data means no items; without this the version read would throw.
    if (stream.isEmpty())
        return {};
    Reader in(stream);
    const int version = in.Byte("the version");
    if (version != 3 && version != 5)
        throw EReadError(QStringLiteral("list item data of version %1 cannot be read (3 and 5 can)")
                             .arg(version));
    // Read past only; the limits below rest on the actual length of the data.
    in.Int("the data size");
    const qint32 count = in.Int("the item count");
    if (count < 0 || count > kMaxListItems)
        in.Fail(QStringLiteral("an item count of %1 (0 to %2 can be read)")
                    .arg(count)
                    .arg(kMaxListItems));
    // With 100 bytes left, four items of 25 bytes can fit and a claim of five is refused.
    if (qint64(count) * kSmallestItem > in.Remaining())
        in.Fail(QStringLiteral("%1 items are claimed, but the data cannot hold them").arg(count));
    std::vector<ListItemRecord> items;
    items.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        ListItemRecord item;
        item.imageIndex = in.Int("the image index");
        item.stateIndex = in.Int("the state image index");
        item.overlayIndex = in.Int("the overlay index");
        const qint32 subItems = in.Int("the sub-item count");
        // The product is taken in 64 bits because this count has no fixed upper limit and could
        // overflow 32.
        if (subItems < 0 || qint64(subItems) * kSmallestSubItem > in.Remaining())
            in.Fail(QStringLiteral("%1 sub-items are claimed, but the data cannot hold them")
                        .arg(subItems));
        item.groupId = in.Int("the group");
        in.Int("the item's data");
        item.caption = in.Text("the caption");
        for (qint32 s = 0; s < subItems; ++s) {
            item.subItems << in.Text("a sub-item");
            in.Int("a sub-item's image index");
        }
        items.push_back(std::move(item));
    }
    // Later versions may add to the end: what follows the items is not theirs.
    return items;
}
