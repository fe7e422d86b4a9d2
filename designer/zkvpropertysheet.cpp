/*
 * Puts a layer over Designer's own property sheet for each component. The factory answers a
 * request for a sheet by fetching Designer's and wrapping it, and keeps the wrapper for the life
 * of the object. The wrapper passes indexes through unchanged, so both sheets number the
 * properties alike. It steps in only to hide some properties and to convert colours and 16-bit
 * integers on their way to and from the editor.
 */
#include "zkvpropertysheet.h"

#include "colors.h"
#include "component.h"

#include <QColor>
#include <QMetaProperty>
#include <QtDesigner/QAbstractExtensionManager>
#include <climits>

// The widget is the parent, so the sheet is deleted along with it. Designer's sheet is only
// pointed to, not owned.
TZKVPropertySheet::TZKVPropertySheet(QObject* widget, QDesignerPropertySheetExtension* designers)
    : QObject(widget)
    , m_widget(widget)
    , m_designers(designers)
{
    // Qt's "text" (a memo's "plainText") is the same text as the control's own
    // published one.
    const QMetaObject* meta = widget->metaObject();
    // Property lookup is case-sensitive, so "Text" finds the control's own property and not Qt's
    // "text".
    if (meta->indexOfProperty("Text") >= 0 || meta->indexOfProperty("Caption") >= 0)
        m_hidden << QStringLiteral("text") << QStringLiteral("plainText");
    // Qt's "checked" is the control's Checked, which needs "checkable" left on.
    if (meta->indexOfProperty("Checked") >= 0)
        m_hidden << QStringLiteral("checked") << QStringLiteral("checkable");
}

// Both tests are needed: the name alone would also catch a flag or an enumeration with Color in
// its name, and the type alone would catch every int.
bool TZKVPropertySheet::IsColorProperty(const QObject* widget, const QString& name)
{
    if (!name.contains(QLatin1String("Color")))
        return false;
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    return index >= 0 && meta->property(index).metaType() == QMetaType::fromType<int>();
}

bool TZKVPropertySheet::IsColor(int index) const
{
    return IsColorProperty(m_widget, m_designers->propertyName(index));
}

// The type of the widget's own property at `index`; Designer's sheet also has
// properties of its own (objectName's comment, layout margins) that have none.
QMetaType TZKVPropertySheet::MetaType(int index) const
{
    // Goes by name because an index into the sheet is not an index into the meta-object. The
    // invalid type returned when nothing is found equals neither short type and has no flags, so
    // the callers treat such a property as an ordinary one.
    const QMetaObject* meta = m_widget->metaObject();
    const int own = meta->indexOfProperty(m_designers->propertyName(index).toLatin1().constData());
    return own >= 0 ? meta->property(own).metaType() : QMetaType();
}

bool TZKVPropertySheet::IsShort(int index) const
{
    const QMetaType type = MetaType(index);
    return type == QMetaType::fromType<ushort>() || type == QMetaType::fromType<short>();
}

// Besides the listed names, this hides properties that hold a pointer to a QObject.
bool TZKVPropertySheet::IsHidden(int index) const
{
    return m_hidden.contains(m_designers->propertyName(index)) ||
           (MetaType(index).flags() & QMetaType::PointerToQObject);
}

int TZKVPropertySheet::count() const
{
    // Hidden properties are counted too; leaving them out would shift every index after them.
    return m_designers->count();
}

int TZKVPropertySheet::indexOf(const QString& name) const
{
    return m_designers->indexOf(name);
}

QString TZKVPropertySheet::propertyName(int index) const
{
    return m_designers->propertyName(index);
}

QString TZKVPropertySheet::propertyGroup(int index) const
{
    return m_designers->propertyGroup(index);
}

void TZKVPropertySheet::setPropertyGroup(int index, const QString& group)
{
    m_designers->setPropertyGroup(index, group);
}

bool TZKVPropertySheet::hasReset(int index) const
{
    return m_designers->hasReset(index);
}

