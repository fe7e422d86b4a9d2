#include "registration.h"

void RegisterStandardBasicControls() {}
