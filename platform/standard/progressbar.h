// The progress bar: a sunken channel that fills from Min to Max as Position
// grows, in blocks or, Smooth, as one bar.
#pragma once

#include "control.h"

#include <QWidget>

class QPainter;

class TProgressBar : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Step READ Step WRITE SetStep)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
    Q_PROPERTY(TProgressBarOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(int BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(TProgressBarStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TProgressBarState State READ State WRITE SetState)

public:
    enum TProgressBarOrientation : int { pbHorizontal, pbVertical };
    Q_ENUM(TProgressBarOrientation)
    enum TProgressBarStyle : int { pbstNormal, pbstMarquee };
    Q_ENUM(TProgressBarStyle)
    enum TProgressBarState : int { pbsNormal, pbsError, pbsPaused };
    Q_ENUM(TProgressBarState)

    explicit TProgressBar(QWidget* parent = nullptr);

    // Position is kept within Min..Max; a Max below Min is refused.
    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int Position() const { return m_position; }
    void SetPosition(int value);
    int Step() const { return m_step; }
    void SetStep(int value) { m_step = value; }
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool value);
    TProgressBarOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TProgressBarOrientation value);
    // clDefault paints the bar in clHighlight and the channel in clBtnFace.
    TColor BarColor() const { return m_barColor; }
    void SetBarColor(TColor value);
    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    // Stored: the classic bar has neither a marquee nor state colours.
    TProgressBarStyle Style() const { return m_style; }
    void SetStyle(TProgressBarStyle value);
    TProgressBarState State() const { return m_state; }
    void SetState(TProgressBarState value);

    // Moves Position on by Step, back to Min past Max.
    Q_INVOKABLE void StepIt();
    Q_INVOKABLE void StepBy(int Delta);

    // The width of one block and the gap after it, for a channel this thick.
    static int BlockSize(int thickness) { return qMax(1, (thickness * 2) / 3); }
    static constexpr int kBlockGap = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The sunken one-pixel ring and the channel; returns the channel.
    QRect PaintChannel(QPainter& painter);
    void PaintBar(QPainter& painter, const QRect& channel);

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_step = 10;
    bool m_smooth = false;
    TProgressBarOrientation m_orientation = pbHorizontal;
    TColor m_barColor = clDefault;
    TColor m_backgroundColor = clDefault;
    TProgressBarStyle m_style = pbstNormal;
    TProgressBarState m_state = pbsNormal;
};
