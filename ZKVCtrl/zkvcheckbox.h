// The pack's check box: the flat native box with a two-pixel coloured frame
// laid over it, a third (grayed) state, a caption that turns blue under the
// mouse, and an OnClick for every change of State, from the user or from code.
#pragma once

#include "buttoncontrol.h"
#include "flatstyle.h"

class TShape;

/// What the flat check box is made of, for check boxes of your own.
class TZKVCustomCheckBox : public TButtonControl {
    Q_OBJECT
    ZKV_ACTION_PROPERTY
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)
    Q_PROPERTY(int ColorFrame READ ColorFrame WRITE SetColorFrame)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(QString HintSecondLine READ HintSecondLine WRITE SetHintSecondLine)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(Vcl::TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick DESIGNABLE false)

public:
    explicit TZKVCustomCheckBox(QWidget* parent = nullptr);
    ~TZKVCustomCheckBox() override;

    TColor ColorFrame() const { return m_colorFrame; }
    // Shows the colour at once while enabled; a disabled frame stays clBtnHighlight.
    void SetColorFrame(TColor value);
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    // taLeftJustify or taRightJustify (the box on the left); recreates the window.
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    bool GetChecked() const override { return m_state == Vcl::cbChecked; }
    void SetChecked(bool value) override;
    Vcl::TCheckBoxState State() const { return m_state; }
    // A change clicks (unless the focus is being taken by a press); AllowGrayed
    // does not apply. Always repaints.
    void SetState(Vcl::TCheckBoxState value);
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

    // The coloured square laid over the box.
    TShape* FrameShape() const { return m_frameShape; }

    // Unchecked, then grayed if allowed, then checked, then unchecked again.
    virtual void CycleState();
    void Click() override;
    void CNCommand(int code) override;
    bool CMDialogChar(QChar c) override;
    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void CMEnabledChanged() override;

protected:
    Vcl::TAlignment AlignmentStyle() const override { return m_alignment; }
    void CMTextChanged() override { Repaint(); }
    void CreateWnd() override;
    void WMSize() override;
    // A press on the frame: the box never sees it, so the state changes here.
    virtual void FrameShapeMouseDown(Qt::MouseButton button, QPoint pos);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFrameColor();

    QString m_hintSecondLine;
    TShape* m_frameShape = nullptr;
    FlatStyle::CaptionHotTrack m_hot;
    bool m_hotTrack = true;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    TColor m_colorFrame = 0x0080FF;
    Vcl::TAlignment m_alignment = Vcl::taRightJustify;
    bool m_allowGrayed = false;
    Vcl::TCheckBoxState m_state = Vcl::cbUnchecked;
};

/// Flat check box with checked, unchecked and grayed states.
class TZKVCheckBox : public TZKVCustomCheckBox {
    Q_OBJECT
public:
    explicit TZKVCheckBox(QWidget* parent = nullptr);
};
