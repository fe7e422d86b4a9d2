// Reading picture files. Compiled-in XPM pictures, which every program of the
// pack shows, are decoded straight from their text by Qt's own XPM reader:
// going through QImageReader would first load every image format plugin
// installed (a few hundred kilobytes and a couple of million instructions at
// start-up) only to find the format that is built into Qt anyway. Everything
// else goes through QImageReader as usual.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture in the file at `path` (a file name or a ":/" resource); a null
// image when there is none or it cannot be read.
QImage ReadImageFile(const QString& path);

// The picture's size as its header gives it, without decoding it; invalid when
// the header does not say or there is no picture.
QSize ImageFileSize(const QString& path);

// XPM text as a file holds it, decoded by Qt's XPM reader once its strings are
// all there: a null image when they are not, or the header is out of range.
QImage DecodeXpmText(QByteArray text);
// The size an XPM text's header gives; invalid under the same conditions.
QSize XpmTextSize(QByteArray text);