bool TZKVPropertySheet::reset(int index)
{
    return m_designers->reset(index);
}

bool TZKVPropertySheet::isVisible(int index) const
{
    // Hiding here wins: setVisible changes only Designer's own flag and cannot bring such a
    // property back.
    return !IsHidden(index) && m_designers->isVisible(index);
}

void TZKVPropertySheet::setVisible(int index, bool visible)
{
    m_designers->setVisible(index, visible);
}

bool TZKVPropertySheet::isAttribute(int index) const
{
    return m_designers->isAttribute(index);
}

void TZKVPropertySheet::setAttribute(int index, bool attribute)
{
    m_designers->setAttribute(index, attribute);
}

// A system colour shows as the colour it stands for; it is saved only once
// changed, and then as that plain colour.
QVariant TZKVPropertySheet::property(int index) const
{
    const QVariant value = m_designers->property(index);
    if (IsColor(index))
        return ToQColor(ColorToRGB(TColor(value.toInt())));
    // Widened to int for the editor; setProperty narrows it again.
    if (IsShort(index))
        return value.toInt();
    return value;
}

void TZKVPropertySheet::setProperty(int index, const QVariant& value)
{
    // Only a QColor is converted; a value that is already an int goes on as it is through the last
    // branch.
    if (IsColor(index) && value.metaType() == QMetaType::fromType<QColor>()) {
        m_designers->setProperty(index, int(FromQColor(value.value<QColor>())));
    } else if (IsShort(index) && value.metaType() == QMetaType::fromType<int>()) {
        // Held to the property's range rather than wrapped.
        const bool isSigned = MetaType(index) == QMetaType::fromType<short>();
        // For an unsigned property 70000 is held at 65535 and -5 at 0; for a signed one 40000 is
        // held at 32767.
        const int low = isSigned ? SHRT_MIN : 0;
        const int high = isSigned ? SHRT_MAX : USHRT_MAX;
        QVariant held(qBound(low, value.toInt(), high));
        // Back to the property's own 16-bit type, so that Designer's sheet gets the type it handed
        // out.
        held.convert(MetaType(index));
        m_designers->setProperty(index, held);
    } else {
        m_designers->setProperty(index, value);
    }
}

bool TZKVPropertySheet::isChanged(int index) const
{
    return m_designers->isChanged(index);
}

void TZKVPropertySheet::setChanged(int index, bool changed)
{
    m_designers->setChanged(index, changed);
}

bool TZKVPropertySheet::isEnabled(int index) const
{
    return m_designers->isEnabled(index);
}

TZKVPropertySheetFactory::TZKVPropertySheetFactory(QAbstractExtensionManager* manager,
                                                   QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

QObject* TZKVPropertySheetFactory::extension(QObject* object, const QString& iid) const
{
    // Returning null leaves the request to the other factories. That covers other extensions,
    // objects that are not components, and the nested request made below.
    if (m_asking || iid != QLatin1String(Q_TYPEID(QDesignerPropertySheetExtension)) ||
        !TComponent::From(object))
        return nullptr;
    // Repeated requests for an object have to give the same sheet.
    if (TZKVPropertySheet* sheet = m_sheets.value(object))
        return sheet;
    // The manager asks its factories in turn and this one first; while it asks
    // for Designer's own sheet, this factory answers nothing.
    m_asking = true;
    QObject* designers = m_manager->extension(object, iid);
    m_asking = false;
    auto* inner = qobject_cast<QDesignerPropertySheetExtension*>(designers);
    // Nothing is stored in this case, so a later request tries again.
    if (!inner)
        return nullptr;
    auto* sheet = new TZKVPropertySheet(object, inner);
    m_sheets.insert(object, sheet);
    // The map is keyed by address. The sheet dies with its object, so an entry left behind would
    // hand a deleted sheet to a new object at the same address.
    connect(object, &QObject::destroyed, this, [this, object] { m_sheets.remove(object); });
    return sheet;
}
