// The class library's list box on QListWidget: rows of strings with data
// objects, drawn by the control itself or by its owner, one or many selected,
// in the classic look (sunken client edge, window background, highlight colours).
#pragma once

#include "scrollingcontrol.h"
#include "stringlist.h"

#include <QListWidget>

class QStyleOptionViewItem;

class TCustomListBox : public TScrollingWidgetControl<QListWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex STORED false)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE SetIntegralHeight)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE SetTopIndex STORED false)
    Q_PROPERTY(int Count READ Count STORED false)

public:
    enum TListBoxStyle : int { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
    Q_ENUM(TListBoxStyle)
    using TOwnerDrawState = Vcl::TOwnerDrawState;

    explicit TCustomListBox(QWidget* parent = nullptr);
    ~TCustomListBox() override;

    // The rows themselves: what Items holds is what the widget shows.
    TStrings* Items() const { return m_items; }
    void SetItems(TStrings* value);
    // Items' count, as the strings give it.
    int Count() const { return m_items->Count(); }
    void Clear();

    // The selected row, -1 for none; with MultiSelect, the row with the caret.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;

    // The text height of the font for standard rows; owner-drawn rows are 16
    // pixels unless set.
    int ItemHeight() const;
    void SetItemHeight(int value);
    TListBoxStyle Style() const { return m_style; }
    void SetStyle(TListBoxStyle value);
    // Qt's setSelectionMode() sets it too: any mode that selects many rows.
    bool MultiSelect() const;
    void SetMultiSelect(bool value);
    // With MultiSelect: Shift and Ctrl extend the selection instead of each
    // click toggling a row.
    bool ExtendedSelect() const;
    void SetExtendedSelect(bool value);
    // Case-insensitive order; Add puts a string in place, Insert where asked.
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool value);
    // 0: one column scrolling vertically; n: columns a n-th of the client wide,
    // scrolling horizontally.
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    // Keeps the height to whole rows (fixed-height rows only).
    bool IntegralHeight() const { return m_integralHeight; }
    void SetIntegralHeight(bool value);
    int TopIndex() const;
    void SetTopIndex(int value);

    // Positions are in client (viewport) coordinates. Outside the client area,
    // -1; inside but past the rows, Count unless `existing`.
    int ItemAtPos(QPoint pos, bool existing) const;
    // The row's rectangle in client coordinates; empty for a row that is not there.
    QRect ItemRect(int index) const;

    // The painter owner-drawn rows go to, prepared as the class library prepares
    // its canvas: brush and pen in the row's background and text colours, the
    // control's font. Only valid inside DrawItem.
    QPainter* Canvas() const { return m_canvas; }

    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

protected:
    // Draws an owner-drawn row; by default the fill and the string, as a
    // standard row.
    virtual void DrawItem(int index, QRect rect, TOwnerDrawState state);
    // The height of a row of an lbOwnerDrawVariable list box; `height` comes in
    // as ItemHeight.
    virtual void MeasureItem(int index, int& height);
    // The draw request of an owner-drawn row, with the canvas prepared: DrawItem,
    // then the focus rectangle of the focused row, both on `rect`. A descendant
    // that keeps part of the row to itself moves the rectangle and calls this.
    virtual void CNDrawItem(int index, QRect rect, TOwnerDrawState state);

    // The strings ask for this before every read or change. The native list
    // keeps its strings in its window: a control whose strings are built with
    // the window (in CreateWnd) makes the window here. Nothing by default.
    virtual void StringsNeeded() {}

    void CMFontChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ListBoxDelegate;
    friend class TListBoxStrings;
    void PaintRow(QPainter& painter, int index, const QStyleOptionViewItem& option);
    QSize RowSize(int index);
    void DrawRowText(QPainter& painter, int index, const QRect& rect);
    void UpdateSelectionMode(bool multiSelect);
    void UpdateLayout();
    void ApplyIntegralHeight();
    void LayOutRows() const;
    QList<int> SelectedRows() const;

    TStrings* m_items;
    TListBoxStyle m_style = lbStandard;
    int m_itemHeight = 16;
    bool m_extendedSelect = true;
    bool m_sorted = false;
    int m_columns = 0;
    bool m_integralHeight = false;
    bool m_pressedOnRow = false;
    QPainter* m_canvas = nullptr;
};
