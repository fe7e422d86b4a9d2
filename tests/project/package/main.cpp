// A user's program built against the installed package alone: the headers as
// <ZKVCtrl/name.h> with only <prefix>/include on the include path (the
// program's own timer.h must not be shadowed by the pack's), the version
// macros, controls in a Qt layout, a form description read into a
// form class of its own (the pack's class registrations, the program's moc), a
// Designer form compiled by uic, the pictures compiled into the library, the
// desktop's colours light and dark and, when a path is given, the installed
// Designer plugin. Exits 0 when everything holds.
#include <ZKVCtrl/application.h>
#include <ZKVCtrl/form.h>
#include <ZKVCtrl/formreader.h>
#include <ZKVCtrl/label.h>
#include <ZKVCtrl/speedbutton.h>
#include <ZKVCtrl/zkvcheckbox.h>
#include <ZKVCtrl/zkvcombobox.h>
#include <ZKVCtrl/zkvedit.h>
#include <ZKVCtrl/zkvlistbox.h>
#include <ZKVCtrl/zkvspinedit.h>
#include <ZKVCtrl/zkvversion.h>

#include "ui_orderdialog.h"

// The program's own header of a name the pack also uses.
#include <timer.h>
#ifndef CONSUMER_OWN_TIMER_H
#error "the pack's timer.h shadows the program's own"
#endif

static_assert(ZKVCTRL_VERSION_MAJOR == 3, "the installed version header");

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPluginLoader>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <memory>

#ifdef ZKV_DESIGNED_FORM_EXPECT
#include "ui_designedform.h"
#endif

namespace {

int g_failures = 0;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++g_failures;
    }
}

// Under desktop colours the edit's field is the palette's base, light or dark,
// and follows the palette as it changes.
void CheckDesktopColors(TApplication& app, TZKVEdit* edit)
{
    const QPalette light = app.palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    app.SetSystemColors(TSystemColors::Desktop);
    const auto field = [edit] {
        QApplication::processEvents();
        const QImage image = edit->grab().toImage();
        return image.pixelColor(image.width() - 6, image.height() / 2);
    };
    Check(field() == app.palette().color(QPalette::Base), "the edit's field in the light palette");
    app.setPalette(dark);
    Check(field() == QColor(0x26, 0x26, 0x26), "the edit's field in the dark palette");
    app.setPalette(light);
    app.SetSystemColors(TSystemColors::Classic);
    Check(field() == Qt::white, "the edit's field in the classic colours");
}

void CheckDesignerForm()
{
    QWidget dialog;
    Ui::OrderDialog ui;
    ui.setupUi(&dialog);
    dialog.show();
    QApplication::processEvents();
    Check(ui.NameEdit->Text() == QStringLiteral("Widgets") && ui.NameEdit->Width() == 160,
          "the edit of the uic form");
    Check(ui.GiftCheck->GetChecked(), "the check box of the uic form");
    // Its cell shows the form's background, as Qt's own check box would.
    const QPoint corner = ui.GiftCheck->geometry().topRight() + QPoint(-1, 1);
    Check(dialog.grab().toImage().pixelColor(corner) == dialog.palette().color(QPalette::Window),
          "the background of the check box of the uic form");
    Check(ui.CountEdit->MaxValue() == 10 && ui.CountEdit->Value() == 4,
          "the spin edit of the uic form");
    ui.CountEdit->UpButton()->Click();
    Check(ui.CountEdit->Value() == 5, "the up button of the spin edit of the uic form");
    // Items added by uic through Qt's combo and list box are the controls' Items.
    Check(ui.ColourBox->Items()->Count() == 2 &&
              ui.ColourBox->Items()->Strings(1) == QStringLiteral("Green"),
          "the items of the combo box of the uic form");
    Check(ui.SizeList->Items()->Count() == 2 &&
              ui.SizeList->Items()->Strings(0) == QStringLiteral("Small"),
          "the items of the list box of the uic form");
}

// Loads the plugin as Designer would, from where it was installed: its own
// run path must find the installed library.
void CheckDesignerPlugin(const QString& path)
{
    QPluginLoader loader(path);
    const bool loaded = loader.load();
    if (!loaded)
        QTextStream(stderr) << "consumer: " << loader.errorString() << '\n';
    Check(loaded && loader.instance() &&
              loader.metaData().value(QLatin1String("IID")).toString() ==
                  QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"),
          "the installed Designer plugin");
    loader.unload();
}

