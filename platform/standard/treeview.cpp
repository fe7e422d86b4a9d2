/*
 * Gives a Qt tree widget an object for each node. The widget's items hold text, structure,
 * expansion and selection; a TTreeNode adds the image indexes and is found again through a pointer
 * stored on its item. TTreeNodes creates item and node together and frees both, so nodes should be
 * added and removed through it and not through the widget. Icons are pushed onto the items by
 * UpdateIcon when an index, the image list or the current item changes. The view paints its own
 * branch lines and buttons.
 */
#include "treeview.h"

#include "canvas.h"
#include "exceptions.h"
#include "treenodestream.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

// Where a node's object is kept on its item.
constexpr int kNodeRole = Qt::UserRole + 1;
// The plus and minus buttons are nine pixels square.
constexpr int kButtonSize = 9;

// Every other pixel, as the classic dotted lines are drawn.
void DottedLine(QPainter& painter, QPoint from, QPoint to, TColor color)
{
    // Both ends are included, and from must lie left of or above to, or nothing is drawn. A line
    // that is not level is drawn straight down from from.x().
    const QColor c = ToQColor(color);
    if (from.y() == to.y()) {
        for (int x = from.x(); x <= to.x(); x += 2)
            painter.fillRect(QRect(x, from.y(), 1, 1), c);
    } else {
        for (int y = from.y(); y <= to.y(); y += 2)
            painter.fillRect(QRect(from.x(), y, 1, 1), c);
    }
}

// A button's look, from the outside in: a grey ring round the window colour.
FrameLook ButtonFrame()
{
    return {FrameRing::MakeSolid(clBtnShadow)};
}

} // namespace

// ---- TTreeNode -------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner, QTreeWidgetItem* item)
    : QObject(owner)
    , m_owner(owner)
    , m_item(item)
{
    // Stored as a QObject pointer because FromItem asks the variant for exactly that type before
    // casting it down.
    item->setData(0, kNodeRole, QVariant::fromValue<QObject*>(this));
}

TTreeNode* TTreeNode::FromItem(const QTreeWidgetItem* item)
{
    // Null comes back for a null item and also for an item that has no node stored on it, so
    // callers can pass on whatever Qt gives them.
    return item ? qobject_cast<TTreeNode*>(item->data(0, kNodeRole).value<QObject*>()) : nullptr;
}

QString TTreeNode::Text() const
{
    return m_item->text(0);
}

void TTreeNode::SetText(const QString& value)
{
    m_item->setText(0, value);
}

void TTreeNode::SetImageIndex(int value)
{
    m_imageIndex = value;
    UpdateIcon();
}

void TTreeNode::SetSelectedIndex(int value)
{
    m_selectedIndex = value;
    UpdateIcon();
}

bool TTreeNode::Enabled() const
{
    return !m_item->isDisabled();
}

void TTreeNode::SetEnabled(bool value)
{
    m_item->setDisabled(!value);
}

bool TTreeNode::Expanded() const
{
    return m_item->isExpanded();
}

void TTreeNode::SetExpanded(bool value)
{
    m_item->setExpanded(value);
}

bool TTreeNode::Selected() const
{
    return m_item->isSelected();
}

void TTreeNode::SetSelected(bool value)
{
    // Selecting makes the node current, which runs the view's change handling. Deselecting only
    // clears the highlight and leaves the node current.
    if (value && m_item->treeWidget())
        m_item->treeWidget()->setCurrentItem(m_item);
    else
        m_item->setSelected(value);
}

int TTreeNode::Level() const
{
    int level = 0;
    // A top item has no parent item in Qt, so it counts as level 0.
    for (const QTreeWidgetItem* p = m_item->parent(); p; p = p->parent())
        ++level;
    return level;
}

int TTreeNode::Count() const
{
    return m_item->childCount();
}

int TTreeNode::Index() const
{
    // Top items have no parent to ask, so the widget gives their place; an item in no widget
    // answers -1.
    if (const QTreeWidgetItem* parent = m_item->parent())
        return parent->indexOfChild(m_item);
    return m_item->treeWidget() ? m_item->treeWidget()->indexOfTopLevelItem(m_item) : -1;
}

