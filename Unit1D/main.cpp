// DemoZKVCtrl: one window with a page of the pack's controls per family.
// DemoZKVCtrl --quit ends the program once its window has painted, which proves
// that an installed program starts (used by the package test).
// DemoZKVCtrl --desktop-colors draws the system colours from the desktop's
// palette instead of the classic table.
#include "application.h"
#include "demo.h"
#include "unit1d.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

// Quits on the first paint of any window, after that paint has finished.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (!CheckDisplay())
        return 2;
    bool quit = false;
    bool desktopColors = false;
    for (int i = 1; i < argc; ++i) {
        quit = quit || std::strcmp(argv[i], "--quit") == 0;
        desktopColors = desktopColors || std::strcmp(argv[i], "--desktop-colors") == 0;
    }
    TApplication app(argc, argv);
    if (desktopColors)
        app.SetSystemColors(TSystemColors::Desktop);
    TQuitAfterFirstPaint quitter;
    if (quit)
        app.installEventFilter(&quitter);
    return RunDemo(app, Form1Description());
}
