// The pack's controls in Qt Designer's widget box: one collection plugin whose
// widgets are built through the class registry, so that Designer's property
// editor shows every published property of the control itself.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

// Answers for one control class from its table row. Only the initialised flag and the cached XML
// change after construction.
class TZKVDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    // Kinds of picture rather than of class: several classes share one, as the edit with a button
    // shares Edit.
    enum class TPictogram {
        Edit,
        Memo,
        Spin,
        Date,
        Button,
        Check,
        Radio,
        Combo,
        Swatch,
        List,
        Group,
        Panel,
        Label,
        Shape
    };

    // A row of the table. The strings are not owned and must stay valid as long as any widget made
    // from the row.
    struct TEntry {
        const char* className;
        const char* header;
        const char* toolTip;
        TPictogram pictogram;
        bool container;
    };

    TZKVDesignerWidget(const TEntry& entry, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    TEntry m_entry;
    bool m_initialized = false;
    // Empty until the first domXml call; mutable because that call is const.
    mutable QString m_domXml;
};

// The object Designer gets from the plugin. It creates its widgets in the constructor, so the list
// is complete before anyone can ask for it.
class TZKVDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit TZKVDesignerCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    // Plain pointers; the widgets are freed as QObject children of the collection.
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};
