// Makes a form in Qt Designer's own form editor, as a user does: every control
// of the pack's Designer plugin dropped on one form, a few of their properties
// changed through the form window's cursor (the property editor's path), and
// the form saved as Designer saves it. The package test compiles the result
// with uic into a program that links the installed package and checks that
// each change arrives.
//
// Usage: designer_form OUT.ui OUT.expect
// The plugin is found where Designer finds plugins (QT_PLUGIN_PATH/designer).
// OUT.expect has one line per check: object, property and the value the
// property reads in Designer, separated by tabs; the property "@class" is the
// object's class.
//
// Each control is shown in the property editor, as when a user selects it, so
// that Designer's complaints about properties it cannot edit reach the output
// (the package test asserts there are none). The editor must see the pack's
// colours as colours and one text property per control; otherwise this
// program fails.
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTextStream>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>
#include <cstdio>

namespace {

// What a user typed into the property editor. Enumerations are given by key,
// as the editor's drop-down shows them.
struct TEdit {
    const char* className;
    const char* property;
    QVariant value;
};

const TEdit kEdits[] = {
    {"TZKVEdit", "Text", QStringLiteral("Widgets")},
    {"TZKVEdit", "Flat", false},
    {"TZKVEdit", "Color", QColor(255, 255, 0)},
    {"TZKVEdit", "ColorDisable", QColor(0x12, 0x34, 0x56)},
    {"TZKVCheckBox", "ColorFrame", QColor(Qt::red)},
    {"TZKVFindComboBox", "MinLengthComplete", 3},
    {"TZKVSpinEdit", "MaxValue", 10},
    {"TZKVSpinEdit", "Value", 4},
    {"TZKVSpinEdit", "Increment", 2},
    {"TZKVSpinFloatEdit", "FloatFormat", QStringLiteral("ffFixed")},
    {"TZKVSpinFloatEdit", "Digits", 2},
    {"TZKVSpinFloatEdit", "Value", 2.5},
    {"TZKVCheckBox", "Caption", QStringLiteral("Gift &wrap")},
    {"TZKVCheckBox", "AllowGrayed", true},
    {"TZKVCheckBox", "State", QStringLiteral("cbGrayed")},
    {"TZKVRadioButton", "Caption", QStringLiteral("Express")},
    {"TZKVRadioButton", "Checked", true},
    {"TZKVRadioGroup", "Caption", QStringLiteral("Shipping")},
    {"TZKVRadioGroup", "Columns", 2},
    {"TZKVGroupBox", "Caption", QStringLiteral("Address")},
    {"TZKVGroupBox", "ShowFrame", false},
    {"TZKVEditDate", "FormatDate", QStringLiteral("dfGerman")},
    {"TZKVEditDate", "Date", 37210.0},
    {"TZKVColorComboBox", "Value", 0x0000FF},
    {"TZKVLabel", "Caption", QStringLiteral("Flat label")},
    {"TLabel", "Caption", QStringLiteral("Total")},
    {"TLabel", "Alignment", QStringLiteral("taCenter")},
    {"TPanel", "Caption", QStringLiteral("Summary")},
    {"TPanel", "BevelOuter", QStringLiteral("bvLowered")},
    {"TZKVImageCheckList", "AllowGrayed", true},
    {"TShape", "Shape", QStringLiteral("stCircle")},
};

QVariant EditorValue(const QObject* object, const TEdit& edit)
{
    const QMetaObject* meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(edit.property));
    if (property.isEnumType() && edit.value.typeId() == QMetaType::QString) {
        bool ok = false;
        const int value = property.enumerator().keyToValue(edit.value.toString().toLatin1(), &ok);
        return ok ? QVariant(value) : QVariant();
    }
    return edit.value;
}

int Fail(const QString& why)
{
    QTextStream(stderr) << "designer_form: " << why << '\n';
    return 1;
}

// What the property editor offers for `widget`: its colours as colours, Qt's
// "text" only where the control has no text of its own, Qt's "checked" only
// where it has no Checked of its own, no events. Returns
// the first thing wrong, or nothing.
QString CheckPropertySheet(QDesignerFormEditorInterface* core, QWidget* widget)
{
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), widget);
    if (!sheet)
        return QStringLiteral("no property sheet");
    const QMetaObject* meta = widget->metaObject();
    const bool ownText =
        meta->indexOfProperty("Text") >= 0 || meta->indexOfProperty("Caption") >= 0;
    for (int i = 0; i < sheet->count(); ++i) {
        const QString name = sheet->propertyName(i);
        const bool visible = sheet->isVisible(i);
        if ((name == QLatin1String("text") || name == QLatin1String("plainText")) && ownText &&
            visible)
            return QStringLiteral("both \"%1\" and its own text are shown").arg(name);
        if ((name == QLatin1String("checked") || name == QLatin1String("checkable")) &&
            meta->indexOfProperty("Checked") >= 0 && visible)
            return QStringLiteral("both \"%1\" and its own Checked are shown").arg(name);
        if (name.startsWith(QLatin1String("On")) && name.size() > 2 && name[2].isUpper() && visible)
            return QStringLiteral("the event %1 is shown").arg(name);
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        if (visible && index >= 0 && name.contains(QLatin1String("Color")) &&
            meta->property(index).metaType() == QMetaType::fromType<int>() &&
            sheet->property(i).metaType() != QMetaType::fromType<QColor>())
            return QStringLiteral("the colour %1 is shown as a %2")
                .arg(name, QLatin1String(sheet->property(i).typeName()));
    }
    return QString();
}

