// zkvview FILE [--png OUT] [--pictures DIR] [--strict]: opens a form
// description and shows it, or writes its picture to OUT (no display needed).
// The form's own class and handlers belong to a program the viewer does not
// have: any form class is accepted and handlers are left unbound. What the
// viewer cannot build is stepped over with a warning naming line and column: a
// component of a class it does not know shows as a placeholder at its place,
// an unknown property or a value it cannot take is skipped. --strict refuses
// the form at the first such problem, as a program reading its own form does.
// A broken description (its text, not its classes) prints its line and column
// and ends with status 1 in either mode.
//
// The pictures that program compiled in are looked for on disk instead: in
// DIR, in the description's folder, in a "resources" folder inside it and in
// one beside it. A picture found nowhere is named on stderr with the files it
// was looked for in.
#include "application.h"
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "picture.h"
#include "standardcontrols.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: zkvview FILE [--png OUT] [--pictures DIR] [--strict]\n");
    return 2;
}

// Where the program whose form this is kept its pictures, as far as can be
// told from the description's place: its folder, a "resources" folder in it,
// and one beside it (a form unit's folder next to the project's resources).
QStringList PictureFoldersFor(const QString& description, const QString& given)
{
    const QDir folder = QFileInfo(description).absoluteDir();
    QStringList folders;
    for (const QString& candidate :
         {given, folder.path(), folder.filePath(QStringLiteral("resources")),
          folder.filePath(QStringLiteral("../resources"))}) {
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir())
            continue;
        const QString clean = QDir::cleanPath(QDir(candidate).absolutePath());
        if (!folders.contains(clean))
            folders << clean;
    }
    return folders;
}

// "a.xpm, a.png, b.xpm" as "a.{xpm,png}, b.xpm": each folder once per name.
QString Places(const QStringList& paths)
{
    QStringList places;
    QString stem;
    QStringList endings;
    const auto flush = [&] {
        if (endings.size() == 1)
            places << stem + QLatin1Char('.') + endings.first();
        else if (!endings.isEmpty())
            places << stem + QStringLiteral(".{") + endings.join(QLatin1Char(',')) +
                          QLatin1Char('}');
        endings.clear();
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString ending = info.suffix();
        const QString pathStem = ending.isEmpty() ? path : path.chopped(ending.size() + 1);
        if (ending.isEmpty()) {
            flush();
            places << path;
            continue;
        }
        if (pathStem != stem)
            flush();
        stem = pathStem;
        endings << ending;
    }
    flush();
    return places.join(QStringLiteral(", "));
}

void Warn(const QString& message)
{
    std::fprintf(stderr, "zkvview: warning: %s\n", qPrintable(message));
}

void ReportPicture(const QString& owner, const TPicture& picture)
{
    if (picture.Resource().isEmpty() || !picture.Empty())
        return;
    const QStringList candidates = ResourceImageCandidates(picture.Resource());
    for (const QString& path : candidates) {
        if (QFileInfo::exists(path))
            return Warn(QStringLiteral("picture '%1' of %2: %3 is not a picture it can read")
                            .arg(QuotedFormText(picture.Resource()), owner, QuotedFormText(path)));
    }
    Warn(QStringLiteral("picture '%1' of %2 not found; looked for %3")
             .arg(QuotedFormText(picture.Resource()), owner, QuotedFormText(Places(candidates))));
}

void ReportImageList(const TCustomImageList& list)
{
    if (list.ResourceFolder().isEmpty() || list.Count() > 0)
        return;
    Warn(QStringLiteral("image list %1 has no pictures from '%2'; looked in %3")
             .arg(list.objectName(), QuotedFormText(list.ResourceFolder()),
                  QuotedFormText(
                      ResourcePathCandidates(list.ResourceFolder()).join(QStringLiteral(", ")))));
}

// A form drawn without the pictures its description names looks right but
// blank where they belong: each one missing is said, with where it was sought.
void ReportMissingPictures(const TForm& form)
{
    QList<const QObject*> objects{&form};
    for (const QObject* child : form.findChildren<QObject*>())
        objects << child;
    // A control hands out its part's picture too (an edit's ButtonGlyph is its
    // button's Glyph): each picture is named once, by the first to show it.
    QSet<const TPicture*> reported;
    for (const QObject* object : objects) {
        if (const auto* list = qobject_cast<const TCustomImageList*>(object))
            ReportImageList(*list);
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!(property.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            const auto* picture =
                qobject_cast<const TPicture*>(property.read(object).value<QObject*>());
            if (!picture || reported.contains(picture))
                continue;
            reported.insert(picture);
            ReportPicture(object->objectName() + QLatin1Char('.') + QLatin1String(property.name()),
                          *picture);
        }
    }
}

