/*
 * Runs the program's message loop and keeps exceptions thrown during event delivery from leaving
 * it. What notify catches goes to ShowException, which passes the text to an installed handler or
 * else shows a modal box titled with m_title. Run shows the main form before entering the loop, so
 * the form has to be created first.
 */
#include "application.h"

#include "colors.h"
#include "form.h"

#include <QMessageBox>
#include <atomic>

namespace {
// Atomic, so threads may beep and read the count without a lock.
std::atomic<int> g_beeps{0};
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(QStringLiteral("Fusion"));
    setPalette(SystemPalette());
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance() { return qobject_cast<TApplication*>(qApp); }

TApplication* Application() { return TApplication::Instance(); }

void TApplication::Initialize() {}

// Kept apart from Qt's display name, which Qt would append to every window title.
void TApplication::SetTitle(const QString& title)
{
    m_title = title;
    setApplicationName(title);
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->Show();
    setQuitOnLastWindowClosed(true);
    return exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    // An event whose delivery threw is reported as not handled, and the loop goes on.
    return false;
}

void TApplication::HandleException(const std::exception& error)
{
    ShowException(QString::fromUtf8(error.what()));
}

void TApplication::ShowException(const QString& message)
{
    if (m_exceptionHandler) {
        m_exceptionHandler(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

void MessageBeep()
{
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() { return g_beeps; }
