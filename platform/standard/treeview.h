// The tree view: nodes with a caption and images, shown with the classic
// dotted lines and plus and minus buttons, read from the binary node data a
// description stores (treenodestream.h).
#pragma once

#include "imagelist.h"
#include "itemview.h"
#include "standardevents.h"

#include <QList>
#include <QObject>
#include <QTreeWidget>

class TTreeView;
class TTreeNodes;

class TTreeNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int SelectedIndex READ SelectedIndex WRITE SetSelectedIndex)
    Q_PROPERTY(int StateIndex READ StateIndex WRITE SetStateIndex)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Expanded READ Expanded WRITE SetExpanded)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(int Level READ Level)
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Index READ Index)

public:
    TTreeNode(TTreeNodes* owner, QTreeWidgetItem* item);

    QString Text() const;
    void SetText(const QString& value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    // The image shown while the node is selected.
    int SelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int value);
    int StateIndex() const { return m_stateIndex; }
    void SetStateIndex(int value) { m_stateIndex = value; }
    bool Enabled() const;
    void SetEnabled(bool value);
    bool Expanded() const;
    void SetExpanded(bool value);
    bool Selected() const;
    void SetSelected(bool value);
    // 0 for a top node.
    int Level() const;
    int Count() const;
    // The place among its siblings.
    int Index() const;
    Q_INVOKABLE TTreeNode* Parent() const;
    // Throws EListError "List index out of bounds (index)".
    Q_INVOKABLE TTreeNode* Item(int index) const;

    QTreeWidgetItem* TreeItem() const { return m_item; }
    static TTreeNode* FromItem(const QTreeWidgetItem* item);
    void UpdateIcon();

private:
    TTreeNodes* m_owner;
    QTreeWidgetItem* m_item;
    int m_imageIndex = -1;
    int m_selectedIndex = -1;
    int m_stateIndex = -1;
};

// The nodes of a tree view. The description writes them as binary data:
// NodeData (or Data, from older designers) replaces every node.
class TTreeNodes : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray NodeData READ NodeData WRITE SetNodeData)
    Q_PROPERTY(QByteArray Data READ NodeData WRITE SetData)
    Q_PROPERTY(int Count READ Count)

public:
    explicit TTreeNodes(TTreeView* view);

    // Reading gives nothing: the nodes live in the view once read.
    QByteArray NodeData() const { return {}; }
    // A stream that cannot be read throws EReadError and leaves the nodes as
    // they were.
    void SetNodeData(const QByteArray& stream);
    void SetData(const QByteArray& stream);

    // Every node, each before its children.
    int Count() const;
    Q_INVOKABLE TTreeNode* Item(int index) const;
    Q_INVOKABLE TTreeNode* GetFirstNode() const;
    // A node after the last sibling of `sibling` (a top node without one).
    Q_INVOKABLE TTreeNode* Add(TTreeNode* sibling, const QString& text);
    Q_INVOKABLE TTreeNode* AddChild(TTreeNode* parent, const QString& text);
    Q_INVOKABLE void Delete(TTreeNode* node);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void BeginUpdate();
    Q_INVOKABLE void EndUpdate();

    TTreeView* Owner() const { return m_view; }

private:
    TTreeNode* NewNode(QTreeWidgetItem* parent, const QString& text);
    QList<TTreeNode*> AllNodes() const;

    TTreeView* m_view;
    int m_updateCount = 0;
};

// A tree view event about one node.
using TTVChangedEvent = TObjectEvent;

class TTreeView : public TCustomItemView {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(bool AutoExpand READ AutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(TCustomImageList* StateImages READ StateImages WRITE SetStateImages)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(TTreeNodes* Items READ Items)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool ShowButtons READ ShowButtons WRITE SetShowButtons)
    Q_PROPERTY(bool ShowLines READ ShowLines WRITE SetShowLines)
    Q_PROPERTY(bool ShowRoot READ ShowRoot WRITE SetShowRoot)
    Q_PROPERTY(TSortType SortType READ SortType WRITE SetSortType)
    Q_PROPERTY(bool ToolTips READ ToolTips WRITE SetToolTips)
    Q_PROPERTY(TTVChangedEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    Q_PROPERTY(TTVChangedEvent OnExpanded READ OnExpanded WRITE SetOnExpanded DESIGNABLE false)
    Q_PROPERTY(TTVChangedEvent OnCollapsed READ OnCollapsed WRITE SetOnCollapsed DESIGNABLE false)

public:
    explicit TTreeView(QWidget* parent = nullptr);
    ~TTreeView() override;

    // Selecting a node expands it.
    bool AutoExpand() const { return m_autoExpand; }
    void SetAutoExpand(bool value) { m_autoExpand = value; }
    TCustomImageList* Images() const { return m_images.Images(); }
    void SetImages(TCustomImageList* value);
    TCustomImageList* StateImages() const { return m_stateImages.Images(); }
    void SetStateImages(TCustomImageList* value);
    // How far each level is indented, in pixels.
    int Indent() const { return indentation(); }
    void SetIndent(int value);
    TTreeNodes* Items() const { return m_items; }
    // The nodes' captions follow: editable or not.
    void SetReadOnly(bool value) override;
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value);
    bool ShowButtons() const { return m_showButtons; }
    void SetShowButtons(bool value);
    bool ShowLines() const { return m_showLines; }
    void SetShowLines(bool value);
    // Lines and buttons for the top nodes too.
    bool ShowRoot() const { return m_showRoot; }
    void SetShowRoot(bool value);
    bool ToolTips() const { return m_toolTips; }
    void SetToolTips(bool value) { m_toolTips = value; }
    TTVChangedEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TTVChangedEvent& handler) { m_onChange = handler; }
    TTVChangedEvent OnExpanded() const { return m_onExpanded; }
    void SetOnExpanded(const TTVChangedEvent& handler) { m_onExpanded = handler; }
    TTVChangedEvent OnCollapsed() const { return m_onCollapsed; }
    void SetOnCollapsed(const TTVChangedEvent& handler) { m_onCollapsed = handler; }

    TTreeNode* Selected() const;
    Q_INVOKABLE void FullExpand();
    Q_INVOKABLE void FullCollapse();

    void Notification(TComponent* component, Vcl::TOperation operation) override;

protected:
    void ClearItems() override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;
    void PaintLines(QPainter& painter, const QRect& rect, const QTreeWidgetItem* item) const;
    void PaintButton(QPainter& painter, const QRect& box, bool expanded) const;

private:
    friend class TTreeNodes;
    void ImagesChanged();
    void CurrentChanged(QTreeWidgetItem* current);

    TTreeNodes* m_items;
    TImageListBinding m_images;
    TImageListBinding m_stateImages;
    bool m_autoExpand = false;
    bool m_rowSelect = false;
    bool m_showButtons = true;
    bool m_showLines = true;
    bool m_showRoot = true;
    bool m_toolTips = true;
    TTVChangedEvent m_onChange;
    TTVChangedEvent m_onExpanded;
    TTVChangedEvent m_onCollapsed;
};
