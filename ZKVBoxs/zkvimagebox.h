// A flat drop-down list whose entries each show an image, indented by the
// entry's own amount, before the caption; the selected entry may show its hot
// image instead. The entries are the items of IBItems; the box keeps its
// strings in step with them.
#pragma once

#include "zkvitemcombobox.h"

class TZKVImageBox;

class TIBItem : public TIndentedImageItem {
    Q_OBJECT
public:
    TIBItem() = default;
};

class TIBItems : public TImageItemsOf<TIBItem> {
    Q_OBJECT
public:
    explicit TIBItems(TZKVImageBox* owner);
};

/// Flat combo box of indented items with pictures.
class TZKVImageBox : public TZKVItemComboBox {
    Q_OBJECT
    Q_PROPERTY(int IBItemIndex READ IBItemIndex WRITE SetIBItemIndex)
    Q_PROPERTY(TIBItems* IBItems READ IBItems WRITE SetIBItems)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool HotOverlay READ HotOverlay WRITE SetHotOverlay)

public:
    explicit TZKVImageBox(QWidget* parent = nullptr);
    ~TZKVImageBox() override;

    // The selected item as the box keeps it: -1 for none.
    int IBItemIndex() const { return BoxItemIndex(); }
    void SetIBItemIndex(int value) { SetBoxItemIndex(value); }
    TIBItems* IBItems() const { return m_ibItems; }
    // Copies the items of `value`.
    void SetIBItems(TIBItems* value);

    // Every index is an item index. An index outside the items fails before
    // the first step, with "Unable to insert a line" (EOutOfResources) where
    // a string would be inserted past the end and "List index out of bounds
    // (index)" (EListError) otherwise, and changes nothing. The hot image
    // index comes before the image index.
    Q_INVOKABLE void AddIBItem(const QString& Caption, int HotImageIndex, int ImageIndex, int Left);
    Q_INVOKABLE void InsertIBItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, int Left);
    // Selects again the entry that was selected before, by its position.
    Q_INVOKABLE void ModifyIBItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, int Left);
    Q_INVOKABLE void DeleteIBItem(int Index);
    // ToIndex counts without the moved item. The selection stays on its
    // position, not on the item.
    Q_INVOKABLE void MoveIBItem(int FromIndex, int ToIndex);
    Q_INVOKABLE void ClearIBItems();
    // Appends copies of items FromIndex .. ToIndex to Dest's (none when ToIndex
    // is below FromIndex), then repaints Dest's selection field.
    Q_INVOKABLE void CopyIBItems(int FromIndex, int ToIndex, TZKVImageBox* Dest);
    // Replaces the items by copies of Source's; the box itself as Source
    // leaves it empty.
    Q_INVOKABLE void AssignIBItems(TZKVImageBox* Source);

protected:
    TImageItems* ImageItems() const override { return m_ibItems; }

    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void DropDown() override;

private:
    struct ItemFields {
        QString caption;
        int hotImageIndex;
        int imageIndex;
        int left;
    };
    static ItemFields FieldsOf(const TIBItem& item);
    // Through the setters, in the order the operations write them.
    static void SetFields(TIBItem* item, const ItemFields& fields);
    void AppendCopy(const TIBItem& source);
    void CheckItemIndex(int index) const;
    void CheckInsertIndex(int index) const;

    // The native box hands over the whole entry; the image column is taken
    // from its left before the entry itself is painted.
    QRect EntryRect(QRect rect, int indent, bool field) const;
    void PaintImageCell(QPainter& canvas, const QRect& cell) const;

    TIBItems* m_ibItems;
};
