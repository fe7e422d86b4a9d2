// A window read from a form description, in the class library's text format,
// into a form class of the program's own. The description names the handlers;
// the reader binds each to the form's slot of that name, which takes the
// event's arguments (here the control that sent it). Clicking the button
// copies the edit's text into the label.
//
// formdescription --quit ends the program once the window has painted.
#include <ZKVCtrl/application.h>
#include <ZKVCtrl/form.h>
#include <ZKVCtrl/formreader.h>
#include <ZKVCtrl/label.h>
#include <ZKVCtrl/speedbutton.h>
#include <ZKVCtrl/zkvedit.h>

#include <QEvent>
#include <QTimer>
#include <cstring>

class TGreetingForm : public TForm {
    Q_OBJECT
public:
    TGreetingForm()
    {
        ReadForm(this, QStringLiteral(R"(
object GreetingForm: TGreetingForm
  Caption = 'Greeting'
  ClientWidth = 240
  ClientHeight = 96
  object NameEdit: TZKVEdit
    Left = 8
    Top = 8
    Width = 150
    Text = 'World'
  end
  object GreetButton: TSpeedButton
    Left = 166
    Top = 8
    Width = 66
    Height = 21
    Caption = 'Greet'
    OnClick = GreetButtonClick
  end
  object GreetingLabel: TLabel
    Left = 8
    Top = 48
    Caption = 'Press Greet'
  end
end)"));
    }

public slots:
    void GreetButtonClick(QObject*)
    {
        auto* name = findChild<TZKVEdit*>(QStringLiteral("NameEdit"));
        auto* greeting = findChild<TLabel*>(QStringLiteral("GreetingLabel"));
        greeting->SetCaption(QStringLiteral("Hello, %1!").arg(name->Text()));
    }
};

namespace {

// Ends the program after the first paint of the window it watches.
class TQuitAfterFirstPaint : public QObject {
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
    TApplication app(argc, argv);
    TGreetingForm* form = nullptr;
    app.CreateForm(form);
    TQuitAfterFirstPaint quitter;
    if (argc > 1 && std::strcmp(argv[1], "--quit") == 0)
        form->installEventFilter(&quitter);
    return app.Run();
}

#include "main.moc"
