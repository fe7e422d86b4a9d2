// Creating components by class name, and binding event properties to a form's
// handler methods by name. Both are open: a program registers its own form
// classes and event signatures.
#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <type_traits>

class ClassRegistry {
public:
    using Factory = std::function<QObject*(QWidget* parent, QObject* owner)>;

    static void Register(const QString& className, Factory factory);
    template <class T> static bool Register()
    {
        Register(QLatin1String(T::staticMetaObject.className()),
                 [](QWidget* parent, QObject* owner) -> QObject* {
                     if constexpr (std::is_base_of_v<QWidget, T>)
                         return new T(parent);
                     else
                         return new T(owner);
                 });
        return true;
    }
    static bool Has(const QString& className);
    // Every registered class, by the name it was registered with.
    static QStringList Names();
    // nullptr for a class nobody registered.
    static QObject* Create(const QString& className, QWidget* parent, QObject* owner);
};

// Registers a class from its own source file.
#define ZKV_REGISTER_CLASS(T)                                                                      \
    namespace {                                                                                    \
    const bool registered##T = ClassRegistry::Register<T>();                                       \
    }

class EventTypes {
public:
    // Whether a handler method fits events of this type.
    using Accepts = std::function<bool(const QMetaMethod& method)>;
    // A property value that calls the method on the form.
    using Bind = std::function<QVariant(QObject* form, const QMetaMethod& method)>;

    static void Register(QMetaType type, Accepts accepts, Bind bind);
    static bool IsEventType(QMetaType type);
    static bool Fits(QMetaType type, const QMetaMethod& method);
    static QVariant MakeHandler(QMetaType type, QObject* form, const QMetaMethod& method);

    // Registers std::function<void(Args...)> for handlers taking exactly Args. A
    // reference argument must be a reference in the handler too, so that what
    // the handler writes reaches the control.
    template <class... Args> static bool RegisterSignature()
    {
        using Fn = std::function<void(Args...)>;
        // A reference parameter is matched by its type's name, which Qt knows
        // only once the type has an id (an enumeration's, say).
        (QMetaType::fromType<std::remove_reference_t<Args>>().id(), ...);
        Register(
            QMetaType::fromType<Fn>(),
            [](const QMetaMethod& m) {
                if (m.parameterCount() != int(sizeof...(Args)))
                    return false;
                const QMetaType expected[] = {
                    QMetaType::fromType<std::remove_reference_t<Args>>()...};
                const bool byReference[] = {std::is_lvalue_reference_v<Args>...};
                const QList<QByteArray> names = m.parameterTypes();
                for (int i = 0; i < m.parameterCount(); ++i) {
                    if (names[i].endsWith('&') != byReference[i])
                        return false;
                    // The meta-object keeps no type for a reference parameter: go by its name.
                    const QMetaType actual = byReference[i]
                                                 ? QMetaType::fromName(names[i].chopped(1))
                                                 : m.parameterMetaType(i);
                    if (actual != expected[i])
                        return false;
                }
                return true;
            },
            [](QObject* form, const QMetaMethod& m) {
                return QVariant::fromValue(Fn([form, m](Args... args) {
                    m.invoke(
                        form, Qt::DirectConnection,
                        QGenericArgument(
                            QMetaType::fromType<std::remove_reference_t<Args>>().name(), &args)...);
                }));
            });
        return true;
    }
};
