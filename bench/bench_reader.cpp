// Reading the demo's form description, and destroying what it built, at 1x, 10x
// and 100x its size: the root object's children are repeated with every component
// renamed, so the bigger descriptions read without duplicate names. Each size is
// read into a fresh form; what the controls posted is delivered, as an event loop
// would, and then the form is destroyed, each step timed on its own; the sizes'
// repetitions are interleaved at random. The time per component should stay flat
// as the description grows; the ratios printed at the end (100x per component /
// 1x per component) show whether it does.
#include "application.h"
#include "formreader.h"
#include "interleave.h"
#include "unit1d.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// The form's own empty description: TForm1's constructor reads one, and the
// benchmark then reads the repeated description into that fresh, bare form.
const char kBareForm[] = "object Form1: TForm1\nend\n";

struct Sizes {
    QString description;
    int components = 0;
};

// `object Name: TClass`, indented.
const QRegularExpression& ObjectLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^(\s*object\s+)(\w+)(\s*:.*)$)"));
    return re;
}

// `Property = Identifier` alone on its line: where a description names another
// component (ActivePage, FocusControl, Images ...), and also enum values, colours
// and handlers, which are told apart by the set of component names and by "On".
const QRegularExpression& IdentifierValueLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^(\s*)([\w.]+)(\s*=\s*)(\w+)\s*$)"));
    return re;
}

// The demo's description with the root's children present `copies` times; the
// first copy keeps the demo's names, the others append "_c<k>" to every component
// name and to every reference to one.
Sizes Repeat(const QString& demo, int copies)
{
    const QStringList lines = demo.split(QLatin1Char('\n'));
    // The root's own properties come first, then its children up to the root's
    // closing "end", the last non-empty line.
    int firstChild = -1;
    int rootEnd = -1;
    for (int i = 1; i < lines.size(); ++i)
        if (firstChild < 0 && ObjectLine().match(lines[i]).hasMatch())
            firstChild = i;
    for (int i = int(lines.size()) - 1; i > 0 && rootEnd < 0; --i)
        if (lines[i].trimmed() == QLatin1String("end"))
            rootEnd = i;
    Sizes out;
    if (firstChild < 0 || rootEnd <= firstChild)
        return out;

    QSet<QString> names;
    for (int i = firstChild; i < rootEnd; ++i) {
        const auto m = ObjectLine().match(lines[i]);
        if (m.hasMatch())
            names.insert(m.captured(2));
    }

    QStringList result = lines.mid(0, firstChild);
    for (int copy = 0; copy < copies; ++copy) {
        const QString suffix = copy == 0 ? QString() : QStringLiteral("_c%1").arg(copy);
        for (int i = firstChild; i < rootEnd; ++i) {
            const QString& line = lines[i];
            if (const auto m = ObjectLine().match(line); m.hasMatch()) {
                result << m.captured(1) + m.captured(2) + suffix + m.captured(3);
                ++out.components;
                continue;
            }
            const auto m = IdentifierValueLine().match(line);
            if (m.hasMatch() && !m.captured(2).startsWith(QLatin1String("On")) &&
                names.contains(m.captured(4))) {
                result << m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4) + suffix;
                continue;
            }
            result << line;
        }
    }
    result << lines.mid(rootEnd);
    out.description = result.join(QLatin1Char('\n'));
    ++out.components; // the form itself
    return out;
}

struct Samples {
    int components = 0;
    std::vector<double> readNs;
    std::vector<double> deliverNs;
    std::vector<double> destroyNs;
};
std::map<int, Samples> g_samples;

double NsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::nano>(b - a).count();
}

void BM_ReadForm(benchmark::State& state)
{
    const int copies = int(state.range(0));
    const Sizes sizes = Repeat(Form1Description(), copies);
    if (sizes.description.isEmpty()) {
        state.SkipWithError("the demo's description has no children to repeat");
        return;
    }
    Samples& samples = g_samples[copies];
    samples.components = sizes.components;
    double readTotal = 0;
    double destroyTotal = 0;
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>(QString::fromLatin1(kBareForm));
        const auto start = std::chrono::steady_clock::now();
        try {
            ReadForm(form.get(), sizes.description);
        } catch (const EFormReadError& error) {
            state.SkipWithError(error.what());
            return;
        }
        const auto read = std::chrono::steady_clock::now();
        // A program's event loop delivers what the new controls posted (layout
        // requests and the like) before the form ever goes; destroying with them
        // still queued would make every QObject destructor scan a queue that grows
        // with the form, which no program sees.
        QCoreApplication::sendPostedEvents();
        const auto delivered = std::chrono::steady_clock::now();
        form.reset();
        const auto destroyed = std::chrono::steady_clock::now();
        // Anything a control handed to a deferred delete goes now, outside the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const double readNs = NsBetween(start, read);
        const double destroyNs = NsBetween(delivered, destroyed);
        state.SetIterationTime(readNs / 1e9);
        samples.readNs.push_back(readNs);
        samples.deliverNs.push_back(NsBetween(read, delivered));
        samples.destroyNs.push_back(destroyNs);
        readTotal += readNs;
        destroyTotal += destroyNs;
    }
    const double perIteration = double(state.iterations()) * sizes.components;
    state.counters["components"] = sizes.components;
    state.counters["read_us_per_component"] = readTotal / perIteration / 1000;
    state.counters["destroy_us_per_component"] = destroyTotal / perIteration / 1000;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// The manual time is ReadForm alone; destroying the form is in the counters and
// in the table printed at the end.
BENCHMARK(BM_ReadForm)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!InitializeInterleaved(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmedian per component, in us (components = object lines, the form "
                "included):\n");
    std::printf("  %-5s %10s %8s %10s %14s %10s\n", "size", "components", "samples", "ReadForm",
                "posted events", "destroy");
    auto perComponentUs = [](const Samples& s, const std::vector<double>& ns) {
        return Median(ns) / s.components / 1000;
    };
    for (const auto& [copies, s] : g_samples)
        if (!s.readNs.empty())
            std::printf("  %4dx %10d %8zu %10.2f %14.2f %10.2f\n", copies, s.components,
                        s.readNs.size(), perComponentUs(s, s.readNs),
                        perComponentUs(s, s.deliverNs), perComponentUs(s, s.destroyNs));
    const auto one = g_samples.find(1);
    const auto hundred = g_samples.find(100);
    if (one == g_samples.end() || hundred == g_samples.end() || one->second.readNs.empty() ||
        hundred->second.readNs.empty())
        return 0;
    const Samples& a = hundred->second;
    const Samples& b = one->second;
    std::printf("\nratio 100x / 1x, time per component:\n");
    std::printf("  ReadForm        %.2f\n",
                perComponentUs(a, a.readNs) / perComponentUs(b, b.readNs));
    std::printf("  posted events   %.2f\n",
                perComponentUs(a, a.deliverNs) / perComponentUs(b, b.deliverNs));
    std::printf("  destroying      %.2f\n",
                perComponentUs(a, a.destroyNs) / perComponentUs(b, b.destroyNs));
    return 0;
}
