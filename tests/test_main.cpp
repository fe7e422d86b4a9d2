// Runs the tests inside one application object on Qt's offscreen platform, with
// errors that reach the application recorded instead of shown in a box.
#include "testing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    app.SetExceptionHandler([](const QString& message) { zkvtest::RecordError(message); });
    return RUN_ALL_TESTS();
}
