// The startup probes' common ending: once the watched window has painted for the
// first time, write "painted <microseconds since main()>" to standard output and
// quit. Both probes use it, so the pack's window and Qt's stock windows are timed
// at the same point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace firstpaint {

// Set by the first statement of main(); static initialisers and the dynamic
// loader run before it and are counted only by the spawn-to-exit figure.
inline std::chrono::steady_clock::time_point g_mainStart;

inline void MarkMainStart()
{
    g_mainStart = std::chrono::steady_clock::now();
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The filter sees the event before the widget paints; a zero timer runs
            // once that paint, and the flush to the platform window, are done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now();
                const long long us =
                    std::chrono::duration_cast<std::chrono::microseconds>(now - g_mainStart)
                        .count();
                std::printf("painted %lld\n", us);
                std::fflush(stdout);
                // Counting instructions stops here: teardown is no part of start-up.
                if (std::getenv("ZKV_PROBE_EXIT_AT_FRAME"))
                    std::_Exit(0);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace firstpaint
