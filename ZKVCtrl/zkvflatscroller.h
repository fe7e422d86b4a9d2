// What the pack's list box and memo share: the flat style's members, its
// messages, and two rings laid over the native client edge, flat at rest and
// sunken while focused or under the mouse.
#pragma once

#include "flatstyle.h"
#include "scrollingcontrol.h"

/// Flat scroll bars for a scrolling control of the pack.
template <class Base> class TZKVFlatScroller : public Base {
public:
    explicit TZKVFlatScroller(QWidget* parent = nullptr)
        : Base(parent)
    {
    }

    bool Flat() const { return m_flat; }
    void SetFlat(bool value)
    {
        m_flat = value;
        DrawBorder();
    }
    TColor Color() const override { return m_enabledColor; }
    void SetColor(TColor value) override
    {
        if (value == m_enabledColor)
            return;
        m_enabledColor = value;
        if (this->Enabled())
            this->SetBaseColor(value);
        DrawBorder();
    }
    TColor ColorDisable() const { return m_colorDisable; }
    void SetColorDisable(TColor value)
    {
        m_colorDisable = value;
        ShowColorPair();
        DrawBorder();
        this->Repaint();
    }
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value)
    {
        m_hintSecondLine = value;
        FlatStyle::AppendHintLine(*this, value);
    }
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

    bool MouseInside() const { return m_mouseInside; }
    TColor EnabledColor() const { return m_enabledColor; }

    // The rings as they should look now, outermost first. The colour pair plays
    // no part: the rings only cover the native edge.
    FrameLook BorderLook() const
    {
        if (IsActiveLook())
            return FlatStyle::SunkenTwoRings();
        return FlatStyle::RestingTwoRings(this->Enabled() ? clBtnFace : clWindow);
    }
    void DrawBorder() { this->InvalidateFrame(); }

protected:
    void CMMouseEnter(TControl* source) override
    {
        Base::CMMouseEnter(source);
        if (m_onMouseEnter)
            m_onMouseEnter(this->Self());
        m_mouseInside = true;
        DrawBorder();
    }
    void CMMouseLeave(TControl* source) override
    {
        Base::CMMouseLeave(source);
        if (m_onMouseExit)
            m_onMouseExit(this->Self());
        m_mouseInside = false;
        DrawBorder();
    }
    void CMEnabledChanged() override
    {
        Base::CMEnabledChanged();
        ShowColorPair();
        DrawBorder();
        this->Repaint();
    }
    void CMColorChanged() override
    {
        Base::CMColorChanged();
        DrawBorder();
        this->Repaint();
    }
    void WMSetFocus() override
    {
        Base::WMSetFocus();
        if (!this->IsDesigning())
            DrawBorder();
    }
    void WMKillFocus() override
    {
        Base::WMKillFocus();
        if (!this->IsDesigning())
            DrawBorder();
    }
    // Working a scroll bar takes the focus, so the frame turns active.
    void WMHScroll() override
    {
        Base::WMHScroll();
        this->SetFocus();
    }
    void WMVScroll() override
    {
        Base::WMVScroll();
        this->SetFocus();
    }
    void PaintFrame(QPainter& painter) override
    {
        Base::PaintFrame(painter);
        DrawRings(painter, this->rect(), BorderLook());
    }

private:
    bool IsActiveLook() const
    {
        if (!m_flat)
            return true;
        if (this->IsDesigning())
            return this->Enabled();
        return this->hasFocus() || m_mouseInside;
    }
    void ShowColorPair() { this->SetBaseColor(this->Enabled() ? m_enabledColor : m_colorDisable); }

    bool m_flat = true;
    TColor m_enabledColor = clWindow;
    TColor m_colorDisable = clBtnFace;
    bool m_mouseInside = false;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    QString m_hintSecondLine;
};
