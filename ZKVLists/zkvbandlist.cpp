/*
 * Paints list rows as a coloured band carrying the image, followed by the caption, and hands edits
 * of the items to TZKVItemListBox, which keeps the row strings in step with them. Painting relies
 * on two steps that must agree on BandWidth(): CNDrawItem moves the row's left edge past the band,
 * and DrawItem steps back by the same width to find it.
 */
#include "zkvbandlist.h"

#include "canvas.h"
#include "registry.h"

ZKV_REGISTER_CLASS(TZKVBandList)

TBLItems::TBLItems(TZKVBandList* owner)
    : TImageItemsOf<TBLItem>(owner, owner)
{
}

TZKVBandList::TZKVBandList(QWidget* parent)
    : TZKVItemListBox(parent)
    , m_blItems(new TBLItems(this))
{
    m_blItems->setObjectName(QStringLiteral("BLItems"));
}

TZKVBandList::~TZKVBandList()
{
    delete m_blItems;
}

void TZKVBandList::SetBandColor(int index, TColor value)
{
    if (index == 1 && value != m_colorBand)
        m_colorBand = value;
    else if (index == 2 && value != m_colorSelectBand)
        m_colorSelectBand = value;
    RepaintAll();
}

void TZKVBandList::SetBLItems(TBLItems* value)
{
    CopyItems(value);
}

void TZKVBandList::AddBLItem(const QString& Caption, int HotImageIndex, int ImageIndex)
{
    // No indent is passed: WriteFields sets one only on a TIndentedImageItem, which TBLItem is
    // not.
    AddItem({Caption, HotImageIndex, ImageIndex});
}

void TZKVBandList::InsertBLItem(int Index, const QString& Caption, int HotImageIndex,
                                int ImageIndex)
{
    InsertItem(Index, {Caption, HotImageIndex, ImageIndex});
}

void TZKVBandList::ModifyBLItem(int Index, const QString& Caption, int HotImageIndex,
                                int ImageIndex)
{
    ModifyItem(Index, {Caption, HotImageIndex, ImageIndex});
}

void TZKVBandList::DeleteBLItem(int Index)
{
    DeleteItem(Index);
}

void TZKVBandList::MoveBLItem(int FromIndex, int ToIndex)
{
    // With 4 rows ToIndex may be 0 to 3, as it counts after the removal; 4 raises EOutOfResources
    // before anything moves.
    MoveItem(FromIndex, ToIndex);
}

void TZKVBandList::ClearBLItems()
{
    m_blItems->ClearItems();
}

// ---- Painting -------------------------------------------------------------------

int TZKVBandList::BandWidth() const
{
    // Without images 19 pixels: one less than the band of 16-pixel images.
    return Images() ? Images()->Width() + 4 : 19;
}

void TZKVBandList::CNDrawItem(int index, QRect rect, TOwnerDrawState state)
{
    // With 16-pixel images the band is 20 wide, so a row starting at 0 goes on from 20.
    if (m_blItems->Count() > 0)
        rect.setLeft(rect.left() + BandWidth());
    TZKVItemListBox::CNDrawItem(index, rect, state);
}

void TZKVBandList::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const QRect band(rect.left() - BandWidth(), rect.top(), BandWidth(), rect.height());
    const bool selected = state.testFlag(Vcl::odSelected);
    if (!rect.isEmpty())
        canvas.fillRect(rect, canvas.brush());
    FillRect(canvas, band, selected ? m_colorSelectBand : m_colorBand);
    if (m_blItems->Count() == 0)
        return;
    // Null for a row that has no item behind it; such a row still gets its band and caption.
    const TImageItem* item = ItemOfRow(index);
    if (Images() && item)
        Images()->Draw(canvas, band.left() + 2, ImageTop(band), ImageIndexOf(*item, state), true);
    rect.setLeft(band.left() + band.width() + 2);
    DrawCaption(index, rect, CaptionColor(state));
}
