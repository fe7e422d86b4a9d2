// The pack's one-line edit: a borderless native edit inside a self-drawn
// three-pixel frame, flat at rest and sunken while focused or under the mouse,
// whose height follows its font.
#pragma once

#include "customedit.h"
#include "flatstyle.h"

/// The flat frame of every edit of the pack.
class TZKVCustomEdit : public TCustomEdit {
    Q_OBJECT
    ZKV_FLAT_PROPERTIES

public:
    explicit TZKVCustomEdit(QWidget* parent = nullptr);

    bool Flat() const { return m_flat; }
    // Recreates the window on every assignment, keeping a focused edit's selection.
    void SetFlat(bool value);
    TColor Color() const override { return m_enabledColor; }
    void SetColor(TColor value) override;
    TColor ColorDisable() const { return m_colorDisable; }
    void SetColorDisable(TColor value);
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

    bool MouseInside() const { return m_mouseInside; }
    TColor EnabledColor() const { return m_enabledColor; }
    // Height := the font's text height + 8: 21 for the default font.
    void FitHeightToFont();
    // The frame as it should look now, outermost ring first.
    FrameLook BorderLook() const;
    void DrawBorder();

    void Loaded() override;
    // Inside the three-pixel frame band.
    QRect ClientRect() const override;

protected:
    void CMEnabledChanged() override;
    void CMFontChanged() override;
    void CMColorChanged() override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsActiveLook() const;

    bool m_flat = true;
    TColor m_enabledColor = clWindow;
    TColor m_colorDisable = clBtnFace;
    bool m_mouseInside = false;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    QString m_hintSecondLine;
};

/// One-line edit whose flat frame turns sunken under the mouse or with the focus.
class TZKVEdit : public TZKVCustomEdit {
    Q_OBJECT
public:
    explicit TZKVEdit(QWidget* parent = nullptr);
};
