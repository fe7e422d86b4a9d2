/*
 * Draws a one-line edit's frame itself, over a native edit whose border is switched off and whose
 * text margins keep the band free. Focus, mouse, colour and enabled changes update the state and
 * ask for a repaint; paintEvent then works out the look afresh through BorderLook. The enabled and
 * disabled colours are kept apart, and the one matching the current state is handed to the base as
 * its background.
 */
#include "zkvedit.h"

#include "registry.h"

#include <QPainter>

ZKV_REGISTER_CLASS(TZKVEdit)

namespace {
// The native edit draws no border; the frame band is this wide on every side.
constexpr int kFrameBand = 3;
} // namespace

TZKVCustomEdit::TZKVCustomEdit(QWidget* parent)
    : TCustomEdit(parent)
{
    SetAutoSize(false);
    SetBorderStyle(bsNone);
    setTextMargins(kFrameBand, kFrameBand, kFrameBand, kFrameBand);
    SetHeight(21);
}

QRect TZKVCustomEdit::ClientRect() const
{
    // An edit of 145 by 21 has a client area of 139 by 15.
    return rect().adjusted(kFrameBand, kFrameBand, -kFrameBand, -kFrameBand);
}

void TZKVCustomEdit::SetFlat(bool value)
{
    m_flat = value;
    const bool keepSelection = !IsDesigning() && hasFocus();
    // Read before the window is recreated and put back after it, start first and then length.
    const int start = keepSelection ? SelStart() : 0;
    const int length = keepSelection ? SelLength() : 0;
    RecreateWnd();
    if (keepSelection) {
        SetSelStart(start);
        SetSelLength(length);
    }
    DrawBorder();
}

void TZKVCustomEdit::SetColor(TColor value)
{
    if (value == m_enabledColor)
        return;
    // While disabled the colour is only remembered; CMEnabledChanged applies it once the edit is
    // enabled again.
    m_enabledColor = value;
    if (Enabled())
        SetBaseColor(value);
}

void TZKVCustomEdit::SetColorDisable(TColor value)
{
    m_colorDisable = value;
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVCustomEdit::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVCustomEdit::FitHeightToFont()
{
    // A text height of 13 gives 21: the band takes 3 pixels above and below, which leaves 2 spare.
    SetHeight(TextHeight(*Font()) + 8);
}

void TZKVCustomEdit::Loaded()
{
    TCustomEdit::Loaded();
    FitHeightToFont();
}

bool TZKVCustomEdit::IsActiveLook() const
{
    // The designer has no live focus or hover to show, so there an enabled edit counts as active.
    if (IsDesigning())
        return Enabled();
    return hasFocus() || m_mouseInside;
}

FrameLook TZKVCustomEdit::BorderLook() const
{
    if (!m_flat)
        return FlatStyle::Sunken(Enabled() ? m_enabledColor : m_colorDisable);
    if (IsActiveLook())
        return FlatStyle::Sunken(m_enabledColor);
    // At rest a disabled edit's inner ring is the window colour, not ColorDisable.
    return FlatStyle::Resting(Enabled() ? m_enabledColor : clWindow);
}

void TZKVCustomEdit::DrawBorder()
{
    // Only schedules a paint, so several calls in a row can end in a single one.
    update();
}

void TZKVCustomEdit::CMEnabledChanged()
{
    TCustomEdit::CMEnabledChanged();
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVCustomEdit::CMFontChanged()
{
    TCustomEdit::CMFontChanged();
    // Skipped only while a form loads in the designer; Loaded fits the height afterwards.
    if (!(IsDesigning() && IsLoading()))
        FitHeightToFont();
}

void TZKVCustomEdit::CMColorChanged()
{
    TCustomEdit::CMColorChanged();
    DrawBorder();
    Repaint();
}

void TZKVCustomEdit::CMMouseEnter(TControl* source)
{
    TCustomEdit::CMMouseEnter(source);
    // The handler runs before the flag changes, so MouseInside() is still false inside it.
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
    m_mouseInside = true;
    DrawBorder();
}

void TZKVCustomEdit::CMMouseLeave(TControl* source)
{
    TCustomEdit::CMMouseLeave(source);
    if (m_onMouseExit)
        m_onMouseExit(Self());
    m_mouseInside = false;
    DrawBorder();
}

void TZKVCustomEdit::WMSetFocus()
{
    TCustomEdit::WMSetFocus();
    if (!IsDesigning())
        DrawBorder();
}

void TZKVCustomEdit::WMKillFocus()
{
    TCustomEdit::WMKillFocus();
    if (!IsDesigning())
        DrawBorder();
}

void TZKVCustomEdit::paintEvent(QPaintEvent* event)
{
    // The base paints first, or it would cover the rings.
    TCustomEdit::paintEvent(event);
    QPainter painter(this);
    DrawRings(painter, rect(), BorderLook());
}

TZKVEdit::TZKVEdit(QWidget* parent)
    : TZKVCustomEdit(parent)
{
}
