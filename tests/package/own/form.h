// A header of the program's own whose name the pack uses too: with only
// <prefix>/include on the include path, <form.h> is this one.
#pragma once
#define CONSUMER_OWN_FORM_H 1
