/*
 * Keeps a grid of texts with fixed header cells, scrolls it by whole columns and rows, and edits
 * one cell at a time in a line edit laid over it. The scroll bars hold the scroll position:
 * LeftCol and TopRow set their values, and scrollContentsBy derives m_topLeft from them. Changes
 * to counts and sizes end in UpdateScrollBars, which sets new ranges and refreshes m_topLeft.
 * Keys, mouse and count changes move the current cell through SelectCell, which must close the
 * editor before m_current changes, because HideEditor stores the text under m_current.
 */
#include "stringgrid.h"

#include "canvas.h"
#include "exceptions.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Packs the column into the upper 32 bits and the row into the lower, so column 2, row 3 gives
// 0x0000000200000003. The casts through quint32 keep a negative index from spreading its sign over
// the other half.
quint64 CellKey(int col, int row)
{
    return (quint64(quint32(col)) << 32) | quint32(row);
}

// A fixed cell from the outside in: the raised inner edge of a header.
FrameLook FixedCellLook()
{
    return {FrameRing::MakeEdge(BDR_RAISEDINNER, BF_RECT)};
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : TScrollingWidgetControl<QAbstractScrollArea>(parent)
{
    Resize(m_colWidths, 5, m_defaultColWidth);
    Resize(m_rowHeights, 5, m_defaultRowHeight);
    // Set directly rather than through SelectCell, so no selection handler or scrolling is
    // involved.
    m_current = QPoint(1, 1);
    m_topLeft = QPoint(1, 1);
    SetColor(clWindow);
    SetTabStop(true);
    setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 320, 120);
}

void TStringGrid::SetBorderStyle(TFormBorderStyle value)
{
    if (IsEnumValue(value))
        m_borderStyle = value;
}

void TStringGrid::CheckSize(qint64 cols, qint64 rows) const
{
    // The product is taken in 64 bits, since two int counts can overflow an int when multiplied.
    if (cols < 1 || rows < 1 || cols * rows > kMaxCells)
        throw EInvalidOperation(
            QStringLiteral("A grid of %1 columns and %2 rows cannot be made (at most %3 cells)")
                .arg(cols)
                .arg(rows)
                .arg(kMaxCells));
}

void TStringGrid::Resize(QList<int>& sizes, int count, int size)
{
    sizes.resize(count, size);
}

void TStringGrid::SetColCount(int value)
{
    if (value == ColCount())
        return;
    // Counts below 1 become 1, so only the cell limit can make CheckSize throw, and it does so
    // before anything has changed.
    value = qMax(1, value);
    CheckSize(value, RowCount());
    // At least one column must stay outside the fixed ones: with 2 fixed columns, a count of 2
    // leaves 1 fixed. Texts of removed columns stay in m_cells and show again if the grid grows
    // back.
    if (value <= m_fixedCols)
        m_fixedCols = value - 1;
    Resize(m_colWidths, value, m_defaultColWidth);
    // The selection is pulled in after the widths are resized, because SelectCell bounds by the
    // new count and measures the columns to scroll them into view.
    SelectCell(qMin(m_current.x(), value - 1), m_current.y());
    UpdateScrollBars();
}

void TStringGrid::SetRowCount(int value)
{
    if (value == RowCount())
        return;
    value = qMax(1, value);
    CheckSize(ColCount(), value);
    if (value <= m_fixedRows)
        m_fixedRows = value - 1;
    Resize(m_rowHeights, value, m_defaultRowHeight);
    SelectCell(m_current.x(), qMin(m_current.y(), value - 1));
    UpdateScrollBars();
}

void TStringGrid::SetDefaultColWidth(int value)
{
    m_defaultColWidth = qBound(0, value, 10000);
    // This overwrites widths that were set for single columns.
    m_colWidths.fill(m_defaultColWidth);
    UpdateScrollBars();
}

void TStringGrid::SetDefaultRowHeight(int value)
{
    m_defaultRowHeight = qBound(0, value, 10000);
    m_rowHeights.fill(m_defaultRowHeight);
    UpdateScrollBars();
}

