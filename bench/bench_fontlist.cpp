// The open list of the font combo box, with every family the machine has, beside
// Qt's QFontComboBox in the same run: opening the list and painting it in a fresh
// box (its first open), opening it again (warm), and scrolling the open list page
// by page from the first family to the last with a full repaint at every step. The
// pack's box is measured both with its entries in the box's font and in their own
// families; QFontComboBox always writes each family in itself, so it is the peer of
// the second. Prints the ratios of the medians and the worst single scroll step.
#include "application.h"
#include "fontdatabase.h"
#include "form.h"
#include "interleave.h"
#include "medians.h"
#include "zkvfontcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontComboBox>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 21;
// Both boxes show the same number of rows, so that a page is the same on both
// sides; it is the pack's default.
constexpr int kVisibleRows = 8;

enum class Kind { Plain, ItemFont, Qt };

const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::Plain:
        return "TZKVFontComboBox(UseItemFont=False)";
    case Kind::ItemFont:
        return "TZKVFontComboBox(UseItemFont=True)";
    case Kind::Qt:
        return "QFontComboBox";
    }
    return "";
}

// A box on a shown window, its families listed, its list closed.
struct Host {
    std::unique_ptr<QWidget> window;
    QComboBox* combo = nullptr;

    explicit Host(Kind kind)
    {
        if (kind == Kind::Qt) {
            window = std::make_unique<QWidget>();
            combo = new QFontComboBox(window.get());
        } else {
            window = std::make_unique<TForm>();
            auto* ours = new TZKVFontComboBox(window.get());
            ours->SetUseItemFont(kind == Kind::ItemFont);
            combo = ours;
        }
        window->setGeometry(50, 50, 300, 200);
        combo->setGeometry(10, 10, 200, 21);
        combo->setMaxVisibleItems(kVisibleRows);
        window->show();
        QCoreApplication::processEvents();
    }
    ~Host()
    {
        combo->hidePopup();
        window.reset();
        // What the box left for later is freed outside the measured part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the list up to its first frame on the screen: the platform exposes the
    // new window through the event loop, and only an exposed window paints.
    void Open()
    {
        combo->showPopup();
        QCoreApplication::processEvents();
        combo->view()->window()->repaint();
    }
    void Close()
    {
        combo->hidePopup();
        QCoreApplication::processEvents();
    }
    // Puts every page of rows at the top of the open list in turn, from the first
    // family to the last, painting each; returns the dearest step in ns.
    double ScrollThrough()
    {
        QAbstractItemView* list = combo->view();
        QAbstractItemModel* model = list->model();
        const int rows = model->rowCount();
        double worst = 0;
        for (int top = 0; top < rows; top += kVisibleRows) {
            const auto start = std::chrono::steady_clock::now();
            list->scrollTo(model->index(top, 0), QAbstractItemView::PositionAtTop);
            list->viewport()->repaint();
            const auto end = std::chrono::steady_clock::now();
            worst = std::max(worst, std::chrono::duration<double, std::nano>(end - start).count());
        }
        return worst;
    }
};

// Only the open and its paint are timed; building and freeing the box are not.
void BM_FirstOpen(benchmark::State& state, Kind kind)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>(kind);
        state.ResumeTiming();
        host->Open();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

void BM_WarmOpen(benchmark::State& state, Kind kind)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>(kind);
        host->Open();
        host->Close();
        state.ResumeTiming();
        host->Open();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

// The list is opened at its top before the clock runs, so every page below the
// first is painted for the first time in this box.
void BM_Scroll(benchmark::State& state, Kind kind)
{
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>(kind);
        host->combo->setCurrentIndex(0);
        host->Open();
        state.ResumeTiming();
        worst = std::max(worst, host->ScrollThrough());
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["stall_ns"] = worst;
}

std::string BenchmarkName(const char* what, Kind kind)
{
    return std::string(what) + "/" + Name(kind);
}

void Register()
{
    using Function = void (*)(benchmark::State&, Kind);
    const std::pair<const char*, Function> benchmarks[] = {
        {"FirstOpen", BM_FirstOpen}, {"WarmOpen", BM_WarmOpen}, {"Scroll", BM_Scroll}};
    for (const auto& [what, function] : benchmarks)
        for (Kind kind : {Kind::Plain, Kind::ItemFont, Kind::Qt})
            benchmark::RegisterBenchmark(BenchmarkName(what, kind).c_str(), function, kind)
                // One fresh box per repetition: the first open is the thing measured.
                ->Iterations(1)
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
}

// Every kind is opened and scrolled once before anything is measured, so that the
// fonts Qt loads once per process are loaded whatever the random order of the
// repetitions; the first open of each box then measures the box, not the font files.
void WarmUp()
{
    for (Kind kind : {Kind::Plain, Kind::ItemFont, Kind::Qt}) {
        Host host(kind);
        host.combo->setCurrentIndex(0);
        host.Open();
        host.ScrollThrough();
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A figure only means something if the list really opened and every page was
// painted; says what one pass did, for each kind.
void DescribeOnePass()
{
    for (Kind kind : {Kind::Plain, Kind::ItemFont, Kind::Qt}) {
        Host host(kind);
        host.combo->setCurrentIndex(0);
        QAbstractItemView* list = host.combo->view();
        PaintCounter counter;
        list->viewport()->installEventFilter(&counter);
        host.Open();
        const int openPaints = counter.paints;
        host.ScrollThrough();
        std::printf("  %-36s list %s, %d x %d px, row %d px; paints: open %d, scroll %d; "
                    "scrolled to %d of %d\n",
                    Name(kind), list->isVisible() ? "shown" : "NOT SHOWN",
                    list->viewport()->width(), list->viewport()->height(),
                    list->visualRect(list->model()->index(0, 0)).height(), openPaints,
                    counter.paints - openPaints, list->verticalScrollBar()->value(),
                    list->verticalScrollBar()->maximum());
        list->viewport()->removeEventFilter(&counter);
    }
}

// The offscreen platform says on every open that it cannot raise the list or give
// it the keyboard; that is of no matter here and would bury the figures.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

// Medians in the run's unit (us).
void PrintRatio(const MedianReporter& reporter, const char* what, Kind ours, const char* label)
{
    const TMedian* x = reporter.Find(BenchmarkName(what, ours));
    const TMedian* y = reporter.Find(BenchmarkName(what, Kind::Qt));
    if (!x || !y)
        return;
    std::printf("  %-10s %-16s %10.1f %10.1f %6.2f %10.1f %10.1f %6.2f\n", what, label, x->real,
                y->real, x->real / y->real, x->cpu, y->cpu, x->cpu / y->cpu);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    qInstallMessageHandler(QuietPlatform);
    // The list must be painted by showPopup, not faded in over later frames.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    if (!InitializeInterleaved(argc, argv))
        return 1;
    const int ours = int(FontDatabase::ScreenFamilies().size());
    int stock = 0;
    {
        Host host(Kind::Qt);
        stock = host.combo->count();
    }
    std::printf("platform %s, families listed: %d by TZKVFontComboBox, %d by QFontComboBox, "
                "%d rows a page\n",
                qPrintable(QGuiApplication::platformName()), ours, stock, kVisibleRows);
    DescribeOnePass();
    std::fflush(stdout);
    WarmUp();
    Register();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedian of %d repetitions, one fresh box each, us; ratio = pack / "
                "QFontComboBox:\n",
                kRepetitions);
    std::printf("  %-10s %-16s %10s %10s %6s %10s %10s %6s\n", "", "pack", "wall: pack", "Qt",
                "ratio", "cpu: pack", "Qt", "ratio");
    for (const char* what : {"FirstOpen", "WarmOpen", "Scroll"}) {
        PrintRatio(reporter, what, Kind::Plain, "UseItemFont=F");
        PrintRatio(reporter, what, Kind::ItemFont, "UseItemFont=T");
    }
    std::printf("\nworst single scroll step (stall), median over repetitions of each one's "
                "worst, us:\n");
    for (Kind kind : {Kind::Plain, Kind::ItemFont}) {
        // The median over repetitions of each one's worst step, in ns.
        const TMedian* a = reporter.Find(BenchmarkName("Scroll", kind));
        const TMedian* b = reporter.Find(BenchmarkName("Scroll", Kind::Qt));
        if (!a || !b || !a->counters.count("stall_ns") || !b->counters.count("stall_ns"))
            continue;
        const double x = a->counters.at("stall_ns");
        const double y = b->counters.at("stall_ns");
        std::printf("  %-36s %10.1f  QFontComboBox %10.1f  ratio %6.2f\n", Name(kind), x / 1000,
                    y / 1000, x / y);
    }
    return 0;
}
