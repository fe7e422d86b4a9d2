// The pack's group box: an etched frame that can be switched off, a caption
// shown by a label whose background is settable, a caption that turns blue
// while the pointer is anywhere inside, and the enabled/disabled colour pair.
#pragma once

#include "customgroupbox.h"
#include "flatstyle.h"

class TLabel;

/// The flat frame and caption of the group box and the radio group.
class TZKVCustomGroupBox : public TCustomGroupBox {
    Q_OBJECT
    Q_PROPERTY(int CaptionColor READ CaptionColor WRITE SetCaptionColor)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(int ColorDisable READ ColorDisable WRITE SetColorDisable)
    Q_PROPERTY(QString HintSecondLine READ HintSecondLine WRITE SetHintSecondLine)
    Q_PROPERTY(bool ShowFrame READ ShowFrame WRITE SetShowFrame)
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)

public:
    explicit TZKVCustomGroupBox(QWidget* parent = nullptr);

    TLabel* CaptionLabel() const { return m_captionLabel; }
    // The background behind the caption text; setting it ends the label's
    // ParentColor, until then it follows the box.
    TColor CaptionColor() const;
    void SetCaptionColor(TColor value);
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }
    TColor Color() const override { return m_enabledColor; }
    void SetColor(TColor value) override;
    TColor ColorDisable() const { return m_colorDisable; }
    void SetColorDisable(TColor value);
    QString HintSecondLine() const { return m_hintSecondLine; }
    void SetHintSecondLine(const QString& value);
    bool ShowFrame() const { return m_showFrame; }
    void SetShowFrame(bool value);
    TOnMouseOverEvent OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const TOnMouseOverEvent& handler) { m_onMouseEnter = handler; }
    TOnMouseOutEvent OnMouseExit() const { return m_onMouseExit; }
    void SetOnMouseExit(const TOnMouseOutEvent& handler) { m_onMouseExit = handler; }

    // The box keeps its own Enabled flag without disabling its window, so the
    // children keep theirs.
    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool value) override;

protected:
    void CMTextChanged() override;
    void CMFontChanged() override;
    void CMMouseEnter(TControl* source) override;
    void CMMouseLeave(TControl* source) override;
    void CMEnabledChanged() override;
    void CMColorChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void Paint(QPainter& painter) override;

private:
    TLabel* m_captionLabel;
    bool m_savedParentFont = false;
    TColor m_savedFontColor = 0;
    TColor m_enabledColor = clBtnFace;
    TColor m_colorDisable = clBtnFace;
    TOnMouseOverEvent m_onMouseEnter;
    TOnMouseOutEvent m_onMouseExit;
    QString m_hintSecondLine;
    bool m_hotTrack = true;
    bool m_showFrame = true;
    bool m_enabled = true;
};

/// Flat group box for other controls, with or without its frame.
class TZKVGroupBox : public TZKVCustomGroupBox {
    Q_OBJECT
public:
    explicit TZKVGroupBox(QWidget* parent = nullptr);
};
