#include "zkvlabel.h"

#include "registry.h"

ZKV_REGISTER_CLASS(TZKVLabel)

TZKVLabel::TZKVLabel(QWidget* parent)
    : TCustomLabel(parent)
{
    SetWidth(81);
    m_hotTrack = true;
}

void TZKVLabel::CMMouseEnter(TControl* source)
{
    TCustomLabel::CMMouseEnter(source);
    if (!Enabled())
        return;
    m_savedParentFont = ParentFont();
    if (m_hotTrack) {
        m_savedFontColor = Font()->Color();
        // A colour of its own: the label stops following the parent's font.
        Font()->SetColor(clBlue);
    }
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVLabel::CMMouseLeave(TControl* source)
{
    TCustomLabel::CMMouseLeave(source);
    if (!Enabled())
        return;
    if (m_hotTrack) {
        Font()->SetColor(m_savedFontColor);
        // Back to the parent's font, so that its later changes reach the label again.
        if (m_savedParentFont)
            SetParentFont(true);
    }
    if (m_onMouseExit)
        m_onMouseExit(Self());
}
