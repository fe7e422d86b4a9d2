// A picture on the parent's surface: at the top-left, centred, or stretched
// (keeping its proportions if asked). Uncovered parts show what lies beneath.
#pragma once

#include "control.h"
#include "picture.h"

#include <QWidget>

class QPainter;

class TImage : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_MOUSE_EVENTS
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    explicit TImage(QWidget* parent = nullptr);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return m_center; }
    void SetCenter(bool value);
    TPicture* Picture() const { return m_picture; }
    void SetPicture(TPicture* value);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool value);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool value);
    // The colour of the bottom-left pixel is left out of the picture.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);

    // Where the picture is drawn, in the control's coordinates.
    QRect DestRect() const;

protected:
    virtual void Paint(QPainter& painter);
    void PaintPicture(QPainter& painter);
    void PaintDesignFrame(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;

private:
    void PictureChanged();
    void FitToPicture();

    TPicture* m_picture;
    bool m_autoSize = false;
    bool m_center = false;
    bool m_proportional = false;
    bool m_stretch = false;
    bool m_transparent = false;
};
