// Plain figures drawn on the parent's surface: TShape outlines and fills a
// rectangle, rounded rectangle or ellipse with a pen and a brush; TBevel draws
// the etched lines and boxes that group a dialog. Neither paints a background.
#pragma once

#include "control.h"

#include <QObject>
#include <QWidget>

class QPainter;

// The outline of a figure. Width 0 draws as width 1.
class TPen : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    enum TPenStyle : int {
        psSolid,
        psDash,
        psDot,
        psDashDot,
        psDashDotDot,
        psClear,
        psInsideFrame
    };
    Q_ENUM(TPenStyle)

    explicit TPen(QObject* parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle value);
    int Width() const { return m_width; }
    void SetWidth(int value);

    void Assign(const TPen& other);

signals:
    void Changed();

private:
    TColor m_color = clBlack;
    TPenStyle m_style = psSolid;
    int m_width = 1;
};

// The fill of a figure: a colour, or hatch lines of that colour over what lies
// beneath.
class TBrush : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TBrushStyle Style READ Style WRITE SetStyle)

public:
    enum TBrushStyle : int {
        bsSolid,
        bsClear,
        bsHorizontal,
        bsVertical,
        bsFDiagonal,
        bsBDiagonal,
        bsCross,
        bsDiagCross
    };
    Q_ENUM(TBrushStyle)

    explicit TBrush(QObject* parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle value);

    void Assign(const TBrush& other);

signals:
    void Changed();

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

/// A rectangle, ellipse or other shape drawn with a pen and a brush.
class TShape : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(TBrush* Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(TPen* Pen READ Pen WRITE SetPen)
    Q_PROPERTY(TShapeType Shape READ Shape WRITE SetShape)

public:
    enum TShapeType : int {
        stRectangle,
        stSquare,
        stRoundRect,
        stRoundSquare,
        stEllipse,
        stCircle
    };
    Q_ENUM(TShapeType)

    explicit TShape(QWidget* parent = nullptr);

    TBrush* Brush() const { return m_brush; }
    void SetBrush(TBrush* value);
    TPen* Pen() const { return m_pen; }
    void SetPen(TPen* value);
    TShapeType Shape() const { return m_shape; }
    void SetShape(TShapeType value);

protected:
    virtual void Paint(QPainter& painter);
    // The figure's bounds: the control, or the largest square centred in it.
    QRect FigureBox() const;
    void PaintRectangle(QPainter& painter, const QRect& box);
    void PaintFigure(QPainter& painter, const QRect& box);
    void paintEvent(QPaintEvent* event) override;

private:
    TBrush* m_brush;
    TPen* m_pen;
    TShapeType m_shape = stRectangle;
};

/// A bevelled line or box.
class TBevel : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    Q_PROPERTY(TBevelShape Shape READ Shape WRITE SetShape)
    Q_PROPERTY(TBevelStyle Style READ Style WRITE SetStyle)

public:
    enum TBevelShape : int {
        bsBox,
        bsFrame,
        bsTopLine,
        bsBottomLine,
        bsLeftLine,
        bsRightLine,
        bsSpacer
    };
    Q_ENUM(TBevelShape)
    enum TBevelStyle : int { bsLowered, bsRaised };
    Q_ENUM(TBevelStyle)

    explicit TBevel(QWidget* parent = nullptr);

    TBevelShape Shape() const { return m_shape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return m_style; }
    void SetStyle(TBevelStyle value);

protected:
    virtual void Paint(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape m_shape = bsBox;
    TBevelStyle m_style = bsLowered;
};
