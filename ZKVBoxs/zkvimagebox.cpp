#include "zkvimagebox.h"

#include "canvas.h"
#include "exceptions.h"
#include "registry.h"

#include <QPainter>

ZKV_REGISTER_CLASS(TZKVImageBox)

namespace {

// The selection field keeps its image two pixels into its cell, whatever
// the item's own indent.
constexpr int kFieldIndent = 2;

[[noreturn]] void IndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void InsertError()
{
    throw EOutOfResources(QStringLiteral("Unable to insert a line"));
}

} // namespace

TIBItems::TIBItems(TZKVImageBox* owner)
    : TImageItemsOf<TIBItem>(owner, owner)
{
}

TZKVImageBox::TZKVImageBox(QWidget* parent)
    : TZKVItemComboBox(parent)
    , m_ibItems(new TIBItems(this))
{
}

TZKVImageBox::~TZKVImageBox()
{
    delete m_ibItems;
}

void TZKVImageBox::SetIBItems(TIBItems* value)
{
    m_ibItems->Assign(value);
}

// ---- Operations -----------------------------------------------------------------

void TZKVImageBox::AddIBItem(const QString& Caption, int HotImageIndex, int ImageIndex, int Left)
{
    OwnChange change(this);
    EnsureWindow();
    Items()->Add(Caption);
    SetFields(m_ibItems->Add(), {Caption, HotImageIndex, ImageIndex, Left});
    RefreshEditArea();
}

void TZKVImageBox::InsertIBItem(int Index, const QString& Caption, int HotImageIndex,
                                int ImageIndex, int Left)
{
    OwnChange change(this);
    EnsureWindow();
    CheckInsertIndex(Index);
    Items()->Insert(Index, Caption);
    SetFields(m_ibItems->Insert(Index), {Caption, HotImageIndex, ImageIndex, Left});
    RefreshEditArea();
}

void TZKVImageBox::ModifyIBItem(int Index, const QString& Caption, int HotImageIndex,
                                int ImageIndex, int Left)
{
    OwnChange change(this);
    EnsureWindow();
    CheckItemIndex(Index);
    const int selected = ItemIndex();
    // The caption reaches its string through the item's own notification.
    SetFields(m_ibItems->Items(Index), {Caption, HotImageIndex, ImageIndex, Left});
    SetIBItemIndex(selected);
    RefreshEditArea();
}

void TZKVImageBox::DeleteIBItem(int Index)
{
    OwnChange change(this);
    EnsureWindow();
    CheckItemIndex(Index);
    DeleteString(Index);
    m_ibItems->Delete(Index);
    if (!Enabled())
        Invalidate();
}

void TZKVImageBox::MoveIBItem(int FromIndex, int ToIndex)
{
    OwnChange change(this);
    EnsureWindow();
    CheckItemIndex(FromIndex);
    // Checked as the insert will see the items, without the moved one: a
    // bad target fails before the item leaves its place.
    if (ToIndex < 0 || ToIndex > Items()->Count() - 1)
        InsertError();
    if (ToIndex > m_ibItems->Count() - 1)
        IndexError(ToIndex);
    const int selected = ItemIndex();
    const ItemFields fields = FieldsOf(*m_ibItems->Items(FromIndex));
    DeleteIBItem(FromIndex);
    InsertIBItem(ToIndex, fields.caption, fields.hotImageIndex, fields.imageIndex, fields.left);
    ModifyIBItem(ToIndex, fields.caption, fields.hotImageIndex, fields.imageIndex, fields.left);
    SetIBItemIndex(selected);
}

void TZKVImageBox::ClearIBItems()
{
    OwnChange change(this);
    EnsureWindow();
    m_ibItems->ClearItems();
}

