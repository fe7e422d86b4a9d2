/*
 * Keeps rows of strings in a QListWidget, whose own items are the single store of text, data
 * object and selection. TListBoxStrings edits those items as a string list, so a change made there
 * is what the widget shows next. Measuring and painting start in the delegate and come back to the
 * box: RowSize gives the size, PaintRow draws a standard row itself or lends its painter through
 * m_canvas to CNDrawItem and DrawItem. Style, item height, columns and font all end in
 * UpdateLayout, which also fits the height to whole rows again. The mouse and key handlers call
 * Click; the setters do not.
 */
#include "customlistbox.h"

#include "canvas.h"
#include "dragging.h"
#include "exceptions.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <algorithm>

namespace {

// The row's object pointer is kept under the first role Qt leaves to applications, apart from the
// row's text.
constexpr int kObjectRole = Qt::UserRole;

// Add and SetSorted share this order; the binary search in Add works only on rows sorted by the
// same comparison.
bool LessText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

// The list box's rows as strings: every call reads or changes the widget,
// once the box has had its say (StringsNeeded).
class TListBoxStrings : public TStrings {
public:
    explicit TListBoxStrings(TCustomListBox* box)
        : TStrings(box)
        , m_box(box)
    {
    }

    void Put(int index, const QString& s) override
    {
        // Comes before the index is checked, because a descendant may build its rows in this call.
        m_box->StringsNeeded();
        Row(index)->setText(s);
    }
    void PutObject(int index, QObject* object) override
    {
        m_box->StringsNeeded();
        // Only the pointer is stored: deleting the row does not delete the object.
        Row(index)->setData(kObjectRole, QVariant::fromValue(object));
    }
    int Add(const QString& s) override
    {
        m_box->StringsNeeded();
        if (!m_box->Sorted())
            return TStrings::Add(s);
        // After the equal strings already there, as the sorted list box inserts.
        int low = 0, high = Count();
        // Rows before `low` are not greater than s, rows from `high` on are. Adding "B" to a, B,
        // b, c: middle 2 is "b", not greater, so low becomes 3; middle 3 is "c", greater, so high
        // becomes 3, and the new row goes in at 3, after its equals.
        while (low < high) {
            const int middle = (low + high) / 2;
            if (LessText(s, Get(middle)))
                high = middle;
            else
                low = middle + 1;
        }
        Insert(low, s);
        return low;
    }
    void Insert(int index, const QString& s) override
    {
        m_box->StringsNeeded();
        // An index equal to Count is allowed and appends.
        if (index < 0 || index > Count())
            InsertError();
        m_box->insertItem(index, s);
    }
    void Delete(int index) override
    {
        m_box->StringsNeeded();
        const int row = RowIndex(index);
        // The native list box is left without a selection when its selected
        // row goes; Qt would select the next row.
        if (!m_box->MultiSelect() && row == m_box->currentRow()) {
            // Qt keeps the current row and the selection apart, so both are cleared, and before
            // the row is taken: with no current row left, the removal has nothing to move on.
            m_box->selectionModel()->clearCurrentIndex();
            m_box->clearSelection();
        }
        // takeItem hands the item over to the caller, who has to delete it.
        delete m_box->takeItem(row);
    }
    void Clear() override
    {
        m_box->StringsNeeded();
        m_box->clear();
    }
    // The row at `index`, or EListError.
    QListWidgetItem* Row(int index) const { return m_box->item(RowIndex(index)); }

protected:
    QString Get(int index) const override
    {
        m_box->StringsNeeded();
        return Row(index)->text();
    }
    int GetCount() const override
    {
        m_box->StringsNeeded();
        return m_box->count();
    }
    QObject* GetObject(int index) const override
    {
        m_box->StringsNeeded();
        // Null for a row that was never given an object.
        return Row(index)->data(kObjectRole).value<QObject*>();
    }
    void SetUpdateState(bool updating) override
    {
        // Rows are painted on the viewport, so that is where painting pauses during a batch of
        // changes.
        m_box->viewport()->setUpdatesEnabled(!updating);
        TStrings::SetUpdateState(updating);
    }

private:
    int RowIndex(int index) const
    {
        // Asks the widget for its count rather than Count(), which would call StringsNeeded once
        // more.
        if (index < 0 || index >= m_box->count())
            IndexError(index);
        return index;
    }

