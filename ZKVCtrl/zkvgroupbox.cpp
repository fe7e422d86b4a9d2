/*
 * Draws a group box whose caption is a child label lying over a frame that the box paints itself.
 * The box passes its caption text and font on to the label, while hot-tracking and the enabled
 * state recolour the label alone. The box keeps its own enabled flag and a pair of background
 * colours, and a change of the flag goes through CMEnabledChanged, which picks the colour that
 * Paint then fills with.
 */
#include "zkvgroupbox.h"

#include "label.h"
#include "registry.h"

#include <QPainter>

ZKV_REGISTER_CLASS(TZKVGroupBox)

TZKVCustomGroupBox::TZKVCustomGroupBox(QWidget* parent)
    : TCustomGroupBox(parent)
    , m_captionLabel(new TLabel(this))
{
    m_captionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    m_captionLabel->SetLeft(8);
}

TColor TZKVCustomGroupBox::CaptionColor() const { return m_captionLabel->Color(); }

void TZKVCustomGroupBox::SetCaptionColor(TColor value) { m_captionLabel->SetColor(value); }

void TZKVCustomGroupBox::SetColor(TColor value)
{
    if (value == m_enabledColor)
        return;
    // Kept even while the box is disabled, so the new colour appears once it is enabled again.
    m_enabledColor = value;
    if (m_enabled)
        SetBaseColor(value);
}

void TZKVCustomGroupBox::SetColorDisable(TColor value)
{
    m_colorDisable = value;
    SetBaseColor(m_enabled ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVCustomGroupBox::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVCustomGroupBox::SetShowFrame(bool value)
{
    if (m_showFrame == value)
        return;
    m_showFrame = value;
    Repaint();
}

void TZKVCustomGroupBox::SetEnabled(bool value)
{
    if (m_enabled == value)
        return;
    // The flag must change first, because CMEnabledChanged reads it to choose the colours.
    m_enabled = value;
    CMEnabledChanged();
}

void TZKVCustomGroupBox::CMTextChanged()
{
    TCustomGroupBox::CMTextChanged();
    m_captionLabel->SetCaption(Caption());
}

void TZKVCustomGroupBox::CMFontChanged()
{
    TCustomGroupBox::CMFontChanged();
    m_captionLabel->Font()->Assign(*Font());
}

void TZKVCustomGroupBox::CMMouseEnter(TControl* source)
{
    TCustomGroupBox::CMMouseEnter(source);
    // Taken before the hot colour touches the label's font, so that leaving can tell whether the
    // label followed the box's font.
    m_savedParentFont = m_captionLabel->ParentFont();
    if (m_hotTrack) {
        m_savedFontColor = Font()->Color();
        m_captionLabel->Font()->SetColor(clBlue);
    }
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
}

void TZKVCustomGroupBox::CMMouseLeave(TControl* source)
{
    TCustomGroupBox::CMMouseLeave(source);
    if (m_hotTrack) {
        m_captionLabel->Font()->SetColor(m_savedFontColor);
        if (m_savedParentFont)
            m_captionLabel->SetParentFont(true);
    }
    if (m_onMouseExit)
        m_onMouseExit(Self());
}

// Deliberately without the class library's handling: the box's window stays
// enabled, and the caption shows the state instead.
void TZKVCustomGroupBox::CMEnabledChanged()
{
    SetBaseColor(m_enabled ? m_enabledColor : m_colorDisable);
    Repaint();
    m_captionLabel->Font()->SetColor(m_enabled ? m_savedFontColor : TColor(clBtnShadow));
}

void TZKVCustomGroupBox::CMColorChanged()
{
    TCustomGroupBox::CMColorChanged();
    Repaint();
}

void TZKVCustomGroupBox::resizeEvent(QResizeEvent* event)
{
    TCustomGroupBox::resizeEvent(event);
    m_captionLabel->SetLeft(8);
}

void TZKVCustomGroupBox::Paint(QPainter& painter)
{
    FillRect(painter, rect(), BaseColor());
    if (!m_showFrame)
        return;
    // The frame's top runs through the middle of the caption's line.
    const int h = TextHeight(*Font());
    // With a text height of 16 and a box 100 high, the frame starts at 7 and is 93 high, so its
    // bottom still meets the box's edge.
    QRect r(0, h / 2 - 1, width(), height() - (h / 2 - 1));
    if (!m_enabled) {
        FrameRect(painter, r, clBtnHighlight);
        return;
    }
    // A highlight ring one pixel right of and below a shadow ring: the groove.
    FrameRect(painter, r.adjusted(1, 1, 0, 0), clBtnHighlight);
    // Drawn second, so the shadow wins where the two rings cross.
    FrameRect(painter, r.adjusted(0, 0, -1, -1), clBtnShadow);
}

TZKVGroupBox::TZKVGroupBox(QWidget* parent)
    : TZKVCustomGroupBox(parent)
{
}