int WritePicture(TForm& form, const QString& png)
{
    const auto fail = [](const QString& message) {
        std::fprintf(stderr, "zkvview: %s\n", qPrintable(message));
        return 1;
    };
    const auto area = [&form] {
        return QStringLiteral("%1 x %2").arg(form.width()).arg(form.height());
    };
    // The picture's format is its file's ending, known before anything is written.
    const QByteArray format = QFileInfo(png).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        return fail(QStringLiteral("cannot write %1: no picture format has the ending '%2'")
                        .arg(png, QString::fromLatin1(format)));
    if (form.width() <= 0 || form.height() <= 0)
        return fail(QStringLiteral("the form has no area to draw: %1").arg(area()));
    // Shown offscreen so that every control lays itself out and paints.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    const QPixmap picture = form.grab();
    if (picture.isNull())
        return fail(QStringLiteral("cannot draw the form's picture of %1").arg(area()));
    // Written beside OUT and renamed over it once whole: a write that fails
    // leaves a file already there as it was (OUT may be the description).
    QSaveFile file(png);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(png, file.errorString()));
    QImageWriter writer(&file, format);
    if (!writer.write(picture.toImage())) {
        file.cancelWriting();
        return fail(QStringLiteral("cannot write %1: %2").arg(png, writer.errorString()));
    }
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(png, file.errorString()));
    const QFileInfo written(png);
    std::printf("zkvview: %s written, %d x %d\n", qPrintable(written.filePath()), form.width(),
                form.height());
    return 0;
}

QtMessageHandler g_qtHandler = nullptr;

// Qt ends the program (abort, status 134) when the display it is told of
// cannot be opened; the viewer says what to do instead.
void NoWindowHere(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "zkvview: cannot open a window here (%s); use 'zkvview FILE --png OUT' for a "
                 "picture of the form instead\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // The viewer opens the forms of any program: the class library's standard
    // controls are as much its business as the pack's.
    RegisterStandardControls();
    QString file;
    QString png;
    QString pictures;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--strict") == 0)
            strict = true;
        else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            png = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc)
            pictures = QString::fromLocal8Bit(argv[++i]);
        else if (argv[i][0] == '-' && argv[i][1] != '\0')
            return Usage();
        else if (file.isEmpty())
            file = QString::fromLocal8Bit(argv[i]);
        else
            return Usage();
    }
    if (file.isEmpty())
        return Usage();
    if (!pictures.isEmpty() && !QFileInfo(pictures).isDir()) {
        std::fprintf(stderr, "zkvview: %s is not a folder\n", qPrintable(pictures));
        return 2;
    }
    // A picture needs no screen: without one, draw offscreen.
    if (!png.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (png.isEmpty() && !HasDisplay()) {
        std::fprintf(stderr,
                     "zkvview: no display to show the form on; use 'zkvview %s --png "
                     "OUT' for a picture of it instead.\n",
                     qPrintable(file));
        return 1;
    }

    g_qtHandler = qInstallMessageHandler(NoWindowHere);
    TApplication app(argc, argv);
    qInstallMessageHandler(g_qtHandler);
    app.SetTitle(QStringLiteral("zkvview"));
    SetPictureFolders(PictureFoldersFor(file, pictures));
    TForm form;
    FormReadOptions options{true, true, {}};
    if (!strict)
        options.warning = [&file](const FormReadWarning& warning) {
            std::fprintf(stderr, "zkvview: %s: %s\n", qPrintable(file),
                         qPrintable(QuotedFormText(warning.Message())));
        };
    try {
        ReadFormFile(&form, file, options);
    } catch (const EFormReadError& error) {
        std::fprintf(stderr, "zkvview: %s: %s\n", qPrintable(file), qPrintable(error.Message()));
        return 1;
    }
    ReportMissingPictures(form);
    if (!png.isEmpty())
        return WritePicture(form, png);
    form.show();
    return app.exec();
}
