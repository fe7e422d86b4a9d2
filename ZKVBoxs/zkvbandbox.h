// A flat drop-down list whose entries each show their image on a coloured
// band along the left edge, then the caption: ColorBand for the entries, and
// ColorSelectBand for the selected one. The entries are the items of BBItems,
// which come from the form description or the collection's own operations.
#pragma once

#include "zkvitemcombobox.h"

class TZKVBandBox;

class TBBItem : public TImageItem {
    Q_OBJECT
public:
    TBBItem() = default;
};

class TBBItems : public TImageItems {
    Q_OBJECT
public:
    explicit TBBItems(TZKVBandBox* owner);

    TBBItem* Items(int index) const { return static_cast<TBBItem*>(TCollection::Items(index)); }
};

/// Flat combo box whose entries show their image on a coloured band, then the caption.
class TZKVBandBox : public TZKVItemComboBox {
    Q_OBJECT
    Q_PROPERTY(int ColorBand READ ColorBand WRITE SetColorBand)
    Q_PROPERTY(int ColorSelectBand READ ColorSelectBand WRITE SetColorSelectBand)
    Q_PROPERTY(int BBItemIndex READ BBItemIndex WRITE SetBBItemIndex)
    Q_PROPERTY(TBBItems* BBItems READ BBItems WRITE SetBBItems)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool HotOverlay READ HotOverlay WRITE SetHotOverlay)

public:
    explicit TZKVBandBox(QWidget* parent = nullptr);
    ~TZKVBandBox() override;

    // Both colours repaint on every assignment.
    TColor ColorBand() const { return m_colorBand; }
    void SetColorBand(TColor value) { SetBandColor(1, value); }
    TColor ColorSelectBand() const { return m_colorSelectBand; }
    void SetColorSelectBand(TColor value) { SetBandColor(2, value); }
    // The selected item as the box keeps it: -1 for none.
    int BBItemIndex() const { return BoxItemIndex(); }
    void SetBBItemIndex(int value) { SetBoxItemIndex(value); }
    TBBItems* BBItems() const { return m_bbItems; }
    // Copies the items of `value`; the strings follow with the next window.
    void SetBBItems(TBBItems* value);

protected:
    TImageItems* ImageItems() const override { return m_bbItems; }

    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;

private:
    void SetBandColor(int index, TColor value);
    // The band's width: the images' and four, or 19 without images.
    int BandWidth() const;

    TColor m_colorBand = 4227327;
    TColor m_colorSelectBand = clWindow;
    TBBItems* m_bbItems;
};
