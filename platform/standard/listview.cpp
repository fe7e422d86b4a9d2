/*
 * Shows a list as rows of a QTreeWidget, steered by column and item objects with properties of
 * their own. TListColumns::Update hands column changes to ColumnsChanged, which sets up header,
 * widths and alignments anew from the stored settings. A row and its TListItem point at each
 * other: the row keeps the item under kItemRole, and FromItem leads back from a row Qt reports.
 * Texts, check marks and selection live in the row, the image index and sub-item list in the item.
 * Qt's signals become the view's events in the TListView constructor.
 */
#include "listview.h"

#include "canvas.h"
#include "exceptions.h"
#include "listitemstream.h"

#include <QHeaderView>
#include <QPainter>

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

Qt::Alignment QtAlignmentOf(Vcl::TAlignment alignment)
{
    switch (alignment) {
    case Vcl::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Vcl::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// ---- TListColumn -----------------------------------------------------------

void TListColumn::SetAlignment(Vcl::TAlignment value)
{
    if (!IsEnumValue(value))
        return;
    m_alignment = value;
    Changed(false);
}

void TListColumn::SetAutoSize(bool value)
{
    m_autoSize = value;
    Changed(false);
}

void TListColumn::SetCaption(const QString& value)
{
    m_caption = value;
    Changed(false);
}

void TListColumn::SetImageIndex(int value)
{
    m_imageIndex = value;
    Changed(false);
}

void TListColumn::SetMaxWidth(int value)
{
    // Held to 0 to 10000, so -5 is stored as 0, which ColumnsChanged takes as no upper limit.
    m_maxWidth = qBound(0, value, 10000);
    Changed(false);
}

void TListColumn::SetMinWidth(int value)
{
    m_minWidth = qBound(0, value, 10000);
    Changed(false);
}

void TListColumn::SetWidth(int value)
{
    m_width = qBound(0, value, 10000);
    Changed(false);
}

TListColumns::TListColumns(TListView* view)
    : TCollection(view, ItemClass<TListColumn>())
    , m_view(view)
{
    setObjectName(QStringLiteral("Columns"));
}

void TListColumns::Update(TCollectionItem*)
{
    m_view->ColumnsChanged();
}

// ---- TListItem -------------------------------------------------------------

TListItem::TListItem(TListItems* owner, QTreeWidgetItem* item)
    : QObject(owner)
    , m_owner(owner)
    , m_item(item)
{
    // Stored as a plain QObject pointer, so that FromItem can test the type with qobject_cast; a
    // row without the entry gives null there.
    item->setData(0, kItemRole, QVariant::fromValue<QObject*>(this));
}

TListItem* TListItem::FromItem(const QTreeWidgetItem* item)
{
    return item ? qobject_cast<TListItem*>(item->data(0, kItemRole).value<QObject*>()) : nullptr;
}

QString TListItem::Caption() const
{
    return m_item->text(0);
}

void TListItem::SetCaption(const QString& value)
{
    m_item->setText(0, value);
}

void TListItem::SetImageIndex(int value)
{
    m_imageIndex = value;
    UpdateIcon();
}

void TListItem::SetSubItems(const QStringList& value)
{
    m_subItems = value;
    // Runs to the longer of the new list and the texts the row already has, so old texts are
    // blanked. A row filled up to column 3 that gets one sub-item writes column 1 and empties 2
    // and 3, since value() gives an empty string past the end.
    for (int column = 1; column <= qMax(int(value.size()), m_item->columnCount() - 1); ++column)
        m_item->setText(column, value.value(column - 1));
    // A new row has no alignments until ColumnsChanged sets them; in the report the call goes over
    // all rows, not just this one.
    m_owner->Owner()->ColumnsChanged();
}

bool TListItem::Checked() const
{
    return m_item->checkState(0) == Qt::Checked;
}

void TListItem::SetChecked(bool value)
{
    m_item->setCheckState(0, value ? Qt::Checked : Qt::Unchecked);
}

bool TListItem::Selected() const
{
    return m_item->isSelected();
}

void TListItem::SetSelected(bool value)
{
    m_item->setSelected(value);
}

int TListItem::Index() const
{
    return m_item->treeWidget() ? m_item->treeWidget()->indexOfTopLevelItem(m_item) : -1;
}

void TListItem::UpdateIcon()
{
    const TCustomImageList* images = m_owner->Owner()->SmallImages();
    const QImage image = images ? images->Image(m_imageIndex) : QImage();
    m_item->setIcon(0, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

// ---- TListItems ------------------------------------------------------------

TListItems::TListItems(TListView* view)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("Items"));
}

void TListItems::SetItemData(const QByteArray& stream)
{
    // Read in full before Clear, since a throw from here must find the old rows still in place.
    const std::vector<ListItemRecord> records = ReadListItemData(stream);
    m_view->setUpdatesEnabled(false);
    Clear();
    for (const ListItemRecord& record : records) {
        TListItem* item = Add();
        item->SetCaption(record.caption);
        item->SetImageIndex(record.imageIndex);
        item->SetSubItems(record.subItems);
    }
    m_view->setUpdatesEnabled(true);
}

int TListItems::Count() const
{
    return m_view->topLevelItemCount();
}

TListItem* TListItems::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return TListItem::FromItem(m_view->topLevelItem(index));
}

TListItem* TListItems::Add()
{
    auto* row = new QTreeWidgetItem;
    // Qt draws a check box only on a row that has a check state, so even an unchecked row needs
    // one stored.
    if (m_view->Checkboxes())
        row->setCheckState(0, Qt::Unchecked);
    if (!m_view->ReadOnly())
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    // The row joins the view after its check state and flags are set, so neither raises
    // itemChanged.
    m_view->addTopLevelItem(row);
    return new TListItem(this, row);
}

void TListItems::Delete(int index)
{
    TListItem* item = Item(index);
    QTreeWidgetItem* row = item->RowItem();
    delete item;
    delete row;
}

void TListItems::Clear()
{
    // clear() deletes the rows, and with them the link to their items, so the items are gathered
    // first. They are deleted last, so that no row is left pointing at a deleted item.
    QList<TListItem*> items;
    for (int i = 0; i < Count(); ++i)
        items.append(TListItem::FromItem(m_view->topLevelItem(i)));
    m_view->clear();
    qDeleteAll(items);
}

// ---- TListView -------------------------------------------------------------

TListView::TListView(QWidget* parent)
    : TCustomItemView(parent)
    , m_columns(new TListColumns(this))
    , m_items(new TListItems(this))
    , m_largeImages(this, [] {})
    , m_smallImages(this, [this] { ImagesChanged(); })
    , m_stateImages(this, [] {})
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    SetBounds(0, 0, 250, 150);
    // Brings the header in line with the starting style, vsIcon: one stretched column and no
    // header.
    ColumnsChanged();
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (IsLoading())
            return;
        // With the selection now empty both events stay silent; otherwise OnChange comes before
        // OnSelectItem.
        TListItem* item = Selected();
        if (item && m_onChange)
            m_onChange(this, item, StandardEvents::ctState);
        if (item && m_onSelectItem)
            m_onSelectItem(this, item, true);
    });
    // Qt sends this for a changed icon or check state too, not just for text, and they all arrive
    // as ctText. Column 0 alone counts, so sub-item texts raise nothing.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (m_onChange && !IsLoading() && column == 0)
            if (TListItem* item = TListItem::FromItem(row))
                m_onChange(this, item, StandardEvents::ctText);
    });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A report without columns still has one Qt section, so section 0 may have no TListColumn
        // behind it.
        if (m_columnClick && m_onColumnClick && section < m_columns->Count())
            m_onColumnClick(this, m_columns->Items(section));
    });
}

