// What the image box and the band box share: a drop-down list whose entries
// are image items, kept twice (as a collection and as the box's strings), an
// item index that the box keeps itself and applies to the native selection,
// an image list heard through a change link, an item height that fits text
// and images, and the strings rebuilt from the items with every window.
#pragma once

#include "imagelist.h"
#include "zkvcombobox.h"
#include "zkvimageitems.h"

/// What the combo boxes of image items share.
class TZKVItemComboBox : public TZKVCustomComboBox, public TImageItemsOwner {
    Q_OBJECT
    // Not published: the strings, the style and the height follow the items.
    Q_PROPERTY(TZKVCustomComboBox::TStyles Styles READ Styles WRITE SetStyles STORED false)
    Q_PROPERTY(TCustomComboBox::TComboBoxStyle Style READ Style WRITE SetStyle STORED false)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems STORED false)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex STORED false)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight STORED false)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted STORED false)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    TCustomImageList* Images() const { return m_images.Images(); }
    // Runs in full even for the list already set: the link is registered
    // again, the height refitted and the window recreated.
    void SetImages(TCustomImageList* value);
    bool HotOverlay() const { return m_hotOverlay; }
    // Repaints also when unchanged.
    void SetHotOverlay(bool value);

    void RefreshItem(int index) override;
    void RefreshAllItems() override;
    void ItemsCleared() override;

protected:
    // Marks an operation of the box on its items and strings, which keeps the
    // two in step by itself, step by step.
    class OwnChange {
    public:
        explicit OwnChange(TZKVItemComboBox* box)
            : m_box(box)
        {
            ++m_box->m_ownChanges;
        }
        ~OwnChange() { --m_box->m_ownChanges; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        TZKVItemComboBox* m_box;
    };

    explicit TZKVItemComboBox(QWidget* parent = nullptr);

    // The items the strings stand for; the subclass owns them.
    virtual TImageItems* ImageItems() const = 0;

    int BoxItemIndex() const { return m_boxItemIndex; }
    // With items, -1 and below select nothing and Count and above the last
    // item; without, the value is kept as given. Every assignment applies the
    // index to the native selection and raises OnChange.
    void SetBoxItemIndex(int value);

    // Painting a selected item or the selection field shows the hot image
    // when HotOverlay is on.
    int ChosenImage(const TImageItem& item, TOwnerDrawState state) const;
    // The image, vertically centred in `cell`, at `x`; nothing without Images.
    void DrawItemImage(QPainter& canvas, int x, const QRect& cell, int imageIndex) const;
    // String `index` in `rect`, in the colour of the item's state.
    void DrawCaption(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state) const;
    // The item a string stands for; nullptr for a string without one.
    TImageItem* ItemOfString(int index) const;

    // The part of the box left of the drop-down button, painted at once.
    void RefreshEditArea();
    void UpdateItemHeight();
    // The native box answers string operations only with a window: an
    // operation makes sure there is one (and so strings rebuilt from the items).
    void EnsureWindow();
    // Deletes a string; an index without one is ignored, as the native box does.
    void DeleteString(int index);

    void Loaded() override;
    void Notification(TComponent* component, Vcl::TOperation operation) override;
    // Reading or changing the strings first makes the window, and with it
    // the strings built from the items, as the native box does.
    void StringsNeeded() override;
    void CreateWnd() override;
    void CNCommand(int code) override;
    void Click() override;
    void CMFontChanged() override;

private:
    // At run time, strings that no longer match the items after a change made
    // on the collection itself are rebuilt at once, keeping the selection and
    // raising no event.
    void FollowItems();
    void ImagesChanged();
    int FontTextHeight() const;

    int m_ownChanges = 0;
    int m_boxItemIndex = 0;
    bool m_hotOverlay = false;
    TImageListBinding m_images{this, [this] { ImagesChanged(); }};
};