TTreeNode* TTreeNode::Parent() const
{
    return FromItem(m_item->parent());
}

TTreeNode* TTreeNode::Item(int index) const
{
    // Only direct children are counted here, whereas TTreeNodes::Item numbers the nodes of the
    // whole tree.
    if (index < 0 || index >= m_item->childCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FromItem(m_item->child(index));
}

// The view shows the selected image while the node is current.
void TTreeNode::UpdateIcon()
{
    const TCustomImageList* images = m_owner->Owner()->Images();
    // A node without a selected image, index -1, keeps its ordinary one.
    const int index = m_item->isSelected() && m_selectedIndex >= 0 ? m_selectedIndex : m_imageIndex;
    const QImage image = images ? images->Image(index) : QImage();
    // A null image clears the icon, so taking the image list away also removes the icons already
    // shown.
    m_item->setIcon(0, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

// ---- TTreeNodes ------------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView* view)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("Items"));
}

namespace {

// Builds the nodes of a stream's records in the view, replacing its nodes.
void BuildNodes(TTreeNodes& nodes, const std::vector<TreeNodeRecord>& records)
{
    nodes.BeginUpdate();
    nodes.Clear();
    std::vector<TTreeNode*> parents;
    for (const TreeNodeRecord& record : records) {
        // The stack holds the path to the last node, cut back to the new node's level, so its last
        // entry is the parent. For levels 0, 1, 1, 0 the sizes after the cut are 0, 1, 1, 0. The
        // reader never lets a level rise by more than one, so this never grows the stack with null
        // parents.
        parents.resize(size_t(record.level));
        TTreeNode* node = parents.empty() ? nodes.Add(nullptr, record.text)
                                          : nodes.AddChild(parents.back(), record.text);
        node->SetImageIndex(record.imageIndex);
        node->SetSelectedIndex(record.selectedIndex);
        node->SetStateIndex(record.stateIndex);
        node->SetEnabled(record.enabled);
        parents.push_back(node);
    }
    nodes.EndUpdate();
}

} // namespace

void TTreeNodes::SetNodeData(const QByteArray& stream)
{
    // The stream is decoded in full before BuildNodes starts, so one that cannot be read throws
    // while the old nodes are still in place.
    BuildNodes(*this, ReadTreeNodeData(stream));
}

void TTreeNodes::SetData(const QByteArray& stream)
{
    BuildNodes(*this, ReadTreeData(stream));
}

// Lists each node before its children, collapsed branches included; Item numbers the nodes in this
// order.
QList<TTreeNode*> TTreeNodes::AllNodes() const
{
    QList<TTreeNode*> nodes;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        nodes.append(TTreeNode::FromItem(item));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        walk(m_view->topLevelItem(i));
    return nodes;
}

int TTreeNodes::Count() const
{
    int count = 0;
    // Counts nodes at every level, unlike TTreeNode::Count, which counts direct children.
    for (QTreeWidgetItemIterator it(m_view); *it; ++it)
        ++count;
    return count;
}

TTreeNode* TTreeNodes::Item(int index) const
{
    // The list is built anew for each call, so a loop over indexes walks the tree every time; to
    // visit every node, take AllNodes once.
    const QList<TTreeNode*> nodes = AllNodes();
    if (index < 0 || index >= nodes.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return nodes[index];
}

TTreeNode* TTreeNodes::GetFirstNode() const
{
    // An empty view has no top item, and the answer is null.
    return TTreeNode::FromItem(m_view->topLevelItem(0));
}

// The item belongs to the tree it is added to, the node to this object as a QObject child. Until
// the node's constructor has run, FromItem answers null for the new item.
TTreeNode* TTreeNodes::NewNode(QTreeWidgetItem* parent, const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    if (parent)
        parent->addChild(item);
    else
        m_view->addTopLevelItem(item);
    return new TTreeNode(this, item);
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const QString& text)
{
    // The new node goes to the end of the sibling's level, not right after the sibling. A
    // top-level sibling has no parent item, so that case and a null sibling both add a top node.
    return NewNode(sibling ? sibling->TreeItem()->parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const QString& text)
{
    return NewNode(parent ? parent->TreeItem() : nullptr, text);
}

void TTreeNodes::Delete(TTreeNode* node)
{
    if (!node)
        return;
    // The nodes must be collected first, since they are found only through the items about to be
    // deleted.
    QList<TTreeNode*> gone;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        gone.append(TTreeNode::FromItem(item));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    QTreeWidgetItem* item = node->TreeItem();
    walk(item);
    // The item takes its children with it; their nodes go after.
    delete item;
    // The nodes go last because removing the current item makes Qt report a new one, and the
    // handlers for that still look up nodes through their items.
    qDeleteAll(gone);
}

void TTreeNodes::Clear()
{
    const QList<TTreeNode*> nodes = AllNodes();
    // Clearing the view reports that the current item is gone, and the handler then calls
    // UpdateIcon on the previous node, so the node objects must still exist at this point.
    m_view->clear();
    qDeleteAll(nodes);
}

void TTreeNodes::BeginUpdate()
{
    // Calls nest, and only the outermost pair touches the view. BuildNodes can therefore run
    // inside a caller's own update without turning painting back on early.
    if (m_updateCount++ == 0)
        m_view->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate()
{
    // A call without a matching BeginUpdate does nothing and cannot drive the count below zero.
    if (m_updateCount > 0 && --m_updateCount == 0)
        m_view->setUpdatesEnabled(true);
}

// ---- TTreeView -------------------------------------------------------------

TTreeView::TTreeView(QWidget* parent)
    : TCustomItemView(parent)
    , m_items(new TTreeNodes(this))
    , m_images(this, [this] { ImagesChanged(); })
    , m_stateImages(this, [this] { ImagesChanged(); })
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setRootIsDecorated(true);
    SetBounds(0, 0, 121, 97);
    // The node that was current gets its icon worked out again before the new one is handled, so
    // that it can go back to its ordinary image. There is no previous item the first time.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                if (TTreeNode* node = TTreeNode::FromItem(previous))
                    node->UpdateIcon();
                CurrentChanged(current);
            });
    // Qt also reports expansion asked for in code, so SetExpanded and automatic expansion reach
    // these handlers just as a click does.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (m_onExpanded)
            m_onExpanded(this, TTreeNode::FromItem(item));
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (m_onCollapsed)
            m_onCollapsed(this, TTreeNode::FromItem(item));
    });
}

