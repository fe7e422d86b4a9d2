// The system beep, counted so that tests can see a refused key.
#pragma once

void MessageBeep();
int BeepCount();
