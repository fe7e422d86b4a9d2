// The image check list: a flat list box whose rows each show, from left to
// right, a three-state check box, an image and the caption. The items live in
// CLItems; the list's strings hold their captions, and each row keeps beside
// its string the check state it shows. The user toggles that shown state with
// a press in the check column or the space bar; the item's stored State
// follows it when the toggle is reported (ClickCheck), and the shown states
// are rebuilt from the stored ones with every window.
#pragma once

#include "imagelist.h"
#include "zkvimageitems.h"
#include "zkvlistbox.h"

#include <functional>

// An owner-drawn row handed to the program; with an owner-draw Style it
// replaces the caption.
using TDrawItemEvent =
    std::function<void(QObject* Control, int Index, QRect Rect, Vcl::TOwnerDrawState State)>;
Q_DECLARE_METATYPE(TDrawItemEvent)
// The height of a row of an lbOwnerDrawVariable list; Height comes in as ItemHeight.
using TMeasureItemEvent = std::function<void(QObject* Control, int Index, int& Height)>;
Q_DECLARE_METATYPE(TMeasureItemEvent)

class TZKVImageCheckList;

// An item with the check state it is stored with.
class TCLItem : public TImageItem {
    Q_OBJECT
    // No default: a description always says the state, cbUnchecked included.
    Q_PROPERTY(Vcl::TCheckBoxState State READ State WRITE SetState)

public:
    TCLItem() = default;

    Vcl::TCheckBoxState State() const { return m_state; }
    // Tells the owner about this item alone, as a caption does. A value that
    // is no check state is ignored.
    void SetState(Vcl::TCheckBoxState value);

protected:
    void AssignFields(const TImageItem& source) override;

private:
    Vcl::TCheckBoxState m_state = Vcl::cbUnchecked;
};

class TCLItems : public TImageItemsOf<TCLItem> {
    Q_OBJECT
public:
    explicit TCLItems(TZKVImageCheckList* owner);
};

/// Flat check list of items with pictures.
class TZKVImageCheckList : public TZKVCustomListBox, public TImageItemsOwner {
    Q_OBJECT
    Q_PROPERTY(TCLItems* CLItems READ CLItems WRITE SetCLItems)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool HotChecked READ HotChecked WRITE SetHotChecked)
    Q_PROPERTY(TNotifyEvent OnClickCheck READ OnClickCheck WRITE SetOnClickCheck DESIGNABLE false)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(int ColorFrame READ ColorFrame WRITE SetColorFrame)
    Q_PROPERTY(bool FlatBox READ FlatBox WRITE SetFlatBox)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TDrawItemEvent OnDrawItem READ OnDrawItem WRITE SetOnDrawItem DESIGNABLE false)
    Q_PROPERTY(
        TMeasureItemEvent OnMeasureItem READ OnMeasureItem WRITE SetOnMeasureItem DESIGNABLE false)
    // Not published: the strings, their height and the selection mode follow the items.
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems STORED false)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight STORED false)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect STORED false)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect STORED false)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted STORED false)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)

public:
    // The check glyph is 13 pixels square; its column leaves a pixel each side.
    static constexpr int CheckBoxWidth = 13;
    static constexpr int CheckBoxHeight = 13;
    static constexpr int CheckColumnWidth = CheckBoxWidth + 2;

    explicit TZKVImageCheckList(QWidget* parent = nullptr);
    ~TZKVImageCheckList() override;

    TCLItems* CLItems() const { return m_clItems; }
    // Copies the items of `value`.
    void SetCLItems(TCLItems* value);
    TCustomImageList* Images() const { return m_images.Images(); }
    // Runs in full even for the list already set: the link is registered
    // again, the height refitted and the window recreated.
    void SetImages(TCustomImageList* value);
    // Checked items show their hot image. Repaints also when unchanged.
    bool HotChecked() const { return m_hotChecked; }
    void SetHotChecked(bool value);
    TNotifyEvent OnClickCheck() const { return m_onClickCheck; }
    void SetOnClickCheck(const TNotifyEvent& handler) { m_onClickCheck = handler; }
    // Whether a toggle from unchecked goes to grayed first.
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    // The frame of the flat box while enabled.
    TColor ColorFrame() const { return m_colorFrame; }
    void SetColorFrame(TColor value);
    // The flat box (framed in ColorFrame) instead of the native sunken one.
    bool FlatBox() const { return m_flatBox; }
    void SetFlatBox(bool value);
    // Whatever the style, this control draws the check and the image; the
    // style decides only who draws the caption (OnDrawItem with an owner-draw
    // style) and whether rows measure themselves.
    TListBoxStyle Style() const { return m_style; }
    void SetStyle(TListBoxStyle value);
    TDrawItemEvent OnDrawItem() const { return m_onDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& handler) { m_onDrawItem = handler; }
    TMeasureItemEvent OnMeasureItem() const { return m_onMeasureItem; }
    void SetOnMeasureItem(const TMeasureItemEvent& handler) { m_onMeasureItem = handler; }
    // The string of the row selected at the last click.
    QString Text() const { return m_text; }
    void SetText(const QString& value) { m_text = value; }
    // The selected row at the last click; 0 before any.
    int LastClickedIndex() const { return m_lastClickedIndex; }

    // Indexes are 0-based. An index outside the items or the rows fails with
    // EListError "List index out of bounds (index)", an insert outside the
    // rows with EOutOfResources "Unable to insert a line"; either way before
    // anything has changed.

    // The state row Index shows.
    Q_INVOKABLE Vcl::TCheckBoxState CLState(int Index);
    // Shows State on row Index and stores it in the item, without reporting
    // a click; nothing when the row shows it already.
    Q_INVOKABLE void SetCLState(int Index, Vcl::TCheckBoxState State);
    // Whether item Index is stored checked (grayed is not).
    Q_INVOKABLE bool CLChecked(int Index) const;

    // The hot image index comes before the image index, the state last.
    Q_INVOKABLE void AddCLItem(const QString& Caption, int HotImageIndex, int ImageIndex,
                               Vcl::TCheckBoxState State);
    Q_INVOKABLE void InsertCLItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, Vcl::TCheckBoxState State);
    // Replaces the string in place; as with every run-time change of a caption
    // or a stored state, the last clicked row is selected again.
    Q_INVOKABLE void ModifyCLItem(int Index, const QString& Caption, int HotImageIndex,
                                  int ImageIndex, Vcl::TCheckBoxState State);
    Q_INVOKABLE void DeleteCLItem(int Index);
    // ToIndex counts in the list without the moved item. The moved item keeps
    // the state it showed, which it also stores from then on.
    Q_INVOKABLE void MoveCLItem(int FromIndex, int ToIndex);
    Q_INVOKABLE void ClearCLItems();
    // Appends copies of items FromIndex..ToIndex (none when ToIndex is below
    // FromIndex) to Dest, then shows every item of Dest in its stored state.
    // Without Dest, nothing.
    Q_INVOKABLE void CopyCLItems(int FromIndex, int ToIndex, TZKVImageCheckList* Dest);
    // Replaces the items by copies of Source's; Source itself empties the
    // list. Without Source, nothing.
    Q_INVOKABLE void AssignCLItems(TZKVImageCheckList* Source);

    // At design time a caption or state reaches its row at once; at run time
    // a change selects the last clicked row again.
    void RefreshItem(int index) override;
    // At design time the rows are rebuilt from the items. At run time only a
    // change made on the collection directly (items added, freed, moved or
    // replaced) leaves rows that stand for other items, or strings that no
    // longer match the captions; they are rebuilt then too, with the stored
    // states, as a new window would show them.
    void RefreshAllItems() override;
    void ItemsCleared() override;

