/*
 * Paints list rows as an image at the item's own indent, followed by the caption, and hands edits
 * of the items to TZKVItemListBox, which changes strings and items together. CNDrawItem first
 * narrows the row by indent and image width; DrawItem then works backwards from that narrowed edge
 * through ImageCell, so the margins in both must be changed together.
 */
#include "zkvimagelist.h"

#include "canvas.h"
#include "registry.h"

ZKV_REGISTER_CLASS(TZKVImageList)

TILItems::TILItems(TZKVImageList* owner)
    : TImageItemsOf<TILItem>(owner, owner)
{
}

TZKVImageList::TZKVImageList(QWidget* parent)
    : TZKVItemListBox(parent)
    , m_ilItems(new TILItems(this))
{
    m_ilItems->setObjectName(QStringLiteral("ILItems"));
}

TZKVImageList::~TZKVImageList()
{
    delete m_ilItems;
}

void TZKVImageList::SetILItems(TILItems* value)
{
    CopyItems(value);
}

void TZKVImageList::AddILItem(const QString& Caption, int HotImageIndex, int ImageIndex, int Left)
{
    // The base adds the string before the item and marks the row as new, so that setting the
    // item's fields does not replace the row in RefreshItem.
    AddItem({Caption, HotImageIndex, ImageIndex, Left});
}

void TZKVImageList::InsertILItem(int Index, const QString& Caption, int HotImageIndex,
                                 int ImageIndex, int Left)
{
    InsertItem(Index, {Caption, HotImageIndex, ImageIndex, Left});
}

void TZKVImageList::ModifyILItem(int Index, const QString& Caption, int HotImageIndex,
                                 int ImageIndex, int Left)
{
    // Writing the fields can delete and reinsert the row through RefreshItem, which is why
    // ModifyItem selects the old index again afterwards.
    ModifyItem(Index, {Caption, HotImageIndex, ImageIndex, Left});
}

void TZKVImageList::DeleteILItem(int Index)
{
    DeleteItem(Index);
}

void TZKVImageList::MoveILItem(int FromIndex, int ToIndex)
{
    MoveItem(FromIndex, ToIndex);
}

void TZKVImageList::ClearILItems()
{
    m_ilItems->ClearItems();
}

// ---- Painting -------------------------------------------------------------------

void TZKVImageList::CNDrawItem(int index, QRect rect, TOwnerDrawState state)
{
    // The image and its indent stay left of what the row draws as its own.
    const auto* item = static_cast<const TILItem*>(ItemOfRow(index));
    // Indent 10 and a 16-pixel image move a left edge of 0 to 30.
    if (item && Images())
        rect.setLeft(rect.left() + item->Left() + Images()->Width() + 4);
    TZKVItemListBox::CNDrawItem(index, rect, state);
}

QRect TZKVImageList::ImageCell(const QRect& rect, int indent) const
{
    // Right edges are exclusive here, as the window system counts them.
    const int right = rect.left() - 2;
    // For that edge of 30 the cell runs from 2 to 28 and the image starts at 12. Without images
    // the row was not narrowed, so the cell falls left of it.
    const int left = Images() ? right - indent - Images()->Width() : rect.left() - indent;
    return QRect(left, rect.top(), right - left, rect.height());
}

void TZKVImageList::DrawImage(const QRect& cell, int indent, int imageIndex)
{
    Images()->Draw(*Canvas(), cell.left() + indent, ImageTop(cell), imageIndex, true);
}

void TZKVImageList::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    if (m_ilItems->Count() == 0)
        return;
    const auto* item = static_cast<const TILItem*>(ItemOfRow(index));
    // A row without an item has no indent to paint with, and CNDrawItem left its rectangle whole.
    if (!item) {
        TZKVItemListBox::DrawItem(index, rect, state);
        return;
    }
    QPainter& canvas = *Canvas();
    const int indent = item->Left();
    const QRect cell = ImageCell(rect, indent);
    if (!rect.isEmpty())
        canvas.fillRect(rect, canvas.brush());
    if (!cell.isEmpty())
        FillRect(canvas, cell, Enabled() ? Color() : ColorDisable());
    if (Images())
        DrawImage(cell, indent, ImageIndexOf(*item, state));
    // Both cases end 2 pixels inside rect: 2 + 26 + 4 = 32 in the example above; without images
    // the indent is added here, as the cell does not shift the caption.
    const int captionLeft = cell.left() + cell.width() + 4 + (Images() ? 0 : indent);
    rect.setLeft(captionLeft);
    DrawCaption(index, rect, CaptionColor(state));
}
