/*
 * Keeps the drop-down's strings equal to the captions of the image items, and the native selection
 * equal to an index the box holds itself. CreateWnd fills the strings for a new window; later
 * changes replace one string in RefreshItem, or all of them in FollowItems at run time and in a
 * plain rebuild at design time. SetBoxItemIndex ends most of these paths and raises Change;
 * FollowItems bypasses it to stay silent. New images or a new font refit the item height and
 * recreate the window, which fills the strings again.
 */
#include "zkvitemcombobox.h"

#include "application.h"
#include "canvas.h"

#include <QPainter>

TZKVItemComboBox::TZKVItemComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent, scOwnerDrawFixed)
{
    UpdateItemHeight();
}

void TZKVItemComboBox::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVItemComboBox::SetHotOverlay(bool value)
{
    m_hotOverlay = value;
    Repaint();
}

void TZKVItemComboBox::SetBoxItemIndex(int value)
{
    // Comes before the index is touched, because making the window runs CreateWnd, which applies
    // the index held so far.
    EnsureWindow();
    if (value != m_boxItemIndex) {
        const int count = ImageItems()->Count();
        // With three items 7 becomes 2 and -5 becomes -1. With none, 7 stays 7, so an index can be
        // set before its items exist.
        if (count > 0)
            value = qBound(-1, value, count - 1);
        m_boxItemIndex = value;
    }
    SetItemIndex(m_boxItemIndex);
    Change();
    if (IsDesigning() || !Enabled())
        RefreshEditArea();
}

void TZKVItemComboBox::RefreshItem(int index)
{
    if (HandleAllocated()) {
        // Replaces the string in place. During the design-time rebuild string `index` does not
        // exist yet, so the delete is ignored and the insert appends.
        DeleteString(index);
        Items()->Insert(index, ImageItems()->ItemAt(index)->Caption());
    }
    SetBoxItemIndex(m_boxItemIndex);
}

void TZKVItemComboBox::RefreshAllItems()
{
    if (!IsDesigning()) {
        FollowItems();
        return;
    }
    if (HandleAllocated()) {
        Items()->Clear();
        for (int i = 0; i < ImageItems()->Count(); ++i)
            RefreshItem(i);
    }
    SetBoxItemIndex(m_boxItemIndex);
}

void TZKVItemComboBox::FollowItems()
{
    // While an OwnChange is alive the running operation updates the strings itself. Without a
    // window there is nothing to follow, as CreateWnd builds the strings from the items.
    if (m_ownChanges > 0 || !HandleAllocated())
        return;
    TImageItems* items = ImageItems();
    QStringList captions;
    captions.reserve(items->Count());
    for (int i = 0; i < items->Count(); ++i)
        captions << items->ItemAt(i)->Caption();
    // Changes of an image index or indent arrive here too; they leave the captions equal and so
    // end here without a rebuild.
    if (captions == Items()->StringList())
        return;
    Items()->BeginUpdate();
    Items()->Clear();
    Items()->AddStrings(captions);
    Items()->EndUpdate();
    // Clearing the strings lost the native selection. SetItemIndex restores it directly, without
    // the Change that SetBoxItemIndex would raise.
    SetItemIndex(m_boxItemIndex);
}

void TZKVItemComboBox::ItemsCleared()
{
    Items()->Clear();
    SetBoxItemIndex(m_boxItemIndex);
}

int TZKVItemComboBox::ChosenImage(const TImageItem& item, TOwnerDrawState state) const
{
    const bool shown = state.testFlag(Vcl::odSelected) || state.testFlag(Vcl::odComboBoxEdit);
    return m_hotOverlay && shown ? item.HotImageIndex() : item.ImageIndex();
}

