/*
 * Sets up the tree widget behind both views and translates their switches into Qt's edit triggers,
 * selection mode, mouse tracking and sorting.
 */
#include "itemview.h"

#include "colors.h"

namespace {

constexpr QAbstractItemView::EditTriggers kCaptionEditTriggers =
    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;

} // namespace

TCustomItemView::TCustomItemView(QWidget* parent)
    : TScrollingWidgetControl<QTreeWidget>(parent)
{
    setUniformRowHeights(true);
    setEditTriggers(kCaptionEditTriggers);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomItemView::SetBorderStyle(TFormBorderStyle value)
{
    if (IsEnumValue(value))
        m_borderStyle = value;
}

void TCustomItemView::SetHotTrack(bool value)
{
    m_hotTrack = value;
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(value);
}

void TCustomItemView::SetMultiSelect(bool value)
{
    m_multiSelect = value;
    setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                           : QAbstractItemView::SingleSelection);
}

void TCustomItemView::SetReadOnly(bool value)
{
    m_readOnly = value;
    setEditTriggers(value ? QAbstractItemView::NoEditTriggers : kCaptionEditTriggers);
}

void TCustomItemView::SetSortType(TSortType value)
{
    if (!IsEnumValue(value))
        return;
    m_sortType = value;
    setSortingEnabled(value == stText || value == stBoth);
    // Enabling sorting follows the header's current column and order, so the first column,
    // ascending, is set explicitly. stData sorts nothing here.
    if (isSortingEnabled())
        sortItems(0, Qt::AscendingOrder);
}

void TCustomItemView::ClearForTeardown()
{
    // Must precede ClearItems; signals stay blocked because the view is being destroyed.
    blockSignals(true);
    ClearItems();
}
