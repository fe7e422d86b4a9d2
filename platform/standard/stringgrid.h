// The string grid: rows and columns of text cells, the first FixedRows rows
// and FixedCols columns drawn as raised headers that stay in place while the
// rest scrolls by whole cells.
#pragma once

#include "scrollingcontrol.h"
#include "standardevents.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

class QLineEdit;
class QPainter;

class TStringGrid : public TScrollingWidgetControl<QAbstractScrollArea> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(QList<int> ColWidths READ ColWidths WRITE SetColWidths)
    Q_PROPERTY(QList<int> RowHeights READ RowHeights WRITE SetRowHeights)
    Q_PROPERTY(int Col READ Col WRITE SetCol STORED false)
    Q_PROPERTY(int Row READ Row WRITE SetRow STORED false)
    Q_PROPERTY(int TopRow READ TopRow WRITE SetTopRow STORED false)
    Q_PROPERTY(int LeftCol READ LeftCol WRITE SetLeftCol STORED false)
    Q_PROPERTY(
        TSelectCellEvent OnSelectCell READ OnSelectCell WRITE SetOnSelectCell DESIGNABLE false)

public:
    enum TFormBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TFormBorderStyle)
    enum TGridOption {
        goFixedVertLine = 0x1,
        goFixedHorzLine = 0x2,
        goVertLine = 0x4,
        goHorzLine = 0x8,
        goRangeSelect = 0x10,
        goDrawFocusSelected = 0x20,
        goRowSizing = 0x40,
        goColSizing = 0x80,
        goRowMoving = 0x100,
        goColMoving = 0x200,
        goEditing = 0x400,
        goTabs = 0x800,
        goRowSelect = 0x1000,
        goAlwaysShowEditor = 0x2000,
        goThumbTracking = 0x4000,
        goFixedColClick = 0x8000,
        goFixedRowClick = 0x10000,
        goFixedHotTrack = 0x20000,
    };
    Q_DECLARE_FLAGS(TGridOptions, TGridOption)
    Q_FLAG(TGridOptions)

    // The largest grid a description or a program may ask for.
    static constexpr int kMaxCells = 1 << 20;

    explicit TStringGrid(QWidget* parent = nullptr);

    // Stored: the grid keeps the classic client edge.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    // A size that would make the grid larger than kMaxCells cells is refused
    // with EInvalidOperation; one that leaves no room for the fixed rows or
    // columns takes fixed ones away.
    int ColCount() const { return int(m_colWidths.size()); }
    void SetColCount(int value);
    int RowCount() const { return int(m_rowHeights.size()); }
    void SetRowCount(int value);
    // Every column and row takes its default size again.
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int value);
    // Stored: the grid always draws its cells.
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value) { m_defaultDrawing = value; }
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int value);
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor value);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int value);
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions value);
    Vcl::TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(Vcl::TScrollStyle value);
    // The sizes of every column and row; a description stores them as lists.
    QList<int> ColWidths() const { return m_colWidths; }
    void SetColWidths(const QList<int>& value);
    QList<int> RowHeights() const { return m_rowHeights; }
    void SetRowHeights(const QList<int>& value);
    // The current cell, never a fixed one.
    int Col() const { return m_current.x(); }
    void SetCol(int value) { SelectCell(value, m_current.y()); }
    int Row() const { return m_current.y(); }
    void SetRow(int value) { SelectCell(m_current.x(), value); }
    // The first scrolling row and column in view.
    int TopRow() const { return m_topLeft.y(); }
    void SetTopRow(int value);
    int LeftCol() const { return m_topLeft.x(); }
    void SetLeftCol(int value);
    TSelectCellEvent OnSelectCell() const { return m_onSelectCell; }
    void SetOnSelectCell(const TSelectCellEvent& handler) { m_onSelectCell = handler; }

    // The text of a cell; a cell out of the grid reads empty and refuses a text.
    Q_INVOKABLE QString Cells(int ACol, int ARow) const;
    Q_INVOKABLE void SetCells(int ACol, int ARow, const QString& value);
    // Where a cell is drawn, in the viewport; empty when it is out of view.
    Q_INVOKABLE QRect CellRect(int ACol, int ARow) const;
    // The cell under a point of the viewport; (-1, -1) for none.
    QPoint CellAt(QPoint pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void PaintCell(QPainter& painter, int col, int row, const QRect& r);
    void PaintGridLines(QPainter& painter, int col, int row, const QRect& r);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SelectCell(int col, int row);
    void CheckSize(qint64 cols, qint64 rows) const;
    void Resize(QList<int>& sizes, int count, int size);
    void UpdateScrollBars();
    // Scrolls until the current cell is in view.
    void ShowCurrent();
    void ShowEditor();
    void HideEditor();
    // Where the scrolling cells begin.
    QPoint FixedExtent() const;
    QList<QPair<int, int>> InView(const QList<int>& sizes, int fixed, int first, int room) const;

    QList<int> m_colWidths;
    QList<int> m_rowHeights;
    QHash<quint64, QString> m_cells;
    QPoint m_current;
    QPoint m_topLeft;
    QLineEdit* m_editor = nullptr;
    TFormBorderStyle m_borderStyle = bsSingle;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    bool m_defaultDrawing = true;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    TColor m_fixedColor = clBtnFace;
    int m_gridLineWidth = 1;
    TGridOptions m_options =
        TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
    Vcl::TScrollStyle m_scrollBars = Vcl::ssBoth;
    TSelectCellEvent m_onSelectCell;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TStringGrid::TGridOptions)
