// What the list view and the tree view share: a classic scrolling area over
// Qt's tree widget, the client edge kept whatever BorderStyle says, and the
// selection, hot-tracking, editing and sorting switches that both publish.
#pragma once

#include "scrollingcontrol.h"

#include <QTreeWidget>

class TCustomItemView : public TScrollingWidgetControl<QTreeWidget> {
    Q_OBJECT

public:
    enum TFormBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TFormBorderStyle)
    enum TSortType : int { stNone, stData, stText, stBoth };
    Q_ENUM(TSortType)

    explicit TCustomItemView(QWidget* parent = nullptr);

    // Stored: the view keeps the classic client edge.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value) { m_hideSelection = value; }
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value);
    // Without it a slow second click edits the caption.
    bool ReadOnly() const { return m_readOnly; }
    virtual void SetReadOnly(bool value);
    TSortType SortType() const { return m_sortType; }
    void SetSortType(TSortType value);

protected:
    // Called by the destructors of the views: emptying the view moves the
    // selection and the current item, and no handler may hear of it then.
    void ClearForTeardown();
    // Frees the items' objects before the rows they stand for.
    virtual void ClearItems() = 0;

private:
    TFormBorderStyle m_borderStyle = bsSingle;
    TSortType m_sortType = stNone;
    bool m_hideSelection = true;
    bool m_hotTrack = false;
    bool m_multiSelect = false;
    bool m_readOnly = false;
};
