/*
 * A top-level window filled with one colour, whose border style and border icons are translated
 * into Qt window flags. Styles without a sizing border are held at a fixed size by equal minimum
 * and maximum limits, so changes of style and size must keep those limits in step.
 */
#include "form.h"

#include "canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TForm::TForm(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_icon(new TPicture(this))
{
    setWindowFlag(Qt::Window);
    SetParentFont(false);
    SetColor(clBtnFace);
    // Qt no longer clears the background, so paintEvent has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_icon, &TPicture::Changed, this, [this] {
        setWindowIcon(QIcon(QPixmap::fromImage(m_icon->Image())));
    });
    UpdateWindowFlags();
}

bool TForm::HasFixedSize() const
{
    return m_borderStyle != bsSizeable && m_borderStyle != bsSizeToolWin;
}

void TForm::SetClientWidth(int value)
{
    // A plain resize would be held back by the fixed limits, so the limits themselves are moved.
    if (HasFixedSize())
        setFixedWidth(value);
    else
        resize(value, height());
}

void TForm::SetClientHeight(int value)
{
    if (HasFixedSize())
        setFixedHeight(value);
    else
        resize(width(), value);
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    m_borderStyle = value;
    UpdateWindowFlags();
    UpdateFixedSize();
}

void TForm::SetBorderIcons(TBorderIcons value)
{
    m_borderIcons = value;
    UpdateWindowFlags();
}

void TForm::SetIcon(TPicture* value)
{
    // The form keeps its own picture and copies into it; null leaves the icon unchanged.
    if (value)
        m_icon->Assign(*value);
}

void TForm::UpdateWindowFlags()
{
    // setWindowFlags hides a visible window, so its state is noted first and the window shown
    // again afterwards.
    const bool visible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderIcons & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Dialog borders never carry the minimise and maximise boxes.
        const bool resizable = m_borderStyle == bsSizeable || m_borderStyle == bsSizeToolWin;
        if ((m_borderIcons & biMinimize) && m_borderStyle != bsDialog)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((m_borderIcons & biMaximize) && resizable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    if (visible)
        show();
}

void TForm::UpdateFixedSize()
{
    if (HasFixedSize())
        setFixedSize(size());
    else
        setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TForm::Show()
{
    UpdateFixedSize();
    if (m_position == poScreenCenter || m_position == poDesktopCenter ||
        m_position == poMainFormCenter || m_position == poOwnerFormCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // On an available area of 1920 by 1040 at the origin the centre is (959, 519), so a
            // 400 by 300 window goes to (759, 369).
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FillRect(p, rect(), BaseColor());
}
