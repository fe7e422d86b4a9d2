// The controls on screens of 1.25, 1.5 and 2 device pixels per pixel: frames,
// check boxes and spin buttons are drawn in whole device pixels, with only
// the colours they have at 1 (no half-tones from smoothing), and at 2 each
// ring of a frame is exactly two device pixels of its colour, with no gap.
#include "form.h"
#include "image.h"
#include "imageitems_testing.h"
#include "imagelist.h"
#include "picture.h"
#include "speedbutton.h"
#include "testing.h"
#include "zkvbandbox.h"
#include "zkvbandlist.h"
#include "zkvcheckbox.h"
#include "zkvdirlistbox.h"
#include "zkvdrivecombobox.h"
#include "zkvedit.h"
#include "zkvfontcombobox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvspinedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using zkvtest::TPixels;

// The band of `width` logical pixels just inside the widget's edge.
QList<QRect> Band(const QWidget* widget, int width)
{
    const QRect r = widget->rect();
    return {QRect(0, 0, r.width(), width), QRect(0, r.height() - width, r.width(), width),
            QRect(0, 0, width, r.height()), QRect(r.width() - width, 0, width, r.height())};
}

struct Target {
    const char* name;
    // The control to draw, and the logical rectangles that must stay crisp.
    std::function<std::pair<QWidget*, QList<QRect>>(QWidget* parent)> make;
};

class HiDpi : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 300, 200);
    }
    std::unique_ptr<TForm> window;
};

TEST_P(HiDpi, OnlyTheColoursOfRatioOneInWholeDevicePixels)
{
    const auto [widget, areas] = GetParam().make(window.get());
    zkvtest::ShowAndWait(window.get());
    const QImage one = zkvtest::RenderAt(widget, 1);
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage scaled = zkvtest::RenderAt(widget, ratio);
        for (const QRect& area : areas) {
            const QSet<QRgb> expected = zkvtest::Colours(one, area, TPixels::WhollyInside);
            const QSet<QRgb> seen = zkvtest::Colours(scaled, area, TPixels::WhollyInside);
            // Every colour seen was there at ratio 1: nothing smoothed ...
            for (QRgb colour : seen)
                EXPECT_TRUE(expected.contains(colour))
                    << "half-tone " << std::hex << colour << " in " << area.x() << ',' << area.y()
                    << ' ' << area.width() << 'x' << area.height();
            // ... and every colour of ratio 1 is still there: no ring lost.
            for (QRgb colour : expected)
                EXPECT_TRUE(seen.contains(colour))
                    << "lost " << QString::number(colour, 16).toStdString();
        }
    }
}

// At 2 each logical pixel of a frame becomes a 2 x 2 block of its colour.
TEST_P(HiDpi, AtTwoEachRingIsTwoDevicePixelsWide)
{
    const auto [widget, areas] = GetParam().make(window.get());
    zkvtest::ShowAndWait(window.get());
    const QImage one = zkvtest::RenderAt(widget, 1);
    const QImage two = zkvtest::RenderAt(widget, 2);
    for (const QRect& area : Band(widget, 2)) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                for (int dy : {0, 1})
                    for (int dx : {0, 1})
                        ASSERT_EQ(two.pixel(2 * x + dx, 2 * y + dy), one.pixel(x, y))
                            << "logical " << x << ',' << y;
    }
}

// A picture scaled by 1.25 would lose or double whole rows (an arrow of rows
// 1, 3 and 5 pixels turning into a bar); it is drawn at the largest whole scale
// instead, so it keeps every pixel: as many black device pixels as at 1, four
// times as many at 2.
TEST(HiDpiPictures, TheSpinArrowKeepsEveryPixelOfItsGlyph)
{
    TForm window;
    window.setGeometry(50, 50, 300, 200);
    auto* spin = new TZKVSpinEdit(&window);
    spin->SetBounds(10, 80, 121, 21);
    zkvtest::ShowAndWait(&window);
    const auto blackPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 0);
        return count;
    };
    const int atOne = blackPixels(zkvtest::RenderAt(spin->UpButton(), 1));
    ASSERT_GT(atOne, 0);
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        const int whole = int(ratio);
        EXPECT_EQ(blackPixels(zkvtest::RenderAt(spin->UpButton(), ratio)), atOne * whole * whole)
            << ratio;
    }
}

// How many device pixels of an image have each of some colours.
QHash<QRgb, int> Counts(const QImage& image, const QSet<QRgb>& colours)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colours.contains(image.pixel(x, y) | 0xff000000u))
                ++counts[image.pixel(x, y) | 0xff000000u];
    return counts;
}