void TStringGrid::SetFixedCols(int value)
{
    // Unlike the column count, a bad value is refused with an exception rather than adjusted. One
    // scrolling column must remain for the current cell.
    if (value < 0 || value >= ColCount())
        throw EInvalidOperation(
            QStringLiteral("Fixed column count must be less than column count"));
    m_fixedCols = value;
    // Neither the first scrolling column nor the current cell may lie among the fixed columns, so
    // both move right when the fixed part grows over them.
    m_topLeft.setX(qMax(m_topLeft.x(), value));
    SelectCell(qMax(m_current.x(), value), m_current.y());
    UpdateScrollBars();
}

void TStringGrid::SetFixedRows(int value)
{
    if (value < 0 || value >= RowCount())
        throw EInvalidOperation(QStringLiteral("Fixed row count must be less than row count"));
    m_fixedRows = value;
    m_topLeft.setY(qMax(m_topLeft.y(), value));
    SelectCell(m_current.x(), qMax(m_current.y(), value));
    UpdateScrollBars();
}

void TStringGrid::SetFixedColor(TColor value)
{
    m_fixedColor = value;
    viewport()->update();
}

void TStringGrid::SetGridLineWidth(int value)
{
    m_gridLineWidth = qBound(0, value, 100);
    viewport()->update();
}

void TStringGrid::SetOptions(TGridOptions value)
{
    m_options = value;
    // Closing the editor also stores what was typed in it.
    if (!value.testFlag(goEditing))
        HideEditor();
    viewport()->update();
}

void TStringGrid::SetScrollBars(Vcl::TScrollStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_scrollBars = value;
    UpdateScrollBars();
}

void TStringGrid::SetColWidths(const QList<int>& value)
{
    // Surplus entries are ignored, and columns without an entry keep their width.
    for (int i = 0; i < qMin(int(value.size()), ColCount()); ++i)
        m_colWidths[i] = qBound(0, value[i], 10000);
    UpdateScrollBars();
}

void TStringGrid::SetRowHeights(const QList<int>& value)
{
    for (int i = 0; i < qMin(int(value.size()), RowCount()); ++i)
        m_rowHeights[i] = qBound(0, value[i], 10000);
    UpdateScrollBars();
}

void TStringGrid::SetTopRow(int value)
{
    // Scroll bar value 0 stands for the first row after the fixed ones. The bar clamps the value
    // to its range, and a change comes back through scrollContentsBy.
    verticalScrollBar()->setValue(value - m_fixedRows);
}

void TStringGrid::SetLeftCol(int value)
{
    horizontalScrollBar()->setValue(value - m_fixedCols);
}

QString TStringGrid::Cells(int ACol, int ARow) const
{
    return m_cells.value(CellKey(ACol, ARow));
}

void TStringGrid::SetCells(int ACol, int ARow, const QString& value)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw EInvalidOperation(QStringLiteral("Grid index out of range"));
    // Only texts that are not empty take an entry, so a large, mostly blank grid stays small;
    // Cells gives an empty string for a missing key.
    if (value.isEmpty())
        m_cells.remove(CellKey(ACol, ARow));
    else
        m_cells.insert(CellKey(ACol, ARow), value);
    viewport()->update();
}

QPoint TStringGrid::FixedExtent() const
{
    int x = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        x += m_colWidths[c] + m_gridLineWidth;
    int y = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        y += m_rowHeights[r] + m_gridLineWidth;
    return {x, y};
}

