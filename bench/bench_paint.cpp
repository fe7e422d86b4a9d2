// One full paint of each framed control of the pack beside the plain Qt widget
// it is built on, in the same run; prints how much dearer the frame makes a paint.
#include "application.h"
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
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

std::map<std::string, double> g_nsPerPaint;

template <class W>
std::unique_ptr<W> Make()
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

void PaintOnce(benchmark::State& state, QWidget* widget, const std::string& name)
{
    widget->show();
    QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        widget->render(&target);
        const auto end = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::nano>(end - start).count();
        benchmark::DoNotOptimize(target.constBits());
    }
    g_nsPerPaint[name] = total / double(state.iterations());
}

template <class W>
void BM_Paint(benchmark::State& state, const char* name, bool filled)
{
    auto widget = Make<W>();
    if (filled)
        Fill(widget.get());
    PaintOnce(state, widget.get(), name);
}

} // namespace

// One benchmark per class, named after it.
#define ZKV_PAINT_BENCHMARK(Class, filled)                                                         \
    void BM_Paint_##Class(benchmark::State& state) { BM_Paint<Class>(state, #Class, filled); }    \
    BENCHMARK(BM_Paint_##Class)

ZKV_PAINT_BENCHMARK(QLineEdit, false);
ZKV_PAINT_BENCHMARK(TZKVEdit, false);
ZKV_PAINT_BENCHMARK(QComboBox, true);
ZKV_PAINT_BENCHMARK(TZKVComboBox, true);
ZKV_PAINT_BENCHMARK(QListWidget, true);
ZKV_PAINT_BENCHMARK(TZKVCustomListBox, true);
ZKV_PAINT_BENCHMARK(QPlainTextEdit, true);
ZKV_PAINT_BENCHMARK(TZKVMemo, true);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::pair<const char*, const char*> pairs[] = {{"TZKVEdit", "QLineEdit"},
                                                         {"TZKVComboBox", "QComboBox"},
                                                         {"TZKVCustomListBox", "QListWidget"},
                                                         {"TZKVMemo", "QPlainTextEdit"}};
    std::printf("\none full paint, pack control / plain Qt widget:\n");
    for (const auto& [pack, plain] : pairs)
        if (g_nsPerPaint.count(pack) && g_nsPerPaint.count(plain))
            std::printf("  %-18s / %-15s %.2f\n", pack, plain, g_nsPerPaint[pack] / g_nsPerPaint[plain]);
    return 0;
}
