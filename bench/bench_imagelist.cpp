// Filling the image list box beside what a Qt program would write for the same
// job, in the same run:
// - Add: 100,000 AddILItem calls, then one paint, beside 100,000 QListWidgetItems
//   with an icon and a caption added to a QListWidget, then one paint. The peer
//   runs twice: with QListWidget's defaults, which measure every row before the
//   first paint, and with uniform item sizes (the list box's rows are all one
//   height, and it says so to Qt, as a careful Qt program would).
// - InsertFront: InsertILItem(0, ...) beside QListWidget::insertItem(0, ...), at
//   2,500 and 10,000 items, to show how each grows; the peer again both ways.
// Both draw the same solid 16 x 16 images. Prints the ratios of the medians.
#include "application.h"
#include "form.h"
#include "imagelist.h"
#include "interleave.h"
#include "medians.h"
#include "zkvimagelist.h"

#include <QListWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kAdded = 100000;
constexpr int kInsertedSmall = 2500;
constexpr int kInsertedLarge = 10000;
constexpr int kRepetitions = 11;
constexpr int kImages = 8;

// What both sides draw: the same images, captions made before the clock runs.
struct Material {
    std::unique_ptr<TImageList> images;
    QList<QIcon> icons;
    QStringList captions;

    Material()
        : images(new TImageList)
    {
        const Qt::GlobalColor colors[kImages] = {Qt::red,       Qt::green,   Qt::blue,
                                                 Qt::yellow,    Qt::magenta, Qt::darkRed,
                                                 Qt::darkGreen, Qt::darkBlue};
        for (Qt::GlobalColor color : colors) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(color);
            images->Add(image);
            icons << QIcon(QPixmap::fromImage(image));
        }
        for (int i = 0; i < kAdded; ++i)
            captions << QStringLiteral("Item %1").arg(i);
    }
};

Material* g_material = nullptr;

Material& Shared()
{
    return *g_material;
}

// What the user sees next: Qt lays the rows out late, from the event loop, and
// a paint before that shows nothing. The rows are laid out, then painted.
void LayOutAndPaint(QAbstractItemView* list)
{
    QCoreApplication::processEvents();
    list->viewport()->repaint();
}

template <typename List> std::unique_ptr<QWidget> Window(List*& list)
{
    auto window = std::make_unique<TForm>();
    window->setGeometry(50, 50, 260, 400);
    list = new List(window.get());
    list->setGeometry(10, 10, 197, 370);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

std::unique_ptr<QWidget> ImageListWindow(TZKVImageList*& list)
{
    auto window = Window(list);
    list->SetImages(Shared().images.get());
    return window;
}

void BM_ImageListAdd(benchmark::State& state)
{
    TZKVImageList* list = nullptr;
    const auto window = ImageListWindow(list);
    const QStringList& captions = Shared().captions;
    for (auto _ : state) {
        for (int i = 0; i < kAdded; ++i)
            list->AddILItem(captions.at(i), (i + 1) % kImages, i % kImages, 2 + i % 10);
        LayOutAndPaint(list);
        state.PauseTiming();
        list->ClearILItems();
        state.ResumeTiming();
    }
}

void PeerAdd(benchmark::State& state, bool uniform)
{
    QListWidget* list = nullptr;
    const auto window = Window(list);
    list->setUniformItemSizes(uniform);
    const Material& material = Shared();
    for (auto _ : state) {
        for (int i = 0; i < kAdded; ++i)
            list->addItem(
                new QListWidgetItem(material.icons.at(i % kImages), material.captions.at(i)));
        LayOutAndPaint(list);
        state.PauseTiming();
        list->clear();
        state.ResumeTiming();
    }
}

void BM_QListWidgetAdd(benchmark::State& state)
{
    PeerAdd(state, false);
}

void BM_QListWidgetUniformAdd(benchmark::State& state)
{
    PeerAdd(state, true);
}

void BM_ImageListInsertFront(benchmark::State& state)
{
    TZKVImageList* list = nullptr;
    const auto window = ImageListWindow(list);
    const QStringList& captions = Shared().captions;
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            list->InsertILItem(0, captions.at(i), (i + 1) % kImages, i % kImages, 2 + i % 10);
        LayOutAndPaint(list);
        state.PauseTiming();
        list->ClearILItems();
        state.ResumeTiming();
    }
}