// Drops each control of the widget box's "ZKVCtrl" group on a form of its own,
// the way Designer does, from the XML the box holds for it, and returns the
// classes that arrive with their name as caption.
QStringList DroppedWithNameAsCaption(QDesignerFormEditorInterface* core)
{
    QStringList named;
    QDesignerWidgetBoxInterface* box = core->widgetBox();
    for (int c = 0; c < box->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category category = box->category(c);
        if (category.name() != QLatin1String("ZKVCtrl"))
            continue;
        for (int w = 0; w < category.widgetCount(); ++w) {
            QString xml = category.widget(w).domXml();
            xml.remove(QRegularExpression(QStringLiteral("</?ui[^>]*>")));
            QDesignerFormWindowInterface* form =
                core->formWindowManager()->createFormWindow(nullptr);
            form->setContents(QStringLiteral("<ui version=\"4.0\"><class>Drop</class>"
                                             "<widget class=\"QWidget\" name=\"Drop\">%1"
                                             "</widget></ui>")
                                  .arg(xml));
            const QList<QWidget*> children =
                form->mainContainer()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children) {
                const QVariant caption = child->property("Caption");
                if (!child->objectName().isEmpty() && caption.toString() == child->objectName())
                    named << QLatin1String(child->metaObject()->className());
            }
            delete form;
        }
    }
    return named;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return Fail(QStringLiteral("usage: designer_form OUT.ui OUT.expect"));

    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::initializeResources();
    QDesignerComponents::initializePlugins(core);
    core->setWidgetBox(QDesignerComponents::createWidgetBox(core, nullptr));
    core->setPropertyEditor(QDesignerComponents::createPropertyEditor(core, nullptr));
    core->setObjectInspector(QDesignerComponents::createObjectInspector(core, nullptr));
    new QDesignerIntegration(core, nullptr);

    QStringList classes;
    const QDesignerWidgetDataBaseInterface* database = core->widgetDataBase();
    for (int i = 0; i < database->count(); ++i) {
        if (database->item(i)->group() == QLatin1String("ZKVCtrl"))
            classes << database->item(i)->name();
    }
    if (classes.isEmpty())
        return Fail(
            QStringLiteral("Designer lists no \"ZKVCtrl\" group: the plugin was not found"));

    // A check box, a check button, a radio button and a label are never
    // dropped without a caption.
    const QStringList named = DroppedWithNameAsCaption(core);
    for (const char* className :
         {"TZKVCheckBox", "TZKVCheckButton", "TZKVRadioButton", "TZKVLabel"})
        if (!named.contains(QLatin1String(className)))
            return Fail(
                QStringLiteral("a %1 dropped from the widget box has not its name as caption")
                    .arg(QLatin1String(className)));

    QDesignerFormWindowInterface* form = core->formWindowManager()->createFormWindow(nullptr);
    form->setContents(QStringLiteral("<ui version=\"4.0\"><class>DesignedForm</class>"
                                     "<widget class=\"QWidget\" name=\"DesignedForm\"/></ui>"));
    QWidget* container = form->mainContainer();
    container->resize(740, 80 + (classes.size() + 3) / 4 * 110);

    QString expected;
    QTextStream expect(&expected);
    for (int i = 0; i < classes.size(); ++i) {
        QWidget* widget = core->widgetFactory()->createWidget(classes[i], container);
        if (!widget || widget->metaObject()->className() != classes[i])
            return Fail(QStringLiteral("Designer did not create a %1").arg(classes[i]));
        // A class's name without its T, as the class library names a first instance.
        widget->setObjectName(classes[i].mid(1));
        form->manageWidget(widget);
        form->cursor()->setWidgetProperty(
            widget, QStringLiteral("geometry"),
            QRect(8 + i % 4 * 180, 8 + i / 4 * 110, widget->width(), widget->height()));
        expect << widget->objectName() << "\t@class\t" << classes[i] << '\n';
        core->propertyEditor()->setObject(widget);
        const QString wrong = CheckPropertySheet(core, widget);
        if (!wrong.isEmpty())
            return Fail(QStringLiteral("%1 in the property editor: %2").arg(classes[i], wrong));

        for (const TEdit& edit : kEdits) {
            if (classes[i] != QLatin1String(edit.className))
                continue;
            const QVariant value = EditorValue(widget, edit);
            if (!value.isValid())
                return Fail(QStringLiteral("%1.%2 has no key %3")
                                .arg(classes[i], edit.property, edit.value.toString()));
            form->cursor()->setWidgetProperty(widget, QLatin1String(edit.property), value);
            expect << widget->objectName() << '\t' << edit.property << '\t'
                   << widget->property(edit.property).toString() << '\n';
        }
    }
    expect.flush();

    QFile ui(QString::fromLocal8Bit(argv[1]));
    QFile checks(QString::fromLocal8Bit(argv[2]));
    if (!ui.open(QIODevice::WriteOnly) || !checks.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("cannot write %1 or %2").arg(ui.fileName(), checks.fileName()));
    ui.write(form->contents().toUtf8());
    checks.write(expected.toUtf8());
    return 0;
}