void TZKVItemComboBox::DrawItemImage(QPainter& canvas, int x, const QRect& cell,
                                     int imageIndex) const
{
    if (!Images())
        return;
    // The native rectangle's bottom is its first row outside.
    const int bottom = cell.top() + cell.height();
    // For a cell at 20 that is 18 high and images 16 high, y is (20 + 38 - 16) / 2 = 21, one free
    // row above and one below.
    Images()->Draw(canvas, x, (cell.top() + bottom - Images()->Height()) / 2, imageIndex, true);
}

void TZKVItemComboBox::DrawCaption(QPainter& canvas, int index, const QRect& rect,
                                   TOwnerDrawState state) const
{
    TColor color = state.testFlag(Vcl::odSelected) ? clHighlightText : Font()->Color();
    // Tested after the selection, so a disabled box shows grey text even in a selected entry.
    if (!IsDesigning() && !Enabled())
        color = clBtnShadow;
    canvas.setFont(font());
    canvas.setPen(ToQColor(color));
    canvas.setBrush(Qt::NoBrush);
    DrawText(canvas, itemText(index), rect,
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

TImageItem* TZKVItemComboBox::ItemOfString(int index) const
{
    TImageItems* items = ImageItems();
    return index >= 0 && index < items->Count() ? items->ItemAt(index) : nullptr;
}

void TZKVItemComboBox::RefreshEditArea()
{
    QRect area = ClientRect();
    area.setRight(area.right() - ButtonWidth());
    repaint(area);
}

void TZKVItemComboBox::UpdateItemHeight()
{
    // Text 13 high asks for 15. Images 16 high raise that to 17, while images 15 high leave it at
    // 15.
    int height = FontTextHeight() + 2;
    // One pixel under the image, not the two the text gets.
    if (Images() && height < Images()->Height())
        height = Images()->Height() + 1;
    SetItemHeight(height);
}

int TZKVItemComboBox::FontTextHeight() const
{
    return TextHeight(*Font());
}

void TZKVItemComboBox::EnsureWindow()
{
    if (!IsLoading())
        HandleNeeded();
}

void TZKVItemComboBox::DeleteString(int index)
{
    if (index >= 0 && index < Items()->Count())
        Items()->Delete(index);
}

void TZKVItemComboBox::ImagesChanged()
{
    if (!Images())
        return;
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVItemComboBox::Loaded()
{
    TZKVCustomComboBox::Loaded();
    if (m_boxItemIndex == -1 && !Images())
        RecreateWnd();
}

void TZKVItemComboBox::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomComboBox::Notification(component, operation);
    if (m_images.Forgets(component, operation)) {
        // Worked out from the text alone, since the image list is going away.
        SetItemHeight(FontTextHeight() + 2);
    }
}

void TZKVItemComboBox::StringsNeeded()
{
    EnsureWindow();
}

void TZKVItemComboBox::CreateWnd()
{
    TZKVCustomComboBox::CreateWnd();
    // Strings the inherited call may have put back would otherwise stand twice beside those added
    // from the items.
    Items()->Clear();
    TImageItems* items = ImageItems();
    for (int i = 0; i < items->Count(); ++i)
        Items()->Add(items->ItemAt(i)->Caption());
    SetBoxItemIndex(m_boxItemIndex);
}

void TZKVItemComboBox::CNCommand(int code)
{
    try {
        TZKVCustomComboBox::CNCommand(code);
    } catch (const std::exception& error) {
        // A pick comes through Qt's signal, which no exception may cross: a
        // handler's error goes to the error box from here.
        if (TApplication* app = Application())
            app->HandleException(error);
    }
}

void TZKVItemComboBox::Click()
{
    // Takes over the native pick before the handlers run, so they already read the new item index.
    SetBoxItemIndex(ItemIndex());
    TZKVCustomComboBox::Click();
    // The second call is the pick's own, kept as the box has always done it.
    if (OnClick())
        OnClick()(Self());
}

void TZKVItemComboBox::CMFontChanged()
{
    TZKVCustomComboBox::CMFontChanged();
    UpdateItemHeight();
    RecreateWnd();
}
