/*
 * Passes pointer entry and exit on to the base label first, then, while enabled, switches the
 * hot-track colour through m_hot and calls the assigned handler.
 */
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
    m_hot.Enter(*this, m_hotTrack);
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVLabel::CMMouseLeave(TControl* source)
{
    TCustomLabel::CMMouseLeave(source);
    if (!Enabled())
        return;
    m_hot.Leave(*this, m_hotTrack);
    if (m_onMouseExit)
        m_onMouseExit(Self());
}