protected:
    // A toggle by the user: Click, the hot image brought up to date, the
    // shown state stored in the selected item, then OnClickCheck.
    virtual void ClickCheck();
    // Remembers the selected row and its string, then OnClick twice.
    void Click() override;
    // Space toggles the selected row, unless OnKeyPress took it away.
    void KeyPress(QChar& Key) override;
    // Any button pressed in the check column of a row toggles it.
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    // Reading or changing the strings first makes the window, and with it
    // the strings and their states built from the items, as the native list
    // does.
    void StringsNeeded() override;
    void CreateWnd() override;
    void Notification(TComponent* component, Vcl::TOperation operation) override;
    void CMFontChanged() override;
    void CNDrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void DrawItem(int index, QRect rect, TOwnerDrawState state) override;
    void MeasureItem(int index, int& height) override;

private:
    // Marks an operation of the list on its own items, which keeps the
    // strings in step itself. Once the outermost one has run through, the
    // rows stand for the items as they are.
    class OwnChange {
    public:
        explicit OwnChange(TZKVImageCheckList* list);
        ~OwnChange();
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        TZKVImageCheckList* m_list;
        int m_exceptions;
    };

    // The fields an operation writes into an item, in the order it writes them.
    struct ItemFields {
        QString caption;
        int hotImageIndex = -1;
        int imageIndex = -1;
        Vcl::TCheckBoxState state = Vcl::cbUnchecked;
    };
    static ItemFields ReadFields(const TCLItem& item);
    static void WriteFields(TCLItem& item, const ItemFields& fields);
    // A new item and its string at the end, the item first.
    void AppendCopy(const ItemFields& fields);

    Vcl::TCheckBoxState ItemCheckState(int index) const;
    void SetItemCheckState(int index, Vcl::TCheckBoxState state);
    // Tells assistive technology that the row's check changed.
    void CheckStateChanged(int index, Qt::CheckState before, Qt::CheckState after);
    void ToggleItem(int index);
    void RebuildStrings();
    void FollowItems();
    TCLItem* ItemOfRow(int index) const;
    void CheckItemIndex(int index) const;
    void CheckRowIndex(int index) const;
    void CheckInsertIndex(int index, int count) const;

    void ImagesChanged();
    // The text height + 2, or the image height + 1 where the images are taller.
    void UpdateItemHeight();
    void SetItemHeightAsNative(int value);

    void RepaintCheck(int index);
    void RepaintItem(int index);
    void RepaintAll();
    void InvalidateAll();

    // Painting, on the row rectangle left of which the check and the image sit.
    QRect CheckCell(const QRect& rect) const;
    QRect ImageCell(const QRect& rect) const;
    QRect CheckBoxRect(const QRect& checkCell) const;
    void DrawCheck(const QRect& checkCell, Vcl::TCheckBoxState state);
    void DrawFlatFrame(const QRect& box);
    void DrawImage(const QRect& checkCell, const QRect& imageCell, int imageIndex);
    void DrawCaption(int index, const QRect& rect, TOwnerDrawState state);

    bool m_allowGrayed = false;
    bool m_flatBox = true;
    TColor m_colorFrame = 0x0080FF;
    TNotifyEvent m_onClickCheck;
    int m_lastClickedIndex = 0;
    bool m_hotChecked = false;
    TCLItems* m_clItems;
    TImageListBinding m_images{this, [this] { ImagesChanged(); }};
    TListBoxStyle m_style = lbStandard;
    TDrawItemEvent m_onDrawItem;
    TMeasureItemEvent m_onMeasureItem;
    QString m_text;
    int m_ownChanges = 0;
    // The collection's revision the rows were last built or kept for.
    quint64 m_rowsRevision = 0;
};
