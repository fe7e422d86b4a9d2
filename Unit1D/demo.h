// The program's steps, apart from main() so that tests can run them.
#pragma once

#include <QString>

class TApplication;

// Builds the main form from `description` and runs the message loop. A broken
// description ends the program with its message on standard error and status 1,
// before any window is shown.
int RunDemo(TApplication& app, const QString& description);

// Whether Qt can open a window here; when not, says so and how to get pictures.
bool CheckDisplay();
