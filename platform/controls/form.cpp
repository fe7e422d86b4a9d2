/*
 * Implements a form as a Qt window: border and size limits, menu bar, centring, focus and closing.
 * Border and style setters store their value first, because UpdateWindowFlags and UpdateFixedSize
 * rebuild the Qt state from the stored fields. The menu bar lies inside the widget, so
 * MenuBarHeight converts between client height and widget height. Qt events arrive in event,
 * closeEvent and paintEvent, which run the form's handlers mostly through Notify, where exceptions
 * are caught; the two close handlers are called directly and caught in closeEvent.
 */
#include "form.h"

#include "canvas.h"

#include <QCloseEvent>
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
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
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

void TForm::SetMenu(QObject* value)
{
    if (m_menu == value)
        return;
    // Measured before the old bar is hidden, since a hidden bar counts as height 0 and the shift
    // would be lost.
    const int before = MenuBarHeight();
    if (m_menuBar)
        m_menuBar->hide();
    m_menu = value;
    QWidget* bar = nullptr;
    // The method is looked up by name, so any QObject can serve as a menu; one without it leaves
    // the form with no bar.
    if (value && value->metaObject()->indexOfMethod("MenuBarFor(QWidget*)") >= 0)
        QMetaObject::invokeMethod(value, "MenuBarFor", Qt::DirectConnection,
                                  Q_RETURN_ARG(QWidget*, bar), Q_ARG(QWidget*, this));
    m_menuBar = bar;
    if (bar) {
        // Reparenting hides a widget, so show must follow it.
        bar->setParent(this);
        bar->show();
    }
    MenuBarChanged(before);
}

int TForm::MenuBarHeight() const
{
    // isHidden is used because isVisible is also false while the form itself is not yet shown,
    // when the bar must already count.
    return m_menuBar && !m_menuBar->isHidden() ? m_menuBar->sizeHint().height() : 0;
}

QRect TForm::ClientRect() const
{
    return rect().adjusted(0, MenuBarHeight(), 0, 0);
}

void TForm::PlaceMenuBar()
{
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), MenuBarHeight());
}

void TForm::MenuBarChanged(int before)
{
    // With no bar before, a new bar of 20 and a height of 300, the children move down by 20 and
    // the window grows to 320, leaving the client height at 300.
    const int shift = MenuBarHeight() - before;
    PlaceMenuBar();
    if (shift == 0)
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_menuBar && !child->isWindow())
            child->move(child->x(), child->y() + shift);
    // The window has not been resized yet, so taking off the old bar height gives the client
    // height to keep.
    const int clientHeight = height() - before;
    if (HasFixedSize())
        setFixedHeight(clientHeight + MenuBarHeight());
    else
        resize(width(), clientHeight + MenuBarHeight());
    if (!IsLoading())
        AlignControls();
}

void TForm::SetClientWidth(int value)
{
    value = qBound(0, value, kMaxWindowExtent);
    if (HasFixedSize())
        setFixedWidth(value);
    else
        resize(value, height());
    // A hidden window hears of its new size only when shown: lay out now.
    if (!IsLoading())
        AlignControls();
}

void TForm::SetClientHeight(int value)
{
    // The limit covers bar and client area together: with a bar of 20, a request for 9000 is cut
    // to 8172 and the widget becomes 8192 high.
    value = qBound(0, value, kMaxWindowExtent - MenuBarHeight()) + MenuBarHeight();
    if (HasFixedSize())
        setFixedHeight(value);
    else
        resize(width(), value);
    if (!IsLoading())
        AlignControls();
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
    // The form keeps its own picture object and assigns into it; a null value leaves the icon as
    // it is.
    if (value)
        m_icon->Assign(*value);
}

