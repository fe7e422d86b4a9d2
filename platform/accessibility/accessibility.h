// What assistive technology (a screen reader on the desktop's accessibility
// bus) learns of the controls that draw themselves. Qt describes the controls
// built on its own editors, lists and combo boxes; the pack's buttons draw
// their own box and three states, so they describe themselves here: a check
// box or radio button role, the caption without its accelerator mark as the
// name, checked or mixed (grayed), focus and availability, and a toggle action
// that works the button as a click does.
//
// The controls of the pack that draw themselves register their own
// descriptions with RegisterAccessible; the factory installed at load time
// consults that list before its own classes.
#pragma once

#include "accessibleevents.h"

#include <QAccessibleWidget>

class QLineEdit;
class TButtonControl;
class TSpeedButton;

// Builds the description of an object whose class (or a base class) was
// registered under `className`; nullptr to leave it to the next class up.
using TAccessibleConstructor = QAccessibleInterface* (*)(QObject* object);
void RegisterAccessible(const char* className, TAccessibleConstructor construct);


class TButtonControlAccessible : public QAccessibleWidget {
public:
    explicit TButtonControlAccessible(TButtonControl* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The shape that draws a flat box's coloured frame is drawing, not a control
    // of its own: the button has no children, as Qt's check boxes have none.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TButtonControl* Button() const;
};

// The speed button: a push button named by its caption, or by its hint when it
// shows only a glyph; a button of a group is checkable and checked while down.
class TSpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit TSpeedButtonAccessible(TSpeedButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TSpeedButton* Button() const;
};

// A one-line edit's text, caret and selection, for the edits whose role or
// value Qt's own line edit description cannot tell (that one cannot be
// derived from): the descendants change the role and add what they show.
class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    TEditAccessible(QLineEdit* edit, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QLineEdit* Edit() const;
    // Whether assistive technology may write `text` into the edit as the user
    // could type it; a read-only edit takes nothing.
    virtual bool AcceptsText(const QString& text) const;

private:
    void WriteText(const QString& text);
};
