/*
 * Draws a flat check box or radio button on QAbstractButton and turns mouse and Space input into
 * click codes. A press arms a flag, and the matching release ends in UserClick(), which runs
 * CNCommand() before Qt's clicked(). The checked state belongs to the subclass: a change made
 * through Qt enters by checkStateSet() and SetChecked(), one made by the subclass goes out by
 * ShowChecked(), and m_showingChecked stops the second from setting off the first. Painting reads
 * m_look instead of Qt's state and takes its layout from BoxRect() and TextRect().
 */
#include "buttoncontrol.h"

#include "accessibleevents.h"
#include "canvas.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcutEvent>

namespace {

// The box cell is 13 pixels square; the caption starts this far past it.
constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;
constexpr int kRadioSize = 12;

// A one-pixel rectangle of every other pixel, as the focus rectangle is drawn.
void DottedRect(QPainter& p, const QRect& r, TColor color)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The parity of x + y decides, not the distance along an edge, so the dots of the four sides
    // meet in one pattern at the corners.
    const auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            FillRect(p, QRect(x, y, 1, 1), color);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
}

// The character after the first single '&', or a null character.
QChar AcceleratorOf(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1];
        // Steps over the second half of "&&", so "A&&B &Cut" gives 'C'. A lone '&' at the very end
        // gives nothing.
        ++i;
    }
    return QChar();
}

} // namespace

TButtonControl::TButtonControl(QWidget* parent)
    : TWidgetControl<QAbstractButton>(parent)
{
    SetTabStop(false);
    setCheckable(true);
}

TButtonControl::~TButtonControl()
{
    ForgetQtCheckedChange(this);
}

void TButtonControl::SetCaption(const QString& value)
{
    if (text() == value)
        return;
    setText(value);
    CMTextChanged();
}

bool TButtonControl::CanFocus() const
{
    return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

bool TButtonControl::IsAccel(QChar c) const
{
    const QChar accel = AcceleratorOf(text());
    return !accel.isNull() && accel.toUpper() == c.toUpper();
}

void TButtonControl::CNCommand(int) {}

void TButtonControl::UserClick()
{
    // A handler run by CNCommand() may delete the button. isChecked() is read only afterwards, so
    // clicked() carries the state the click led to.
    QPointer<QObject> alive(this);
    CNCommand(BN_CLICKED);
    if (alive)
        emit clicked(isChecked());
}

void TButtonControl::ShowChecked(bool value)
{
    if (!isCheckable() || isChecked() == value)
        return;
    // setChecked() calls checkStateSet(), which would pass the value to SetChecked() again without
    // this flag.
    const QScopedValueRollback<bool> showing(m_showingChecked, true);
    DropQtCheckedChange(this);
    setChecked(value);
    // Qt may refuse (the checked button of an exclusive group) and then says nothing.
    ForgetQtCheckedChange(this);
}

void TButtonControl::checkStateSet()
{
    if (m_showingChecked || !isCheckable())
        return;
    // Qt has changed its state when it differs from ours, and tells of it
    // once we are done.
    const bool qtChanged = isChecked() != GetChecked();
    // The comparison above has to come before SetChecked(), which may bring both states into line;
    // a handler it runs may also free the button.
    QPointer<QObject> alive(this);
    SetChecked(isChecked());
    if (alive && qtChanged)
        DropQtCheckedChange(this);
}

void TButtonControl::nextCheckState()
{
    // Qt's click() emits clicked() itself after this call, so UserClick() here would emit it
    // twice. Qt's own toggling is left out: the subclass decides the new state.
    CNCommand(BN_CLICKED);
}

bool TButtonControl::CMDialogChar(QChar)
{
    return false;
}

void TButtonControl::SetCheckedWithoutClick(bool value)
{
    // The rollbacks put back the earlier values even if SetChecked() throws, and a nested call
    // leaves the outer call's flags set.
    const QScopedValueRollback<bool> quiet(m_clicksDisabled, true);
    const QScopedValueRollback<bool> checking(m_checkingQuietly, true);
    SetChecked(value);
}

void TButtonControl::UncheckSiblings(const std::function<bool(TButtonControl*)>& isMate)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The mates are gathered before the first is unchecked, because a handler may change the
    // parent's child list, which must not happen while it is being walked.
    QList<QPointer<TButtonControl>> mates;
    for (QObject* child : parent->children())
        if (auto* mate = qobject_cast<TButtonControl*>(child); mate && mate != this && isMate(mate))
            mates.append(mate);
    for (const QPointer<TButtonControl>& mate : mates)
        if (mate)
            mate->SetChecked(false);
}

