// startup_probe demo|empty: shows the demo window, or an empty window of the same
// client size, writes "painted <microseconds since main>" to standard output once
// the first paint is done, and quits.
#include "application.h"
#include "first_paint.h"
#include "unit1d.h"

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    firstpaint::MarkMainStart();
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
    firstpaint::Watcher watcher;
    window->installEventFilter(&watcher);
    window->update();
    return app.exec();
}
