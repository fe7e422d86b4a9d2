// Entering a folder of 20,000 sub-folders with the directory list box and
// painting the list, beside what a Qt program would write for the same job in
// the same run: QDir::entryList of the folders, sorted without regard to case,
// filled into a QListWidget and painted. The list box also changes the
// process's folder and reads it back, as it must; the peer does not. Prints
// the ratio of the medians.
#include "application.h"
#include "form.h"
#include "interleave.h"
#include "medians.h"
#include "zkvdirlistbox.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kFolders = 20000;
constexpr int kRepetitions = 15;

QString g_big;

// The folder to measure: 20,000 sub-folders with names of mixed case and
// length, in no particular order on disk.
bool MakeBigFolder(const QTemporaryDir& temp)
{
    g_big = QDir(temp.path()).canonicalPath() + "/big";
    if (::mkdir(QFile::encodeName(g_big).constData(), 0755) != 0)
        return false;
    for (int i = 0; i < kFolders; ++i) {
        const QString name =
            QStringLiteral("%1Folder %2").arg(i % 3 ? "sub" : "Sub").arg((i * 7919) % kFolders);
        if (::mkdir(QFile::encodeName(g_big + "/" + name).constData(), 0755) != 0)
            return false;
    }
    return true;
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

void BM_DirListBox(benchmark::State& state)
{
    TZKVDirListBox* list = nullptr;
    const auto window = Window(list);
    int rows = 0;
    for (auto _ : state) {
        list->OpenDirectory(g_big);
        list->viewport()->repaint();
        state.PauseTiming();
        rows = list->Count();
        list->OpenDirectory("..");
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_QtPeer(benchmark::State& state)
{
    QListWidget* list = nullptr;
    const auto window = Window(list);
    int rows = 0;
    for (auto _ : state) {
        const QStringList names =
            QDir(g_big).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        list->clear();
        list->addItems(names);
        list->viewport()->repaint();
        state.PauseTiming();
        rows = list->count();
        list->clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!InitializeInterleaved(argc, argv))
        return 1;
    QTemporaryDir temp;
    if (!temp.isValid() || !MakeBigFolder(temp)) {
        std::fprintf(stderr, "cannot make the folder of %d sub-folders\n", kFolders);
        return 1;
    }
    for (auto [name, function] : {std::pair{"DirListBox", BM_DirListBox}, {"QtPeer", BM_QtPeer}})
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());

    const TMedian* ours = reporter.Find("DirListBox");
    const TMedian* peer = reporter.Find("QtPeer");
    if (ours && peer)
        std::printf("\n%d sub-folders, enter and paint, median of %d, ms: list box %.2f, "
                    "QDir + QListWidget %.2f, ratio %.2f (goal <= 1.2)\n",
                    kFolders, kRepetitions, ours->real, peer->real, ours->real / peer->real);
    return 0;
}