#ifdef ZKV_DESIGNED_FORM_EXPECT
// Every control, dropped and edited in Designer's form editor, then compiled by
// uic: each control is there with its class, and each edited property reads
// what it read in Designer.
void CheckDesignedForm()
{
    QWidget form;
    Ui::DesignedForm ui;
    ui.setupUi(&form);
    form.show();
    QApplication::processEvents();

    QFile expected(QStringLiteral(ZKV_DESIGNED_FORM_EXPECT));
    Check(expected.open(QIODevice::ReadOnly | QIODevice::Text),
          "the list of the Designer form's values");
    int controls = 0;
    while (!expected.atEnd()) {
        const QStringList fields = QString::fromUtf8(expected.readLine()).chopped(1).split(u'\t');
        if (fields.size() != 3)
            continue;
        const QObject* control = form.findChild<QObject*>(fields[0]);
        const QString actual = !control ? QStringLiteral("(missing)")
                               : fields[1] == QLatin1String("@class")
                                   ? QString::fromLatin1(control->metaObject()->className())
                                   : control->property(fields[1].toLatin1()).toString();
        if (fields[1] == QLatin1String("@class"))
            ++controls;
        if (actual != fields[2])
            QTextStream(stderr) << "consumer: " << fields[0] << '.' << fields[1] << " is " << actual
                                << ", Designer showed " << fields[2] << '\n';
        Check(actual == fields[2], "a value of the form made in Designer");
    }
    Check(controls > 0, "the controls of the form made in Designer");
}
#endif

} // namespace

class TOrderForm : public TForm {
    Q_OBJECT
public:
    TOrderForm()
    {
        ReadForm(this, QStringLiteral(R"(
object OrderForm: TOrderForm
  Caption = 'Order'
  ClientWidth = 240
  ClientHeight = 120
  object NameEdit: TZKVEdit
    Left = 8
    Top = 8
    Width = 160
    Text = 'Widgets'
  end
  object CountEdit: TZKVSpinEdit
    Left = 8
    Top = 40
    Width = 80
    MaxValue = 10
    Value = 4
  end
  object TotalLabel: TLabel
    Left = 8
    Top = 72
    Caption = 'Total'
    OnClick = TotalLabelClick
  end
end)"));
    }

    QObject* clickedBy = nullptr;

public slots:
    void TotalLabelClick(QObject* Sender) { clickedBy = Sender; }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    Check(QStringLiteral(ZKVCTRL_VERSION_STRING) == QStringLiteral("%1.%2.%3")
                                                        .arg(ZKVCTRL_VERSION_MAJOR)
                                                        .arg(ZKVCTRL_VERSION_MINOR)
                                                        .arg(ZKVCTRL_VERSION_PATCH),
          "the version macros");

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TZKVEdit;
    auto* check = new TZKVCheckBox;
    auto* spin = new TZKVSpinEdit;
    layout->addWidget(edit);
    layout->addWidget(check);
    layout->addWidget(spin);
    edit->SetText(QStringLiteral("typed"));
    check->SetChecked(true);
    spin->SetValue(7);
    window.show();
    app.processEvents();
    Check(edit->isVisible() && edit->Text() == QStringLiteral("typed"), "the edit in a layout");
    Check(check->GetChecked(), "the check box in a layout");
    Check(spin->Value() == 7, "the spin edit in a layout");
    // The arrow pictures are resources compiled into the library.
    Check(!spin->UpButton()->Glyph()->Empty() && !spin->DownButton()->Glyph()->Empty(),
          "the spin edit's arrow pictures");

    std::unique_ptr<TOrderForm> form;
    try {
        form = std::make_unique<TOrderForm>();
    } catch (const Exception& error) {
        QTextStream(stderr) << "consumer: the form description: " << error.Message() << '\n';
        return 1;
    }
    form->Show();
    app.processEvents();
    auto* name = form->findChild<TZKVEdit*>(QStringLiteral("NameEdit"));
    auto* count = form->findChild<TZKVSpinEdit*>(QStringLiteral("CountEdit"));
    auto* total = form->findChild<TLabel*>(QStringLiteral("TotalLabel"));
    Check(form->objectName() == QStringLiteral("OrderForm") &&
              form->windowTitle() == QStringLiteral("Order"),
          "the form's name and caption");
    Check(name && name->Text() == QStringLiteral("Widgets"), "the edit read from the description");
    Check(count && count->Value() == 4, "the spin edit read from the description");
    if (count) {
        count->UpButton()->Click();
        Check(count->Value() == 5, "the up button of the spin edit read from the description");
    }
    if (total) {
        total->Click();
        Check(form->clickedBy == total, "the label's OnClick bound to the form's slot");
    } else {
        Check(false, "the label read from the description");
    }

    CheckDesktopColors(app, edit);

    CheckDesignerForm();
#ifdef ZKV_DESIGNED_FORM_EXPECT
    CheckDesignedForm();
#endif
    if (argc > 1)
        CheckDesignerPlugin(QString::fromLocal8Bit(argv[1]));

    if (g_failures == 0)
        std::puts("consumer: ok");
    return g_failures == 0 ? 0 : 1;
}

#include "main.moc"
