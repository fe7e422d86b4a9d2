#include "form.h"

#include "canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TForm::TForm(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
    , m_icon(new TPicture(this))
{
    setWindowFlag(Qt::Window);
    // A window inherits no font or colours from the widget it belongs to.
    ApplyFont();
    SetParentFont(false);
    SetColor(clBtnFace);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_icon, &TPicture::Changed, this, [this] { setWindowIcon(m_icon->Icon()); });
    UpdateWindowFlags();
}

bool TForm::HasFixedSize() const
{
    return m_borderStyle != bsSizeable && m_borderStyle != bsSizeToolWin;
}

namespace {
// A window larger than this each way would need a back buffer of hundreds of
// megabytes; no screen shows it anyway.
constexpr int kMaxWindowExtent = 8192;
} // namespace

void TForm::SetClientWidth(int value)
{
    value = qBound(0, value, kMaxWindowExtent);
    if (HasFixedSize())
        setFixedWidth(value);
    else
        resize(value, height());
}

void TForm::SetClientHeight(int value)
{
    value = qBound(0, value, kMaxWindowExtent);
    if (HasFixedSize())
        setFixedHeight(value);
    else
        resize(width(), value);
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    if (!IsEnumValue(value))
        return;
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
    if (value)
        m_icon->Assign(*value);
}

void TForm::UpdateWindowFlags()
{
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
    m_centring = m_position == poScreenCenter || m_position == poDesktopCenter ||
                 m_position == poMainFormCenter || m_position == poOwnerFormCenter;
    if (m_centring) {
        CentreOnScreen();
        // Once the window system has framed the window, or not at all.
        QTimer::singleShot(1000, this, [this] { m_centring = false; });
    }
    show();
}

void TForm::CentreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The frame geometry is the client's until the window has a frame.
    const QSize whole = frameGeometry().size();
    move(area.x() + (area.width() - whole.width()) / 2,
         area.y() + (area.height() - whole.height()) / 2);
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete)
        return TWidgetControl<QWidget>::event(e);
    const bool result = TWidgetControl<QWidget>::event(e);
    // Tested after the type: events arrive while the members are still being made.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && m_centring &&
        frameGeometry().size() != size()) {
        m_centring = false;
        CentreOnScreen();
    }
    return result;
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FillRect(p, rect(), BaseColor());
}