void TButtonControl::SetCheckLook(TLookState value)
{
    if (m_look == value)
        return;
    const TLookState before = m_look;
    m_look = value;
    update();
    // These bits say what changed, not what is now set: lsGrayed to lsChecked sets both,
    // lsUnchecked to lsGrayed only checkStateMixed.
    QAccessible::State changed;
    changed.checked = (before == lsChecked) != (value == lsChecked);
    changed.checkStateMixed = (before == lsGrayed) != (value == lsGrayed);
    NotifyCheckLookChange(this, changed);
}

QRect TButtonControl::BoxRect() const
{
    // Height / 2 - 6 rather than centring 13 pixels: the pack's frame is laid
    // over the box with that formula, and both must coincide.
    const int top = height() / 2 - 6;
    // At height 20 the top is 10 - 6 = 4, where centring would give (20 - 13) / 2 = 3.
    return QRect(m_lookLeftText ? width() - kBoxSize : 0, top, kBoxSize, kBoxSize);
}

QSize TButtonControl::sizeHint() const
{
    const QSize given = TWidgetControl<QAbstractButton>::sizeHint();
    const QString caption = text();
    if (caption.isEmpty())
        return given;
    // One more pixel for the focus rectangle drawn round the caption.
    const QRect extent = CalcTextRect(font(), caption, QRect(), DT_SINGLELINE);
    // A caption 40 wide and 13 high needs 13 + 4 + 40 + 1 = 58 by 15 pixels; expandedTo() takes
    // the larger value on each axis, so the given size never shrinks.
    return given.expandedTo(
        QSize(kBoxSize + kCaptionGap + extent.width() + 1, extent.height() + 2));
}

QRect TButtonControl::TextRect() const
{
    // A control narrower than 17 pixels gets an empty text area, not a negative width.
    const int width = qMax(0, this->width() - kBoxSize - kCaptionGap);
    return QRect(m_lookLeftText ? 0 : kBoxSize + kCaptionGap, 0, width, height());
}

void TButtonControl::CreateWnd()
{
    TControl::CreateWnd();
    // Set directly, without SetCheckLook(), so no change is announced; a subclass with another
    // state has to push it again after this call.
    m_look = lsUnchecked;
    m_lookLeftText = AlignmentStyle() == Vcl::taLeftJustify;
    WMSize();
    update();
}

void TButtonControl::Paint(QPainter& painter)
{
    PaintBackground(painter);
    PaintBox(painter);
    PaintCaption(painter);
    if (hasFocus())
        PaintFocusRect(painter);
}

void TButtonControl::PaintBackground(QPainter& painter)
{
    if (!ShowsParentWidgetBackground())
        FillRect(painter, rect(), BaseColor());
}

void TButtonControl::PaintBox(QPainter& painter)
{
    if (BoxKind() == bkRadio)
        DrawRadio(painter, BoxRect());
    else
        DrawCheck(painter, BoxRect());
}

void TButtonControl::DrawCheck(QPainter& painter, const QRect& box)
{
    // A grayed box that is enabled therefore looks the same as a checked one that is disabled.
    const bool dim = !Enabled() || m_look == lsGrayed;
    FrameRect(painter, box, clBtnShadow);
    FillRect(painter, box.adjusted(1, 1, -1, -1), dim ? clBtnFace : clWindow);
    if (m_look != lsUnchecked)
        DrawCheckMark(painter, box.topLeft() + QPoint(3, 3), dim ? clBtnShadow : clWindowText);
}

void TButtonControl::DrawRadio(QPainter& painter, const QRect& box)
{
    const QRect circle(box.topLeft(), QSize(kRadioSize, kRadioSize));
    // The pen, brush and render hint set here must not carry over into the caption, which is
    // painted next with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ToQColor(clBtnShadow));
    painter.setBrush(ToQColor(Enabled() ? clWindow : clBtnFace));
    // A one-pixel pen covers one pixel more than the rectangle on each axis.
    painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
    painter.restore();
    if (m_look == lsUnchecked)
        return;
    // A 4 x 4 dot with its corners cut, in the middle of the circle.
    const TColor dot = Enabled() ? clWindowText : clBtnShadow;
    // Four pixels of margin, four of dot and four of margin make up the 12 of kRadioSize.
    const QPoint at = circle.topLeft() + QPoint(4, 4);
    FillRect(painter, QRect(at.x() + 1, at.y(), 2, 4), dot);
    FillRect(painter, QRect(at.x(), at.y() + 1, 4, 2), dot);
}

