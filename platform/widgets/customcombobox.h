// The class library's combo box on QComboBox: the items live in the Qt rows
// and Items reads and writes them; the native notifications come in through
// CNCommand with their class library codes, from the moments Qt offers.
#pragma once

#include "control.h"
#include "stringlist.h"

#include <QComboBox>
#include <QPointer>
#include <memory>
#include <optional>

class QAbstractItemDelegate;
class QPainter;

// Notification codes, as the native combo box sends them to its parent.
enum {
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
    CBN_SELENDCANCEL = 10,
};

class TCustomComboBox : public TWidgetControl<QComboBox> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_KEY_EVENTS
    ZKV_DRAG_EVENTS
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool DroppedDown READ DroppedDown WRITE SetDroppedDown STORED false)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDropDown READ OnDropDown WRITE SetOnDropDown DESIGNABLE false)

public:
    enum TComboBoxStyle : int {
        csDropDown,
        csSimple,
        csDropDownList,
        csOwnerDrawFixed,
        csOwnerDrawVariable
    };
    Q_ENUM(TComboBoxStyle)
    using TOwnerDrawState = Vcl::TOwnerDrawState;

    explicit TCustomComboBox(QWidget* parent = nullptr);
    // Starts in `style`: a box that is a list from the start never makes the
    // edit field a drop-down box would have.
    TCustomComboBox(QWidget* parent, TComboBoxStyle style);
    ~TCustomComboBox() override;

    TComboBoxStyle Style() const { return m_style; }
    // Recreates the window: editable for csDropDown and csSimple (Qt has no
    // always-open list), a fixed selection otherwise.
    void SetStyle(TComboBoxStyle value);
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value);
    // 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value);
    bool Sorted() const { return m_sorted; }
    // Recreates the window, which adds the items again in order.
    void SetSorted(bool value);
    TStrings* Items() const { return m_items; }
    void SetItems(TStrings* value);
    // -1: nothing selected. Any other value outside the items selects nothing.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int value);
    // The edit's text when editable, else the selected item's.
    QString Text() const { return currentText(); }
    // Without an edit, selects the item with that text, if there is one. An
    // editable box keeps the text a description gives, whatever items follow it.
    void SetText(const QString& value);
    bool DroppedDown() const { return m_droppedDown; }
    void SetDroppedDown(bool value);
    // The painter of the item being owner-drawn; nullptr outside DrawItem.
    QPainter* Canvas() const { return m_canvas; }

    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }
    TNotifyEvent OnDropDown() const { return m_onDropDown; }
    void SetOnDropDown(const TNotifyEvent& handler) { m_onDropDown = handler; }

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void Loaded() override;

protected:
    // A notification from the native combo box. The class library reacts with
    // OnClick and OnChange on a pick, OnChange on an edit, OnDropDown before
    // the list opens.
    virtual void CNCommand(int code);
    virtual void Change();
    virtual void DropDown();
    // Paints item `index` of an owner-draw style on Canvas(); the closed box
    // with nothing selected is only filled.
    virtual void DrawItem(int index, QRect rect, TOwnerDrawState state);
    // The height of item `index` for csOwnerDrawVariable; starts as ItemHeight.
    virtual void MeasureItem(int index, int& height);

    // The native list is rebuilt from the items kept by DestroyWnd; ItemIndex
    // comes back by number and an edit's text as it was.
    void CreateWnd() override;
    void DestroyWnd() override;
    // The strings ask for this before every read or change, except while the
    // box keeps them aside for a new style. The native box keeps its strings
    // in its window: a control whose strings are built with the window (in
    // CreateWnd) makes the window here. Nothing by default.
    virtual void StringsNeeded() {}

    bool IsOwnerDraw() const;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ComboBoxItems;
    class ItemPainter;
    struct SavedItems {
        QStringList strings;
        QList<QObject*> objects;
        int index = -1;
        QString text;
    };

    void StringsAccessed();
    void ApplyStyle();
    void AddEditField();
    bool HasListView() const;
    void UpdateItemPainter();
    void SaveItems();
    void RestoreItems();
    void Rebuild();
    void WatchPopup();
    void EditTextEdited();
    void PaintItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    int RowHeight(int index);

    TStrings* m_items = nullptr;
    ItemPainter* m_itemPainter = nullptr;
    QPointer<QAbstractItemDelegate> m_plainDelegate;
    QPointer<QWidget> m_popup;
    std::unique_ptr<SavedItems> m_saved;
    TComboBoxStyle m_style = csDropDown;
    int m_itemHeight = 16;
    int m_maxLength = 0;
    bool m_sorted = false;
    bool m_droppedDown = false;
    bool m_paintsItems = false;
    mutable bool m_measuredByQt = false;
    bool m_keepingItems = false;
    // ItemIndex as a form description gives it, set once the items are in.
    std::optional<int> m_loadedIndex;
    std::optional<QString> m_loadedText;
    QPainter* m_canvas = nullptr;
    TNotifyEvent m_onChange;
    TNotifyEvent m_onDropDown;
};
