/*
 * Draws a picture inside a control, at its own size or scaled to the control. The setters store a
 * flag and then repaint or refit, while the picture's Changed signal does both, so a picture
 * edited in place is followed too. Painting runs from paintEvent through the virtual Paint to
 * PaintPicture, which asks DestRect where the picture goes.
 */
#include "image.h"

#include "canvas.h"
#include "registry.h"

#include <QMouseEvent>
#include <QPainter>

ZKV_REGISTER_CLASS(TImage)

TImage::TImage(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_picture(new TPicture(this))
{
    SetClickEvents(true);
    connect(m_picture, &TPicture::Changed, this, [this] { PictureChanged(); });
    SetBounds(0, 0, 105, 105);
}

void TImage::SetAutoSize(bool value)
{
    if (m_autoSize == value)
        return;
    m_autoSize = value;
    // Only turning the flag on resizes; turning it off leaves the control at the size it has.
    FitToPicture();
}

void TImage::SetCenter(bool value)
{
    if (m_center == value)
        return;
    m_center = value;
    update();
}

void TImage::SetPicture(TPicture* value)
{
    if (value)
        m_picture->Assign(*value);
    else
        m_picture->SetImage(QImage());
}

void TImage::SetProportional(bool value)
{
    if (m_proportional == value)
        return;
    m_proportional = value;
    update();
}

void TImage::SetStretch(bool value)
{
    if (m_stretch == value)
        return;
    m_stretch = value;
    update();
}

void TImage::SetTransparent(bool value)
{
    if (m_transparent == value)
        return;
    m_transparent = value;
    update();
}

void TImage::PictureChanged()
{
    FitToPicture();
    update();
}

void TImage::FitToPicture()
{
    // An empty picture leaves the bounds alone, so the control does not collapse to nothing.
    if (m_autoSize && m_picture->Width() > 0 && m_picture->Height() > 0)
        SetBounds(Left(), Top(), m_picture->Width(), m_picture->Height());
}

QRect TImage::DestRect() const
{
    int w = m_picture->Width(), h = m_picture->Height();
    const int cw = width(), ch = height();
    // Proportional alone only ever shrinks a picture that does not fit.
    if (m_stretch || (m_proportional && (w > cw || h > ch))) {
        if (m_proportional && w > 0 && h > 0) {
            // Fits the longer side first and falls back to the other if that overflows. A 300x200
            // picture in a 100x50 control first gives 100x66, which is too high, and so ends as
            // 75x50.
            const double aspect = double(w) / h;
            if (w > h) {
                w = cw;
                h = int(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = int(ch * aspect);
                }
            } else {
                h = ch;
                w = int(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = int(cw / aspect);
                }
            }
        } else {
            // Stretched without proportions, the picture fills the control. A picture with a zero
            // side also comes here, which keeps the division above away from zero.
            w = cw;
            h = ch;
        }
    }
    QRect result(0, 0, w, h);
    // The offset turns negative for a picture larger than the control, which crops it evenly: 140
    // pixels in 100 start at -20.
    if (m_center)
        result.translate((cw - w) / 2, (ch - h) / 2);
    return result;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TImage::Paint(QPainter& painter)
{
    PaintPicture(painter);
    if (IsDesigning())
        PaintDesignFrame(painter);
}

void TImage::PaintPicture(QPainter& painter)
{
    if (m_picture->Empty())
        return;
    const QImage image =
        m_transparent ? WithTransparentBottomLeft(m_picture->Image()) : m_picture->Image();
    const QRect dest = DestRect();
    // At its own size the picture keeps every pixel on any screen; stretched,
    // it is scaled as asked.
    if (dest.size() == image.size())
        DrawPicture(painter, dest.topLeft(), image);
    else
        painter.drawImage(dest, image);
}

void TImage::PaintDesignFrame(QPainter& painter)
{
    // Lets the designer see an image that has no picture yet.
    painter.setPen(QPen(ToQColor(clBlack), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
