// The pack's radio button and check button: two-state buttons that a click can
// only check. Checking one unchecks the others of its class under the same
// parent and takes the tab stop; the check button also checks itself whenever
// it receives the focus. Both hot-track their caption as the check box does.
#pragma once

#include "buttoncontrol.h"
#include "flatstyle.h"

/// What the radio button and the check button share; neither's siblings are the
/// other's.
class TZKVToggleButton : public TButtonControl {
    Q_OBJECT
    ZKV_ACTION_PROPERTY
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(QString HintSecondLine READ HintSecondLine WRITE SetHintSecondLine)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE SetOnDblClick DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)

public:
    explicit TZKVToggleButton(QWidget* parent = nullptr);

    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    // taLeftJustify or taRightJustify (the box on the left); recreates the window.
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    bool GetChecked() const override { return m_checked; }
    // Checking takes the tab stop, unchecks the siblings of the same class in
    // the parent's child order, then clicks; unchecking only gives the tab stop up.
    void SetChecked(bool value) override;
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

    void CNCommand(int code) override;
    bool CMDialogChar(QChar c) override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;

protected:
    // Whether checking this button unchecks `sibling`.
    virtual bool IsGroupMate(QObject* sibling) const = 0;
    Vcl::TAlignment AlignmentStyle() const override { return m_alignment; }
    void CreateWnd() override;

private:
    FlatStyle::CaptionHotTrack m_hot;
    Vcl::TAlignment m_alignment = Vcl::taRightJustify;
    bool m_checked = false;
    QString m_hintSecondLine;
    bool m_hotTrack = true;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
};

/// Flat radio button; checking one unchecks its siblings.
class TZKVRadioButton : public TZKVToggleButton {
    Q_OBJECT
public:
    explicit TZKVRadioButton(QWidget* parent = nullptr);

protected:
    // Radio buttons of this class or any class derived from it.
    bool IsGroupMate(QObject* sibling) const override;
    TBoxKind BoxKind() const override { return bkRadio; }
};

/// Flat two-state button that a click or the focus checks, unchecking its siblings of the same
/// class.
class TZKVCheckButton : public TZKVToggleButton {
    Q_OBJECT
public:
    explicit TZKVCheckButton(QWidget* parent = nullptr);

    // Checks itself before the focus handling goes on, however the focus came.
    void WMSetFocus() override;

protected:
    bool IsGroupMate(QObject* sibling) const override;
};
