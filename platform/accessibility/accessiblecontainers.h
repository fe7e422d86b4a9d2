// What a screen reader learns of the platform's controls that draw their own
// text: labels and panels read their caption, group boxes are groupings named
// by theirs, a page control is a list of page tabs, each sheet a tab named by
// its caption and selected while it is shown, a status bar reads its panels,
// and a form is a window. These are the roles Qt gives its own labels, group
// boxes, tab widgets, status bars and windows.
#pragma once

#include "accessibleevents.h"

#include <QAccessibleWidget>

class TCustomLabel;
class TCustomGroupBox;
class TPanel;
class TPageControl;
class TTabSheet;
class TStatusBar;

// A control that shows one text: role and name come from the control.
class TCaptionAccessible : public QAccessibleWidget {
public:
    TCaptionAccessible(QWidget* widget, QAccessible::Role role, QString (*caption)(QWidget*));

    QString text(QAccessible::Text t) const override;

private:
    QString (*m_caption)(QWidget*);
};

// A sheet of a page control: a page tab named by its caption, selected while
// it is the active page; pressing it turns to it, as a click on its tab does.
class TTabSheetAccessible : public QAccessibleWidget {
public:
    explicit TTabSheetAccessible(TTabSheet* sheet);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TTabSheet* Sheet() const;
};
