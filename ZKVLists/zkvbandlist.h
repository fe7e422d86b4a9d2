// The band list box: a flat list box whose rows each show their image on a
// coloured band at the left edge, one colour for the selected rows and one for
// the others, then the caption.
#pragma once

#include "zkvitemlistbox.h"

class TZKVBandList;

class TBLItem : public TImageItem {
    Q_OBJECT
public:
    TBLItem() = default;
};

class TBLItems : public TImageItemsOf<TBLItem> {
    Q_OBJECT
public:
    explicit TBLItems(TZKVBandList* owner);
};

/// Flat list box whose rows show their image on a coloured band, then the caption.
class TZKVBandList : public TZKVItemListBox {
    Q_OBJECT
    Q_PROPERTY(int ColorBand READ ColorBand WRITE SetColorBand)
    Q_PROPERTY(int ColorSelectBand READ ColorSelectBand WRITE SetColorSelectBand)
    Q_PROPERTY(TBLItems* BLItems READ BLItems WRITE SetBLItems)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool HotOverlay READ HotOverlay WRITE SetHotOverlay)

public:
    // An orange: red 255, green 128, blue 64.
    static constexpr TColor kDefaultColorBand = 4227327;

    explicit TZKVBandList(QWidget* parent = nullptr);
    ~TZKVBandList() override;

    // Both colours repaint also when unchanged; neither depends on Enabled.
    TColor ColorBand() const { return m_colorBand; }
    void SetColorBand(TColor value) { SetBandColor(1, value); }
    TColor ColorSelectBand() const { return m_colorSelectBand; }
    void SetColorSelectBand(TColor value) { SetBandColor(2, value); }
    TBLItems* BLItems() const { return m_blItems; }
    // Copies the items of `value`.
    void SetBLItems(TBLItems* value);

    // As the image list box's operations, without an indent.
    Q_INVOKABLE void AddBLItem(const QString& Caption, int HotImageIndex, int ImageIndex);
    Q_INVOKABLE void InsertBLItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex);
    Q_INVOKABLE void ModifyBLItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex);
    Q_INVOKABLE void DeleteBLItem(int Index);
    Q_INVOKABLE void MoveBLItem(int FromIndex, int ToIndex);
    Q_INVOKABLE void ClearBLItems();

protected:
    TImageItems* ImageItems() const override { return m_blItems; }
    TImageItem* InsertImageItem(int index) override { return m_blItems->Insert(index); }
    void CNDrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;

private:
    // 1: ColorBand, 2: ColorSelectBand.
    void SetBandColor(int index, TColor value);
    // The width of the band: the images' and their margins, or 19 without images.
    int BandWidth() const;

    TColor m_colorBand = kDefaultColorBand;
    TColor m_colorSelectBand = clWindow;
    TBLItems* m_blItems;
};
