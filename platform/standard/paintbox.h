// The paint box: a blank area whose OnPaint handler draws on it through its
// Canvas.
#pragma once

#include "control.h"

#include <QWidget>

class QPainter;

class TPaintBox : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(TNotifyEvent OnPaint READ OnPaint WRITE SetOnPaint DESIGNABLE false)

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    TNotifyEvent OnPaint() const { return m_onPaint; }
    void SetOnPaint(const TNotifyEvent& handler);
    // The painter of the paint under way, with the control's font and a pen
    // and brush of its colours; null outside OnPaint.
    QPainter* Canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // What the designer shows of an empty box: a dashed outline.
    void PaintDesignFrame(QPainter& painter);

private:
    QPainter* m_canvas = nullptr;
    TNotifyEvent m_onPaint;
};
