/*
 * Decodes a tree stored as bytes into a flat list of records, each carrying its level. The two
 * entry points pick a layout, by the version byte or by which function was called, and hand over
 * to ReadNodes. That walks the tree with a stack of outstanding child counts instead of recursion
 * and has ReadRecord decode one node at a time. Both share a Reader, which holds the position and
 * throws EReadError when a read would pass the end.
 */
#include "treenodestream.h"

#include "exceptions.h"

#include <QtEndian>
#include <cstring>

namespace {

// AnsiData has one byte a character and no version byte before it; the others are named for their
// version and have two bytes a character.
enum class Layout { AnsiData, Unicode1, Unicode3, Unicode7 };

// A cursor over the bytes. It keeps a reference, not a copy, so the array must outlive it.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    qsizetype Offset() const { return m_at; }
    qsizetype Remaining() const { return m_bytes.size() - m_at; }

    [[noreturn]] void Fail(const QString& problem) const
    {
        throw EReadError(QStringLiteral("tree node data at byte %1: %2").arg(m_at).arg(problem));
    }

    void Need(qsizetype count, const char* what) const
    {
        // Comparing with what remains, rather than adding count to the position, cannot overflow;
        // a negative count is refused as well.
        if (count < 0 || count > Remaining())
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
    QByteArray Take(qsizetype count, const char* what)
    {
        Need(count, what);
        const QByteArray part = m_bytes.mid(m_at, count);
        m_at += count;
        return part;
    }
    // Does not check the count: the caller must already know the bytes are there, as ReadRecord
    // does through Need and ReadNodes through ZeroPairAhead.
    void Skip(qsizetype count) { m_at += count; }
    bool ZeroPairAhead() const
    {
        return Remaining() >= 2 && m_bytes[m_at] == 0 && m_bytes[m_at + 1] == 0;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// The text of a record: `length` characters of one or two bytes each.
QString Text(const QByteArray& bytes, bool unicode)
{
    if (!unicode)
        return QString::fromLatin1(bytes);
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
    return text;
}

// The fixed part of a record, before its text.
qsizetype FixedSize(Layout layout)
{
    switch (layout) {
    case Layout::AnsiData:
    case Layout::Unicode1:
        // Image, selected image, state image, overlay, data and child count, then the text length
        // byte: 25 bytes. Version 3 makes it 30 and version 7 makes it 31.
        return 6 * 4 + 1;
    case Layout::Unicode3:
        return 7 * 4 + 2;
    case Layout::Unicode7:
        return 7 * 4 + 3;
    }
    return 0;
}

// One node's record: its fields and how many children follow it.
TreeNodeRecord ReadRecord(Reader& in, Layout layout, int& children)
{
    const qint32 size = in.Int("a node's size");
    const qsizetype fixed = FixedSize(layout);
    // A negative size is caught here too. In version 1 a node with the text "Ab" has size 25 + 4 =
    // 29.
    if (size < fixed)
        in.Fail(QStringLiteral("a node of %1 bytes is smaller than its fields").arg(size));
    in.Need(size, "a node");
    const qsizetype end = in.Offset() + size;
    TreeNodeRecord node;
    node.imageIndex = in.Int("the image index");
    node.selectedIndex = in.Int("the selected image index");
    node.stateIndex = in.Int("the state image index");
    node.overlayIndex = in.Int("the overlay index");
    if (layout == Layout::Unicode3 || layout == Layout::Unicode7)
        in.Int("the expanded image index");
    in.Int("the node's data");
    children = in.Int("the child count");
    // A negative count would never reach zero on the stack in ReadNodes.
    if (children < 0)
        in.Fail(QStringLiteral("a negative child count (%1)").arg(children));
    if (layout == Layout::Unicode7)
        in.Byte("a flag");
    if (layout == Layout::Unicode3 || layout == Layout::Unicode7)
        node.enabled = in.Byte("the enabled flag") != 0;
    const bool unicode = layout != Layout::AnsiData;
    const int length = in.Byte("the text length");
    const qsizetype textBytes = qsizetype(length) * (unicode ? 2 : 1);
    // Take checks only against the end of the stream; this check stops a text from running into
    // the next node's bytes.
    if (in.Offset() + textBytes > end)
        in.Fail(QStringLiteral("a text of %1 characters does not fit its node").arg(length));
    node.text = Text(in.Take(textBytes, "the text"), unicode);
    // Anything a later version adds after the text is stepped over.
    in.Skip(end - in.Offset());
    return node;
}

std::vector<TreeNodeRecord> ReadNodes(Reader& in, Layout layout)
{
    const qint32 top = in.Int("the node count");
    if (top < 0)
        in.Fail(QStringLiteral("a negative node count (%1)").arg(top));
    if (layout == Layout::Unicode7) {
        // The name is read past and dropped, at two bytes a character.
        const int nameLength = in.Byte("the node class name");
        in.Take(qsizetype(nameLength) * 2, "the node class name");
    }
    // Every node takes its size and its fields: no count may claim more
    // nodes than the bytes left could hold.
    const qsizetype smallest = 4 + FixedSize(layout);
    std::vector<TreeNodeRecord> nodes;
    // How many nodes each open level still expects, the top level first.
    std::vector<qint64> pending{top};
    // All nodes promised so far; less those read, it gives the nodes still to come. In version 1 a
    // node takes at least 29 bytes, so with 100 bytes left a fourth outstanding node is refused.
    qint64 claimed = top;
    while (!pending.empty()) {
        if (pending.back() == 0) {
            pending.pop_back();
            continue;
        }
        if (claimed - qint64(nodes.size()) > in.Remaining() / smallest)
            in.Fail(QStringLiteral("%1 nodes are claimed, but the data cannot hold them")
                        .arg(claimed - qint64(nodes.size())));
        if (claimed > kMaxTreeNodes)
            in.Fail(QStringLiteral("more than %1 nodes").arg(kMaxTreeNodes));
        if (pending.size() > size_t(kMaxTreeDepth))
            in.Fail(QStringLiteral("nodes nested more than %1 levels deep").arg(kMaxTreeDepth));
        --pending.back();
        // The separator cannot be mistaken for a size: a record that ends with its text measures
        // 31 to 541 bytes, so the first two bytes of its size are not both zero.
        if (layout == Layout::Unicode7 && !nodes.empty() && in.ZeroPairAhead())
            in.Skip(2);
        int children = 0;
        TreeNodeRecord node = ReadRecord(in, layout, children);
        node.level = int(pending.size()) - 1;
        nodes.push_back(std::move(node));
        claimed += children;
        pending.push_back(children);
    }
    // Bytes left over mean that the counts and the data disagree, so the whole stream is refused.
    if (in.Remaining() > 0)
        in.Fail(QStringLiteral("%1 bytes follow the last node").arg(in.Remaining()));
    return nodes;
}

} // namespace

std::vector<TreeNodeRecord> ReadTreeNodeData(const QByteArray& stream)
{
    Reader in(stream);
    // No data at all means no nodes; without this test, reading the version would throw.
    if (stream.isEmpty())
        return {};
    const int version = in.Byte("the version");
    switch (version) {
    case 1:
        return ReadNodes(in, Layout::Unicode1);
    case 3:
        return ReadNodes(in, Layout::Unicode3);
    case 7:
        return ReadNodes(in, Layout::Unicode7);
    default:
        throw EReadError(
            QStringLiteral("tree node data of version %1 cannot be read (1, 3 and 7 can)")
                .arg(version));
    }
}

std::vector<TreeNodeRecord> ReadTreeData(const QByteArray& stream)
{
    Reader in(stream);
    if (stream.isEmpty())
        return {};
    // There is no version byte here: the stream starts with the node count.
    return ReadNodes(in, Layout::AnsiData);
}
