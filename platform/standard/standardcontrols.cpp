/*
 * Registers the basic, then the extra controls, once, guarded by a static's initialiser.
 */
#include "standardcontrols.h"

#include "registration.h"

void RegisterStandardControls()
{
    static const bool registered = [] {
        RegisterStandardBasicControls();
        RegisterStandardExtraControls();
        return true;
    }();
    (void)registered;
}
