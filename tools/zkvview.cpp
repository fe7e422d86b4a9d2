// zkvview FILE [--png OUT]: opens a form description that uses the pack's
// controls and shows it, or writes its picture to OUT (no display needed).
// The form's own class and handlers belong to a program the viewer does not
// have: any form class is accepted and handlers are left unbound. A broken
// description prints its line and column and ends with status 1.
#include "application.h"
#include "form.h"
#include "formreader.h"

#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: zkvview FILE [--png OUT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QString file;
    QString png;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            png = QString::fromLocal8Bit(argv[++i]);
        else if (argv[i][0] == '-' && argv[i][1] != '\0')
            return Usage();
        else if (file.isEmpty())
            file = QString::fromLocal8Bit(argv[i]);
        else
            return Usage();
    }
    if (file.isEmpty())
        return Usage();
    // A picture needs no screen: without one, draw offscreen.
    if (!png.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("zkvview"));
    TForm form;
    try {
        ReadFormFile(&form, file, FormReadOptions{true, true});
    } catch (const EFormReadError& error) {
        std::fprintf(stderr, "zkvview: %s: %s\n", qPrintable(file), qPrintable(error.Message()));
        return 1;
    }
    if (png.isEmpty()) {
        form.show();
        return app.exec();
    }
    // Shown offscreen so that every control lays itself out and paints.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    if (!form.grab().save(png)) {
        std::fprintf(stderr, "zkvview: cannot write %s\n", qPrintable(png));
        return 1;
    }
    const QFileInfo written(png);
    std::printf("zkvview: %s written, %d x %d\n", qPrintable(written.filePath()), form.width(),
                form.height());
    return 0;
}
