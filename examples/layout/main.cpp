// Controls of the pack in a plain Qt layout. The edit and the spin edit are
// Qt line edits, so Qt's textChanged signal reaches a lambda; the check box
// reports its clicks through the pack's own OnClick handler, which takes the
// control that sent it. The label below shows what was last done.
//
// layout --quit ends the program once the window has painted.
#include <ZKVCtrl/label.h>
#include <ZKVCtrl/zkvcheckbox.h>
#include <ZKVCtrl/zkvedit.h>
#include <ZKVCtrl/zkvspinedit.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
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
    window.setWindowTitle(QStringLiteral("Layout"));
    auto* layout = new QVBoxLayout(&window);
    auto* name = new TZKVEdit;
    auto* count = new TZKVSpinEdit;
    auto* gift = new TZKVCheckBox;
    auto* status = new TLabel;
    count->SetMaxValue(10);
    gift->SetCaption(QStringLiteral("Gift &wrap"));
    status->SetCaption(QStringLiteral("Type a name"));
    for (QWidget* control : {static_cast<QWidget*>(name), static_cast<QWidget*>(count),
                             static_cast<QWidget*>(gift), static_cast<QWidget*>(status)})
        layout->addWidget(control);

    QObject::connect(name, &QLineEdit::textChanged, status, [status](const QString& text) {
        status->SetCaption(QStringLiteral("Name: ") + text);
    });
    QObject::connect(count, &QLineEdit::textChanged, status, [status, count] {
        status->SetCaption(QStringLiteral("Count: %1").arg(count->Value()));
    });
    gift->SetOnClick([status, gift](QObject*) {
        status->SetCaption(gift->GetChecked() ? QStringLiteral("Wrapped")
                                              : QStringLiteral("Not wrapped"));
    });

    QuitAfterFirstPaint quitter;
    if (argc > 1 && std::strcmp(argv[1], "--quit") == 0)
        window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
