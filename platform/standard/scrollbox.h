// The scroll box: a framed container whose scroll bars appear when its
// controls reach beyond its client area, and which scrolls them by moving them.
#pragma once

#include "control.h"

#include <QObject>
#include <QWidget>

class QPainter;
class QScrollBar;
class TScrollBox;

// One of the box's scroll bars as the description sets it.
class TControlScrollBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Range READ Range WRITE SetRange)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
    Q_PROPERTY(bool Tracking READ Tracking WRITE SetTracking)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    TControlScrollBar(TScrollBox* box, Qt::Orientation orientation);

    int Increment() const { return m_increment; }
    void SetIncrement(int value);
    // How far the contents are scrolled.
    int Position() const;
    void SetPosition(int value);
    // The extent of the contents; 0 measures it from the controls.
    int Range() const { return m_range; }
    void SetRange(int value);
    // Stored: the bar scrolls by whole steps.
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool value) { m_smooth = value; }
    // The contents follow the thumb as it is dragged, not only when let go.
    bool Tracking() const;
    void SetTracking(bool value);
    // A bar that is not Visible never shows, whatever the contents.
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);

    QScrollBar* Bar() const { return m_bar; }

private:
    TScrollBox* m_box;
    QScrollBar* m_bar;
    int m_increment = 8;
    int m_range = 0;
    bool m_smooth = false;
    bool m_visible = true;
};

class TScrollBox : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TControlScrollBar* HorzScrollBar READ HorzScrollBar)
    Q_PROPERTY(TControlScrollBar* VertScrollBar READ VertScrollBar)

public:
    enum TFormBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TFormBorderStyle)

    explicit TScrollBox(QWidget* parent = nullptr);

    // The bars follow the controls' extent; off, they follow only the Ranges.
    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool value);
    // bsSingle draws the sunken two-pixel client edge.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TControlScrollBar* HorzScrollBar() const { return m_horz; }
    TControlScrollBar* VertScrollBar() const { return m_vert; }

    // Moves every control by the amounts, as scrolling the contents does.
    Q_INVOKABLE void ScrollBy(int DeltaX, int DeltaY);
    // Scrolls until the control is wholly in view.
    Q_INVOKABLE void ScrollInView(QObject* AControl);

    // Inside the edge, beside the bars.
    QRect ClientRect() const override;
    // The bars show or hide as the contents and the box's size now ask.
    void UpdateScrollBars();

    void Loaded() override;

protected:
    bool event(QEvent* e) override;
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintEdge(QPainter& painter);

private:
    friend class TControlScrollBar;
    int EdgeWidth() const { return m_borderStyle == bsSingle ? 2 : 0; }
    // The contents' extent, measured unscrolled.
    QSize ContentsExtent() const;
    void Scrolled();
    void PlaceBars(bool horizontal, bool vertical);

    TControlScrollBar* m_horz;
    TControlScrollBar* m_vert;
    QPoint m_offset;
    bool m_autoScroll = true;
    bool m_updating = false;
    TFormBorderStyle m_borderStyle = bsSingle;
};