QRect TStringGrid::CellRect(int ACol, int ARow) const
{
    // The result is empty for an index outside the grid, a cell scrolled out before the first one
    // in view, and a cell that starts beyond the viewport. ShowEditor relies on this.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    // Adds up the fixed cells, then the scrolling cells from the first in view. With 1 fixed
    // column, first column 3 and columns 65 pixels apart, column 4 starts at 65 + 65 = 130.
    const auto start = [this](const QList<int>& sizes, int fixed, int first, int index) -> int {
        int at = 0;
        for (int i = 0; i < fixed && i < index; ++i)
            at += sizes[i] + m_gridLineWidth;
        if (index < fixed)
            return at;
        if (index < first)
            return -1;
        for (int i = first; i < index; ++i)
            at += sizes[i] + m_gridLineWidth;
        return at;
    };
    const int x = start(m_colWidths, m_fixedCols, m_topLeft.x(), ACol);
    const int y = start(m_rowHeights, m_fixedRows, m_topLeft.y(), ARow);
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return {};
    return {x, y, m_colWidths[ACol], m_rowHeights[ARow]};
}

QPoint TStringGrid::CellAt(QPoint pos) const
{
    const auto find = [this](const QList<int>& sizes, int fixed, int first, int along) -> int {
        int at = 0;
        for (int i = 0; i < int(sizes.size()); ++i) {
            // Cells scrolled out between the fixed part and the first in view take no room on
            // screen.
            if (i >= fixed && i < first)
                continue;
            // The grid line counts as part of the cell before it, so a press on the line hits that
            // cell.
            at += sizes[i] + m_gridLineWidth;
            if (along < at)
                return i;
        }
        return -1;
    };
    const int col = find(m_colWidths, m_fixedCols, m_topLeft.x(), pos.x());
    const int row = find(m_rowHeights, m_fixedRows, m_topLeft.y(), pos.y());
    return col < 0 || row < 0 ? QPoint(-1, -1) : QPoint(col, row);
}

void TStringGrid::SelectCell(int col, int row)
{
    // Callers may pass an index one step outside, as the arrow keys do at an edge; it is brought
    // back to the nearest cell that is not fixed.
    col = qBound(m_fixedCols, col, ColCount() - 1);
    row = qBound(m_fixedRows, row, RowCount() - 1);
    if (QPoint(col, row) == m_current)
        return;
    bool canSelect = true;
    // The handler sees the cell already bounded and may refuse it, which leaves the selection and
    // an open editor untouched. While loading it is not asked.
    if (m_onSelectCell && !IsLoading())
        m_onSelectCell(this, col, row, canSelect);
    if (!canSelect)
        return;
    // This has to come before m_current changes, or the edited text would be stored in the new
    // cell. It also leaves nothing open when ShowCurrent scrolls.
    HideEditor();
    m_current = QPoint(col, row);
    ShowCurrent();
    viewport()->update();
    // The editor opens last, since scrolling would close it and its place depends on the final
    // scroll position.
    if (m_options.testFlag(goAlwaysShowEditor))
        ShowEditor();
}

void TStringGrid::ShowCurrent()
{
    // Cells before the current one in view, the current one last.
    const auto firstFor = [this](const QList<int>& sizes, int fixed, int first, int current,
                                 int room) {
        // A cell before the view becomes the first one. Otherwise widths are added backwards from
        // the current cell until the room is used up. With cells 65 apart, room 255 and current
        // cell 6, cells 6, 5 and 4 take 195 and cell 3 would make 260, so the first becomes 4,
        // unless the view already starts later.
        if (current < first)
            return current;
        int used = 0;
        for (int i = current; i >= fixed; --i) {
            used += sizes[i] + m_gridLineWidth;
            if (used > room)
                return qMax(first, i + 1);
        }
        return first;
    };
    const QPoint fixed = FixedExtent();
    const int col = firstFor(m_colWidths, m_fixedCols, m_topLeft.x(), m_current.x(),
                             viewport()->width() - fixed.x());
    const int row = firstFor(m_rowHeights, m_fixedRows, m_topLeft.y(), m_current.y(),
                             viewport()->height() - fixed.y());
    // Both targets are worked out before either bar moves, because moving one recalculates
    // m_topLeft.
    SetLeftCol(col);
    SetTopRow(row);
}

