// The colour dialog component: a modal choice of one colour, starting from
// Color. Execute goes through one replaceable function, so that a program's
// tests can answer in place of the user; by default it is Qt's QColorDialog.
#pragma once

#include "colors.h"
#include "component.h"

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

class TColorDialog : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TColorDialogOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TNotifyEvent OnClose READ OnClose WRITE SetOnClose DESIGNABLE false)
    ZKV_DESIGN_POSITION

public:
    enum TColorDialogOption {
        cdFullOpen = 0x1,
        cdPreventFullOpen = 0x2,
        cdShowHelp = 0x4,
        cdSolidColor = 0x8,
        cdAnyColor = 0x10
    };
    Q_DECLARE_FLAGS(TColorDialogOptions, TColorDialogOption)
    Q_FLAG(TColorDialogOptions)

    // The user's answer: the colour accepted, or nothing for a cancel.
    using Executor =
        std::function<std::optional<QColor>(QColor initial, TColorDialogOptions options)>;

    explicit TColorDialog(QObject* owner = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value) { m_color = value; }
    TColorDialogOptions Options() const { return m_options; }
    void SetOptions(TColorDialogOptions value) { m_options = value; }
    // Raised as the dialog closes, accepted or not, while Color still holds
    // the colour it opened with.
    TNotifyEvent OnClose() const { return m_onClose; }
    void SetOnClose(const TNotifyEvent& handler) { m_onClose = handler; }

    // Runs the dialog; true when the user accepted a colour, which is then in Color.
    Q_INVOKABLE bool Execute();

    // Replaces the dialog for every TColorDialog; an empty function brings
    // Qt's dialog back.
    static void SetExecutor(Executor executor);

private:
    TColor m_color = clBlack;
    TColorDialogOptions m_options;
    TNotifyEvent m_onClose;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TColorDialog::TColorDialogOptions)
