/*
 * Describes push buttons to Qt's accessibility layer. Qt asks the installed factory for an
 * interface by class name; the interface reads caption, default and pressed state from the live
 * button and turns the press action into a click.
 */
#include "stdaccessible.h"

#include "canvas.h"
#include "stdbuttons.h"

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Null passes the object on to Qt's other factories. Qt also asks with the names of base
    // classes, so descendants of TButton are matched through it.
    if (className != QLatin1String("TButton") && className != QLatin1String("TBitBtn"))
        return nullptr;
    auto* button = qobject_cast<TButton*>(object);
    return button ? new TButtonAccessible(button) : nullptr;
}

} // namespace

TButtonAccessible::TButtonAccessible(TButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

TButton* TButtonAccessible::Button() const
{
    // The cast holds because the constructor accepts nothing but a TButton.
    return static_cast<TButton*>(widget());
}

QString TButtonAccessible::text(QAccessible::Text t) const
{
    // The accelerator mark is taken out of the spoken name.
    if (t == QAccessible::Name)
        return StripAccelerator(Button()->Caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State TButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.defaultButton = Button()->Default();
    state.pressed = Button()->IsDown();
    return state;
}

QStringList TButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void TButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && Button()->isEnabled())
        Button()->click();
}

void RegisterStandardAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