void TStringGrid::UpdateScrollBars()
{
    const QPoint fixed = FixedExtent();
    // The last first cell that still fills the view.
    const auto lastFirst = [this](const QList<int>& sizes, int fixed, int room) {
        // Counts back from the last cell. With 10 cells 65 apart, 1 of them fixed, and room 255,
        // cells 9, 8 and 7 fit and cell 6 does not, so 7 is the last first cell and the range
        // becomes 0 to 6. If all fit, the range is 0 to 0.
        int used = 0;
        for (int i = int(sizes.size()) - 1; i >= fixed; --i) {
            used += sizes[i] + m_gridLineWidth;
            if (used > room)
                return i + 1;
        }
        return fixed;
    };
    const int lastCol = lastFirst(m_colWidths, m_fixedCols, viewport()->width() - fixed.x());
    const int lastRow = lastFirst(m_rowHeights, m_fixedRows, viewport()->height() - fixed.y());
    horizontalScrollBar()->setRange(0, qMax(0, lastCol - m_fixedCols));
    verticalScrollBar()->setRange(0, qMax(0, lastRow - m_fixedRows));
    // A bar that is switched off still keeps its range and value, so the grid can scroll by keys
    // without showing it.
    const bool horizontal = m_scrollBars == Vcl::ssHorizontal || m_scrollBars == Vcl::ssBoth;
    const bool vertical = m_scrollBars == Vcl::ssVertical || m_scrollBars == Vcl::ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Called directly because m_topLeft also depends on the fixed counts, which can change while
    // the bars' values stay the same.
    scrollContentsBy(0, 0);
}

void TStringGrid::scrollContentsBy(int, int)
{
    // The distances passed in are ignored; the position is read from the bars, and the whole view
    // is repainted.
    m_topLeft = QPoint(m_fixedCols + horizontalScrollBar()->value(),
                       m_fixedRows + verticalScrollBar()->value());
    // The editor would stay where it was while its cell moved away, so it is closed and its text
    // stored.
    HideEditor();
    viewport()->update();
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    TScrollingWidgetControl<QAbstractScrollArea>::resizeEvent(event);
    // The range depends on how many cells fit, so it changes with the size of the view.
    UpdateScrollBars();
}

// The columns or rows in view and where each begins: the fixed ones, then
// the scrolling ones from the first in view, until the room is filled. A grid
// of a million columns costs only what shows.
QList<QPair<int, int>> TStringGrid::InView(const QList<int>& sizes, int fixed, int first,
                                           int room) const
{
    QList<QPair<int, int>> shown;
    int at = 0;
    for (int i = 0; i < int(sizes.size()) && at < room; ++i) {
        // Jumps over the cells scrolled out instead of walking them. With 1 fixed cell, first cell
        // 5, cells 65 apart and room 200, the list is (0, 0), (5, 65), (6, 130), (7, 195); the
        // last one is cut off by the edge.
        if (i >= fixed && i < first)
            i = first;
        if (i >= int(sizes.size()))
            break;
        shown.append({i, at});
        at += sizes[i] + m_gridLineWidth;
    }
    return shown;
}

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // Covers the area beyond the last column and row, which no cell paints.
    FillRect(painter, viewport()->rect(), Color());
    painter.setFont(font());
    const auto cols = InView(m_colWidths, m_fixedCols, m_topLeft.x(), viewport()->width());
    const auto rows = InView(m_rowHeights, m_fixedRows, m_topLeft.y(), viewport()->height());
    for (const auto& [row, y] : rows)
        for (const auto& [col, x] : cols) {
            const QRect r(x, y, m_colWidths[col], m_rowHeights[row]);
            PaintCell(painter, col, row, r);
            PaintGridLines(painter, col, row, r);
        }
}

