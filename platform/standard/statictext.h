// The class library's static text: a label in a window of its own, which can
// carry a border.
#pragma once

#include "label.h"

/// Static text with an optional single or sunken border.
class TStaticText : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(TStaticBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    enum TStaticBorderStyle : int { sbsNone, sbsSingle, sbsSunken };
    Q_ENUM(TStaticBorderStyle)

    explicit TStaticText(QWidget* parent = nullptr);

    // sbsSingle: a one-pixel black ring; sbsSunken: a shadow and highlight ring.
    TStaticBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TStaticBorderStyle value);

protected:
    // The text keeps inside the border, and a fitted size makes room for it.
    void DoDrawText(QPainter& painter, QRect& rect, unsigned flags) override;
    void Paint(QPainter& painter) override;
    void PaintBorder(QPainter& painter);

private:
    int BorderWidth() const { return m_borderStyle == sbsNone ? 0 : 1; }

    TStaticBorderStyle m_borderStyle = sbsNone;
};
