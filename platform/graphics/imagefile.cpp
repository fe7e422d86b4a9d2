#include "imagefile.h"

#include <QByteArray>
#include <QImageReader>
#include <QResource>
#include <cstdio>
#include <vector>

namespace {

// Larger pictures are no bitmap of a control; they go the general way.
constexpr int kMaxXpmSide = 4096;

// The quoted strings of an XPM text, each ended by a NUL in `text`, which they
// point into. XPM strings hold no quote and no backslash.
std::vector<const char*> XpmStrings(QByteArray& text)
{
    std::vector<const char*> strings;
    char* data = text.data();
    const qsizetype size = text.size();
    bool inComment = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (inComment) {
            if (data[i] == '*' && i + 1 < size && data[i + 1] == '/') {
                inComment = false;
                ++i;
            }
        } else if (data[i] == '/' && i + 1 < size && data[i + 1] == '*') {
            inComment = true;
            ++i;
        } else if (data[i] == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            if (end < 0)
                return {};
            data[end] = '\0';
            strings.push_back(data + i + 1);
            i = end;
        }
    }
    return strings;
}

struct XpmHeader {
    int width = 0;
    int height = 0;
    int colors = 0;
    int charsPerPixel = 0;
};

// The header of an XPM picture whose strings are all there: the values line
// and, after it, as many colour and pixel lines as it announces.
bool ReadXpmHeader(const std::vector<const char*>& strings, XpmHeader& header)
{
    if (strings.empty())
        return false;
    if (std::sscanf(strings.front(), "%d %d %d %d", &header.width, &header.height, &header.colors,
                    &header.charsPerPixel) != 4)
        return false;
    if (header.width <= 0 || header.height <= 0 || header.width > kMaxXpmSide ||
        header.height > kMaxXpmSide || header.colors <= 0 || header.charsPerPixel <= 0 ||
        header.charsPerPixel > 4)
        return false;
    // Qt's reader takes the array's length on trust.
    return qsizetype(strings.size()) >= 1 + qsizetype(header.colors) + header.height;
}

bool IsCompiledInXpm(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) &&
           path.endsWith(QLatin1String(".xpm"), Qt::CaseInsensitive);
}

// The XPM text of a compiled-in picture; empty when there is no such resource.
QByteArray CompiledInText(const QString& path)
{
    const QResource resource(path);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

} // namespace

QImage DecodeXpmText(QByteArray text)
{
    const std::vector<const char*> strings = XpmStrings(text);
    XpmHeader header;
    return ReadXpmHeader(strings, header) ? QImage(strings.data()) : QImage();
}

QSize XpmTextSize(QByteArray text)
{
    XpmHeader header;
    return ReadXpmHeader(XpmStrings(text), header) ? QSize(header.width, header.height) : QSize();
}

QImage ReadImageFile(const QString& path)
{
    if (IsCompiledInXpm(path))
        if (QImage image = DecodeXpmText(CompiledInText(path)); !image.isNull())
            return image;
    return QImage(path);
}

QSize ImageFileSize(const QString& path)
{
    if (IsCompiledInXpm(path))
        if (const QSize size = XpmTextSize(CompiledInText(path)); size.isValid())
            return size;
    return QImageReader(path).size();
}