// The folder and drive pictures, the font list's marks and an image at its own
// size are drawn at the largest whole scale too: each of their colours that
// text never has (the folders' yellow, a drive's light, the marks' colours)
// covers exactly whole² times as many device pixels as at 1, so no row of a
// picture is lost, doubled or smoothed.
TEST(HiDpiPictures, FolderDriveAndFontPicturesAndImagesKeepEveryPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("first") && QDir(folder.path()).mkpath("second"));
    const QString previous = QDir::currentPath();
    {
        TForm window;
        window.setGeometry(50, 50, 300, 260);
        auto* folders = new TZKVDirListBox(&window);
        folders->SetBounds(10, 10, 200, 200);
        folders->OpenDirectory(folder.path());
        auto* drives = new TZKVDriveComboBox(&window);
        drives->SetBounds(10, 220, 200, 21);
        auto* fonts = new TZKVFontComboBox(&window);
        fonts->SetBounds(220, 10, 150, 21);
        fonts->SetColorUpT(0x0000FF);
        fonts->SetColorDownT(0x00C000);
        auto* image = new TImage(&window);
        image->SetBounds(220, 40, 40, 40);
        image->Picture()->SetResource(QStringLiteral(":/resources/ZKVCLOSEDF.xpm"));
        zkvtest::ShowAndWait(&window);
        fonts->showPopup();

        QSet<QRgb> colours;
        for (const TPicture* picture :
             {folders->OpenBitmap(), folders->CurrentBitmap(), folders->ClosedBitmap(),
              drives->FloppyBitmap(), drives->HardBitmap(), drives->NetworkBitmap(),
              drives->CDRomBitmap(), drives->RamBitmap()}) {
            const QImage image = picture->Image().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const bool grey = c.red() == c.green() && c.green() == c.blue();
                    if (!grey && c != QColor(0xff, 0, 0xff) && c != ToQColor(clHighlight))
                        colours.insert(c.rgb());
                }
        }
        ASSERT_FALSE(colours.isEmpty());
        colours << QColor(0xff, 0, 0).rgb() << QColor(0, 0xc0, 0).rgb();

        for (QWidget* widget : {static_cast<QWidget*>(folders), static_cast<QWidget*>(drives),
                                fonts->view()->viewport(), static_cast<QWidget*>(image)}) {
            SCOPED_TRACE(widget->metaObject()->className());
            const QHash<QRgb, int> atOne = Counts(zkvtest::RenderAt(widget, 1), colours);
            ASSERT_FALSE(atOne.isEmpty());
            for (qreal ratio : {1.25, 1.5, 2.0}) {
                SCOPED_TRACE(ratio);
                const int whole = int(ratio);
                QHash<QRgb, int> expected;
                for (auto it = atOne.cbegin(); it != atOne.cend(); ++it)
                    expected.insert(it.key(), it.value() * whole * whole);
                EXPECT_EQ(Counts(zkvtest::RenderAt(widget, ratio), colours), expected);
            }
        }
        fonts->hidePopup();
    }
    QDir::setCurrent(previous);
}

// ---- Pictures of the item controls -------------------------------------------------

// The colour of row `y` of the row-coded picture: no control draws it otherwise.
QRgb PictureRow(int y)
{
    return qRgb(0x11 + 0x0B * y, 0xC8, 0x37 + 3 * y);
}

// A 16 x 16 picture whose every row has a colour of its own, so that a
// rendering tells which rows of it are there, and where.
std::unique_ptr<TImageList> RowCodedImages()
{
    auto images = std::make_unique<TImageList>();
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, PictureRow(y));
    images->Add(image);
    return images;
}

// Where the rows of the picture lie in the device rows [top, end) of a
// rendering: how many device pixels of each row's colour, and the first and
// last device row and column that show any.
struct PictureSeen {
    QList<int> pixels = QList<int>(16, 0);
    QRect bounds;
};

