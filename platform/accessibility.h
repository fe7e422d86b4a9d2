// What assistive technology (a screen reader on the desktop's accessibility
// bus) learns of the controls that draw themselves. Qt describes the controls
// built on its own editors, lists and combo boxes; the pack's buttons draw
// their own box and three states, so they describe themselves here: a check
// box or radio button role, the caption without its accelerator mark as the
// name, checked or mixed (grayed), focus and availability, and a toggle action
// that works the button as a click does.
#pragma once

#include <QAccessibleWidget>

class TButtonControl;

class TButtonControlAccessible : public QAccessibleWidget {
public:
    explicit TButtonControlAccessible(TButtonControl* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TButtonControl* Button() const;
};
