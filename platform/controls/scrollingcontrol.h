// Controls that scroll their contents, as the classic list box and memo do: a Qt
// scroll area framed by the two-pixel sunken client edge, with 16-pixel scroll
// bars inside that edge, and the class library's scroll messages.
#pragma once

#include "control.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QRegion>
#include <functional>

namespace ClientEdge {

// The classic client edge is EDGE_SUNKEN: two rings.
constexpr int kWidth = 2;

// Makes room for the edge around viewport and scroll bars alike, and gives the
// area classic scroll bars whose use by the mouse calls the hooks.
void Install(QAbstractScrollArea* area, std::function<void()> onHScroll,
             std::function<void()> onVScroll);
// The edge round the area, and the square between its two bars.
void Paint(QPainter& painter, const QAbstractScrollArea& area);

} // namespace ClientEdge

template <class W> class TScrollingWidgetControl : public TWidgetControl<W> {
public:
    explicit TScrollingWidgetControl(QWidget* parent = nullptr)
        : TWidgetControl<W>(parent)
    {
        ClientEdge::Install(
            this, [this] { WMHScroll(); }, [this] { WMVScroll(); });
    }

    // Schedules the band around viewport and scroll bars, where the edge is.
    void InvalidateFrame() { this->update(QRegion(this->rect()).subtracted(this->contentsRect())); }

    // The viewport: inside the edge, beside the scroll bars.
    QRect ClientRect() const override { return this->viewport()->geometry(); }

protected:
    // Paints the band outside the viewport and scroll bars, after Qt has painted
    // the area itself.
    virtual void PaintFrame(QPainter& painter) { ClientEdge::Paint(painter, *this); }
    // The user worked the horizontal or vertical scroll bar with the mouse.
    virtual void WMHScroll() {}
    virtual void WMVScroll() {}

    // The viewport's mouse events reach the area's handlers without passing
    // its event(); they are the control's client area events.
    bool viewportEvent(QEvent* e) override
    {
        QPointer<QObject> alive(this);
        try {
            const bool result = W::viewportEvent(e);
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                if (alive) {
                    auto* mouse = static_cast<QMouseEvent*>(e);
                    // Accepted, so that it does not reach the area a second time.
                    if (this->RaiseMouseEvent(*mouse, mouse->position().toPoint()))
                        mouse->accept();
                }
                break;
            default:
                break;
            }
            return result;
        } catch (...) {
            TControl::HandleEventError(std::current_exception());
            return true;
        }
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::DeferredDelete)
            return TWidgetControl<W>::event(e);
        const bool result = TWidgetControl<W>::event(e);
        // The area's own paint events never reach paintEvent(), which serves the viewport.
        if (e->type() == QEvent::Paint) {
            QPainter painter(this);
            PaintFrame(painter);
        }
        return result;
    }
};
