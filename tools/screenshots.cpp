// ZKVScreenshots [--desktop-colors] [--dark] FOLDER: writes window.png and one
// pageNN-<caption>.png per page of the demo window into FOLDER. Works without a
// display. --desktop-colors draws the system colours from the application's
// palette, --dark makes that palette a dark one.
#include "application.h"
#include "darkpalette.h"
#include "unit1d.h"
#include "zkvcalendarpopup.h"
#include "zkveditdate.h"

#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>

namespace {

// The dark desktop, with a deeper highlight under the white text of a
// selection and a light link colour, as a picture for readers wants them.
QPalette DarkPalette()
{
    QPalette p = DarkDesktopPalette();
    p.setColor(QPalette::All, QPalette::Highlight, QColor::fromRgb(0x2060a8));
    p.setColor(QPalette::All, QPalette::Link, QColor::fromRgb(0x6cb4ff));
    return p;
}

// Index 0 with caption "Date & Time" gives "page01-date-time.png". The number keeps names distinct
// when captions repeat or hold no ASCII letters or digits, where the slug is empty.
QString FileNameFor(int index, const QString& caption)
{
    QString slug = caption.toLower();
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    // A caption such as "(Edit)" is "-edit-" by now; only hyphens at the ends go, those between
    // words stay.
    slug.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    return QStringLiteral("page%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug);
}

bool Save(QWidget* form, const QString& path)
{
    // Handles events still queued by a page change or a show before the picture is taken.
    QApplication::processEvents();
    if (form->grab().save(path))
        return true;
    std::fprintf(stderr, "ZKVScreenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// Opens the date edit's calendar as a click on its button would and pictures it.
bool SaveCalendar(TForm1& form, QObject* pages, const QString& path)
{
    // A form without this edit counts as success: there is no calendar to picture, so no file is
    // written and the exit status is unaffected.
    auto* edit = form.findChild<TZKVEditDate*>(QStringLiteral("ZKVEditDate1"));
    if (!edit)
        return true;
    // The edit's parent is taken to be its page, which has to be in front before the click is
    // sent.
    pages->setProperty("ActivePage", QVariant::fromValue<QObject*>(edit->parentWidget()));
    QApplication::processEvents();
    const QPointF at = edit->ButtonRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    // Qt's button state describes the moment after the event, so the press lists the left button
    // as held and the release lists none.
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    TZKVCalendarPopup* popup = edit->Popup();
    if (!popup || !popup->isVisible())
        return true;
    const bool ok = Save(popup, path);
    // Closed only after its picture is taken, and whether or not saving worked.
    popup->Close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    bool desktopColors = false;
    bool dark = false;
    bool usage = false;
    const char* folderName = nullptr;
    // The first argument without a leading dash is the folder. A second one, or an unknown option,
    // leads to the usage text and status 2; a folder whose name starts with a dash can be given as
    // "./-name".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--desktop-colors") == 0)
            desktopColors = true;
        else if (std::strcmp(argv[i], "--dark") == 0)
            dark = true;
        else if (!folderName && argv[i][0] != '-')
            folderName = argv[i];
        else
            usage = true;
    }
    if (usage || !folderName) {
        std::fprintf(stderr, "usage: ZKVScreenshots [--desktop-colors] [--dark] FOLDER\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. A platform already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("DemoZKVCtrl"));
    if (desktopColors)
        app.SetSystemColors(TSystemColors::Desktop);
    if (dark)
        app.setPalette(DarkPalette());
    const QDir folder(QString::fromLocal8Bit(folderName));
    // Creates missing parent folders too, and succeeds if the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "ZKVScreenshots: cannot create %s\n", folderName);
        return 1;
    }
    try {
        TForm1 form;
        form.Show();
        QObject* pages = form.findChild<QObject*>(QStringLiteral("PageControl1"));
        if (!pages)
            return 1;
        // Taken before any page is selected here, so it shows the form as it first opens.
        bool ok = Save(&form, folder.filePath(QStringLiteral("window.png")));
        const int count = pages->property("PageCount").toInt();
        for (int i = 0; i < count; ++i) {
            pages->setProperty("ActivePageIndex", i);
            QObject* page = pages->property("ActivePage").value<QObject*>();
            // Without a page object the index serves as caption: i = 2 gives "page03-2.png".
            const QString caption =
                page ? page->property("Caption").toString() : QString::number(i);
            // Save stands left of the && so that it runs even after an earlier failure: one
            // unwritable file does not stop the remaining pages, but the status still ends as 1.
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
