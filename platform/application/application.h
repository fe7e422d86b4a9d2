// The application object: title, main form, the message loop, and the handler
// that catches what escapes an event handler, shows its message and lets the
// program go on.
#pragma once

#include "beep.h"
#include "colors.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    void Initialize();
    QString Title() const { return m_title; }
    void SetTitle(const QString& title);

    // Creates a form of class F (its constructor reads its description), stores
    // it in `reference`; the first form created becomes the main form.
    template <class F, class... Args> void CreateForm(F*& reference, Args&&... args)
    {
        reference = new F(std::forward<Args>(args)...);
        if (!m_mainForm)
            m_mainForm = reference;
    }
    TForm* MainForm() const { return m_mainForm; }
    int Run();

    // Shows the message of an exception that reached the message loop.
    void HandleException(const std::exception& error);
    void ShowException(const QString& message);
    // Replaces the message box, for tests and embedding programs; an empty
    // handler brings the box back.
    using ExceptionHandler = std::function<void(const QString& message)>;
    void SetExceptionHandler(ExceptionHandler handler) { m_exceptionHandler = std::move(handler); }

    // Classic or desktop system colours (colors.h). The application object
    // starts with the classic ones unless ZKV_SYSTEM_COLORS says otherwise,
    // and gives Qt's own widgets the matching palette: the classic table, or
    // the desktop's palette as it was before the classic one replaced it.
    void SetSystemColors(TSystemColors source);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ApplySystemPalette();
    bool m_classicPalette = false;

    QString m_title;
    TForm* m_mainForm = nullptr;
    ExceptionHandler m_exceptionHandler;
};

// Whether the environment names a display for Qt to open windows on (an X or
// Wayland display, or a platform chosen in QT_QPA_PLATFORM). Asked before the
// application object is made: without a display Qt ends the program there.
bool HasDisplay();

// The global application object, as class library programs know it.
TApplication* Application();
