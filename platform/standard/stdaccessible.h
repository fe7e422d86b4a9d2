// What a screen reader reads of the standard push buttons: a push button named
// by its caption, the default one marked so, with a press action. The
// accessibility layer lies above this one, so the description is installed
// straight into Qt's factory chain, where it is found before the check box
// description of the button base.
#pragma once

#include <QAccessibleWidget>

class TButton;

class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(TButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TButton* Button() const;
};

// Installs the descriptions once; later calls do nothing.
void RegisterStandardAccessibility();