void TForm::UpdateWindowFlags()
{
    // setWindowFlags hides a visible window, so visibility is noted here and restored at the end.
    const bool visible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off the default title bar hints, so just the boxes added below
        // are asked for.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderIcons & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Dialog borders never carry the minimise and maximise boxes.
        const bool resizable = m_borderStyle == bsSizeable || m_borderStyle == bsSizeToolWin;
        if ((m_borderIcons & biMinimize) && m_borderStyle != bsDialog)
            flags |= Qt::WindowMinimizeButtonHint;
        // A bsSingle form with every icon set gets a minimise box but no maximise box.
        if ((m_borderIcons & biMaximize) && resizable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (m_formStyle == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (visible)
        show();
}

void TForm::UpdateFixedSize()
{
    const TSizeConstraints* limits = Constraints();
    if (HasFixedSize()) {
        setFixedSize(limits->Constrain(size()));
        return;
    }
    // The window manager owns the frame: the limits are the client area's.
    setMinimumSize(limits->MinWidth(), limits->MinHeight());
    // A maximum of 0 or less means no limit. Setting both bounds also undoes an earlier
    // setFixedSize when the border becomes sizeable.
    setMaximumSize(limits->MaxWidth() > 0 ? limits->MaxWidth() : QWIDGETSIZE_MAX,
                   limits->MaxHeight() > 0 ? limits->MaxHeight() : QWIDGETSIZE_MAX);
}

void TForm::ConstraintsChanged()
{
    UpdateFixedSize();
}

void TForm::SetDefaultMonitor(TDefaultMonitor value)
{
    if (IsEnumValue(value))
        m_defaultMonitor = value;
}

void TForm::SetFormStyle(TFormStyle value)
{
    if (!IsEnumValue(value) || m_formStyle == value)
        return;
    m_formStyle = value;
    UpdateWindowFlags();
}

TForm::TWindowState TForm::WindowState() const
{
    const Qt::WindowStates state = windowState();
    // Qt's states are flags that can be combined, so a maximised window that is now minimised must
    // be caught first.
    if (state & Qt::WindowMinimized)
        return wsMinimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState value)
{
    if (!IsEnumValue(value))
        return;
    // Indexed by TWindowState, so the order must match the enum; the check above keeps the index
    // in range.
    constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                           Qt::WindowMaximized};
    // A hidden window takes the state when it is shown.
    setWindowState(kStates[value]);
}

void TForm::SetActiveControl(QObject* value)
{
    m_activeControl = value;
    if (isVisible())
        FocusActiveControl();
}

void TForm::FocusActiveControl()
{
    // A freed control, a non-widget or a widget outside this form is passed over, leaving the
    // focus where it is.
    if (auto* widget = qobject_cast<QWidget*>(m_activeControl.data());
        widget && isAncestorOf(widget))
        widget->setFocus(Qt::OtherFocusReason);
}

TGlassFrame* TForm::GlassFrame()
{
    if (!m_glassFrame)
        m_glassFrame = std::make_unique<TGlassFrame>();
    return m_glassFrame.get();
}

TFormScrollBar* TForm::HorzScrollBar()
{
    if (!m_horzScrollBar)
        m_horzScrollBar = std::make_unique<TFormScrollBar>();
    return m_horzScrollBar.get();
}

TFormScrollBar* TForm::VertScrollBar()
{
    if (!m_vertScrollBar)
        m_vertScrollBar = std::make_unique<TFormScrollBar>();
    return m_vertScrollBar.get();
}

void TForm::SetAlphaBlend(bool value)
{
    m_alphaBlend = value;
    setWindowOpacity(m_alphaBlend ? m_alphaBlendValue / 255.0 : 1.0);
}

void TForm::SetAlphaBlendValue(int value)
{
    m_alphaBlendValue = qBound(0, value, 255);
    // Applies the new value to the window only if blending is on; otherwise it is just stored.
    SetAlphaBlend(m_alphaBlend);
}

void TForm::Notify(const TNotifyEvent& handler)
{
    if (!handler || IsLoading())
        return;
    // The handler may replace itself while it runs.
    const TNotifyEvent call = handler;
    try {
        call(this);
    } catch (...) {
        HandleEventError(std::current_exception());
    }
}

void TForm::DoCreate()
{
    if (m_created)
        return;
    // Set before the handler runs, so a nested call cannot run it twice. A call while the form is
    // still loading uses up the single run without calling the handler.
    m_created = true;
    Notify(m_onCreate);
}

void TForm::DoDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    Notify(m_onDestroy);
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    // Exceptions from the handler pass through to the caller; closeEvent catches them.
    if (const TCloseQueryEvent query = m_onCloseQuery)
        query(this, canClose);
    return canClose;
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Either handler may delete the form, so this guard is tested before the event or a member is
    // used again.
    QPointer<QObject> alive(this);
    Vcl::TCloseAction action = Vcl::caHide;
    try {
        if (!CloseQuery()) {
            if (alive)
                event->ignore();
            return;
        }
        if (const TCloseEvent close = m_onClose; close && alive)
            close(this, action);
    } catch (...) {
        // A failed handler leaves the form open, as a refusal would.
        if (alive)
            event->ignore();
        HandleEventError(std::current_exception());
        return;
    }
    if (!alive)
        return;
    switch (action) {
    case Vcl::caNone:
        event->ignore();
        break;
    case Vcl::caMinimize:
        event->ignore();
        showMinimized();
        break;
    case Vcl::caFree:
        event->accept();
        // Deletion is deferred, so the form still exists while Qt finishes closing it.
        Release();
        break;
    default:
        event->accept();
        break;
    }
}

void TForm::Show()
{
    // Done before centring, because the constraints can change the size the position is worked out
    // from.
    UpdateFixedSize();
    // These four positions all lead to CentreOnScreen; the others leave the window where it is.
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
    // On a 1920 by 1080 screen at (0, 0), a framed window of 816 by 638 goes to (552, 221).
    move(area.x() + (area.width() - whole.width()) / 2,
         area.y() + (area.height() - whole.height()) / 2);
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete) {
        // The last moment the whole form, its subclass included, still exists.
        DoDestroy();
        // QObject deletes itself while handling this event, so no member may be touched
        // afterwards.
        return TWidgetControl<QWidget>::event(e);
    }
    const bool result = TWidgetControl<QWidget>::event(e);
    // Tested after the type: events arrive while the members are still being made.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && m_centring &&
        frameGeometry().size() != size()) {
        // Cleared first, because the move below can send another Move event back into this method.
        m_centring = false;
        CentreOnScreen();
    }
    switch (e->type()) {
    case QEvent::Show:
        // A window the window system shows again after minimising was not hidden.
        if (!e->spontaneous()) {
            Notify(m_onShow);
            FocusActiveControl();
        }
        break;
    case QEvent::Hide:
        if (!e->spontaneous())
            Notify(m_onHide);
        break;
    case QEvent::Resize:
        PlaceMenuBar();
        Notify(m_onResize);
        break;
    case QEvent::WindowActivate:
        Notify(m_onActivate);
        break;
    case QEvent::WindowDeactivate:
        Notify(m_onDeactivate);
        break;
    default:
        break;
    }
    return result;
}

void TForm::paintEvent(QPaintEvent*)
{
    {
        // The inner scope ends this painter before OnPaint, as Qt allows one active painter per
        // widget and the handler may open its own.
        QPainter p(this);
        FillRect(p, rect(), BaseColor());
    }
    Notify(m_onPaint);
}
