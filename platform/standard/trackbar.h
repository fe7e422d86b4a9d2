// The track bar: a thumb the user slides along a sunken channel to choose a
// value between Min and Max, with tick marks beside the channel.
#pragma once

#include "control.h"

#include <QAbstractSlider>

class QPainter;

class TTrackBar : public TWidgetControl<QAbstractSlider> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_INPUT_EVENTS
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Frequency READ Frequency WRITE SetFrequency)
    Q_PROPERTY(int LineSize READ LineSize WRITE SetLineSize)
    Q_PROPERTY(int PageSize READ PageSize WRITE SetPageSize)
    Q_PROPERTY(TTrackBarOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TTickMark TickMarks READ TickMarks WRITE SetTickMarks)
    Q_PROPERTY(TTickStyle TickStyle READ TickStyle WRITE SetTickStyle)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(int SelEnd READ SelEnd WRITE SetSelEnd)
    Q_PROPERTY(int ThumbLength READ ThumbLength WRITE SetThumbLength)
    Q_PROPERTY(bool SliderVisible READ SliderVisible WRITE SetSliderVisible)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)

public:
    enum TTrackBarOrientation : int { trHorizontal, trVertical };
    Q_ENUM(TTrackBarOrientation)
    enum TTickMark : int { tmBottomRight, tmTopLeft, tmBoth };
    Q_ENUM(TTickMark)
    enum TTickStyle : int { tsNone, tsAuto, tsManual };
    Q_ENUM(TTickStyle)

    explicit TTrackBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    void SetMin(int value);
    int Max() const { return maximum(); }
    void SetMax(int value);
    int Position() const { return value(); }
    void SetPosition(int value) { setValue(value); }
    // A tick every Frequency values when TickStyle is tsAuto.
    int Frequency() const { return m_frequency; }
    void SetFrequency(int value);
    // What the arrow keys and Page Up/Down move the thumb by.
    int LineSize() const { return singleStep(); }
    void SetLineSize(int value) { setSingleStep(value); }
    int PageSize() const { return pageStep(); }
    void SetPageSize(int value) { setPageStep(value); }
    TTrackBarOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TTrackBarOrientation value);
    TTickMark TickMarks() const { return m_tickMarks; }
    void SetTickMarks(TTickMark value);
    // tsManual draws only the ticks at Min and Max.
    TTickStyle TickStyle() const { return m_tickStyle; }
    void SetTickStyle(TTickStyle value);
    // A range marked in the channel; none while SelEnd is not above SelStart.
    int SelStart() const { return m_selStart; }
    void SetSelStart(int value);
    int SelEnd() const { return m_selEnd; }
    void SetSelEnd(int value);
    int ThumbLength() const { return m_thumbLength; }
    void SetThumbLength(int value);
    bool SliderVisible() const { return m_sliderVisible; }
    void SetSliderVisible(bool value);
    // Raised whenever Position changes, by the user or the program.
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

    // Geometry, in the control's coordinates.
    QRect ChannelRect() const;
    QRect ThumbRect() const;
    // The pixel along the channel where a value lies.
    int PixelOf(int value) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;
    void PaintChannel(QPainter& painter);
    void PaintTicks(QPainter& painter);
    void PaintThumb(QPainter& painter);

private:
    bool Vertical() const { return m_orientation == trVertical; }
    int ValueAt(QPoint pos) const;

    int m_frequency = 1;
    TTrackBarOrientation m_orientation = trHorizontal;
    TTickMark m_tickMarks = tmBottomRight;
    TTickStyle m_tickStyle = tsAuto;
    int m_selStart = 0;
    int m_selEnd = 0;
    int m_thumbLength = 20;
    bool m_sliderVisible = true;
    bool m_dragging = false;
    int m_dragOffset = 0;
    TNotifyEvent m_onChange;
};
