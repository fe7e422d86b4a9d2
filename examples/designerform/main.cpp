// A form drawn in Qt Designer with the pack's controls (greeting.ui), compiled
// by uic through CMake's AUTOUIC. Designer saves the pack's properties with
// stdset="0", so uic sets them by name and they go through the controls' own
// setters; the colour set in Designer arrives as the edit's colour. The
// program wires the generated controls with Qt signals.
//
// designerform --quit ends the program once the window has painted.
#include "ui_greeting.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

// Ends the program after the first paint of the window it watches.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::Greeting ui;
    ui.setupUi(&window);
    QObject::connect(ui.NameEdit, &QLineEdit::textChanged, ui.GreetingLabel,
                     [&ui](const QString& name) {
                         ui.GreetingLabel->SetCaption(QStringLiteral("Hello, %1!").arg(name));
                     });

    QuitAfterFirstPaint quitter;
    if (argc > 1 && std::strcmp(argv[1], "--quit") == 0)
        window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
