// What a control tells a screen reader when the text it draws, its selection
// or its check state changes. The controls send these themselves, straight to
// Qt; the descriptions a screen reader reads them through live above, in the
// accessibility layer, and register themselves by class name.
#pragma once

#include <QAccessible>

class QObject;
class QWidget;

// Tells a screen reader that the text a control shows changed.
void NotifyNameChanged(QWidget* widget);
// Tells a screen reader that a sheet became, or stopped being, the page shown.
void NotifySelectionChanged(QWidget* sheet);
// Tells assistive technology that a button's look changed its checked or
// mixed (grayed) state.
void NotifyCheckLookChange(QObject* button, QAccessible::State changed);
// Qt's QAbstractButton::setChecked() tells that `checked` changed on its own,
// once the button's look has told it with the grayed state as well: Qt's next
// word of that change about `button` is dropped. A button freed before Qt
// spoke is forgotten.
void DropQtCheckedChange(QObject* button);
void ForgetQtCheckedChange(QObject* button);
