#include "speedbutton.h"
