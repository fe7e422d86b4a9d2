// What the image item control tests share: an image list of solid squares,
// each of its own colour, so that a pixel tells which image was drawn; and
// checks of painted entries by the colours of their columns and by their
// caption, compared with the caption drawn where it belongs.
#pragma once

#include "canvas.h"
#include "colors.h"
#include "imagelist.h"
#include "testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <memory>

namespace zkvtest {

// The colour of image `index`; no two images and no system colour alike.
inline TColor ImageColor(int index)
{
    return TColor(0x300000 | ((0x40 + 3 * index) << 8) | (0x10 + 5 * index));
}

// 48 images of `size` x `size` pixels, as many as the demo's list holds.
inline std::unique_ptr<TImageList> SolidImages(int size = 16)
{
    auto images = std::make_unique<TImageList>();
    images->SetWidth(size);
    images->SetHeight(size);
    for (int i = 0; i < 48; ++i) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(ToQColor(ImageColor(i)));
        images->Add(image);
    }
    return images;
}

// Whether every pixel of the columns [from, to) in the rows of `r` has `color`.
inline bool AllOfColor(const QImage& image, const QRect& r, int from, int to, TColor color)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = from; x < to; ++x)
            if (PixelAt(image, x, y) != ColorToRGB(color))
                return false;
    return true;
}

inline bool HasColor(const QImage& image, const QRect& r, int from, int to, TColor color)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = from; x < to; ++x)
            if (PixelAt(image, x, y) == ColorToRGB(color))
                return true;
    return false;
}

// Whether the entry `r` of `image` shows `text` drawn from column `left` to
// its right end, as an entry's caption is drawn, in `ink` on `background`:
// compared pixel by pixel from two columns before `left` on.
inline bool ShowsCaption(const QImage& image, const QRect& r, const QFont& font,
                         const QString& text, int left, TColor background, TColor ink)
{
    QImage expected(r.size(), QImage::Format_RGB32);
    expected.fill(ToQColor(background));
    {
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(ToQColor(ink));
        const int from = left - r.left();
        DrawText(p, text, QRect(from, 0, r.width() - from, r.height()),
                 DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    for (int y = 0; y < r.height(); ++y)
        for (int x = left - r.left() - 2; x < r.width(); ++x)
            if (PixelAt(image, r.left() + x, r.top() + y) != PixelAt(expected, x, y))
                return false;
    return true;
}

// The open list of a combo box as drawn, and the rectangle of each row in it.
inline QImage GrabOpenList(QComboBox* box, QList<QRect>* rects)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QImage image = Grab(list->viewport());
    for (int i = 0; i < box->count(); ++i)
        *rects << list->visualRect(list->model()->index(i, 0));
    box->hidePopup();
    return image;
}

// The selection field, where the native box paints its closed entry.
inline QRect EditField(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        box);
}

// The rows of `r` that a 16-pixel image centred in it covers.
inline QRect ImageRows(const QRect& r)
{
    return QRect(r.left(), r.top() + (r.height() - 16) / 2, r.width(), 16);
}

} // namespace zkvtest
