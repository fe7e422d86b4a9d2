// The class library's check box and radio button: a caption beside the classic
// sunken box or the shaded round glyph. The check box steps through unchecked,
// checked and (when allowed) grayed; checking a radio button unchecks the other
// radio buttons of its parent. Both can follow an Action: its caption, enabled,
// visible and checked state, and a click runs it.
#pragma once

#include "buttoncontrol.h"

/// A check box of two or three states.
class TCheckBox : public TButtonControl {
    Q_OBJECT
    ZKV_CLICK_EVENTS
    ZKV_ACTION_PROPERTY
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(Vcl::TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TCheckBox(QWidget* parent = nullptr);

    // taLeftJustify puts the caption on the left, the box on the right.
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    bool GetChecked() const override { return m_state == Vcl::cbChecked; }
    void SetChecked(bool value) override;
    // A change raises OnClick, as a click does.
    Vcl::TCheckBoxState State() const { return m_state; }
    void SetState(Vcl::TCheckBoxState value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

    // Unchecked to checked (or grayed, when allowed), checked to unchecked,
    // grayed to checked.
    void Toggle();
    void CNCommand(int code) override;
    bool CMDialogChar(QChar c) override;

protected:
    Vcl::TAlignment AlignmentStyle() const override { return m_alignment; }
    void CreateWnd() override;
    void Paint(QPainter& painter) override;
    void PaintClassicBox(QPainter& painter);

private:
    Vcl::TAlignment m_alignment = Vcl::taRightJustify;
    bool m_allowGrayed = false;
    Vcl::TCheckBoxState m_state = Vcl::cbUnchecked;
    bool m_wordWrap = false;
};

/// A radio button; the checked one of its parent's radio buttons.
class TRadioButton : public TButtonControl {
    Q_OBJECT
    ZKV_CLICK_EVENTS
    ZKV_ACTION_PROPERTY
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TRadioButton(QWidget* parent = nullptr);

    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    bool GetChecked() const override { return m_checked; }
    // Checking unchecks the parent's other radio buttons and raises OnClick.
    void SetChecked(bool value) override;
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

    void CNCommand(int code) override;
    bool CMDialogChar(QChar c) override;

protected:
    // The arrow keys move to the previous or next radio button of the parent
    // and check it, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    TBoxKind BoxKind() const override { return bkRadio; }
    Vcl::TAlignment AlignmentStyle() const override { return m_alignment; }
    void CreateWnd() override;
    void Paint(QPainter& painter) override;

private:
    Vcl::TAlignment m_alignment = Vcl::taRightJustify;
    bool m_checked = false;
    bool m_wordWrap = false;
};
