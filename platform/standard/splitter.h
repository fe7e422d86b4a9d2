// The splitter: a bar aligned beside another aligned control, which the user
// drags to give that neighbour more or less room.
#pragma once

#include "control.h"

#include <QPointer>
#include <QWidget>

class QPainter;

class TSplitter : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    Q_PROPERTY(bool AutoSnap READ AutoSnap WRITE SetAutoSnap)
    Q_PROPERTY(bool Beveled READ Beveled WRITE SetBeveled)
    Q_PROPERTY(int MinSize READ MinSize WRITE SetMinSize)
    Q_PROPERTY(TResizeStyle ResizeStyle READ ResizeStyle WRITE SetResizeStyle)
    Q_PROPERTY(TNotifyEvent OnMoved READ OnMoved WRITE SetOnMoved DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnPaint READ OnPaint WRITE SetOnPaint DESIGNABLE false)

public:
    enum TResizeStyle : int { rsNone, rsLine, rsUpdate, rsPattern };
    Q_ENUM(TResizeStyle)

    explicit TSplitter(QWidget* parent = nullptr);

    // Dragged below MinSize, the neighbour closes altogether.
    bool AutoSnap() const { return m_autoSnap; }
    void SetAutoSnap(bool value) { m_autoSnap = value; }
    // A raised edge along the bar.
    bool Beveled() const { return m_beveled; }
    void SetBeveled(bool value);
    // The smallest size the neighbour, and the room left on the other side,
    // may be dragged to.
    int MinSize() const { return m_minSize; }
    void SetMinSize(int value) { m_minSize = qMax(1, value); }
    // The neighbour follows the mouse as it moves for every style but rsNone,
    // which does not resize at all: Qt paints fast enough that no drag line
    // is needed.
    TResizeStyle ResizeStyle() const { return m_resizeStyle; }
    void SetResizeStyle(TResizeStyle value);
    // Raised when a drag ends.
    TNotifyEvent OnMoved() const { return m_onMoved; }
    void SetOnMoved(const TNotifyEvent& handler) { m_onMoved = handler; }
    TNotifyEvent OnPaint() const { return m_onPaint; }
    void SetOnPaint(const TNotifyEvent& handler) { m_onPaint = handler; }

    // The control a drag resizes: the one aligned to the same side whose edge
    // touches the splitter. Null when there is none.
    TControl* FindControl() const;
    // Valid only inside OnPaint.
    QPainter* Canvas() const { return m_canvas; }

    void MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;
    void MouseMove(Vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Aligning gives the splitter its side, and the cursor follows it.
    void resizeEvent(QResizeEvent* event) override;
    void PaintBar(QPainter& painter);
    void PaintBevel(QPainter& painter);

private:
    bool Horizontal() const { return Align() == Vcl::alTop || Align() == Vcl::alBottom; }
    int Along(int X, int Y) const;
    // The neighbour's size for the mouse at `along` in the parent.
    int SizeFor(int along) const;
    void UpdateCursor();

    QPointer<QWidget> m_control;
    QPainter* m_canvas = nullptr;
    bool m_dragging = false;
    int m_downAt = 0;
    int m_startSize = 0;
    bool m_autoSnap = true;
    bool m_beveled = false;
    int m_minSize = 30;
    TResizeStyle m_resizeStyle = rsPattern;
    TNotifyEvent m_onMoved;
    TNotifyEvent m_onPaint;
};
