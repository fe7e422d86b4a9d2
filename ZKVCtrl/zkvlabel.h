// The pack's label: a label that turns blue under the mouse and tells when the
// mouse comes and goes.
#pragma once

#include "flatstyle.h"
#include "label.h"

/// Label that turns blue under the mouse and tells when the mouse comes and goes.
class TZKVLabel : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)

public:
    explicit TZKVLabel(QWidget* parent = nullptr);

    // Takes effect from the next time the mouse comes.
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

protected:
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;

private:
    FlatStyle::CaptionHotTrack m_hot;
    bool m_hotTrack = true;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
};
