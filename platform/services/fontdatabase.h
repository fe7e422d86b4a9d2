// The screen's font families as the pickers see them: the family list, built
// once per run, whether a family scales to any size, and the sizes a bitmap
// family exists in. Everything goes through one replaceable backend, so that
// a program's tests can stand in for the installed fonts; by default it is
// Qt's QFontDatabase.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class FontDatabase {
public:
    struct Backend {
        // The families as the system names them, in any order, repeats allowed.
        std::function<QStringList()> families;
        // True for outline families, which the pickers mark and offer at any size.
        std::function<bool(const QString& family)> isScalable;
        // The point sizes a bitmap family exists in, in any order.
        std::function<QList<int>(const QString& family)> pointSizes;
    };

    // Sorted case-insensitively, one entry per family whatever its case,
    // without the pseudo-family "Default". Built on first use and kept for
    // the run: fonts installed later do not show.
    static QStringList ScreenFamilies();
    static bool IsScalable(const QString& family);
    // Positive sizes only; a scalable family has none of its own.
    static QList<int> PointSizes(const QString& family);

    // Replaces the backend for every picker and forgets the family list; a
    // backend with empty functions brings Qt's back.
    static void SetBackend(Backend backend);

private:
    static const Backend& Current();
};