PictureSeen SeePicture(const QImage& image, int top, int end)
{
    QHash<QRgb, int> rowOf;
    for (int y = 0; y < 16; ++y)
        rowOf.insert(PictureRow(y), y);
    PictureSeen seen;
    for (int y = qMax(0, top); y < qMin(end, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const auto row = rowOf.constFind(image.pixel(x, y) | 0xff000000u);
            if (row == rowOf.cend())
                continue;
            ++seen.pixels[*row];
            seen.bounds |= QRect(x, y, 1, 1);
        }
    return seen;
}

// An item control with the row-coded picture in every item, and the widget
// that draws the pictures with the logical cells (rows, or a closed box's
// field) that each hold one.
struct PictureTarget {
    const char* name;
    std::function<std::pair<QWidget*, QList<QRect>>(QWidget* parent, TImageList* images)> make;
};

QList<QRect> RowCells(const TCustomListBox* list)
{
    QList<QRect> cells;
    for (int i = 0; i < list->Count(); ++i)
        cells << list->ItemRect(i);
    return cells;
}

QList<QRect> OpenListCells(QComboBox* box)
{
    box->showPopup();
    QList<QRect> cells;
    QAbstractItemView* list = box->view();
    for (int i = 0; i < box->count(); ++i)
        cells << list->visualRect(list->model()->index(i, 0));
    return cells;
}

TZKVImageBox* ImageBox(QWidget* parent, TImageList* images)
{
    auto* box = new TZKVImageBox(parent);
    // The native height for 17-pixel items: the field shows the whole picture at 1.
    box->SetBounds(10, 10, 180, 23);
    box->SetImages(images);
    for (int i = 0; i < 4; ++i)
        box->AddIBItem(QStringLiteral("Item %1").arg(i), 0, 0, 2 + 5 * i);
    box->SetIBItemIndex(1);
    return box;
}

TZKVBandBox* BandBox(QWidget* parent, TImageList* images)
{
    auto* box = new TZKVBandBox(parent);
    box->SetBounds(10, 10, 180, 23);
    box->SetImages(images);
    for (int i = 0; i < 4; ++i) {
        auto* item = static_cast<TBBItem*>(box->BBItems()->Add());
        item->SetCaption(QStringLiteral("Band %1").arg(i));
        item->SetImageIndex(0);
        item->SetHotImageIndex(0);
    }
    box->SetBBItemIndex(1);
    return box;
}

void PrintTo(const PictureTarget& target, std::ostream* os)
{
    *os << target.name;
}

class HiDpiItemPictures : public ::testing::TestWithParam<PictureTarget> {};

// At every ratio each picture keeps every row, whole² device pixels for each
// of its pixels at 1, lies inside its cell and is centred where it is at 1
// (to the nearest device pixel), even where the ratio leaves its place larger
// than the picture.
TEST_P(HiDpiItemPictures, KeepEveryRowInsideTheirCellCentredAsAtOne)
{
    TForm window;
    window.setGeometry(50, 50, 300, 260);
    const std::unique_ptr<TImageList> images = RowCodedImages();
    zkvtest::ShowAndWait(&window);
    const auto [widget, cells] = GetParam().make(&window, images.get());
    QApplication::processEvents();
    ASSERT_FALSE(cells.isEmpty());
    const QImage one = zkvtest::RenderAt(widget, 1);
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage scaled = zkvtest::RenderAt(widget, ratio);
        const int whole = int(ratio);
        for (const QRect& cell : cells) {
            SCOPED_TRACE(QStringLiteral("cell at %1,%2").arg(cell.x()).arg(cell.y()).toStdString());
            const PictureSeen atOne = SeePicture(one, cell.top(), cell.bottom() + 1);
            ASSERT_EQ(atOne.bounds.size(), QSize(16, 16)) << "the whole picture at 1";
            // Every device row that touches the cell, and those wholly inside it.
            const PictureSeen seen =
                SeePicture(scaled, qFloor(cell.top() * ratio), qCeil((cell.bottom() + 1) * ratio));
            QList<int> expected;
            for (int pixels : atOne.pixels)
                expected << pixels * whole * whole;
            EXPECT_EQ(seen.pixels, expected) << "device pixels of each picture row";
            EXPECT_GE(seen.bounds.top(), qCeil(cell.top() * ratio));
            EXPECT_LE(seen.bounds.bottom() + 1, qFloor((cell.bottom() + 1) * ratio));
            const QPointF centre = QRectF(seen.bounds).center();
            const QPointF centreAtOne = QRectF(atOne.bounds).center() * ratio;
            EXPECT_NEAR(centre.x(), centreAtOne.x(), 0.5) << "across";
            EXPECT_NEAR(centre.y(), centreAtOne.y(), 0.5) << "down";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HiDpiItemPictures,
    ::testing::Values(
        PictureTarget{"ImageBoxField",
                      [](QWidget* parent, TImageList* images) {
                          TZKVImageBox* box = ImageBox(parent, images);
                          return std::make_pair(static_cast<QWidget*>(box),
                                                QList<QRect>{zkvtest::EditField(box)});
                      }},
        PictureTarget{"ImageBoxList",
                      [](QWidget* parent, TImageList* images) {
                          TZKVImageBox* box = ImageBox(parent, images);
                          const QList<QRect> cells = OpenListCells(box);
                          return std::make_pair(box->view()->viewport(), cells);
                      }},
        PictureTarget{"BandBoxField",
                      [](QWidget* parent, TImageList* images) {
                          TZKVBandBox* box = BandBox(parent, images);
                          return std::make_pair(static_cast<QWidget*>(box),
                                                QList<QRect>{zkvtest::EditField(box)});
                      }},
        PictureTarget{"BandBoxList",
                      [](QWidget* parent, TImageList* images) {
                          TZKVBandBox* box = BandBox(parent, images);
                          const QList<QRect> cells = OpenListCells(box);
                          return std::make_pair(box->view()->viewport(), cells);
                      }},
        PictureTarget{"ImageListBox",
                      [](QWidget* parent, TImageList* images) {
                          auto* list = new TZKVImageList(parent);
                          list->SetBounds(10, 10, 200, 120);
                          list->SetImages(images);
                          for (int i = 0; i < 4; ++i)
                              list->AddILItem(QStringLiteral("Item %1").arg(i), 0, 0, 2 + 5 * i);
                          list->SetItemIndex(1);
                          return std::make_pair(list->viewport(), RowCells(list));
                      }},
        PictureTarget{"BandListBox",
                      [](QWidget* parent, TImageList* images) {
                          auto* list = new TZKVBandList(parent);
                          list->SetBounds(10, 10, 200, 120);
                          list->SetImages(images);
                          for (int i = 0; i < 4; ++i)
                              list->AddBLItem(QStringLiteral("Band %1").arg(i), 0, 0);
                          list->SetItemIndex(1);
                          return std::make_pair(list->viewport(), RowCells(list));
                      }},
        PictureTarget{"ImageCheckList",
                      [](QWidget* parent, TImageList* images) {
                          auto* list = new TZKVImageCheckList(parent);
                          list->SetBounds(10, 10, 200, 120);
                          list->SetImages(images);
                          for (int i = 0; i < 4; ++i)
                              list->AddCLItem(QStringLiteral("Check %1").arg(i), 0, 0,
                                              i % 2 ? Vcl::cbChecked : Vcl::cbUnchecked);
                          list->SetItemIndex(1);
                          return std::make_pair(list->viewport(), RowCells(list));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Controls, HiDpi,
    ::testing::Values(
        Target{"FlatEdit",
               [](QWidget* parent) {
                   auto* edit = new TZKVEdit(parent);
                   edit->SetBounds(10, 10, 121, 21);
                   return std::make_pair(static_cast<QWidget*>(edit), Band(edit, 3));
               }},
        Target{"SunkenEdit",
               [](QWidget* parent) {
                   auto* edit = new TZKVEdit(parent);
                   edit->SetBounds(10, 10, 121, 21);
                   edit->SetFlat(false);
                   return std::make_pair(static_cast<QWidget*>(edit), Band(edit, 3));
               }},
        Target{"CheckBoxUnchecked",
               [](QWidget* parent) {
                   auto* box = new TZKVCheckBox(parent);
                   box->SetBounds(10, 50, 100, 17);
                   return std::make_pair(static_cast<QWidget*>(box), QList<QRect>{box->BoxRect()});
               }},
        Target{"CheckBoxChecked",
               [](QWidget* parent) {
                   auto* box = new TZKVCheckBox(parent);
                   box->SetBounds(10, 50, 100, 17);
                   box->SetState(Vcl::cbChecked);
                   return std::make_pair(static_cast<QWidget*>(box), QList<QRect>{box->BoxRect()});
               }},
        Target{"CheckBoxGrayed",
               [](QWidget* parent) {
                   auto* box = new TZKVCheckBox(parent);
                   box->SetBounds(10, 50, 100, 17);
                   box->SetAllowGrayed(true);
                   box->SetState(Vcl::cbGrayed);
                   return std::make_pair(static_cast<QWidget*>(box), QList<QRect>{box->BoxRect()});
               }},
        Target{"SpinButton",
               [](QWidget* parent) {
                   auto* spin = new TZKVSpinEdit(parent);
                   spin->SetBounds(10, 80, 121, 21);
                   QWidget* up = spin->UpButton();
                   // Inside the button's two rings: its arrow.
                   return std::make_pair(up, QList<QRect>{up->rect().adjusted(3, 3, -3, -3)});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
