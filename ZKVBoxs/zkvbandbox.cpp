/*
 * Draws combo box entries as a coloured band with an image, followed by the caption. The colour
 * setters store a value and ask for a repaint, and DrawItem then picks band and background by the
 * selected state.
 */
#include "zkvbandbox.h"

#include "canvas.h"
#include "registry.h"

#include <QPainter>

ZKV_REGISTER_CLASS(TZKVBandBox)

namespace {

// Without images the band is one pixel narrower than with 16-pixel images.
constexpr int kBareBandWidth = 19;
constexpr int kImageInBand = 2;
constexpr int kCaptionGap = 2;

} // namespace

TBBItems::TBBItems(TZKVBandBox* owner)
    : TImageItems(owner, owner, TBBItem::staticMetaObject, ItemClass<TBBItem>())
{
}

TZKVBandBox::TZKVBandBox(QWidget* parent)
    : TZKVItemComboBox(parent)
    , m_bbItems(new TBBItems(this))
{
}

TZKVBandBox::~TZKVBandBox()
{
    delete m_bbItems;
}

void TZKVBandBox::SetBBItems(TBBItems* value)
{
    m_bbItems->Assign(value);
}

// Index 1 sets ColorBand, any other index ColorSelectBand.
void TZKVBandBox::SetBandColor(int index, TColor value)
{
    (index == 1 ? m_colorBand : m_colorSelectBand) = value;
    Repaint();
}

int TZKVBandBox::BandWidth() const
{
    // Images 16 pixels wide give a band of 20, against 19 without images.
    return Images() ? Images()->Width() + 4 : kBareBandWidth;
}

void TZKVBandBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const bool selected = state.testFlag(Vcl::odSelected);
    // The band is taken from the entry's left whatever is selected, as long
    // as there are items.
    if (m_bbItems->Count() > 0)
        rect.setLeft(rect.left() + BandWidth());
    // The band is measured back from the shifted rect: an entry starting at 0 with a band of 20
    // now starts at 20, and its band at 0. Without items nothing was shifted, so the band lies
    // left of the entry.
    const QRect band(rect.left() - BandWidth(), rect.top(), BandWidth(), rect.height());

    FillRect(canvas, rect, selected ? clHighlight : BaseColor());
    FillRect(canvas, band, selected ? m_colorSelectBand : m_colorBand);
    if (m_bbItems->Count() == 0)
        return;
    if (const TImageItem* item = ItemOfString(index))
        DrawItemImage(canvas, band.left() + kImageInBand, band, ChosenImage(*item, state));
    rect.setLeft(band.left() + band.width() + kCaptionGap);
    DrawCaption(canvas, index, rect, state);
}