    TCustomListBox* m_box;
};

namespace {

void DrawFocusRect(QPainter& painter, const QRect& r)
{
    // A dotted ring that inverts what is under it, so it shows on any colour.
    painter.save();
    // XOR with white flips each colour bit: black turns white, and 0x000080 turns 0xFFFF7F. A
    // second dot on the same pixel would put the old colour back.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    // One test on x + y for all four sides keeps the dots alternating round the corners.
    const auto dot = [&painter](int x, int y) {
        if ((x + y) % 2 == 0)
            painter.drawPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // Leaves out the top and bottom rows, whose corner dots are already drawn and would be undone
    // by a second inversion.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
    painter.restore();
}

// The native list box selects with the left button only: any other press
// reaches the program as OnMouseDown and OnMouseUp and leaves the rows alone,
// where Qt's view would move the selection without a word to the program.
bool SelectsRows(const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton;
}

} // namespace

// Passes Qt's requests for a row's size and painting on to the box by row number. The box is also
// its QObject parent, so the delegate does not outlive it.
class ListBoxDelegate : public QAbstractItemDelegate {
public:
    explicit ListBoxDelegate(TCustomListBox* box)
        : QAbstractItemDelegate(box)
        , m_box(box)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        m_box->PaintRow(*painter, index.row(), option);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return m_box->RowSize(index.row());
    }

private:
    TCustomListBox* m_box;
};

TCustomListBox::TCustomListBox(QWidget* parent)
    : TScrollingWidgetControl<QListWidget>(parent)
    , m_items(new TListBoxStrings(this))
{
    setItemDelegate(new ListBoxDelegate(this));
    // The user cannot edit a row in place; row text changes through the strings.
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    // Lays the rows out again after a resize: with several columns, the height decides how many
    // rows fit in one.
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    UpdateSelectionMode(false);
    UpdateLayout();
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItems(TStrings* value)
{
    // Null leaves the rows as they are; otherwise the strings are copied and m_items stays the
    // same object.
    if (value)
        m_items->Assign(*value);
}

void TCustomListBox::Clear()
{
    m_items->Clear();
}

QList<int> TCustomListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    // Qt gives the selected indexes in no promised order. Sorting makes the first one the topmost
    // row and lets keyPressEvent compare two selections as plain lists.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TCustomListBox::ItemIndex() const
{
    // With single selection the current row can remain after the selection is cleared, so there
    // the selection decides, not the caret.
    if (MultiSelect())
        return currentRow();
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void TCustomListBox::SetItemIndex(int value)
{
    if (value == ItemIndex())
        return;
    // Any index outside the rows means none, such as -1, or 5 in a list of five. With MultiSelect
    // only the caret goes and the selected rows stay.
    if (value < 0 || value >= count()) {
        if (!MultiSelect())
            clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    // With MultiSelect only the caret moves; the selection stays as it is.
    setCurrentRow(value, MultiSelect() ? QItemSelectionModel::NoUpdate
                                       : QItemSelectionModel::ClearAndSelect);
}

bool TCustomListBox::Selected(int index) const
{
    // The cast holds because m_items is set once, in the constructor, to a TListBoxStrings. Row
    // raises the list's index error for a bad index.
    return static_cast<TListBoxStrings*>(m_items)->Row(index)->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value)
{
    QListWidgetItem* row = static_cast<TListBoxStrings*>(m_items)->Row(index);
    // With single selection the change goes through SetItemIndex, and deselecting a row that is
    // not the selected one does nothing.
    if (MultiSelect())
        row->setSelected(value);
    else if (value)
        SetItemIndex(index);
    else if (ItemIndex() == index)
        SetItemIndex(-1);
}

int TCustomListBox::SelCount() const
{
    return MultiSelect() ? int(SelectedRows().size()) : -1;
}

int TCustomListBox::ItemHeight() const
{
    // A standard row follows the font and ignores m_itemHeight, which is kept for the owner-drawn
    // styles.
    return m_style == lbStandard ? TextHeight(*Font()) : m_itemHeight;
}

void TCustomListBox::SetItemHeight(int value)
{
    // Zero is refused also because SetBounds divides by the row height.
    if (value <= 0 || value == m_itemHeight)
        return;
    m_itemHeight = value;
    UpdateLayout();
}

void TCustomListBox::SetStyle(TListBoxStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (value == m_style)
        return;
    m_style = value;
    UpdateLayout();
}

bool TCustomListBox::MultiSelect() const
{
    const SelectionMode mode = selectionMode();
    return mode == MultiSelection || mode == ExtendedSelection || mode == ContiguousSelection;
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == MultiSelect())
        return;
    UpdateSelectionMode(value);
}

bool TCustomListBox::ExtendedSelect() const
{
    // While many rows can be selected, Qt's actual mode answers; otherwise the remembered value
    // does, for the next time MultiSelect is switched on.
    return MultiSelect() ? selectionMode() != MultiSelection : m_extendedSelect;
}

void TCustomListBox::SetExtendedSelect(bool value)
{
    if (value == ExtendedSelect())
        return;
    // Stored first, since UpdateSelectionMode reads it. With single selection the mode does not
    // change yet.
    m_extendedSelect = value;
    UpdateSelectionMode(MultiSelect());
}

void TCustomListBox::UpdateSelectionMode(bool multiSelect)
{
    if (!multiSelect)
        setSelectionMode(SingleSelection);
    else
        setSelectionMode(m_extendedSelect ? ExtendedSelection : MultiSelection);
}

void TCustomListBox::SetSorted(bool value)
{
    if (value == m_sorted)
        return;
    m_sorted = value;
    // Switching off keeps the present order, and fewer than two rows are in order already.
    if (!value || count() < 2)
        return;
    // Stable, so that equal strings keep their order as LBS_SORT inserts them.
    QList<QListWidgetItem*> rows;
    // The items themselves are taken out and put back, so each keeps its object. Taking row 0
    // moves the rest up, so the next one is at 0 again.
    while (count() > 0)
        rows.append(takeItem(0));
    std::stable_sort(rows.begin(), rows.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
        return LessText(a->text(), b->text());
    });
    for (QListWidgetItem* row : rows)
        addItem(row);
}

void TCustomListBox::SetColumns(int value)
{
    // Clamped before the comparison, so that -3 on a list without columns counts as no change.
    value = qMax(0, value);
    if (value == m_columns)
        return;
    m_columns = value;
    UpdateLayout();
}

void TCustomListBox::SetIntegralHeight(bool value)
{
    if (value == m_integralHeight)
        return;
    m_integralHeight = value;
    ApplyIntegralHeight();
}

void TCustomListBox::UpdateLayout()
{
    const bool columns = m_columns > 0;
    // Rows run downwards; with columns they wrap into the next one at the bottom edge, which is
    // why scrolling then turns horizontal.
    setFlow(TopToBottom);
    setWrapping(columns);
    setHorizontalScrollBarPolicy(columns ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(columns ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Uniform sizes let Qt use one row's size for all, which would be wrong where MeasureItem may
    // answer differently for each row.
    setUniformItemSizes(m_style != lbOwnerDrawVariable);
    scheduleDelayedItemsLayout();
    ApplyIntegralHeight();
}

void TCustomListBox::ApplyIntegralHeight()
{
    // While properties are still being read, the height is left alone; Loaded calls this again.
    if (IsLoading())
        return;
    SetBounds(Left(), Top(), Width(), Height());
}

void TCustomListBox::SetBounds(int left, int top, int width, int height)
{
    if (m_integralHeight && m_style != lbOwnerDrawVariable && !IsLoading()) {
        // Rounds down to whole rows between the edges. If the edges take 4 and a row 16, a height
        // of 97 gives 93 / 16 = 5 rows and becomes 84; 84 gives 84 again, so repeated calls do not
        // shrink the box.
        const int edges = 2 * ClientEdge::kWidth;
        const int rows = qMax(0, height - edges) / ItemHeight();
        height = rows * ItemHeight() + edges;
    }
    TScrollingWidgetControl<QListWidget>::SetBounds(left, top, width, height);
}

void TCustomListBox::Loaded()
{
    TScrollingWidgetControl<QListWidget>::Loaded();
    ApplyIntegralHeight();
}

void TCustomListBox::LayOutRows() const
{
    // Qt lays rows out late; a question about positions comes first.
    const_cast<TCustomListBox*>(this)->executeDelayedItemsLayout();
}

int TCustomListBox::TopIndex() const
{
    LayOutRows();
    // The row under the client's top left corner; an empty list gives 0.
    const QModelIndex top = indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void TCustomListBox::SetTopIndex(int value)
{
    if (value >= 0 && value < count())
        scrollToItem(item(value), PositionAtTop);
}

int TCustomListBox::ItemAtPos(QPoint pos, bool existing) const
{
    if (!viewport()->rect().contains(pos))
        return -1;
    LayOutRows();
    const QModelIndex index = indexAt(pos);
    if (index.isValid())
        return index.row();
    return existing ? -1 : count();
}

QRect TCustomListBox::ItemRect(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    return visualItemRect(item(index));
}

// Needs m_canvas, which PaintRow sets just for the duration of the call.
void TCustomListBox::DrawItem(int index, QRect rect, TOwnerDrawState)
{
    m_canvas->fillRect(rect, m_canvas->brush());
    DrawRowText(*m_canvas, index, rect);
}

void TCustomListBox::MeasureItem(int, int&) {}

void TCustomListBox::DrawRowText(QPainter& painter, int index, const QRect& rect)
{
    // The class library's own row drawing leaves two pixels before the text.
    DrawText(painter, item(index)->text(), rect.adjusted(2, 0, 0, 0),
             DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

void TCustomListBox::PaintRow(QPainter& painter, int index, const QStyleOptionViewItem& option)
{
    TOwnerDrawState state;
    if (option.state & QStyle::State_Selected)
        state |= Vcl::odSelected;
    if (!isEnabled())
        state |= Vcl::odDisabled;
    // Focus goes by the caret, so with MultiSelect a row can be focused without being selected.
    const bool focused = hasFocus() && index == currentRow();
    if (focused)
        state |= Vcl::odFocused;

    const bool selected = state & Vcl::odSelected;
    painter.save();
    painter.setFont(font());
    const TColor background = selected ? clHighlight : BaseColor();
    painter.setBrush(ToQColor(background));
    // A disabled row drops the font's colour for clGrayText, but a selected one keeps
    // clHighlightText.
    painter.setPen(isEnabled() ? TextColorOn(selected ? clHighlightText : Font()->Color(), background)
                               : ToQColor(selected ? clHighlightText : clGrayText));
    if (m_style == lbStandard) {
        painter.fillRect(option.rect, painter.brush());
        DrawRowText(painter, index, option.rect);
        painter.restore();
        if (focused)
            DrawFocusRect(painter, option.rect);
        return;
    }
    // Lent for this one call and then reset, as the painter belongs to the paint event.
    m_canvas = &painter;
    CNDrawItem(index, option.rect, state);
    m_canvas = nullptr;
    painter.restore();
}

void TCustomListBox::CNDrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& painter = *m_canvas;
    // DrawItem may change pen, brush or clipping; restoring keeps that away from the focus
    // rectangle.
    painter.save();
    DrawItem(index, rect, state);
    painter.restore();
    if (state & Vcl::odFocused)
        DrawFocusRect(painter, rect);
}

QSize TCustomListBox::RowSize(int index)
{
    int height = ItemHeight();
    if (m_style == lbOwnerDrawVariable)
        MeasureItem(index, height);
    // A viewport of 300 gives rows of 100 with 3 columns, and of 300 with 0, which counts as one.
    const int width = viewport()->width() / qMax(1, m_columns);
    return QSize(width, height);
}

void TCustomListBox::CMFontChanged()
{
    TScrollingWidgetControl<QListWidget>::CMFontChanged();
    // Standard rows take their height from the font, so the layout and the whole-row height are
    // worked out anew.
    UpdateLayout();
}

void TCustomListBox::mousePressEvent(QMouseEvent* event)
{
    if (!SelectsRows(event))
        return;
    // Remembered for the release, so that a press on the empty space below the rows gives no
    // Click.
    m_pressedOnRow = indexAt(event->position().toPoint()).isValid();
    QListWidget::mousePressEvent(event);
}

void TCustomListBox::mouseMoveEvent(QMouseEvent* event)
{
    // A drag from this list has the mouse: the selection stays on the pressed row.
    if (Dragging::IsSource(this))
        return;
    QListWidget::mouseMoveEvent(event);
}

void TCustomListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!SelectsRows(event))
        return;
    QListWidget::mouseReleaseEvent(event);
    // A click on a row is a selection by the user, even of the row already selected.
    if (m_pressedOnRow) {
        // Cleared before Click, so that one press gives one Click even if the handler runs an
        // event loop of its own.
        m_pressedOnRow = false;
        Click();
    }
}

void TCustomListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!SelectsRows(event))
        return;
    QListWidget::mouseDoubleClickEvent(event);
    DblClick();
}

void TCustomListBox::keyPressEvent(QKeyEvent* event)
{
    // The caret and the selection are both compared, because with MultiSelect a key can change one
    // without the other. A key that changes neither gives no Click.
    const int before = currentRow();
    const QList<int> selectedBefore = SelectedRows();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before || SelectedRows() != selectedBefore)
        Click();
}
