// A header of the program's own whose name the pack uses too: with only
// <prefix>/include on the include path, <timer.h> is this one.
#pragma once
#define CONSUMER_OWN_TIMER_H 1
