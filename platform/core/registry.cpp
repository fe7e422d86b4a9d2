/*
 * Holds two process-wide tables: class factories by lower-cased name, and event types by meta-type
 * id. Static initialisers fill them, here for the common event signatures and elsewhere through
 * the registration macro; later calls look entries up. An unknown class or event type gives an
 * empty result rather than an error.
 */
#include "registry.h"

#include "vcl.h"

#include <QHash>

namespace {

QHash<QString, ClassRegistry::Factory>& Classes()
{
    // Created on first use, so a static initialiser in another source file can register a class
    // whatever order the files are initialised in.
    static QHash<QString, ClassRegistry::Factory> classes;
    return classes;
}

// The names as registered; the table above is keyed by lower case.
QStringList& RegisteredNames()
{
    static QStringList names;
    return names;
}

struct EventType {
    EventTypes::Accepts accepts;
    EventTypes::Bind bind;
};

QHash<int, EventType>& Events()
{
    static QHash<int, EventType> events;
    return events;
}

// These constants exist for their initialisers, which register the signatures before any lookup at
// run time. A reference argument is one the handler can write back through, such as the key or the
// close action.
const bool notifyRegistered = EventTypes::RegisterSignature<QObject*>();
const bool keyRegistered = EventTypes::RegisterSignature<QObject*, quint16&, Vcl::TShiftState>();
const bool keyPressRegistered = EventTypes::RegisterSignature<QObject*, QChar&>();
const bool mouseRegistered =
    EventTypes::RegisterSignature<QObject*, Vcl::TMouseButton, Vcl::TShiftState, int, int>();
const bool mouseMoveRegistered =
    EventTypes::RegisterSignature<QObject*, Vcl::TShiftState, int, int>();
const bool startDragRegistered = EventTypes::RegisterSignature<QObject*, QObject*&>();
const bool dragOverRegistered =
    EventTypes::RegisterSignature<QObject*, QObject*, int, int, Vcl::TDragState, bool&>();
const bool dragDropRegistered = EventTypes::RegisterSignature<QObject*, QObject*, int, int>();
const bool closeRegistered = EventTypes::RegisterSignature<QObject*, Vcl::TCloseAction&>();
const bool closeQueryRegistered = EventTypes::RegisterSignature<QObject*, bool&>();

} // namespace

void ClassRegistry::Register(const QString& className, Factory factory)
{
    // This test must come before the insert, which would make it always true. Registering a name
    // again replaces the factory but keeps one entry in the list, with its first spelling.
    if (!Classes().contains(className.toLower()))
        RegisteredNames().append(className);
    Classes().insert(className.toLower(), std::move(factory));
}

QStringList ClassRegistry::Names()
{
    return RegisteredNames();
}

bool ClassRegistry::Has(const QString& className)
{
    return Classes().contains(className.toLower());
}

QObject* ClassRegistry::Create(const QString& className, QWidget* parent, QObject* owner)
{
    const auto it = Classes().constFind(className.toLower());
    return it == Classes().cend() ? nullptr : (*it)(parent, owner);
}

void EventTypes::Register(QMetaType type, Accepts accepts, Bind bind)
{
    Events().insert(type.id(), {std::move(accepts), std::move(bind)});
}

bool EventTypes::IsEventType(QMetaType type)
{
    return Events().contains(type.id());
}

bool EventTypes::Fits(QMetaType type, const QMetaMethod& method)
{
    const auto it = Events().constFind(type.id());
    return it != Events().cend() && it->accepts(method);
}

// The method is not checked against the type here, so ask Fits first. The handlers bound by
// RegisterSignature keep the plain form pointer and must not be called after the form is gone.
QVariant EventTypes::MakeHandler(QMetaType type, QObject* form, const QMetaMethod& method)
{
    const auto it = Events().constFind(type.id());
    return it == Events().cend() ? QVariant() : it->bind(form, method);
}
