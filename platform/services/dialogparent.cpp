/*
 * Climbs the QObject parent chain to find a dialog's window.
 */
#include "dialogparent.h"

#include <QWidget>

QWidget* DialogParent(const QObject* owner)
{
    // A null owner skips the loop.
    for (const QObject* o = owner; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window();
    return nullptr;
}
