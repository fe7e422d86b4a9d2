// Feeds arbitrary bytes to the form reader, as a program reads its own form and
// as the viewer reads any form (leniently, with placeholders and warnings). A
// description may be refused with EFormReadError; any other exception, a crash
// or a sanitizer report is a bug.
//
// Built with -fsanitize=fuzzer, libFuzzer drives LLVMFuzzerTestOneInput. Built
// without it, main() runs every file of a seed corpus and then a fixed number
// of deterministic mutations of them:
//   fuzz_formreader CORPUS_DIR [--iterations N] [--seed S]
#include "application.h"
#include "form.h"
#include "formreader.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

class TFuzzForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
public slots:
    void Click(QObject*) {}
};

namespace {

// Qt needs its application object before the first widget; libFuzzer gives us
// no main() to make it in. It lives until the process ends: destroying it from
// an exit handler would run after Qt's own statics are gone.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_formreader";
    static char* argv[] = {name, nullptr};
    static TApplication* app = new TApplication(argc, argv);
    app->SetExceptionHandler([](const QString&) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    const QString text = FormDescriptionText(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    TFuzzForm form;
    try {
        ReadForm(&form, text);
    } catch (const EFormReadError&) {
        // Refusing a bad description is the reader's job.
    }
    TFuzzForm viewed;
    int warnings = 0;
    try {
        ReadForm(&viewed, text,
                 FormReadOptions{true, true, [&warnings](const FormReadWarning&) { ++warnings; }});
    } catch (const EFormReadError&) {
    }
    return 0;
}

#ifndef ZKV_LIBFUZZER

namespace {

// Pieces of the description's syntax: splicing them in reaches the parser's
// deeper states far more often than random bytes do.
const char* const kTokens[] = {"object ",
                               "end\n",
                               "(",
                               ")",
                               "<",
                               ">",
                               "item ",
                               "[",
                               "]",
                               "{",
                               "}",
                               "#",
                               "#0",
                               "#65601",
                               "$",
                               "$FFFFFFFF",
                               "'",
                               "''",
                               "+",
                               "=",
                               ":",
                               ".",
                               "4294967396",
                               "-2147483649",
                               "1e308",
                               "\r",
                               "\r\n",
                               "\n",
                               "\0",
                               "OnClick = Click\n",
                               "OnClick = close\n",
                               "Font.Height = 2147483647\n",
                               "object X: TPanel\n",
                               "object Y: TZKVEditDate\n",
                               "Date = 1e308\n",
                               "Items.Strings = (\n'a'\n'b')\n",
                               "height = 14\n",
                               "inherited ",
                               "inline ",
                               " [0]",
                               "#55357",
                               "#56836",
                               "#55357#56836",
                               "object TPanel\n",
                               "object U: TNoSuchClass\n",
                               "Partner = nil\n",
                               "._",
                               "\xEF\xBB\xBF",
                               "\xE9"};

std::vector<std::string> ReadCorpus(const QString& folder)
{
    std::vector<std::string> corpus;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            corpus.emplace_back(bytes.constData(), size_t(bytes.size()));
        }
    }
    return corpus;
}

std::string Mutate(std::string text, std::mt19937& random)
{
    auto pick = [&random](size_t n) {
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0;
    };
    const int steps = 1 + int(pick(4));
    for (int step = 0; step < steps; ++step) {
        const size_t at = pick(text.size() + 1);
        switch (pick(6)) {
        case 0: // flip a byte
            if (!text.empty())
                text[pick(text.size())] ^= char(1u << pick(8));
            break;
        case 1: { // insert a token
            const char* token = kTokens[pick(std::size(kTokens))];
            text.insert(at, token[0] ? std::string(token) : std::string(1, '\0'));
            break;
        }
        case 2: { // duplicate a line
            const size_t start = text.rfind('\n', at ? at - 1 : 0);
            const size_t begin = start == std::string::npos ? 0 : start + 1;
            const size_t end = text.find('\n', begin);
            const std::string line =
                text.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
            text.insert(begin, line);
            break;
        }
        case 3: // truncate
            text.resize(at);
            break;
        case 4: // delete a few bytes
            text.erase(at, pick(16));
            break;
        default: // repeat a token many times, for depth
            text.insert(at, std::string(pick(200), "(<"[pick(2)]));
            break;
        }
    }
    return text;
}

int Usage()
{
    std::fprintf(stderr, "usage: fuzz_formreader CORPUS_DIR [--iterations N] [--seed S]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    long iterations = 2000;
    unsigned long seed = 20240601;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--iterations")
            iterations = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--seed")
            seed = std::strtoul(argv[i + 1], nullptr, 10);
        else
            return Usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetExceptionHandler([](const QString&) {});
    const std::vector<std::string> corpus = ReadCorpus(folder);
    if (corpus.empty()) {
        std::fprintf(stderr, "no seed descriptions in %s\n", argv[1]);
        return 2;
    }
    std::printf("%zu seeds, %ld mutations, seed %lu\n", corpus.size(), iterations, seed);
    std::fflush(stdout);
    for (const std::string& seedText : corpus)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seedText.data()), seedText.size());
    std::mt19937 random(seed);
    for (long i = 0; i < iterations; ++i) {
        const std::string& base = corpus[size_t(random() % corpus.size())];
        const std::string input = Mutate(base, random);
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "mutation %ld (seed %lu) threw: %s\n", i, seed, error.what());
            return 1;
        }
    }
    std::printf("done\n");
    return 0;
}

#endif

#include "fuzz_formreader.moc"
