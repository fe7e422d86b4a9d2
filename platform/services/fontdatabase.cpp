/*
 * Answers font questions by passing them to the backend in force and tidying what comes back:
 * names are sorted and merged, sizes filtered and capped. The installed backend and the cached
 * family list live in function-local statics, and SetBackend must change both together. Only the
 * family list is cached; scalability and sizes are asked of the backend at each call.
 */
#include "fontdatabase.h"

#include <QFontDatabase>
#include <algorithm>
#include <optional>

namespace {

// Bitmap families list a handful of sizes; a backend that reports more than
// this is not describing real fonts, and a size list must stay small.
constexpr int kMaxSizes = 1000;
// Larger than any size the size box's numbers or a font's height can use.
constexpr int kMaxPointSize = 10000;

// Starts out with empty functions, which Current() takes to mean Qt's backend.
FontDatabase::Backend& Installed()
{
    static FontDatabase::Backend backend;
    return backend;
}

// No value means "not built yet". An empty list is a valid cached result and is not built again.
std::optional<QStringList>& CachedFamilies()
{
    static std::optional<QStringList> families;
    return families;
}

FontDatabase::Backend QtBackend()
{
    FontDatabase::Backend backend;
    backend.families = [] { return QFontDatabase::families(); };
    backend.isScalable = [](const QString& family) {
        return QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isScalable(family);
    };
    backend.pointSizes = [](const QString& family) {
        QList<int> sizes = QFontDatabase::pointSizes(family);
        if (sizes.isEmpty())
            sizes = QFontDatabase::smoothSizes(family, QString());
        return sizes;
    };
    return backend;
}

QStringList CleanFamilies(QStringList families)
{
    const auto lessCi = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    const auto sameCi = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    };
    // Sorting must come first, because unique merges only neighbours. Being stable, it keeps the
    // spelling reported first: "arial" before "Arial" leaves "arial".
    std::stable_sort(families.begin(), families.end(), lessCi);
    families.erase(std::unique(families.begin(), families.end(), sameCi), families.end());
    families.removeIf([](const QString& f) { return f.isEmpty(); });
    families.removeIf([&](const QString& f) { return sameCi(f, QStringLiteral("Default")); });
    return families;
}

} // namespace

const FontDatabase::Backend& FontDatabase::Current()
{
    static const Backend qt = QtBackend();
    const Backend& installed = Installed();
    // `families` alone decides: without it the whole installed backend is passed over, even if its
    // other functions are set.
    return installed.families ? installed : qt;
}

QStringList FontDatabase::ScreenFamilies()
{
    std::optional<QStringList>& cached = CachedFamilies();
    if (!cached)
        cached = CleanFamilies(Current().families());
    return *cached;
}

bool FontDatabase::IsScalable(const QString& family)
{
    const Backend& backend = Current();
    return backend.isScalable && backend.isScalable(family);
}

QList<int> FontDatabase::PointSizes(const QString& family)
{
    const Backend& backend = Current();
    if (!backend.pointSizes)
        return {};
    QList<int> sizes = backend.pointSizes(family);
    // Filtering before the cap keeps rejected sizes from using up places in the list.
    sizes.removeIf([](int size) { return size <= 0 || size > kMaxPointSize; });
    if (sizes.size() > kMaxSizes)
        sizes.resize(kMaxSizes);
    return sizes;
}

void FontDatabase::SetBackend(Backend backend)
{
    Installed() = std::move(backend);
    // Otherwise ScreenFamilies would go on returning the previous backend's names.
    CachedFamilies().reset();
}
