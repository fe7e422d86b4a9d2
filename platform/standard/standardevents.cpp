/*
 * Registers four handler signatures with EventTypes, matching the argument lists of the header's
 * std::function aliases.
 */
#include "standardevents.h"

#include "registry.h"

void RegisterStandardEventTypes()
{
    EventTypes::RegisterSignature<QObject*, QObject*>();
    EventTypes::RegisterSignature<QObject*, QObject*, bool>();
    EventTypes::RegisterSignature<QObject*, QObject*, StandardEvents::TItemChange>();
    EventTypes::RegisterSignature<QObject*, int, int, bool&>();
}
