// What the image list box and the band list box share: items kept twice, as a
// collection and as the list's strings, an image list heard through a change
// link, the item height that fits text and image, the strings rebuilt from the
// items with every window, and a click that copies the selected string into
// Text. The operations on the items are here too; each box names them with its
// own fields.
#pragma once

#include "imagelist.h"
#include "zkvimageitems.h"
#include "zkvlistbox.h"

/// What the list boxes of image items share.
class TZKVItemListBox : public TZKVCustomListBox, public TImageItemsOwner {
    Q_OBJECT
    // Not published: the list's own strings, style and height follow the items.
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems STORED false)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle STORED false)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted STORED false)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight STORED false)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    ~TZKVItemListBox() override;

    TCustomImageList* Images() const { return m_images.Images(); }
    // Runs in full even for the list already set: the link is registered
    // again, the height refitted and the window recreated.
    void SetImages(TCustomImageList* value);
    bool HotOverlay() const { return m_hotOverlay; }
    // Repaints also when unchanged.
    void SetHotOverlay(bool value);
    // The string the user last picked.
    QString Text() const { return m_text; }
    void SetText(const QString& value) { m_text = value; }

    void RefreshItem(int index) override;
    // At design time the rows are rebuilt from the items. At run time only a
    // change of which items the collection holds, or of their order, made on
    // the collection directly rebuilds them: a row always stands for the item
    // of its index, the one the operations act on.
    void RefreshAllItems() override;
    void ItemsCleared() override;

protected:
    // Marks an operation of the box on its items and strings, which keeps the
    // two in step itself, step by step. Once the outermost one has run
    // through, the rows stand for the items as they are.
    class OwnChange {
    public:
        explicit OwnChange(TZKVItemListBox* box);
        ~OwnChange();
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        TZKVItemListBox* m_box;
        int m_exceptions;
    };

    // The fields an operation writes into an item, in the order it writes them.
    struct ItemFields {
        QString caption;
        int hotImageIndex = -1;
        int imageIndex = -1;
        int left = 2;
    };

    explicit TZKVItemListBox(QWidget* parent = nullptr);

    // The items the strings stand for; the subclass owns them.
    virtual TImageItems* ImageItems() const = 0;
    // The collection's typed Insert: appends, then moves the item to `index`.
    virtual TImageItem* InsertImageItem(int index) = 0;

    // Copies the items of another collection of the same class; the strings
    // follow.
    void CopyItems(TImageItems* source);

    // The operations, each checking its indexes before its first step so that
    // a failure changes nothing.
    void AddItem(const ItemFields& fields);
    void InsertItem(int index, const ItemFields& fields);
    void ModifyItem(int index, const ItemFields& fields);
    void DeleteItem(int index);
    void MoveItem(int fromIndex, int toIndex);

    // The text height + 2, or the image height + 1 where the images are taller.
    void UpdateItemHeight();
    // The item a row stands for; nullptr for a row whose item a direct change
    // of the collection removed.
    TImageItem* ItemOfRow(int index) const;
    // Repaints the frame and the rows at once.
    void RepaintAll();
    // The caption's colour: the highlight text on a selected row, else the
    // font's; the shadow colour while disabled at run time.
    TColor CaptionColor(TOwnerDrawState state) const;
    // The image the row shows: the hot one on a selected row with HotOverlay.
    int ImageIndexOf(const TImageItem& item, TOwnerDrawState state) const;
    // Where an image sits in `cell` (Images assigned): centred, the odd pixel
    // below.
    int ImageTop(const QRect& cell) const;
    void DrawCaption(int index, QRect rect, TColor color);

    void Notification(TComponent* component, Vcl::TOperation operation) override;
    // Reading or changing the strings first makes the window, and with it
    // the strings built from the items, as the native list does.
    void StringsNeeded() override;
    void CreateWnd() override;
    void Click() override;
    void CMFontChanged() override;

private:
    void ImagesChanged();
    void RebuildStrings();
    void PrepareStrings();
    bool RowsInStep() const;
    void SetItemHeightAsNative(int value);
    static ItemFields ReadFields(const TImageItem& item);
    static void WriteFields(TImageItem& item, const ItemFields& fields);
    void CheckItemIndex(int index) const;
    void CheckInsertIndex(int index, int count) const;

    bool m_hotOverlay = false;
    TImageListBinding m_images{this, [this] { ImagesChanged(); }};
    QString m_text;
    // The row the running Add or Insert wrote, -1 outside them.
    int m_newRow = -1;
    int m_ownChanges = 0;
    // The collection's revision the rows were last built or kept for.
    quint64 m_rowsRevision = 0;
};
