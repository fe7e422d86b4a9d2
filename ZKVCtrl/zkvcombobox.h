// The pack's combo box: the native box inside a self-drawn three-ring frame
// with a flat drop-down button. Frame and button rise while the box is under
// the mouse or holds the focus; the button stays pressed while the click that
// opened the list is held on it.
#pragma once

#include "customcombobox.h"
#include "flatstyle.h"

/// The flat frame and button of every combo box of the pack.
class TZKVCustomComboBox : public TCustomComboBox {
    Q_OBJECT
    ZKV_FLAT_PROPERTIES
    Q_PROPERTY(TNotifyEvent OnCloseUp READ OnCloseUp WRITE SetOnCloseUp DESIGNABLE false)
    Q_PROPERTY(TStyles Styles READ Styles WRITE SetStyles)

public:
    enum TStyles : int { scDropDown, scDropDownList, scOwnerDrawFixed, scOwnerDrawVariable };
    Q_ENUM(TStyles)

    explicit TZKVCustomComboBox(QWidget* parent = nullptr);
    // Starts in `styles`, without passing through the default drop-down box.
    TZKVCustomComboBox(QWidget* parent, TStyles styles);

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    TColor Color() const override { return m_enabledColor; }
    void SetColor(TColor value) override;
    TColor ColorDisable() const { return m_colorDisable; }
    // Repaints on every assignment.
    void SetColorDisable(TColor value);
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }
    TNotifyEvent OnCloseUp() const { return m_onCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& handler) { m_onCloseUp = handler; }
    TStyles Styles() const { return m_styles; }
    // Sets the matching Style, which recreates the window; the same value
    // again does nothing.
    void SetStyles(TStyles value);

    TColor EnabledColor() const { return m_enabledColor; }
    // The scroll bar's width and two: the button's share of the box.
    int ButtonWidth() const { return m_buttonWidth; }
    bool ButtonPressed() const { return m_buttonPressed; }
    bool ButtonTracking() const { return m_buttonTracking; }
    bool MouseInside() const { return m_mouseInside; }
    // The sunken frame and raised button: at design time while enabled; at
    // run time under the mouse or with the focus in the box or its list.
    bool IsActive() const;
    // The frame as it should look now, outermost ring first.
    FrameLook BorderLook() const;
    // Has the frame and button painted again.
    void RedrawFrame();

    void showPopup() override;

protected:
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void CMEnabledChanged() override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void CNCommand(int code) override;
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void MouseMove(Vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter) const;
    void PaintFrame(QPainter& painter) const;
    void PaintButton(QPainter& painter) const;
    void TrackButton(QPoint pos);

    bool m_flat = true;
    TStyles m_styles = scDropDown;
    TColor m_enabledColor = clWindow;
    TColor m_colorDisable = clBtnFace;
    int m_buttonWidth;
    bool m_buttonPressed = false;
    bool m_buttonTracking = false;
    bool m_mouseInside = false;
    QString m_hintSecondLine;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    TNotifyEvent m_onCloseUp;
};

/// Flat combo box: a drop-down list, or an edit with a list.
class TZKVComboBox : public TZKVCustomComboBox {
    Q_OBJECT
public:
    explicit TZKVComboBox(QWidget* parent = nullptr);
};
