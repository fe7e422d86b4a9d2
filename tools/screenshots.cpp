// ZKVScreenshots FOLDER: writes window.png and one pageNN-<caption>.png per page
// of the demo window into FOLDER. Works without a display.
#include "application.h"
#include "unit1d.h"
#include "zkvcalendarpopup.h"
#include "zkveditdate.h"

#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cstdio>

namespace {

QString FileNameFor(int index, const QString& caption)
{
    QString slug = caption.toLower();
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    slug.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    return QStringLiteral("page%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug);
}

bool Save(QWidget* form, const QString& path)
{
    QApplication::processEvents();
    if (form->grab().save(path))
        return true;
    std::fprintf(stderr, "ZKVScreenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// Opens the date edit's calendar as a click on its button would and pictures it.
bool SaveCalendar(TForm1& form, QObject* pages, const QString& path)
{
    auto* edit = form.findChild<TZKVEditDate*>(QStringLiteral("ZKVEditDate1"));
    if (!edit)
        return true;
    pages->setProperty("ActivePage", QVariant::fromValue<QObject*>(edit->parentWidget()));
    QApplication::processEvents();
    const QPointF at = edit->ButtonRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    TZKVCalendarPopup* popup = edit->Popup();
    if (!popup || !popup->isVisible())
        return true;
    const bool ok = Save(popup, path);
    popup->Close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ZKVScreenshots FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("DemoZKVCtrl"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "ZKVScreenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        TForm1 form;
        form.Show();
        QObject* pages = form.findChild<QObject*>(QStringLiteral("PageControl1"));
        if (!pages)
            return 1;
        bool ok = Save(&form, folder.filePath(QStringLiteral("window.png")));
        const int count = pages->property("PageCount").toInt();
        for (int i = 0; i < count; ++i) {
            pages->setProperty("ActivePageIndex", i);
            QObject* page = pages->property("ActivePage").value<QObject*>();
            const QString caption = page ? page->property("Caption").toString() : QString::number(i);
            ok = Save(&form, folder.filePath(FileNameFor(i, caption))) && ok;
        }
        ok = SaveCalendar(form, pages, folder.filePath(QStringLiteral("popup-calendar.png"))) && ok;
        pages->setProperty("ActivePageIndex", 0);
        std::printf("ZKVScreenshots: %d pages written to %s\n", count, qPrintable(folder.path()));
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ZKVScreenshots: %s\n", error.what());
        return 1;
    }
}