TTreeView::~TTreeView()
{
    ClearForTeardown();
}

void TTreeView::ClearItems()
{
    // Goes through the node list rather than clearing the widget directly, which would leave node
    // objects pointing at deleted items.
    m_items->Clear();
}

void TTreeView::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    ImagesChanged();
}

void TTreeView::SetStateImages(TCustomImageList* value)
{
    m_stateImages.SetImages(value);
}

void TTreeView::SetIndent(int value)
{
    setIndentation(qBound(0, value, 1000));
}

void TTreeView::SetReadOnly(bool value)
{
    // Qt keeps the editable flag on each item, so every item now in the tree has to be changed.
    TCustomItemView::SetReadOnly(value);
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setFlags(value ? (*it)->flags() & ~Qt::ItemIsEditable
                              : (*it)->flags() | Qt::ItemIsEditable);
}

void TTreeView::SetRowSelect(bool value)
{
    m_rowSelect = value;
    update();
}

void TTreeView::SetShowButtons(bool value)
{
    m_showButtons = value;
    viewport()->update();
}

void TTreeView::SetShowLines(bool value)
{
    m_showLines = value;
    viewport()->update();
}

void TTreeView::SetShowRoot(bool value)
{
    m_showRoot = value;
    // This also decides whether Qt sets aside a branch column for the top level, and with it how
    // many columns PaintLines has room for.
    setRootIsDecorated(value);
}

TTreeNode* TTreeView::Selected() const
{
    return TTreeNode::FromItem(currentItem());
}

void TTreeView::FullExpand()
{
    expandAll();
}

void TTreeView::FullCollapse()
{
    collapseAll();
}

