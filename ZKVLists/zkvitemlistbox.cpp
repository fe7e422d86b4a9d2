#include "zkvitemlistbox.h"

#include "canvas.h"
#include "exceptions.h"

#include <QPointer>
#include <exception>

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void InsertError()
{
    throw EOutOfResources(QStringLiteral("Unable to insert a line"));
}

// Marks a row as just written for as long as the operation sets its item.
class NewRow {
public:
    NewRow(int& marker, int row)
        : m_marker(marker)
    {
        m_marker = row;
    }
    ~NewRow() { m_marker = -1; }
    NewRow(const NewRow&) = delete;
    NewRow& operator=(const NewRow&) = delete;

private:
    int& m_marker;
};

} // namespace

TZKVItemListBox::TZKVItemListBox(QWidget* parent)
    : TZKVCustomListBox(parent)
{
    SetStyle(lbOwnerDrawFixed);
    UpdateItemHeight();
}

TZKVItemListBox::~TZKVItemListBox() = default;

TZKVItemListBox::OwnChange::OwnChange(TZKVItemListBox* box)
    : m_box(box)
    , m_exceptions(std::uncaught_exceptions())
{
    ++m_box->m_ownChanges;
}

TZKVItemListBox::OwnChange::~OwnChange()
{
    // An operation that failed half-way may have left the rows behind; the
    // next change of the collection rebuilds them then.
    if (--m_box->m_ownChanges == 0 && std::uncaught_exceptions() == m_exceptions)
        m_box->m_rowsRevision = m_box->ImageItems()->Revision();
}

void TZKVItemListBox::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVItemListBox::ImagesChanged()
{
    if (!Images())
        return;
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVItemListBox::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomListBox::Notification(component, operation);
    if (m_images.Forgets(component, operation)) {
        SetItemHeightAsNative(TextHeight(*Font()) + 2);
    }
}

void TZKVItemListBox::SetHotOverlay(bool value)
{
    m_hotOverlay = value;
    RepaintAll();
}

void TZKVItemListBox::RepaintAll()
{
    Repaint();
    viewport()->repaint();
}

void TZKVItemListBox::UpdateItemHeight()
{
    int height = TextHeight(*Font()) + 2;
    // One pixel more than the image, not two.
    if (Images() && height < Images()->Height())
        height = Images()->Height() + 1;
    SetItemHeightAsNative(height);
}

void TZKVItemListBox::SetItemHeightAsNative(int value)
{
    // The native list box takes a new item height only with a new window.
    if (value <= 0 || value == ItemHeight())
        return;
    SetItemHeight(value);
    RecreateWnd();
}

