// The Qt Designer plugin as Designer sees it: loaded from its file, its widgets
// listed and each one created, inside a plain QApplication as in Designer.
#include "registry.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// What the tests keep of one domXml() description. A part the XML leaves out keeps its default:
// strings stay empty and the size stays -1 by -1, which isEmpty() reports as empty.
struct TDomWidget {
    QString className;
    QString objectName;
    QSize size;
    QString caption; // the "Caption" property, when the description sets it
};

// Reads the description in one forward pass. Problems in the XML are reported with EXPECT, so they
// fail the calling test without stopping it, and whatever was read so far is still returned.
TDomWidget ReadDomXml(const QString& xml)
{
    TDomWidget result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The empty className marks that no widget has been seen yet, so the outermost one gives
        // the names and a nested one cannot overwrite them.
        if (reader.name() == QLatin1String("widget") && result.className.isEmpty()) {
            result.className = reader.attributes().value(QLatin1String("class")).toString();
            result.objectName = reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("width")) {
            // readElementText() also moves the reader past the closing tag. Text that is no number
            // becomes 0, which leaves the size empty.
            result.size.setWidth(reader.readElementText().toInt());
        } else if (reader.name() == QLatin1String("height")) {
            result.size.setHeight(reader.readElementText().toInt());
        } else if (reader.name() == QLatin1String("property") &&
                   reader.attributes().value(QLatin1String("name")) == QLatin1String("Caption")) {
            // With stdset="0" uic emits setProperty("Caption", ...) instead of a call to a setter
            // named setCaption.
            EXPECT_EQ(reader.attributes().value(QLatin1String("stdset")), QLatin1String("0"));
            // The loop ends at the closing tag of the property. Other children have to be skipped
            // whole, or their inner tags would be taken for children of the property.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("string"))
                    result.caption = reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
        }
    }
    // atEnd() is also true after a parse error, so only this check tells broken XML from a
    // finished document.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return result;
}

// Maps an include path as users write it to the source folders, where the same headers are spread
// out. For "ZKVCtrl/label.h" the name "label.h" is tried in each folder in turn, and the first hit
// is enough.
bool HeaderInSourceTree(const QString& includeFile)
{
    const QString prefix = QStringLiteral("ZKVCtrl/");
    if (!includeFile.startsWith(prefix))
        return false;
    const QString name = includeFile.mid(prefix.size());
    const QDir source(QStringLiteral(ZKV_SOURCE_DIR));
    QStringList folders{QStringLiteral("ZKVCtrl"), QStringLiteral("ZKVCtrlPlus"),
                        QStringLiteral("ZKVBoxs"), QStringLiteral("ZKVLists"),
                        QStringLiteral("ZKVICL")};
    // The platform's headers lie in the folders of its layers.
    const QDir platform(source.filePath(QStringLiteral("platform")));
    // entryList() returns bare folder names, so the "platform/" part is put back to keep the paths
    // relative to the source root.
    for (const QString& layer : platform.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QStringLiteral("platform/") + layer;
    for (const QString& folder : folders)
        if (QFileInfo::exists(source.filePath(folder + QLatin1Char('/') + name)))
            return true;
    return false;
}

// Loads the plugin once for the whole suite and shares it through the static members. When loading
// fails s_collection is null and Widgets() is empty, which is why tests that loop over the widgets
// first assert that there are some.
class DesignerPlugin : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // instance() loads the library on demand and returns null on failure. The cast passes that
        // null on, and the loader is kept for its error text.
        s_loader = new QPluginLoader(QStringLiteral(ZKV_DESIGNER_PLUGIN));
        s_collection =
            qobject_cast<QDesignerCustomWidgetCollectionInterface*>(s_loader->instance());
    }
    static void TearDownTestSuite()
    {
        // Unloading deletes the plugin's root object, so s_collection and the pointers from
        // Widgets() must not be used after this.
        s_loader->unload();
        delete s_loader;
        s_loader = nullptr;
        s_collection = nullptr;
    }

    static QList<QDesignerCustomWidgetInterface*> Widgets()
    {
        return s_collection ? s_collection->customWidgets()
                            : QList<QDesignerCustomWidgetInterface*>();
    }

    static inline QPluginLoader* s_loader = nullptr;
    static inline QDesignerCustomWidgetCollectionInterface* s_collection = nullptr;
};

