// DemoZKVCtrl: one window with a page of the pack's controls per family.
#include "application.h"
#include "demo.h"
#include "unit1d.h"

int main(int argc, char** argv)
{
    if (!CheckDisplay())
        return 2;
    TApplication app(argc, argv);
    return RunDemo(app, Form1Description());
}