TListView::~TListView()
{
    ClearForTeardown();
}

void TListView::ClearItems()
{
    m_items->Clear();
}

void TListView::SetCheckboxes(bool value)
{
    m_checkboxes = value;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        // Storing the state just read makes the box appear: a row without a state reads as
        // Unchecked, and a row with one keeps it. The other branch removes the entry, and the
        // check marks are lost with it.
        if (value)
            row->setCheckState(0, row->checkState(0));
        else
            row->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void TListView::SetColumnClick(bool value)
{
    m_columnClick = value;
    header()->setSectionsClickable(value);
}

void TListView::SetGridLines(bool value)
{
    m_gridLines = value;
    viewport()->update();
}

void TListView::SetRowSelect(bool value)
{
    m_rowSelect = value;
    setSelectionBehavior(value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(value);
}

void TListView::SetShowColumnHeaders(bool value)
{
    m_showColumnHeaders = value;
    ColumnsChanged();
}

void TListView::SetSmallImages(TCustomImageList* value)
{
    m_smallImages.SetImages(value);
    ImagesChanged();
}

void TListView::SetViewStyle(TViewStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_viewStyle = value;
    ColumnsChanged();
}

TListItem* TListView::Selected() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    return rows.isEmpty() ? nullptr : TListItem::FromItem(rows.constFirst());
}

// Only the report shows the columns; the other styles show the captions.
void TListView::ColumnsChanged()
{
    const bool report = m_viewStyle == vsReport;
    // One column stays even with no TListColumn at all, as the captions live in column 0.
    const int count = report ? qMax(1, m_columns->Count()) : 1;
    setColumnCount(count);
    setHeaderHidden(!report || !m_showColumnHeaders);
    if (!report) {
        header()->setSectionResizeMode(0, QHeaderView::Stretch);
        return;
    }
    QStringList captions;
    for (int i = 0; i < m_columns->Count(); ++i)
        captions << m_columns->Items(i)->Caption();
    setHeaderLabels(captions);
    for (int i = 0; i < m_columns->Count(); ++i) {
        const TListColumn* column = m_columns->Items(i);
        // Undoes the Stretch that another style leaves on section 0, which would ignore the width
        // set below.
        header()->setSectionResizeMode(i, QHeaderView::Interactive);
        // A limit of 0 is no limit. The maximum is applied last and wins over the minimum: width
        // 50 with minimum 80 and maximum 60 becomes 80, then 60.
        int width = column->Width();
        if (column->MinWidth() > 0)
            width = qMax(width, column->MinWidth());
        if (column->MaxWidth() > 0)
            width = qMin(width, column->MaxWidth());
        setColumnWidth(i, width);
        headerItem()->setTextAlignment(i, QtAlignmentOf(column->Alignment()));
        for (int row = 0; row < topLevelItemCount(); ++row)
            topLevelItem(row)->setTextAlignment(i, QtAlignmentOf(column->Alignment()));
    }
    FitAutoSizeColumns();
}

// An AutoSize column fills what the others leave of the client width.
void TListView::FitAutoSizeColumns()
{
    if (m_viewStyle != vsReport)
        return;
    int fixed = 0;
    QList<int> autos;
    for (int i = 0; i < m_columns->Count(); ++i) {
        if (m_columns->Items(i)->AutoSize())
            autos << i;
        else
            fixed += columnWidth(i);
    }
    if (autos.isEmpty())
        return;
    // A viewport of 300 with 120 taken by fixed columns leaves two AutoSize columns 90 each. When
    // the fixed columns need more than there is, the share is 0 and each column falls back to its
    // MinWidth.
    const int each = qMax(0, viewport()->width() - fixed) / int(autos.size());
    for (const int i : std::as_const(autos))
        setColumnWidth(i, qMax(each, m_columns->Items(i)->MinWidth()));
}

void TListView::resizeEvent(QResizeEvent* event)
{
    TCustomItemView::resizeEvent(event);
    FitAutoSizeColumns();
}

void TListView::Notification(TComponent* component, Vcl::TOperation operation)
{
    TCustomItemView::Notification(component, operation);
    m_largeImages.Forgets(component, operation);
    if (m_smallImages.Forgets(component, operation))
        ImagesChanged();
    m_stateImages.Forgets(component, operation);
}

void TListView::ImagesChanged()
{
    // Without a list the icon size stays as it was, but the rows are still visited so that
    // UpdateIcon clears their icons.
    if (const TCustomImageList* images = SmallImages())
        setIconSize(QSize(images->Width(), images->Height()));
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (TListItem* item = TListItem::FromItem(topLevelItem(i)))
            item->UpdateIcon();
}

void TListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    // The cells are painted first, so the grid lines lie on top of them.
    QTreeWidget::drawRow(painter, option, index);
    if (m_gridLines && m_viewStyle == vsReport)
        PaintGridLines(*painter, option.rect);
}

// A light line under each row and right of each column.
void TListView::PaintGridLines(QPainter& painter, const QRect& row) const
{
    FillRect(painter, QRect(row.left(), row.bottom(), row.width(), 1), clBtnFace);
    // Starts left of the viewport by the scrolled distance. With an offset of 30 and widths of 100
    // and 50 the lines fall at x 69 and 119, the last pixel of each column.
    int x = -header()->offset();
    for (int i = 0; i < columnCount(); ++i) {
        x += columnWidth(i);
        FillRect(painter, QRect(x - 1, row.top(), 1, row.height()), clBtnFace);
    }
}
