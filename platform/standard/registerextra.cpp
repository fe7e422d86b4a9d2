#include "registration.h"

void RegisterStandardExtraControls() {}
