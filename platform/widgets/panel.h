// A container with raised or lowered bevels and an optional caption. Aligned
// children are laid out inside the bevels and the border.
#pragma once

#include "control.h"

#include <QWidget>

class QPainter;

// The widest bevel or border a panel draws.
constexpr int kMaxPanelBorder = 1000;

/// A panel with raised or lowered bevels and a caption, for other controls.
class TPanel : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TPanel(QWidget* parent = nullptr);

    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);
    Vcl::TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(Vcl::TBevelCut value);
    Vcl::TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(Vcl::TBevelCut value);
    // Both widths are kept at most kMaxPanelBorder pixels, so that their sum
    // around the panel stays a number.
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);

    // The whole panel is its client area (the default ClientRect); only aligned
    // children keep clear of the bevels.

protected:
    virtual void Paint(QPainter& painter);
    // Draws the bevels and the border and returns the rectangle inside them.
    QRect PaintBevels(QPainter& painter);
    void PaintCaption(QPainter& painter, const QRect& inside);

    void paintEvent(QPaintEvent* event) override;

private:
    void BordersChanged();

    QString m_caption;
    Vcl::TAlignment m_alignment = Vcl::taCenter;
    Vcl::TBevelCut m_bevelInner = Vcl::bvNone;
    Vcl::TBevelCut m_bevelOuter = Vcl::bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};
