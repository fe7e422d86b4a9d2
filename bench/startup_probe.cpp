// startup_probe demo|empty: shows the demo window, or an empty window of the same
// client size, writes "painted" to standard output once the first paint is done,
// and quits.
#include "application.h"
#include "unit1d.h"

#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Quits once the watched window has been painted for the first time.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool demo = argc > 1 && std::strcmp(argv[1], "demo") == 0;
    TApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (demo) {
        auto form = std::make_unique<TForm1>();
        form->Show();
        window = std::move(form);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(558, 417);
        window->show();
    }
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->update();
    return app.exec();
}
