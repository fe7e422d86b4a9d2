// One full paint of each framed control of the pack beside the plain Qt widget
// it is built on, in the same run; prints how much dearer the frame makes a paint
// as the ratio of the median repetitions. Repetitions are interleaved at random
// so that a slow spell of the machine does not fall on one class only.
#include "application.h"
#include "interleave.h"
#include "medians.h"
#include "zkvcombobox.h"
#include "zkvedit.h"
#include "zkvlistbox.h"
#include "zkvmemo.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 15;

template <class W> std::unique_ptr<W> Make()
{
    auto widget = std::make_unique<W>();
    widget->resize(145, 21);
    return widget;
}

// Items or lines so that list and memo paint real rows.
void Fill(QWidget* widget)
{
    // The pack's combo box starts editable (a drop-down with a text field).
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditable(true);
        combo->setEditText(QStringLiteral("ZKVComboBox1"));
        return;
    }
    widget->resize(145, 108);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int i = 0; i < 20; ++i)
            list->addItem(QStringLiteral("Item %1").arg(i));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        for (int i = 0; i < 20; ++i)
            memo->appendPlainText(QStringLiteral("Line %1 of the sample text").arg(i));
}

void PaintOnce(benchmark::State& state, QWidget* widget)
{
    widget->show();
    QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

template <class W> void BM_Paint(benchmark::State& state, bool filled)
{
    auto widget = Make<W>();
    if (filled)
        Fill(widget.get());
    PaintOnce(state, widget.get());
}

} // namespace

// One benchmark per class, named after it.
#define ZKV_PAINT_BENCHMARK(Class, filled)                                                         \
    void BM_Paint_##Class(benchmark::State& state)                                                 \
    {                                                                                              \
        BM_Paint<Class>(state, filled);                                                            \
    }                                                                                              \
    BENCHMARK(BM_Paint_##Class)                                                                    \
        ->Repetitions(kRepetitions)                                                                \
        ->ReportAggregatesOnly(true)                                                               \
        ->Unit(benchmark::kNanosecond)

ZKV_PAINT_BENCHMARK(QLineEdit, false);
ZKV_PAINT_BENCHMARK(TZKVEdit, false);
ZKV_PAINT_BENCHMARK(QComboBox, true);
ZKV_PAINT_BENCHMARK(TZKVComboBox, true);
ZKV_PAINT_BENCHMARK(QListWidget, true);
ZKV_PAINT_BENCHMARK(TZKVCustomListBox, true);
ZKV_PAINT_BENCHMARK(QPlainTextEdit, true);
ZKV_PAINT_BENCHMARK(TZKVMemo, true);

namespace {

template <class W> void PaintOneUnmeasured(bool filled)
{
    auto widget = Make<W>();
    if (filled)
        Fill(widget.get());
    widget->show();
    QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&target);
}

// One control of every class is built and painted before anything is measured, so
// that every measurement starts from the same process state whatever the random
// order of the repetitions: without it, the median of one class moved by up to half
// from one run to the next while the others stayed put.
void WarmUp()
{
    PaintOneUnmeasured<QLineEdit>(false);
    PaintOneUnmeasured<TZKVEdit>(false);
    PaintOneUnmeasured<QComboBox>(true);
    PaintOneUnmeasured<TZKVComboBox>(true);
    PaintOneUnmeasured<QListWidget>(true);
    PaintOneUnmeasured<TZKVCustomListBox>(true);
    PaintOneUnmeasured<QPlainTextEdit>(true);
    PaintOneUnmeasured<TZKVMemo>(true);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!InitializeInterleaved(argc, argv))
        return 1;
    WarmUp();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::pair<const char*, const char*> pairs[] = {{"TZKVEdit", "QLineEdit"},
                                                         {"TZKVComboBox", "QComboBox"},
                                                         {"TZKVCustomListBox", "QListWidget"},
                                                         {"TZKVMemo", "QPlainTextEdit"}};
    std::printf("\none full paint, median of %d repetitions, pack control / plain Qt widget:\n",
                kRepetitions);
    std::printf("  %-36s %10s %10s %6s %10s %10s %6s\n", "", "wall: pack", "Qt", "ratio",
                "cpu: pack", "Qt", "ratio");
    for (const auto& [pack, plain] : pairs) {
        // One paint in ns, wall clock and processor; the processor time is the
        // steadier one when another job shares the core.
        const TMedian* a = reporter.Find(std::string("BM_Paint_") + pack);
        const TMedian* b = reporter.Find(std::string("BM_Paint_") + plain);
        if (!a || !b)
            continue;
        std::printf("  %-17s / %-16s %10.0f %10.0f %6.2f %10.0f %10.0f %6.2f\n", pack, plain,
                    a->real, b->real, a->real / b->real, a->cpu, b->cpu, a->cpu / b->cpu);
    }
    return 0;
}
