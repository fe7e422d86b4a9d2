// What Designer's property editor shows of the pack's controls. The pack's
// colours are TColor numbers (0x00BBGGRR, or a system colour); Designer edits
// them as colours, and the form stores them as colours, which the library
// converts back when uic's code sets them. Qt's own "text" ("plainText" of a
// memo) is hidden where the control publishes its text under its own name
// ("Text", "Caption"), so that the editor lists one text per control; Qt's "checked" and
// "checkable" are hidden where the control has its own Checked. Properties that hold an
// object (Font, Items, Images) have no editor in Designer and are not listed; 16-bit numbers are
// edited as numbers.
//
// The sheet wraps the one Designer made itself, which keeps all the rest:
// property groups, changed flags, dynamic properties, resetting.
#pragma once

#include <QtDesigner/QAbstractExtensionFactory>
#include <QtDesigner/QDesignerPropertySheetExtension>

#include <QHash>
#include <QObject>
#include <QSet>

class QAbstractExtensionManager;

class TZKVPropertySheet : public QObject, public QDesignerPropertySheetExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)
public:
    TZKVPropertySheet(QObject* widget, QDesignerPropertySheetExtension* designers);

    // Whether the property of `widget` named `name` is shown as a colour.
    static bool IsColorProperty(const QObject* widget, const QString& name);

    int count() const override;
    int indexOf(const QString& name) const override;
    QString propertyName(int index) const override;
    QString propertyGroup(int index) const override;
    void setPropertyGroup(int index, const QString& group) override;
    bool hasReset(int index) const override;
    bool reset(int index) override;
    bool isVisible(int index) const override;
    void setVisible(int index, bool visible) override;
    bool isAttribute(int index) const override;
    void setAttribute(int index, bool attribute) override;
    QVariant property(int index) const override;
    void setProperty(int index, const QVariant& value) override;
    bool isChanged(int index) const override;
    void setChanged(int index, bool changed) override;
    bool isEnabled(int index) const override;

private:
    bool IsColor(int index) const;
    bool IsShort(int index) const;
    bool IsHidden(int index) const;
    QMetaType MetaType(int index) const;

    QObject* m_widget;
    QDesignerPropertySheetExtension* m_designers;
    QSet<QString> m_hidden;
};

// Gives the pack's controls their sheet. Designer's own factory makes the
// sheet that ours wraps: this factory steps aside while it asks for it.
class TZKVPropertySheetFactory : public QObject, public QAbstractExtensionFactory {
    Q_OBJECT
    Q_INTERFACES(QAbstractExtensionFactory)
public:
    explicit TZKVPropertySheetFactory(QAbstractExtensionManager* manager, QObject* parent);

    QObject* extension(QObject* object, const QString& iid) const override;

private:
    QAbstractExtensionManager* m_manager;
    mutable QHash<QObject*, TZKVPropertySheet*> m_sheets;
    mutable bool m_asking = false;
};
