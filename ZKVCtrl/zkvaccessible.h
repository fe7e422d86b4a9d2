// What assistive technology learns of the pack's controls that show more than
// the Qt widget under them can tell: the spin edits (a spin box with a number,
// its limits and its two arrow buttons), the date edit (its date and the
// calendar it drops down) and the calendar pop-up (a dialog named by the month
// it shows, whose month grid is a table of days). Registered with the
// platform's accessibility factory when the library loads.
#pragma once

#include "accessibility.h"
#include "accessiblecontainers.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class TCalendar;
class TZKVCalendarPopup;
class TZKVCustomSpinEdit;
class TZKVCustomGroupBox;
class TZKVEditB;
class TZKVEditDate;

class TZKVSpinEditAccessible : public TEditAccessible, public QAccessibleValueInterface {
public:
    explicit TZKVSpinEditAccessible(TZKVCustomSpinEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;

    // Only the two arrow buttons: the background and gap lines are paint.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    // Only what the user could type: with EditorEnabled, into a writable
    // edit, and characters the spin edit lets through.
    bool AcceptsText(const QString& text) const override;

private:
    TZKVCustomSpinEdit* SpinEdit() const;
    QList<QWidget*> Buttons() const;
};

// The pack's group box (and radio group) shows its caption in a label of its
// own; the grouping is named by the caption already, so the label is not read
// a second time among its children.
class TZKVGroupBoxAccessible : public TCaptionAccessible {
public:
    explicit TZKVGroupBoxAccessible(TZKVCustomGroupBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> Children() const;
};

// The edit with a button: its one child is the button; the shapes behind and
// beside it are paint.
class TZKVEditBAccessible : public TEditAccessible {
public:
    explicit TZKVEditBAccessible(TZKVEditB* edit);

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    TZKVEditB* EditB() const;
};

class TZKVEditDateAccessible : public TEditAccessible {
public:
    explicit TZKVEditDateAccessible(TZKVEditDate* edit);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TZKVEditDate* EditDate() const;
};

// The month grid as a table: the row of day names are its column headers, the
// six weeks its rows; children are the grid's cells row by row, day names first.
class TCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TCalendarAccessible(TCalendar* calendar);
    ~TCalendarAccessible() override;

    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    TCalendar* Calendar() const;

private:
    // Made on first request and kept, as Qt's item views keep theirs.
    mutable QHash<int, QAccessible::Id> m_cells;
};

class TZKVCalendarPopupAccessible : public QAccessibleWidget {
public:
    explicit TZKVCalendarPopupAccessible(TZKVCalendarPopup* popup);

    QString text(QAccessible::Text t) const override;

private:
    TZKVCalendarPopup* Popup() const;
};
