#include "pagecontrol.h"