void PeerInsertFront(benchmark::State& state, bool uniform)
{
    QListWidget* list = nullptr;
    const auto window = Window(list);
    list->setUniformItemSizes(uniform);
    const Material& material = Shared();
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            list->insertItem(
                0, new QListWidgetItem(material.icons.at(i % kImages), material.captions.at(i)));
        LayOutAndPaint(list);
        state.PauseTiming();
        list->clear();
        state.ResumeTiming();
    }
}

void BM_QListWidgetInsertFront(benchmark::State& state)
{
    PeerInsertFront(state, false);
}

void BM_QListWidgetUniformInsertFront(benchmark::State& state)
{
    PeerInsertFront(state, true);
}

// One fill and paint of each side before measuring, so that no measurement
// pays for the first use of fonts, icons and image conversions.
void WarmUp()
{
    TZKVImageList* list = nullptr;
    const auto window = ImageListWindow(list);
    QListWidget* peer = nullptr;
    const auto peerWindow = Window(peer);
    for (int i = 0; i < 100; ++i) {
        list->AddILItem(Shared().captions.at(i), 1, i % kImages, 2);
        peer->addItem(new QListWidgetItem(Shared().icons.at(i % kImages), Shared().captions.at(i)));
    }
    LayOutAndPaint(list);
    LayOutAndPaint(peer);
    // Each side must have drawn its first image, or the figures measure nothing.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(list), static_cast<QAbstractItemView*>(peer)}) {
        const QImage shown = view->viewport()->grab().toImage();
        bool drawn = false;
        for (int x = 0; x < 40; ++x)
            drawn = drawn || shown.pixelColor(x, 8) == QColor(Qt::red);
        if (!drawn) {
            std::fprintf(stderr, "%s painted no rows\n", view->metaObject()->className());
            std::exit(1);
        }
    }
}

void PrintRatios(const MedianReporter& reporter)
{
    const auto Median = [&reporter](const std::string& name) {
        const TMedian* median = reporter.Find(name);
        return median ? median->real : 0;
    };
    const double add = Median("ImageList/Add");
    const double peer = Median("QListWidget/Add");
    const double uniform = Median("QListWidget(uniform)/Add");
    if (add > 0 && peer > 0 && uniform > 0)
        std::printf("\n%d items added and painted, median of %d, ms: image list box %.1f, "
                    "QListWidget %.1f (ratio %.2f), QListWidget with uniform sizes %.1f "
                    "(ratio %.2f); goal <= 1.0\n",
                    kAdded, kRepetitions, add, peer, add / peer, uniform, add / uniform);
    const std::string small = "/" + std::to_string(kInsertedSmall);
    const std::string large = "/" + std::to_string(kInsertedLarge);
    const double oursSmall = Median("ImageList/InsertFront" + small);
    const double oursLarge = Median("ImageList/InsertFront" + large);
    if (oursSmall <= 0 || oursLarge <= 0)
        return;
    std::printf("inserted at the front and painted, ms: image list box %.1f at %d, %.1f at %d "
                "(growth %.1fx); goal: growth no worse than the peer's\n",
                oursSmall, kInsertedSmall, oursLarge, kInsertedLarge, oursLarge / oursSmall);
    for (const char* peer : {"QListWidget", "QListWidget(uniform)"}) {
        const double peerSmall = Median(peer + std::string("/InsertFront") + small);
        const double peerLarge = Median(peer + std::string("/InsertFront") + large);
        if (peerSmall > 0 && peerLarge > 0)
            std::printf("  %s %.1f, %.1f (growth %.1fx); ratio %.2f at %d, %.2f at %d\n", peer,
                        peerSmall, peerLarge, peerLarge / peerSmall, oursSmall / peerSmall,
                        kInsertedSmall, oursLarge / peerLarge, kInsertedLarge);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!InitializeInterleaved(argc, argv))
        return 1;
    Material material;
    g_material = &material;
    WarmUp();
    for (auto [name, function] : {std::pair{"ImageList/Add", BM_ImageListAdd},
                                  {"QListWidget/Add", BM_QListWidgetAdd},
                                  {"QListWidget(uniform)/Add", BM_QListWidgetUniformAdd}})
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    for (auto [name, function] :
         {std::pair{"ImageList/InsertFront", BM_ImageListInsertFront},
          {"QListWidget/InsertFront", BM_QListWidgetInsertFront},
          {"QListWidget(uniform)/InsertFront", BM_QListWidgetUniformInsertFront}})
        benchmark::RegisterBenchmark(name, function)
            ->Arg(kInsertedSmall)
            ->Arg(kInsertedLarge)
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(reporter);
    return 0;
}