TEST_F(DesignerPlugin, LoadsAsACollection)
{
    ASSERT_NE(s_collection, nullptr) << s_loader->errorString().toStdString();
    EXPECT_EQ(s_loader->metaData().value(QLatin1String("IID")).toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
}

// Every control of the pack is there, once, and the platform's controls that
// forms are made of.
TEST_F(DesignerPlugin, ListsEveryControlOnce)
{
    QStringList expected = {QStringLiteral("TLabel"), QStringLiteral("TPanel"),
                            QStringLiteral("TSpeedButton"), QStringLiteral("TBevel"),
                            QStringLiteral("TShape")};
    // The registry supplies the expected names, so a newly registered TZKV class fails this test
    // until the plugin lists it too.
    for (const QString& name : ClassRegistry::Names())
        if (name.startsWith(QLatin1String("TZKV")))
            expected.append(name);
    QStringList listed;
    for (QDesignerCustomWidgetInterface* widget : Widgets())
        listed.append(widget->name());
    // Sorting makes the order irrelevant but keeps duplicates, so a control listed twice still
    // makes the lists differ.
    expected.sort();
    listed.sort();
    EXPECT_EQ(listed, expected);
}

TEST_F(DesignerPlugin, DescribesEachWidgetForTheWidgetBox)
{
    const QStringList containers = {QStringLiteral("TZKVGroupBox"), QStringLiteral("TPanel")};
    ASSERT_FALSE(Widgets().isEmpty());
    for (QDesignerCustomWidgetInterface* widget : Widgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        EXPECT_EQ(widget->group(), QStringLiteral("ZKVCtrl"));
        EXPECT_FALSE(widget->toolTip().isEmpty());
        const QIcon icon = widget->icon();
        EXPECT_FALSE(icon.isNull());
        // An icon can be non-null and still yield no picture, so one is rendered at a concrete
        // size.
        EXPECT_FALSE(icon.pixmap(22, 22).toImage().isNull());
        EXPECT_TRUE(HeaderInSourceTree(widget->includeFile()))
            << widget->includeFile().toStdString();
        EXPECT_EQ(widget->isContainer(), containers.contains(widget->name()));

        const TDomWidget dom = ReadDomXml(widget->domXml());
        EXPECT_EQ(dom.className, widget->name());
        // The class name loses its T and gains a 1: "TZKVEdit" gives "ZKVEdit1".
        EXPECT_EQ(dom.objectName, widget->name().mid(1) + QLatin1Char('1'));
        EXPECT_FALSE(dom.size.isEmpty());
    }
}

// A control with a caption is dropped with its name as caption, as Designer
// drops Qt's check boxes and labels with their text; one without keeps none.
TEST_F(DesignerPlugin, DropsCaptionedControlsWithTheirName)
{
    const QStringList captioned = {
        QStringLiteral("TZKVCheckBox"),    QStringLiteral("TZKVCheckButton"),
        QStringLiteral("TZKVRadioButton"), QStringLiteral("TZKVLabel"),
        QStringLiteral("TZKVGroupBox"),    QStringLiteral("TZKVRadioGroup"),
        QStringLiteral("TLabel"),          QStringLiteral("TPanel")};
    ASSERT_FALSE(Widgets().isEmpty());
    for (QDesignerCustomWidgetInterface* widget : Widgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        const TDomWidget dom = ReadDomXml(widget->domXml());
        // For TZKVCheckBox both values should be "ZKVCheckBox1".
        if (captioned.contains(widget->name()))
            EXPECT_EQ(dom.caption, dom.objectName);
        else
            EXPECT_TRUE(dom.caption.isEmpty()) << dom.caption.toStdString();
    }
}

// Each widget is the control itself, built through the class registry, at the
// size its description gives, and goes away cleanly with its parent.
TEST_F(DesignerPlugin, CreatesEachControl)
{
    ASSERT_FALSE(Widgets().isEmpty());
    for (QDesignerCustomWidgetInterface* widget : Widgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        // A new parent for each widget, so that deleting it below tests the destruction of this
        // one control.
        auto form = std::make_unique<QWidget>();
        QWidget* control = widget->createWidget(form.get());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QLatin1String(control->metaObject()->className()), widget->name());
        EXPECT_EQ(control->parentWidget(), form.get());
        // What Designer's property editor lists: the control's own published properties.
        EXPECT_GE(control->metaObject()->indexOfProperty("Hint"), 0);
        // Compared before the form is shown, so this is the size createWidget() itself gave.
        EXPECT_EQ(control->size(), ReadDomXml(widget->domXml()).size);
        if (widget->isContainer()) {
            // Gives the container something to own, so its destruction is tried with a child
            // inside.
            auto* child = new QWidget(control);
            child->setGeometry(4, 4, 20, 20);
        }
        // Showing the form and handling its events puts the control to real use before it is
        // destroyed.
        form->show();
        QApplication::processEvents();
        // QPointer turns null when its object is destroyed. Had the control left its parent, it
        // would outlive the form and the pointer would stay set.
        QPointer<QWidget> alive(control);
        form.reset();
        EXPECT_TRUE(alive.isNull());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so the default must be set before
    // that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Comes after InitGoogleTest, which takes its own flags out of argv, and before the tests,
    // since widgets cannot be created without an application object.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
