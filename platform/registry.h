// Creating components by class name, and binding event properties to a form's
// handler methods by name. Both are open: a program registers its own form
// classes and event signatures.
#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <type_traits>

class ClassRegistry {
public:
    using Factory = std::function<QObject*(QWidget* parent, QObject* owner)>;

    static void Register(const QString& className, Factory factory);
    template <class T>
    static bool Register()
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

    // Registers std::function<void(Args...)> for handlers taking exactly Args.
    template <class... Args>
    static bool RegisterSignature()
    {
        using Fn = std::function<void(Args...)>;
        Register(
            QMetaType::fromType<Fn>(),
            [](const QMetaMethod& m) {
                if (m.parameterCount() != int(sizeof...(Args)))
                    return false;
                const QMetaType expected[] = {QMetaType::fromType<Args>()...};
                for (int i = 0; i < m.parameterCount(); ++i)
                    if (m.parameterMetaType(i) != expected[i])
                        return false;
                return true;
            },
            [](QObject* form, const QMetaMethod& m) {
                return QVariant::fromValue(Fn([form, m](Args... args) {
                    m.invoke(form, Qt::DirectConnection,
                             QGenericArgument(QMetaType::fromType<Args>().name(), &args)...);
                }));
            });
        return true;
    }
};
