/*
 * Sounds the application's beep and counts each call in an atomic counter.
 */
#include "beep.h"

#include <QApplication>
#include <atomic>

namespace {
std::atomic<int> g_beeps{0};
} // namespace

void MessageBeep()
{
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() { return g_beeps; }
