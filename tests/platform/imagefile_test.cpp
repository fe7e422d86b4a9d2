// Picture files: compiled-in XPM pictures read straight from their text give
// what Qt's image reader gives, and malformed XPM text is refused whole.
#include "imagefile.h"

#include <QDirIterator>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Every .xpm compiled in under :/resources is read both by ReadImageFile and by QImageReader and
// the two results are compared, while short hand-written texts drive DecodeXpmText and XpmTextSize
// directly. Refusal shows as a null image or an invalid QSize. Pictures are brought to ARGB32
// before they are compared, because QImage equality also compares the format, so equal pixels
// stored in different formats would count as a mismatch.
QImage Comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ImageFile, CompiledInXpmPicturesMatchQtsReader)
{
    // Counts the pictures compared: an empty resource folder would run the loop zero times and
    // pass without the minimum checked at the end.
    int seen = 0;
    for (QDirIterator it(QStringLiteral(":/resources"), {QStringLiteral("*.xpm")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        const QSize expectedSize = reader.size();
        const QImage expected = reader.read();
        // Two null images compare equal, so a picture Qt cannot read would otherwise hide a
        // failure of ReadImageFile.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(ImageFileSize(path), expectedSize);
        EXPECT_EQ(Comparable(ReadImageFile(path)), Comparable(expected));
        ++seen;
    }
    // The library's own bitmaps: the spin arrows, the calendar's and the folders'.
    EXPECT_GE(seen, 10);
}

TEST(ImageFile, AnythingElseGoesThroughQtsReader)
{
    EXPECT_TRUE(ReadImageFile(QStringLiteral(":/resources/no-such-picture.xpm")).isNull());
    EXPECT_FALSE(ImageFileSize(QStringLiteral(":/resources/no-such-picture.xpm")).isValid());
    EXPECT_TRUE(ReadImageFile(QStringLiteral("/nonexistent/picture.png")).isNull());
}

TEST(XpmText, DecodesColoursAndSkipsComments)
{
    // The quoted word in the comment comes before the header, so a scan for quotes that did not
    // skip comments would take it for the header. "2 1 2 1" gives two columns, one row, two
    // colours and one character per pixel, so "rb" is red at x 0 and blue at x 1.
    const QImage image = DecodeXpmText(R"(/* XPM */
/* a "quoted" word in a comment */
static const char *two[] = {
/* columns rows colours chars-per-pixel */
"2 1 2 1",
"r c #FF0000",
"b c #0000FF",
"rb"
};)");
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::blue));
    // The strings alone are enough: no declaration, braces or commas are needed.
    EXPECT_EQ(XpmTextSize("\"2 1 2 1\" \"r c #FF0000\" \"b c #0000FF\" \"rb\""), QSize(2, 1));
}

struct MalformedXpm {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* text;
};

class XpmTextRefuses : public testing::TestWithParam<MalformedXpm> {};

TEST_P(XpmTextRefuses, WithoutReadingPastItsStrings)
{
    EXPECT_TRUE(DecodeXpmText(GetParam().text).isNull());
    // The size is refused even where the header is sound: "2 3 1 1" promises three rows and two
    // follow, so a valid header alone does not earn a size.
    EXPECT_FALSE(XpmTextSize(GetParam().text).isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, XpmTextRefuses,
    testing::Values(
        MalformedXpm{"NoStrings", "static const char *x[] = {};"},
        MalformedXpm{"UnterminatedString", "\"2 1 1 1\", \"r c #FF0000\", \"rr"},
        MalformedXpm{"HeaderMissesAValue", "\"2 1 1\" \"r c #FF0000\" \"rr\""},
        MalformedXpm{"ZeroWidth", "\"0 1 1 1\" \"r c #FF0000\" \"\""},
        MalformedXpm{"NegativeHeight", "\"2 -1 1 1\" \"r c #FF0000\""},
        MalformedXpm{"HugeSide", "\"100000 1 1 1\" \"r c #FF0000\" \"r\""},
        MalformedXpm{"NoColours", "\"1 1 0 1\" \"r\""},
        MalformedXpm{"TooManyCharsPerPixel", "\"1 1 1 9\" \"rrrrrrrrr c #FF0000\" \"rrrrrrrrr\""},
        MalformedXpm{"FewerRowsThanTheHeaderSays", "\"2 3 1 1\" \"r c #FF0000\" \"rr\" \"rr\""},
        MalformedXpm{"FewerColoursThanTheHeaderSays", "\"2 1 4000 1\" \"r c #FF0000\" \"rr\""}),
    [](const testing::TestParamInfo<MalformedXpm>& info) { return info.param.name; });
