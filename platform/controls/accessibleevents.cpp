#include "accessibleevents.h"

#include <QAccessible>
#include <QWidget>

void NotifyNameChanged(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectionChanged(QWidget* sheet)
{
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(sheet, changed);
    QAccessible::updateAccessibility(&event);
}
