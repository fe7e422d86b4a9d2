#include "accessibility.h"

#include "buttoncontrol.h"
#include "canvas.h"

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Asked once per class on the way up from the object's own class: the
    // first of the pack's button classes answers for all that derive from it.
    if (className == QLatin1String("TButtonControl"))
        if (auto* button = qobject_cast<TButtonControl*>(object))
            return new TButtonControlAccessible(button);
    return nullptr;
}

// Installed when the library loads, so that any program using the controls
// describes them, whatever its application class.
const bool g_installed = [] {
    QAccessible::installFactory(Factory);
    return true;
}();

} // namespace

TButtonControlAccessible::TButtonControlAccessible(TButtonControl* button)
    : QAccessibleWidget(button,
                        button->IsRadio() ? QAccessible::RadioButton : QAccessible::CheckBox)
{
}

TButtonControl* TButtonControlAccessible::Button() const
{
    return static_cast<TButtonControl*>(widget());
}

QString TButtonControlAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? StripAccelerator(Button()->Caption()) : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TButtonControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->CheckLook() == TButtonControl::lsChecked;
    s.checkStateMixed = Button()->CheckLook() == TButtonControl::lsGrayed;
    return s;
}

QStringList TButtonControlAccessible::actionNames() const
{
    if (!Button()->isEnabled())
        return {};
    return {toggleAction(), pressAction()};
}

void TButtonControlAccessible::doAction(const QString& actionName)
{
    if (!Button()->isEnabled())
        return;
    // The native button's click: the control steps its state as for the mouse.
    if (actionName == toggleAction() || actionName == pressAction())
        Button()->CNCommand(BN_CLICKED);
}

QStringList TButtonControlAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}
