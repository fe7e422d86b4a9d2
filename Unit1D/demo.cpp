/*
 * Takes the program from set-up to exit status: the application is initialised, the form is built
 * from its description, then the message loop runs and its result is returned.
 */
#include "demo.h"

#include "application.h"
#include "exceptions.h"
#include "unit1d.h"

#include <cstdio>

int RunDemo(TApplication& app, const QString& description)
{
    app.Initialize();
    app.SetTitle(QStringLiteral("DemoZKVCtrl"));
    TForm1* form1 = nullptr;
    try {
        // Only a broken description becomes status 1 here; other exceptions pass on to the caller.
        app.CreateForm(form1, description);
    } catch (const EFormReadError& error) {
        std::fprintf(stderr, "DemoZKVCtrl: the form description cannot be read: %s\n",
                     error.what());
        return 1;
    }
    const int status = app.Run();
    delete form1;
    return status;
}

bool CheckDisplay()
{
    if (HasDisplay())
        return true;
    std::fprintf(stderr, "DemoZKVCtrl: no display to show the window on; run "
                         "'build/tools/ZKVScreenshots shots' for PNG pictures of every page instead.\n");
    return false;
}