void TTreeView::Notification(TComponent* component, Vcl::TOperation operation)
{
    TCustomItemView::Notification(component, operation);
    // When the main image list is dropped, the icons are worked out again so that items stop
    // showing its pictures.
    if (m_images.Forgets(component, operation))
        ImagesChanged();
    m_stateImages.Forgets(component, operation);
}

void TTreeView::ImagesChanged()
{
    const TCustomImageList* images = Images();
    // Without a list the icon size stays as it was, but the nodes are still updated so that their
    // icons are cleared.
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (TTreeNode* node = TTreeNode::FromItem(*it))
            node->UpdateIcon();
}

void TTreeView::CurrentChanged(QTreeWidgetItem* current)
{
    // The item is null when the view has no current one; the handler is then still raised, with a
    // null node.
    TTreeNode* node = TTreeNode::FromItem(current);
    if (node) {
        node->UpdateIcon();
        // Expansion comes before the change handler, which therefore sees the node already open.
        if (m_autoExpand)
            current->setExpanded(true);
    }
    if (m_onChange && !IsLoading())
        m_onChange(this, node);
}

void TTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // Qt's own branch drawing is not called; the background is filled first and the lines go on
    // top.
    FillRect(*painter, rect, Color());
    PaintLines(*painter, rect, itemFromIndex(index));
}

// Lines from each node to its parent's line, the parents' lines running on
// past the node where more siblings follow, and the button of a node with
// children in the middle of its own column.
void TTreeView::PaintLines(QPainter& painter, const QRect& rect, const QTreeWidgetItem* item) const
{
    if (!item)
        return;
    const int indent = indentation();
    const int midY = rect.top() + rect.height() / 2;
    // The columns from the node's own outwards, right to left.
    int column = rect.right() + 1 - indent;
    const QTreeWidgetItem* node = item;
    bool own = true;
    // Each pass moves one ancestor up and one column left, stopping at the edge of the area. With
    // an indent of 19, a node at level 1 in an area starting at 0 and 38 wide has its column at 19
    // and its line at 28; its parent's line is at 9. If the top level has no column of its own,
    // nothing is drawn for it.
    while (node && column >= rect.left()) {
        const QTreeWidgetItem* parent = node->parent();
        const int count = parent ? parent->childCount() : topLevelItemCount();
        // The index lookups take a non-const pointer; the item itself is not changed.
        auto* mutableNode = const_cast<QTreeWidgetItem*>(node);
        const int at =
            parent ? parent->indexOfChild(mutableNode) : indexOfTopLevelItem(mutableNode);
        const bool last = at == count - 1;
        const int x = column + indent / 2;
        if (m_showLines && own) {
            // The very first top node has nothing above it, so its line starts at the middle; a
            // last sibling's line ends there.
            const bool first = !parent && at == 0;
            DottedLine(painter, QPoint(x, first ? midY : rect.top()),
                       QPoint(x, last ? midY : rect.bottom()), clGrayText);
            DottedLine(painter, QPoint(x + 2, midY), QPoint(column + indent - 1, midY), clGrayText);
        } else if (m_showLines && !last) {
            DottedLine(painter, QPoint(x, rect.top()), QPoint(x, rect.bottom()), clGrayText);
        }
        // Drawn after the lines of its column, so that the button covers the point where they
        // meet.
        if (own && m_showButtons && item->childCount() > 0) {
            const QRect box(x - kButtonSize / 2, midY - kButtonSize / 2, kButtonSize, kButtonSize);
            PaintButton(painter, box, item->isExpanded());
        }
        own = false;
        node = parent;
        column -= indent;
    }
}

void TTreeView::PaintButton(QPainter& painter, const QRect& box, bool expanded) const
{
    FillRect(painter, DrawRings(painter, box, ButtonFrame()), clWindow);
    // The odd button size gives an exact centre pixel, so the five-pixel bars reach two pixels to
    // each side of it. The level bar alone is the minus; the upright one makes it a plus.
    const QPoint c = box.center();
    FillRect(painter, QRect(c.x() - 2, c.y(), 5, 1), clWindowText);
    if (!expanded)
        FillRect(painter, QRect(c.x(), c.y() - 2, 1, 5), clWindowText);
}
