#include "application.h"

#include "colors.h"
#include "control.h"
#include "form.h"

#include <QMessageBox>
#include <QMouseEvent>

namespace {
// What escapes a control's event handler is shown like what reaches notify.
void ShowEventError(std::exception_ptr error)
{
    TApplication* application = TApplication::Instance();
    if (!application)
        std::rethrow_exception(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        application->HandleException(e);
    } catch (...) {
        application->ShowException(QStringLiteral("Unknown error"));
    }
}

// Qt hands the focus of a click on a widget that takes none to the nearest
// ancestor that does, before anything sees the click. A class library control
// that takes no focus, such as a speed button inside an edit, leaves it where
// it is.
bool LeavesFocusAlone(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!event->spontaneous() || (type != QEvent::MouseButtonPress &&
                                  type != QEvent::MouseButtonRelease &&
                                  type != QEvent::MouseButtonDblClick))
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && widget->focusPolicy() == Qt::NoFocus && TControl::FromWidget(widget);
}
} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(QStringLiteral("Fusion"));
    SetDefaultSystemColors(TSystemColors::Classic);
    ApplySystemPalette();
    TControl::SetEventErrorHandler(ShowEventError);
}

void TApplication::SetSystemColors(TSystemColors source)
{
    ::SetSystemColors(source);
    ApplySystemPalette();
}

void TApplication::ApplySystemPalette()
{
    if (::SystemColors() == TSystemColors::Classic) {
        setPalette(SystemPalette());
        m_classicPalette = true;
    } else if (m_classicPalette) {
        // A palette without roles of its own gives Qt's widgets the desktop's;
        // a palette the program set itself stays.
        setPalette(QPalette());
        m_classicPalette = false;
    }
}

TApplication::~TApplication()
{
    TControl::SetEventErrorHandler(nullptr);
}

TApplication* TApplication::Instance() { return qobject_cast<TApplication*>(qApp); }

TApplication* Application() { return TApplication::Instance(); }

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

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
        if (LeavesFocusAlone(receiver, event)) {
            // Qt moves the focus only for events from the system.
            auto* mouse = static_cast<QMouseEvent*>(event);
            QMouseEvent copy(mouse->type(), mouse->position(), mouse->scenePosition(),
                             mouse->globalPosition(), mouse->button(), mouse->buttons(),
                             mouse->modifiers(), mouse->pointingDevice());
            copy.setTimestamp(mouse->timestamp());
            const bool result = QApplication::notify(receiver, &copy);
            event->setAccepted(copy.isAccepted());
            return result;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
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