void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& r)
{
    const bool fixed = col < m_fixedCols || row < m_fixedRows;
    // With goRowSelect the whole row of the current cell counts as current, apart from its fixed
    // cells.
    const bool current = m_options.testFlag(goRowSelect) ? row == m_current.y() && !fixed
                                                         : QPoint(col, row) == m_current;
    // Without either option, the current cell loses its highlight while the grid has the focus and
    // gets an outline instead.
    const bool highlighted = current && (m_options.testFlag(goDrawFocusSelected) ||
                                         m_options.testFlag(goRowSelect) || !hasFocus());
    TColor face = fixed ? m_fixedColor : Color();
    TColor text = Font()->Color();
    if (highlighted && !fixed) {
        face = clHighlight;
        text = clHighlightText;
    }
    FillRect(painter, r, face);
    QRect inside = r;
    if (fixed && Ctl3D())
        inside = DrawRings(painter, r, FixedCellLook());
    if (current && !highlighted)
        painter.drawPolyline(QPolygon(QRect(r.adjusted(0, 0, -1, -1))));
    painter.setPen(ToQColor(text));
    DrawText(painter, Cells(col, row), inside.adjusted(2, 2, -2, -2),
             DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The line right of and below a cell: black beside the fixed cells, the
// face colour between the others.
void TStringGrid::PaintGridLines(QPainter& painter, int col, int row, const QRect& r)
{
    if (m_gridLineWidth <= 0)
        return;
    const bool fixed = col < m_fixedCols || row < m_fixedRows;
    const TColor color = fixed ? clWindowFrame : clBtnFace;
    const bool vertical = m_options.testFlag(fixed ? goFixedVertLine : goVertLine);
    const bool horizontal = m_options.testFlag(fixed ? goFixedHorzLine : goHorzLine);
    if (vertical)
        FillRect(painter,
                 QRect(r.right() + 1, r.top(), m_gridLineWidth, r.height() + m_gridLineWidth),
                 color);
    if (horizontal)
        FillRect(painter,
                 QRect(r.left(), r.bottom() + 1, r.width() + m_gridLineWidth, m_gridLineWidth),
                 color);
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = CellAt(event->position().toPoint());
    // This also rejects the (-1, -1) that CellAt gives beyond the last cell, since the fixed
    // counts are not negative.
    if (cell.x() >= m_fixedCols && cell.y() >= m_fixedRows)
        SelectCell(cell.x(), cell.y());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press selects the cell first, because ShowEditor opens on the current one.
    mousePressEvent(event);
    if (m_options.testFlag(goEditing))
        ShowEditor();
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    int col = m_current.x();
    int row = m_current.y();
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        col = m_fixedCols;
        break;
    case Qt::Key_End:
        col = ColCount() - 1;
        break;
    case Qt::Key_F2:
    case Qt::Key_Return:
        if (m_options.testFlag(goEditing))
            ShowEditor();
        return;
    default:
        if (m_options.testFlag(goEditing) && !event->text().isEmpty() &&
            event->text()[0].isPrint()) {
            ShowEditor();
            m_editor->setText(event->text());
            return;
        }
        // Keys not used here are left for the parent widget.
        event->ignore();
        return;
    }
    // No bounds are checked above, because SelectCell does it: Left in the first scrolling column
    // stays there.
    SelectCell(col, row);
}

void TStringGrid::ShowEditor()
{
    const QRect r = CellRect(m_current.x(), m_current.y());
    if (r.isEmpty())
        return;
    if (!m_editor) {
        // One editor is made on first use and kept for later cells. As a child of the viewport it
        // takes the coordinates of CellRect unchanged.
        m_editor = new QLineEdit(viewport());
        m_editor->setObjectName(QStringLiteral("InplaceEditor"));
        m_editor->setFrame(false);
        // Return in the editor or loss of its focus ends the edit and stores the text.
        connect(m_editor, &QLineEdit::editingFinished, this, [this] { HideEditor(); });
    }
    m_editor->setText(Cells(m_current.x(), m_current.y()));
    m_editor->setGeometry(r);
    m_editor->show();
    m_editor->setFocus();
}

void TStringGrid::HideEditor()
{
    // Hiding the editor can take its focus and emit editingFinished, which calls this method
    // again; the isHidden test ends that inner call.
    if (!m_editor || m_editor->isHidden())
        return;
    m_editor->hide();
    SetCells(m_current.x(), m_current.y(), m_editor->text());
    setFocus();
}