void TButtonControl::PaintCaption(QPainter& painter)
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    painter.setFont(font());
    const unsigned format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    const QRect r = TextRect();
    if (Enabled()) {
        painter.setPen(FontColorOnBackground());
        DrawText(painter, caption, r, format);
        return;
    }
    // Disabled text looks engraved: a light copy one pixel down and right, then the dark one,
    // which must come second to lie on top.
    painter.setPen(ToQColor(clBtnHighlight));
    DrawText(painter, caption, r.translated(1, 1), format);
    painter.setPen(ToQColor(clBtnShadow));
    DrawText(painter, caption, r, format);
}

void TButtonControl::PaintFocusRect(QPainter& painter)
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const QRect area = TextRect();
    const QRect extent = CalcTextRect(font(), caption, area, DT_SINGLELINE);
    // With a control 17 high and text 13 high the top is (17 - 13) / 2 - 1 = 1 and the height 15,
    // one pixel clear of the text above and below.
    const QRect around(area.left() - 1, area.top() + (area.height() - extent.height()) / 2 - 1,
                       extent.width() + 2, extent.height() + 2);
    // Clipping comes before drawing: with the caption on the left the rectangle would start at -1,
    // and its left side moves to column 0 instead of being lost.
    DottedRect(painter, around & rect(), clWindowText);
}

bool TButtonControl::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        // The caption's accelerator, which Qt's setText() grabbed; any other
        // shortcut set through Qt clicks the button as Qt does.
        const auto* shortcut = static_cast<QShortcutEvent*>(e);
        if (!shortcut->key().isEmpty() && shortcut->key() == QKeySequence::mnemonic(text())) {
            const int key = shortcut->key()[0].key();
            if (key > 0 && key <= 0xFFFF)
                CMDialogChar(QChar(char16_t(key)));
            // Taken even when CMDialogChar() returns false; otherwise QAbstractButton would answer
            // the shortcut with a click of its own.
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
        // Qt gives the focus before the press arrives; that is when clicks wait.
        m_clicksDisabled = true;
        const bool result = TWidgetControl<QAbstractButton>::event(e);
        m_clicksDisabled = false;
        return result;
    }
    return TWidgetControl<QAbstractButton>::event(e);
}

void TButtonControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TButtonControl::resizeEvent(QResizeEvent* event)
{
    TWidgetControl<QAbstractButton>::resizeEvent(event);
    WMSize();
}

void TButtonControl::mousePressEvent(QMouseEvent* event)
{
    // QAbstractButton's mouse handlers are not called, so Qt raises no second click beside
    // UserClick().
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void TButtonControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const bool click = m_leftPressed && rect().contains(pos);
        // Cleared before UserClick(), since the button may be gone when that returns. A release
        // outside the button disarms it without a click.
        m_leftPressed = false;
        if (click)
            UserClick();
    }
}

void TButtonControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // The first click already sent BN_CLICKED; this release sends nothing.
    if (event->button() == Qt::LeftButton) {
        // Qt sends a double click in place of the second press, so the release that follows finds
        // the flag down.
        m_leftPressed = false;
        CNCommand(BN_DOUBLECLICKED);
    }
}

void TButtonControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        // Goes to QWidget, past QAbstractButton, so Qt's own button keys, such as arrows moving
        // within a group, do nothing here and the key passes on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats do not arm the button: Space already held down when the focus arrives causes no
    // click on release.
    if (!event->isAutoRepeat())
        m_spacePressed = true;
    event->accept();
}

void TButtonControl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key may deliver repeated releases too; only the real one, after a press seen here,
    // clicks.
    if (event->isAutoRepeat() || !m_spacePressed)
        return;
    m_spacePressed = false;
    UserClick();
}

void TButtonControl::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus halfway cancels the click: a release of Space or the mouse that still
    // arrives finds its flag down.
    m_spacePressed = false;
    m_leftPressed = false;
    TWidgetControl<QAbstractButton>::focusOutEvent(event);
}
