/*
 * Describes the spin edits, group box, button edit, date edit, calendar and calendar pop-up to
 * assistive tools through Qt's accessibility interfaces. A static initialiser registers a factory
 * for each class, and the objects made there read their control's state at the moment of each
 * call. The calendar has no child widgets for its days, so its table object makes cell objects on
 * demand, keeps their ids and deletes them at its own end. Child indexes count the row of day
 * names as grid row 0, while the table's row numbers start below it.
 */
#include "zkvaccessible.h"

#include "canvas.h"
#include "label.h"
#include "speedbutton.h"
#include "zkvcalendarpopup.h"
#include "zkveditb.h"
#include "zkveditdate.h"
#include "zkvgroupbox.h"
#include "zkvspinedit.h"

#include <QPointer>
#include <algorithm>
#include <limits>

namespace {

constexpr int kColumns = 7;
constexpr int kGridRows = 7; // the day names and six weeks

// One cell of the month grid: a day, an empty place before or after the
// month, or (in the top row) the name of a week day. It reads the calendar
// each time, so that one cell serves every month shown.
class TCalendarCellAccessible : public QAccessibleInterface,
                                public QAccessibleTableCellInterface,
                                public QAccessibleActionInterface {
public:
    // Holds a place in the grid, not a date, so showing another month needs no new cell.
    TCalendarCellAccessible(TCalendar* calendar, int column, int gridRow)
        : m_calendar(calendar)
        , m_column(column)
        , m_gridRow(gridRow)
    {
    }

    // The QPointer becomes null when the calendar is destroyed, and the cell then reports itself
    // invalid instead of reaching into a dead widget.
    bool isValid() const override { return m_calendar; }
    // A cell has no QObject behind it. Qt therefore cannot tie its life to one, and the table has
    // to delete it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* table = Table();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override
    {
        return m_gridRow == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is given. A header cell takes it from the week day; a place outside the
        // month has an empty one.
        if (t != QAccessible::Name || !m_calendar)
            return QString();
        if (m_gridRow == 0)
            return m_calendar->DayName(m_column);
        const int day = Day();
        return day == 0 ? QString() : QString::number(day);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_calendar)
            return QRect();
        const QRect cell = m_calendar->CellRect(m_column, m_gridRow);
        // CellRect is in the calendar's own coordinates and Qt expects screen ones. Only the
        // corner is mapped, as the size stays the same.
        return QRect(m_calendar->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_calendar) {
            s.invalid = true;
            return s;
        }
        s.disabled = !m_calendar->isEnabled();
        s.invisible = !m_calendar->isVisible();
        // Day names and empty places stop here: they can be disabled or invisible, but neither
        // selected nor focused.
        if (m_gridRow == 0 || Day() == 0)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // Keyboard focus belongs to the calendar widget; the cell reports it when it is also the
        // current one.
        s.focused = s.selected && m_calendar->hasFocus();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The result is a bare void pointer, so each cast must first move it to the right base
        // class. Returning `this` unconverted would give Qt the wrong address.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        // CurrentCell carries the column in x and the grid row in y, with the day names counted as
        // row 0.
        return m_calendar && m_gridRow > 0 &&
               m_calendar->CurrentCell() == QPoint(m_column, m_gridRow);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (m_gridRow == 0 || !m_calendar)
            return {};
        // The day names fill grid row 0, so the child index of a header equals its column.
        return {Table()->child(m_column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    // The table's rows leave out the day names: grid row 1 is table row 0, and a header cell gives
    // -1, which indexOfChild relies on.
    int rowIndex() const override { return m_gridRow - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

    // QAccessibleActionInterface: a press is a click on the cell.
    QStringList actionNames() const override
    {
        // The list is also the permission check of doAction: where no press is offered, none is
        // carried out.
        if (!m_calendar || !m_calendar->isEnabled() || m_gridRow == 0 || Day() == 0)
            return {};
        return {pressAction()};
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && !actionNames().isEmpty())
            m_calendar->ChooseCell(m_column, m_gridRow);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAccessibleInterface* Table() const
    {
        // Asked anew on each call, so no pointer to the table is kept. For a destroyed calendar Qt
        // gets a null object and answers nullptr.
        return QAccessible::queryAccessibleInterface(m_calendar);
    }
    // 0 stands for a place without a day, and also for a calendar that is gone.
    int Day() const { return m_calendar ? m_calendar->DayAt(m_column, m_gridRow) : 0; }

    QPointer<TCalendar> m_calendar;
    int m_column;
    int m_gridRow;
};

// The variable exists for its initialiser, which runs the registrations during static
// initialisation. Each factory answers nullptr for an object that is not of its class.
const bool g_registered = [] {
    RegisterAccessible("TZKVCustomSpinEdit", [](QObject* object) -> QAccessibleInterface* {
        auto* edit = qobject_cast<TZKVCustomSpinEdit*>(object);
        return edit ? new TZKVSpinEditAccessible(edit) : nullptr;
    });
    RegisterAccessible("TZKVCustomGroupBox", [](QObject* object) -> QAccessibleInterface* {
        auto* box = qobject_cast<TZKVCustomGroupBox*>(object);
        return box ? new TZKVGroupBoxAccessible(box) : nullptr;
    });
    RegisterAccessible("TZKVEditB", [](QObject* object) -> QAccessibleInterface* {
        auto* edit = qobject_cast<TZKVEditB*>(object);
        return edit ? new TZKVEditBAccessible(edit) : nullptr;
    });
    RegisterAccessible("TZKVEditDate", [](QObject* object) -> QAccessibleInterface* {
        auto* edit = qobject_cast<TZKVEditDate*>(object);
        return edit ? new TZKVEditDateAccessible(edit) : nullptr;
    });
    RegisterAccessible("TCalendar", [](QObject* object) -> QAccessibleInterface* {
        auto* calendar = qobject_cast<TCalendar*>(object);
        return calendar ? new TCalendarAccessible(calendar) : nullptr;
    });
    RegisterAccessible("TZKVCalendarPopup", [](QObject* object) -> QAccessibleInterface* {
        auto* popup = qobject_cast<TZKVCalendarPopup*>(object);
        return popup ? new TZKVCalendarPopupAccessible(popup) : nullptr;
    });
    return true;
}();

} // namespace

// --- Spin edits ------------------------------------------------------------------

TZKVSpinEditAccessible::TZKVSpinEditAccessible(TZKVCustomSpinEdit* edit)
    : TEditAccessible(edit, QAccessible::SpinBox)
{
}

TZKVCustomSpinEdit* TZKVSpinEditAccessible::SpinEdit() const
{
    // The cast holds because the constructor accepts nothing but a spin edit.
    return static_cast<TZKVCustomSpinEdit*>(widget());
}

void* TZKVSpinEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return TEditAccessible::interface_cast(t);
}

QList<QWidget*> TZKVSpinEditAccessible::Buttons() const
{
    // This order fixes the child indexes: 0 is the up button, 1 the down button. The three child
    // methods all go through this list.
    return {SpinEdit()->UpButton(), SpinEdit()->DownButton()};
}

int TZKVSpinEditAccessible::childCount() const
{
    return int(Buttons().size());
}

QAccessibleInterface* TZKVSpinEditAccessible::child(int index) const
{
    const QList<QWidget*> buttons = Buttons();
    if (index < 0 || index >= buttons.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(buttons.at(index));
}

int TZKVSpinEditAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An interface whose object is not a widget casts to null, is not found among the buttons and
    // gives -1.
    return child ? int(Buttons().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

QStringList TZKVSpinEditAccessible::actionNames() const
{
    QStringList names = TEditAccessible::actionNames();
    // A disabled or read-only edit does not offer stepping, and doAction refuses what is not
    // offered.
    if (SpinEdit()->isEnabled() && !SpinEdit()->ReadOnly())
        names << increaseAction() << decreaseAction();
    return names;
}

void TZKVSpinEditAccessible::doAction(const QString& actionName)
{
    // Checked at the time of the call, as the edit may have become read-only since the names were
    // read.
    if (!actionNames().contains(actionName))
        return;
    // As the arrow keys and buttons step.
    if (actionName == increaseAction())
        SpinEdit()->StepUp(SpinEdit());
    else if (actionName == decreaseAction())
        SpinEdit()->StepDown(SpinEdit());
    else
        TEditAccessible::doAction(actionName);
}

bool TZKVSpinEditAccessible::AcceptsText(const QString& text) const
{
    if (!TEditAccessible::AcceptsText(text) || !SpinEdit()->EditorEnabled())
        return false;
    // One character the edit refuses turns down the whole text. An empty text passes this test,
    // having no character to fail it.
    return std::all_of(text.begin(), text.end(),
                       [this](QChar c) { return SpinEdit()->AcceptsChar(c); });
}

QVariant TZKVSpinEditAccessible::currentValue() const
{
    // The two kinds of spin edit have values of different types, so each is tried in turn. For
    // another subclass the result is an invalid QVariant, meaning no value; the limits and the
    // step below follow the same pattern.
    if (auto* edit = qobject_cast<TZKVSpinEdit*>(SpinEdit()))
        return edit->Value();
    if (auto* edit = qobject_cast<TZKVSpinFloatEdit*>(SpinEdit()))
        return double(edit->Value());
    return QVariant();
}

void TZKVSpinEditAccessible::setCurrentValue(const QVariant& value)
{
    // The value is stepped, not typed: EditorEnabled does not matter, ReadOnly does.
    if (!SpinEdit()->isEnabled() || SpinEdit()->ReadOnly())
        return;
    if (auto* edit = qobject_cast<TZKVSpinEdit*>(SpinEdit()))
        edit->SetValue(value.toInt());
    else if (auto* edit = qobject_cast<TZKVSpinFloatEdit*>(SpinEdit()))
        edit->SetValue(value.toDouble());
}

// Equal limits mean none: the bounds are then those of the value's type, as
// Qt's spin boxes report a range they do not limit.
QVariant TZKVSpinEditAccessible::maximumValue() const
{
    // Limits of 0 and 0 give the largest int; limits of 0 and 10 give 10.
    if (auto* edit = qobject_cast<TZKVSpinEdit*>(SpinEdit()))
        return edit->MinValue() == edit->MaxValue() ? std::numeric_limits<int>::max()
                                                    : edit->MaxValue();
    if (auto* edit = qobject_cast<TZKVSpinFloatEdit*>(SpinEdit()))
        return edit->MinValue() == edit->MaxValue() ? std::numeric_limits<double>::max()
                                                    : double(edit->MaxValue());
    return QVariant();
}

QVariant TZKVSpinEditAccessible::minimumValue() const
{
    if (auto* edit = qobject_cast<TZKVSpinEdit*>(SpinEdit()))
        return edit->MinValue() == edit->MaxValue() ? std::numeric_limits<int>::min()
                                                    : edit->MinValue();
    // lowest() is the most negative double; min() would be the smallest positive one.
    if (auto* edit = qobject_cast<TZKVSpinFloatEdit*>(SpinEdit()))
        return edit->MinValue() == edit->MaxValue() ? std::numeric_limits<double>::lowest()
                                                    : double(edit->MinValue());
    return QVariant();
}

QVariant TZKVSpinEditAccessible::minimumStepSize() const
{
    if (auto* edit = qobject_cast<TZKVSpinEdit*>(SpinEdit()))
        return edit->Increment();
    if (auto* edit = qobject_cast<TZKVSpinFloatEdit*>(SpinEdit()))
        return double(edit->Increment());
    return QVariant();
}

// --- Date edit -------------------------------------------------------------------

TZKVGroupBoxAccessible::TZKVGroupBoxAccessible(TZKVCustomGroupBox* box)
    : TCaptionAccessible(box, QAccessible::Grouping, [](QWidget* widget) {
        return StripAccelerator(static_cast<TZKVCustomGroupBox*>(widget)->Caption());
    })
{
}

QList<QAccessibleInterface*> TZKVGroupBoxAccessible::Children() const
{
    // The caption already serves as the box's accessible name, so its label is left out and not
    // announced a second time.
    const QObject* caption = static_cast<TZKVCustomGroupBox*>(widget())->CaptionLabel();
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < TCaptionAccessible::childCount(); ++i) {
        QAccessibleInterface* child = TCaptionAccessible::child(i);
        // Leaving one out shifts those behind it: from caption, A, B the list becomes A, B, with A
        // at index 0. Callers must use these indexes and not those of the base class.
        if (child && child->object() != caption)
            children << child;
    }
    return children;
}

int TZKVGroupBoxAccessible::childCount() const
{
    // Count, lookup and reverse lookup all use the filtered list, so their indexes agree.
    return int(Children().size());
}

QAccessibleInterface* TZKVGroupBoxAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int TZKVGroupBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares interface pointers, which works because Qt keeps one interface per object. The
    // const_cast only fits the list's element type.
    return int(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

TZKVEditBAccessible::TZKVEditBAccessible(TZKVEditB* edit)
    : TEditAccessible(edit, QAccessible::EditableText)
{
}

TZKVEditB* TZKVEditBAccessible::EditB() const
{
    return static_cast<TZKVEditB*>(widget());
}

QAccessibleInterface* TZKVEditBAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(EditB()->Button()) : nullptr;
}

int TZKVEditBAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The button is the one child known here, so every other interface, and null, gives -1.
    return child && child->object() == EditB()->Button() ? 0 : -1;
}

TZKVEditDateAccessible::TZKVEditDateAccessible(TZKVEditDate* edit)
    : TEditAccessible(edit, QAccessible::EditableText)
{
}

TZKVEditDate* TZKVEditDateAccessible::EditDate() const
{
    return static_cast<TZKVEditDate*>(widget());
}

QAccessible::State TZKVEditDateAccessible::state() const
{
    QAccessible::State s = TEditAccessible::state();
    const TZKVCalendarPopup* popup = EditDate()->Popup();
    // A pop-up that does not exist counts as closed.
    const bool open = popup && popup->isVisible();
    s.hasPopup = true;
    s.expandable = true;
    s.expanded = open;
    s.collapsed = !open;
    return s;
}

QStringList TZKVEditDateAccessible::actionNames() const
{
    QStringList names = TEditAccessible::actionNames();
    // Put first, ahead of the inherited actions. A read-only edit offers it too, since only the
    // enabled state is asked.
    if (EditDate()->isEnabled())
        names.prepend(showMenuAction());
    return names;
}

void TZKVEditDateAccessible::doAction(const QString& actionName)
{
    // Every other action is left to the base class, which keeps its own rules.
    if (actionName != showMenuAction())
        return TEditAccessible::doAction(actionName);
    if (!EditDate()->isEnabled())
        return;
    // As a press on the drop-down button: OnDropDown first, which may free the edit.
    QPointer<TZKVEditDate> edit = EditDate();
    if (const TOnDropDownEvent& handler = edit->OnDropDown())
        handler(edit);
    // If the handler freed the edit, the QPointer is null and nothing drops down. This object may
    // have gone with the edit, so after the handler only the local pointer is used.
    if (edit)
        edit->DropDownCalendar();
}

// --- The calendar's month grid ---------------------------------------------------

TCalendarAccessible::TCalendarAccessible(TCalendar* calendar)
    : QAccessibleWidget(calendar, QAccessible::Table)
{
}

TCalendarAccessible::~TCalendarAccessible()
{
    // The ids were handed out by registerAccessibleInterface in child(). Without this the cells
    // would stay registered after the table has gone.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

TCalendar* TCalendarAccessible::Calendar() const
{
    return static_cast<TCalendar*>(widget());
}

void* TCalendarAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TCalendarAccessible::childCount() const
{
    // 7 times 7 gives 49 children: the day names and the 42 places of six weeks.
    return kColumns * kGridRows;
}

QAccessibleInterface* TCalendarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A missing key yields 0, which is not a valid id, so 0 means the cell has not been made yet.
    // Later calls return the same object, as assistive tools expect of a child.
    if (const QAccessible::Id id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    // Children run row by row: index 16 is column 2 of grid row 2, the second week.
    auto* cell = new TCalendarCellAccessible(Calendar(), index % kColumns, index / kColumns);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int TCalendarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Rejects cells of another calendar, whose parent is a different table.
    if (!child || child->parent() != this)
        return -1;
    // tableCellInterface is not a const method, hence the cast; nothing is changed through it.
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (!cell)
        return -1;
    // Header cells report row -1: the grid row is one more than the table row.
    return (cell->rowIndex() + 1) * kColumns + cell->columnIndex();
}

QAccessibleInterface* TCalendarAccessible::focusChild() const
{
    if (!Calendar()->hasFocus())
        return nullptr;
    const QPoint current = Calendar()->CurrentCell();
    // The current cell's y already counts the row of day names, so no 1 is added here as it is in
    // cellAt.
    return child(current.y() * kColumns + current.x());
}

QAccessibleInterface* TCalendarAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* TCalendarAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* TCalendarAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Skips the row of day names: row 0, column 3 is child (0 + 1) * 7 + 3 = 10. Headers cannot be
    // reached this way, only through child().
    return child((row + 1) * kColumns + column);
}

int TCalendarAccessible::selectedCellCount() const
{
    // Matches selectedCells, which always returns a list of one entry, the calendar's current
    // cell.
    return 1;
}

QList<QAccessibleInterface*> TCalendarAccessible::selectedCells() const
{
    const QPoint current = Calendar()->CurrentCell();
    return {child(current.y() * kColumns + current.x())};
}

QString TCalendarAccessible::columnDescription(int column) const
{
    // The same text the header cell of that column has as its name; a column outside 0 to 6 gives
    // an empty one.
    return column >= 0 && column < kColumns ? Calendar()->DayName(column) : QString();
}

QString TCalendarAccessible::rowDescription(int) const
{
    return QString();
}

int TCalendarAccessible::selectedColumnCount() const
{
    // Selection is by single cell, so whole columns and rows count as unselected throughout.
    return 0;
}

int TCalendarAccessible::selectedRowCount() const
{
    return 0;
}

int TCalendarAccessible::columnCount() const
{
    return kColumns;
}

int TCalendarAccessible::rowCount() const
{
    // Seven grid rows less the day names leave the six weeks. Valid table rows are therefore 0 to
    // 5.
    return kGridRows - 1;
}

QList<int> TCalendarAccessible::selectedColumns() const
{
    return {};
}

QList<int> TCalendarAccessible::selectedRows() const
{
    return {};
}

bool TCalendarAccessible::isColumnSelected(int) const
{
    return false;
}

bool TCalendarAccessible::isRowSelected(int) const
{
    return false;
}

// One day is chosen at a time, by a press on its cell.
bool TCalendarAccessible::selectRow(int)
{
    return false;
}

bool TCalendarAccessible::selectColumn(int)
{
    return false;
}

bool TCalendarAccessible::unselectRow(int)
{
    return false;
}

bool TCalendarAccessible::unselectColumn(int)
{
    return false;
}

// Nothing to update: the stored cells stand for fixed places and read the calendar again at each
// call.
void TCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

// --- The calendar pop-up ---------------------------------------------------------

TZKVCalendarPopupAccessible::TZKVCalendarPopupAccessible(TZKVCalendarPopup* popup)
    : QAccessibleWidget(popup, QAccessible::Dialog)
{
}

TZKVCalendarPopup* TZKVCalendarPopupAccessible::Popup() const
{
    return static_cast<TZKVCalendarPopup*>(widget());
}

QString TZKVCalendarPopupAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // A title set on the widget itself wins. Without one, the name is the caption shown in the
    // title panel; other kinds of text stay as the base class gives them.
    if (t == QAccessible::Name && text.isEmpty())
        return Popup()->TitlePanel->Caption();
    return text;
}