void TZKVItemListBox::CMFontChanged()
{
    TZKVCustomListBox::CMFontChanged();
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVItemListBox::StringsNeeded()
{
    if (!IsLoading())
        HandleNeeded();
}

void TZKVItemListBox::CreateWnd()
{
    TZKVCustomListBox::CreateWnd();
    RebuildStrings();
}

void TZKVItemListBox::RebuildStrings()
{
    TStrings* strings = Items();
    const TImageItems* items = ImageItems();
    strings->BeginUpdate();
    strings->Clear();
    for (int i = 0; items && i < items->Count(); ++i)
        strings->Add(items->ItemAt(i)->Caption());
    strings->EndUpdate();
    if (items)
        m_rowsRevision = items->Revision();
}

bool TZKVItemListBox::RowsInStep() const
{
    return Items()->Count() == ImageItems()->Count() && m_rowsRevision == ImageItems()->Revision();
}

void TZKVItemListBox::Click()
{
    const int index = ItemIndex();
    m_text = index >= 0 && index < Items()->Count() ? Items()->Strings(index) : QString();
    QPointer<QObject> alive(this);
    TZKVCustomListBox::Click();
    if (alive && OnClick())
        OnClick()(this);
}

void TZKVItemListBox::RefreshItem(int index)
{
    if (!HandleAllocated())
        return;
    // The row Add or Insert has just written with this caption: neither
    // selected nor holding an object yet, so its replacement would leave it
    // as it is.
    if (index == m_newRow)
        return;
    TStrings* strings = Items();
    // The native list ignores the removal of a row it does not have.
    if (index < strings->Count())
        strings->Delete(index);
    if (index <= strings->Count())
        strings->Insert(index, ImageItems()->ItemAt(index)->Caption());
}

void TZKVItemListBox::ItemsCleared()
{
    Items()->Clear();
}

void TZKVItemListBox::RefreshAllItems()
{
    if (!HandleAllocated() || m_ownChanges > 0)
        return;
    // What all items show (images, indents) leaves the rows as they are,
    // and with them the selection.
    if (IsDesigning() || !RowsInStep())
        RebuildStrings();
}

void TZKVItemListBox::CopyItems(TImageItems* source)
{
    // The copy replaces every item, and the rows follow it as one change.
    ImageItems()->Assign(source);
}

TImageItem* TZKVItemListBox::ItemOfRow(int index) const
{
    const TImageItems* items = ImageItems();
    return items && index >= 0 && index < items->Count() ? items->ItemAt(index) : nullptr;
}

TColor TZKVItemListBox::CaptionColor(TOwnerDrawState state) const
{
    if (!IsDesigning() && !Enabled())
        return clBtnShadow;
    return state.testFlag(Vcl::odSelected) ? clHighlightText : Font()->Color();
}

int TZKVItemListBox::ImageIndexOf(const TImageItem& item, TOwnerDrawState state) const
{
    return m_hotOverlay && state.testFlag(Vcl::odSelected) ? item.HotImageIndex()
                                                           : item.ImageIndex();
}

int TZKVItemListBox::ImageTop(const QRect& cell) const
{
    // The window system's bottom edge is the first row outside the cell.
    const int bottom = cell.top() + cell.height();
    return (cell.top() + bottom - Images()->Height()) / 2;
}

void TZKVItemListBox::DrawCaption(int index, QRect rect, TColor color)
{
    if (rect.width() <= 0)
        return;
    QPainter& canvas = *Canvas();
    canvas.setPen(ToQColor(color));
    canvas.setBrush(Qt::NoBrush);
    DrawText(canvas, Items()->Strings(index), rect,
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// ---- Operations -----------------------------------------------------------------

TZKVItemListBox::ItemFields TZKVItemListBox::ReadFields(const TImageItem& item)
{
    ItemFields fields{item.Caption(), item.HotImageIndex(), item.ImageIndex()};
    if (const auto* indented = qobject_cast<const TIndentedImageItem*>(&item))
        fields.left = indented->Left();
    return fields;
}

// In the order the operations set them: the hot image before the image.
void TZKVItemListBox::WriteFields(TImageItem& item, const ItemFields& fields)
{
    item.SetCaption(fields.caption);
    item.SetHotImageIndex(fields.hotImageIndex);
    item.SetImageIndex(fields.imageIndex);
    if (auto* indented = qobject_cast<TIndentedImageItem*>(&item))
        indented->SetLeft(fields.left);
}

void TZKVItemListBox::CheckItemIndex(int index) const
{
    if (index < 0 || index >= ImageItems()->Count())
        IndexError(index);
}

void TZKVItemListBox::CheckInsertIndex(int index, int count) const
{
    if (index < 0 || index > count)
        InsertError();
}

// Each operation asks for the window first, as the native strings do: a
// window made now builds the strings from the items. Changes of the
// collection made inside a batch of its own, or strings added directly, may
// still leave the rows behind: an operation catches them up before its first
// step.
void TZKVItemListBox::PrepareStrings()
{
    HandleNeeded();
    if (!RowsInStep())
        RebuildStrings();
}

void TZKVItemListBox::AddItem(const ItemFields& fields)
{
    const OwnChange change(this);
    PrepareStrings();
    const NewRow row(m_newRow, Items()->Add(fields.caption));
    WriteFields(*static_cast<TImageItem*>(ImageItems()->Add()), fields);
}

void TZKVItemListBox::InsertItem(int index, const ItemFields& fields)
{
    const OwnChange change(this);
    PrepareStrings();
    CheckInsertIndex(index, Items()->Count());
    Items()->Insert(index, fields.caption);
    const NewRow row(m_newRow, index);
    WriteFields(*InsertImageItem(index), fields);
}

void TZKVItemListBox::ModifyItem(int index, const ItemFields& fields)
{
    const OwnChange change(this);
    PrepareStrings();
    CheckItemIndex(index);
    const int selected = ItemIndex();
    WriteFields(*ImageItems()->ItemAt(index), fields);
    Items()->Put(index, fields.caption);
    SetItemIndex(selected);
}

void TZKVItemListBox::DeleteItem(int index)
{
    const OwnChange change(this);
    PrepareStrings();
    CheckItemIndex(index);
    Items()->Delete(index);
    delete ImageItems()->ItemAt(index);
}

void TZKVItemListBox::MoveItem(int fromIndex, int toIndex)
{
    const OwnChange change(this);
    PrepareStrings();
    CheckItemIndex(fromIndex);
    // The target counts in the list without the moved item. A target outside
    // it fails here, before the item leaves, instead of after.
    CheckInsertIndex(toIndex, ImageItems()->Count() - 1);
    const int selected = ItemIndex();
    const ItemFields fields = ReadFields(*ImageItems()->ItemAt(fromIndex));
    DeleteItem(fromIndex);
    InsertItem(toIndex, fields);
    ModifyItem(toIndex, fields);
    SetItemIndex(selected);
}