void TZKVImageBox::CopyIBItems(int FromIndex, int ToIndex, TZKVImageBox* Dest)
{
    if (!Dest)
        return;
    if (ToIndex >= FromIndex) {
        // The copy stops at the first index without an item. A copy into the
        // box itself counts only the items there at the start: its own copies
        // would otherwise keep each next index alive, up to any ToIndex.
        const int count = m_ibItems->Count();
        if (FromIndex < 0)
            IndexError(FromIndex);
        if (ToIndex >= count)
            IndexError(qMax(FromIndex, count));
    }
    Dest->EnsureWindow();
    // Counted wide: a range up to the largest index must end.
    for (qint64 i = FromIndex; i <= ToIndex; ++i)
        Dest->AppendCopy(*m_ibItems->Items(int(i)));
    Dest->RefreshEditArea();
}

void TZKVImageBox::AssignIBItems(TZKVImageBox* Source)
{
    if (!Source)
        return;
    OwnChange change(this);
    ClearIBItems();
    for (int i = 0; i < Source->m_ibItems->Count(); ++i)
        AppendCopy(*Source->m_ibItems->Items(i));
    RefreshEditArea();
}

TZKVImageBox::ItemFields TZKVImageBox::FieldsOf(const TIBItem& item)
{
    return {item.Caption(), item.HotImageIndex(), item.ImageIndex(), item.Left()};
}

void TZKVImageBox::SetFields(TIBItem* item, const ItemFields& fields)
{
    item->SetCaption(fields.caption);
    item->SetHotImageIndex(fields.hotImageIndex);
    item->SetImageIndex(fields.imageIndex);
    item->SetLeft(fields.left);
}

void TZKVImageBox::AppendCopy(const TIBItem& source)
{
    // The item is added before its string: a mismatch the copy mends itself.
    OwnChange change(this);
    const ItemFields fields = FieldsOf(source);
    TIBItem* item = m_ibItems->Add();
    Items()->Add(fields.caption);
    SetFields(item, fields);
}

void TZKVImageBox::CheckItemIndex(int index) const
{
    if (index < 0 || index >= m_ibItems->Count())
        IndexError(index);
}

void TZKVImageBox::CheckInsertIndex(int index) const
{
    if (index < 0 || index > Items()->Count())
        InsertError();
    if (index > m_ibItems->Count())
        IndexError(index);
}

// ---- Painting ---------------------------------------------------------------------

void TZKVImageBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    if (m_ibItems->Count() == 0)
        return;
    QPainter& canvas = *Canvas();
    const bool field = state.testFlag(Vcl::odComboBoxEdit);
    const auto* item = static_cast<const TIBItem*>(ItemOfString(index));
    const int indent = field || !item ? kFieldIndent : item->Left();
    const QRect entry = EntryRect(rect, indent, field);
    const int imageWidth = Images() ? Images()->Width() : 0;
    // The image column ends two pixels short of the entry; without images it
    // is the indent alone.
    const int cellLeft = entry.left() - indent - (Images() ? imageWidth + 2 : 0);
    const QRect cell(cellLeft, entry.top(), entry.left() - 2 - cellLeft, entry.height());

    FillRect(canvas, entry, state.testFlag(Vcl::odSelected) ? clHighlight : BaseColor());
    PaintImageCell(canvas, cell);
    if (item)
        DrawItemImage(canvas, cell.left() + indent, cell, ChosenImage(*item, state));
    QRect caption = entry;
    caption.setLeft(cell.left() + cell.width() + 4 + (Images() ? 0 : indent));
    DrawCaption(canvas, index, caption, state);
}

QRect TZKVImageBox::EntryRect(QRect rect, int indent, bool field) const
{
    if (m_ibItems->Count() == 0 || !Images() || ItemIndex() < 0)
        return rect;
    const int width = Images()->Width();
    rect.setLeft(rect.left() + (field ? width + 6 : indent + width + 4));
    return rect;
}

void TZKVImageBox::PaintImageCell(QPainter& canvas, const QRect& cell) const
{
    // The column never shows the highlight.
    if (cell.width() > 0)
        FillRect(canvas, cell, Enabled() ? Color() : ColorDisable());
}

void TZKVImageBox::DropDown()
{
    TZKVItemComboBox::DropDown();
    if (ItemIndex() < 0 && !IsDesigning())
        SetIBItemIndex(0);
}
