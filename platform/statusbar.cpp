#include "statusbar.h"
