// The image list box: a flat list box whose rows each show an image at the
// row's own indent, then the caption; the selected row can show its hot image.
#pragma once

#include "zkvitemlistbox.h"

class TZKVImageList;

// An item with its image `Left` pixels into the image cell.
class TILItem : public TIndentedImageItem {
    Q_OBJECT
public:
    TILItem() = default;
};

class TILItems : public TImageItemsOf<TILItem> {
    Q_OBJECT
public:
    explicit TILItems(TZKVImageList* owner);
};

/// Flat list box of indented items with pictures.
class TZKVImageList : public TZKVItemListBox {
    Q_OBJECT
    Q_PROPERTY(TILItems* ILItems READ ILItems WRITE SetILItems)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool HotOverlay READ HotOverlay WRITE SetHotOverlay)

public:
    explicit TZKVImageList(QWidget* parent = nullptr);
    ~TZKVImageList() override;

    TILItems* ILItems() const { return m_ilItems; }
    // Copies the items of `value`.
    void SetILItems(TILItems* value);

    // Indexes are 0-based; the hot image index comes before the image index.
    // An index outside the items fails with EListError "List index out of
    // bounds (index)", an insert past the end of the rows with
    // EOutOfResources "Unable to insert a line"; either way before anything
    // has changed.
    Q_INVOKABLE void AddILItem(const QString& Caption, int HotImageIndex, int ImageIndex, int Left);
    Q_INVOKABLE void InsertILItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, int Left);
    // Keeps the selection where it was.
    Q_INVOKABLE void ModifyILItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, int Left);
    Q_INVOKABLE void DeleteILItem(int Index);
    // ToIndex counts in the list without the moved item; the selection stays
    // on its position, not on the moved item.
    Q_INVOKABLE void MoveILItem(int FromIndex, int ToIndex);
    Q_INVOKABLE void ClearILItems();

protected:
    TImageItems* ImageItems() const override { return m_ilItems; }
    TImageItem* InsertImageItem(int index) override { return m_ilItems->Insert(index); }
    void CNDrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;

private:
    // The cell left of the caption that holds the image, never highlighted.
    QRect ImageCell(const QRect& rect, int indent) const;
    void DrawImage(const QRect& cell, int indent, int imageIndex);

    TILItems* m_ilItems;
};
