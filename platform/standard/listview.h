// The list view in its report style: a header of columns over rows of items,
// each with a caption, an image and sub-items for the further columns, read
// from the columns and the binary item data a description stores
// (listitemstream.h). The list style shows the captions alone; the two icon
// styles show them as the list style does.
#pragma once

#include "collection.h"
#include "imagelist.h"
#include "itemview.h"
#include "standardevents.h"

#include <QObject>
#include <QStringList>
#include <QTreeWidget>

class TListView;

class TListColumn : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    TListColumn() = default;

    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    // The column takes the room the other columns leave.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    int MaxWidth() const { return m_maxWidth; }
    void SetMaxWidth(int value);
    int MinWidth() const { return m_minWidth; }
    void SetMinWidth(int value);
    int Width() const { return m_width; }
    void SetWidth(int value);

private:
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    bool m_autoSize = false;
    QString m_caption;
    int m_imageIndex = -1;
    int m_maxWidth = 0;
    int m_minWidth = 0;
    int m_width = 50;
};

class TListColumns : public TCollection {
    Q_OBJECT
public:
    explicit TListColumns(TListView* view);

    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const
    {
        return static_cast<TListColumn*>(TCollection::Items(index));
    }

protected:
    void Update(TCollectionItem* item) override;

private:
    TListView* m_view;
};

class TListItems;

class TListItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QStringList SubItems READ SubItems WRITE SetSubItems)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(int Index READ Index)

public:
    TListItem(TListItems* owner, QTreeWidgetItem* item);

    QString Caption() const;
    void SetCaption(const QString& value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    // The texts of the columns after the first.
    QStringList SubItems() const { return m_subItems; }
    void SetSubItems(const QStringList& value);
    // The check box of a view with Checkboxes.
    bool Checked() const;
    void SetChecked(bool value);
    bool Selected() const;
    void SetSelected(bool value);
    int Index() const;

    QTreeWidgetItem* RowItem() const { return m_item; }
    static TListItem* FromItem(const QTreeWidgetItem* item);
    void UpdateIcon();

private:
    TListItems* m_owner;
    QTreeWidgetItem* m_item;
    QStringList m_subItems;
    int m_imageIndex = -1;
};

// The items of a list view. A description writes them as binary data:
// ItemData replaces every item.
class TListItems : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray ItemData READ ItemData WRITE SetItemData)
    Q_PROPERTY(int Count READ Count)

public:
    explicit TListItems(TListView* view);

    // Reading gives nothing: the items live in the view once read.
    QByteArray ItemData() const { return {}; }
    // A stream that cannot be read throws EReadError and leaves the items.
    void SetItemData(const QByteArray& stream);

    int Count() const;
    // Throws EListError "List index out of bounds (index)".
    Q_INVOKABLE TListItem* Item(int index) const;
    Q_INVOKABLE TListItem* Add();
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE void Clear();

    TListView* Owner() const { return m_view; }

private:
    TListView* m_view;
};

// A column's header was clicked.
using TLVColumnClickEvent = TObjectEvent;

class TListView : public TCustomItemView {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Checkboxes READ Checkboxes WRITE SetCheckboxes)
    Q_PROPERTY(bool ColumnClick READ ColumnClick WRITE SetColumnClick)
    Q_PROPERTY(TListColumns* Columns READ Columns)
    Q_PROPERTY(bool GridLines READ GridLines WRITE SetGridLines)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(TListItems* Items READ Items)
    Q_PROPERTY(TCustomImageList* LargeImages READ LargeImages WRITE SetLargeImages)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool ShowColumnHeaders READ ShowColumnHeaders WRITE SetShowColumnHeaders)
    Q_PROPERTY(TCustomImageList* SmallImages READ SmallImages WRITE SetSmallImages)
    Q_PROPERTY(TCustomImageList* StateImages READ StateImages WRITE SetStateImages)
    Q_PROPERTY(TSortType SortType READ SortType WRITE SetSortType)
    Q_PROPERTY(TViewStyle ViewStyle READ ViewStyle WRITE SetViewStyle)
    Q_PROPERTY(TLVChangeEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    Q_PROPERTY(
        TLVSelectItemEvent OnSelectItem READ OnSelectItem WRITE SetOnSelectItem DESIGNABLE false)
    Q_PROPERTY(TLVColumnClickEvent OnColumnClick READ OnColumnClick WRITE SetOnColumnClick
                   DESIGNABLE false)

public:
    enum TViewStyle : int { vsIcon, vsSmallIcon, vsList, vsReport };
    Q_ENUM(TViewStyle)

    explicit TListView(QWidget* parent = nullptr);
    ~TListView() override;

    bool Checkboxes() const { return m_checkboxes; }
    void SetCheckboxes(bool value);
    // A click on a column header raises OnColumnClick.
    bool ColumnClick() const { return m_columnClick; }
    void SetColumnClick(bool value);
    TListColumns* Columns() const { return m_columns; }
    // Grey lines between the rows and columns of the report.
    bool GridLines() const { return m_gridLines; }
    void SetGridLines(bool value);
    TListItems* Items() const { return m_items; }
    // Stored: the icon styles show the small images.
    TCustomImageList* LargeImages() const { return m_largeImages.Images(); }
    void SetLargeImages(TCustomImageList* value) { m_largeImages.SetImages(value); }
    // The whole row, not only the caption, shows selected.
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value);
    bool ShowColumnHeaders() const { return m_showColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    TCustomImageList* SmallImages() const { return m_smallImages.Images(); }
    void SetSmallImages(TCustomImageList* value);
    TCustomImageList* StateImages() const { return m_stateImages.Images(); }
    void SetStateImages(TCustomImageList* value) { m_stateImages.SetImages(value); }
    TViewStyle ViewStyle() const { return m_viewStyle; }
    void SetViewStyle(TViewStyle value);
    // An item's caption, image or selection changed.
    TLVChangeEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TLVChangeEvent& handler) { m_onChange = handler; }
    TLVSelectItemEvent OnSelectItem() const { return m_onSelectItem; }
    void SetOnSelectItem(const TLVSelectItemEvent& handler) { m_onSelectItem = handler; }
    TLVColumnClickEvent OnColumnClick() const { return m_onColumnClick; }
    void SetOnColumnClick(const TLVColumnClickEvent& handler) { m_onColumnClick = handler; }

    TListItem* Selected() const;

    // The header and the column widths follow the columns.
    void ColumnsChanged();
    void Notification(TComponent* component, Vcl::TOperation operation) override;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void PaintGridLines(QPainter& painter, const QRect& row) const;
    void resizeEvent(QResizeEvent* event) override;
    void ClearItems() override;

private:
    void ImagesChanged();
    void FitAutoSizeColumns();

    TListColumns* m_columns;
    TListItems* m_items;
    TImageListBinding m_largeImages;
    TImageListBinding m_smallImages;
    TImageListBinding m_stateImages;
    TViewStyle m_viewStyle = vsIcon;
    bool m_checkboxes = false;
    bool m_columnClick = true;
    bool m_gridLines = false;
    bool m_rowSelect = false;
    bool m_showColumnHeaders = true;
    TLVChangeEvent m_onChange;
    TLVSelectItemEvent m_onSelectItem;
    TLVColumnClickEvent m_onColumnClick;
};
