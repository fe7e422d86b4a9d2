/*
 * Steps whole numbers up and down with a pair of arrow buttons, as a control that serves an
 * associated one and as an edit with buttons inside it. The up-down keeps its own position: a step
 * first reads the associate's text, then bounds or wraps the new value, asks the changing
 * handlers, stores it and writes it back. The spin edit keeps no number; its text is parsed and
 * bounded at each reading. In both, a press steps once and starts a timer that repeats the step
 * until the release, with m_pressed telling which button is held.
 */
#include "stdspin.h"

#include "beep.h"
#include "canvas.h"
#include "formatsettings.h"
#include "keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <climits>

namespace {

// Held down, a button steps again after this long, then at this pace.
constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 100;
// The spin edit's buttons are this wide, inside its edge.
constexpr int kSpinButtonWidth = 15;

// Adds the pushed and inactive flags to one arrow direction, for the buttons of both controls.
unsigned ArrowState(unsigned direction, bool pressed, bool enabled)
{
    unsigned state = direction;
    if (pressed)
        state |= DFCS_PUSHED | DFCS_FLAT;
    if (!enabled)
        state |= DFCS_INACTIVE;
    return state;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : TWidgetControl<QWidget>(parent)
{
    SetBounds(Left(), Top(), 16, 24);
    m_repeat.setInterval(kRepeatDelay);
    // The first tick comes after the long delay and shortens the interval for those that follow: a
    // button held from time 0 steps at 0, 400, 500 and 600 ms.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatInterval);
        if (m_pressed >= 0)
            Step(TUDBtnType(m_pressed));
    });
}

void TUpDown::SetAlignButton(TUDAlignButton value)
{
    if (!IsEnumValue(value))
        return;
    m_alignButton = value;
    PlaceBesideAssociate();
}

void TUpDown::SetAssociate(QWidget* value)
{
    if (value == this)
        return;
    // The filter comes off the old associate first, while m_associate still points to it.
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = value;
    if (!value)
        return;
    value->installEventFilter(this);
    // While loading, placing and writing wait for Loaded, when the position and limits have been
    // read.
    if (!IsLoading()) {
        PlaceBesideAssociate();
        WriteAssociate();
    }
}

void TUpDown::SetMin(int value)
{
    m_min = value;
    // Puts the position through the new limits: at position 5, a Min of 10 under a Max of 100
    // moves it to 10.
    SetPosition(m_position);
}

void TUpDown::SetMax(int value)
{
    m_max = value;
    SetPosition(m_position);
}

void TUpDown::SetOrientation(TUDOrientation value)
{
    if (!IsEnumValue(value))
        return;
    m_orientation = value;
    update();
}

void TUpDown::SetPosition(int value)
{
    // While reading, the limits may still be on their way.
    if (!IsLoading())
        value = qBound(qMin(m_min, m_max), value, qMax(m_min, m_max));
    // An unchanged position writes nothing to the associate. Callers that need the text written
    // regardless call WriteAssociate themselves, as Loaded does.
    if (value == m_position)
        return;
    m_position = value;
    if (!IsLoading())
        WriteAssociate();
}

void TUpDown::SetThousands(bool value)
{
    m_thousands = value;
    if (!IsLoading())
        WriteAssociate();
}

void TUpDown::Loaded()
{
    TWidgetControl<QWidget>::Loaded();
    // The limits are final only now, so the position read earlier is bounded here. The text is
    // written last, from the bounded value.
    SetPosition(m_position);
    PlaceBesideAssociate();
    WriteAssociate();
}

QString TUpDown::PositionText() const
{
    const QChar separator = FormatSettings().ThousandSeparator;
    // Widened before qAbs, since the positive of INT_MIN does not fit an int.
    QString digits = QString::number(qAbs(qint64(m_position)));
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 at 4 and then 1,234,567 at 1.
    if (m_thousands && !separator.isNull())
        for (int i = int(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(i, separator);
    return m_position < 0 ? QLatin1Char('-') + digits : digits;
}

void TUpDown::WriteAssociate()
{
    // A line edit gets the position as its text; another kind of widget gets it in its Caption
    // property.
    if (auto* edit = qobject_cast<QLineEdit*>(m_associate.data()))
        edit->setText(PositionText());
    else if (m_associate)
        m_associate->setProperty("Caption", PositionText());
}

// Takes over what was typed, without raising events or writing back. Text that is not a number
// leaves the position as it was, and separators are dropped first so that 1,234 reads as 1234.
void TUpDown::ReadAssociate()
{
    auto* edit = qobject_cast<QLineEdit*>(m_associate.data());
    if (!edit)
        return;
    QString text = edit->text().trimmed();
    const QChar separator = FormatSettings().ThousandSeparator;
    if (!separator.isNull())
        text.remove(separator);
    int value = 0;
    if (TryStrToInt(text, value))
        m_position = qBound(qMin(m_min, m_max), value, qMax(m_min, m_max));
}

void TUpDown::PlaceBesideAssociate()
{
    TControl* buddy = m_associate ? TControl::FromWidget(m_associate) : nullptr;
    // Left and Top are relative to the parent, so they can be used only when both controls share
    // one.
    if (!buddy || m_associate->parentWidget() != parentWidget())
        return;
    // For a buddy at 40, 100 wide, and an up-down 16 wide, this gives 140 on the right and 24 on
    // the left. The height is taken from the buddy, the width stays.
    const int left =
        m_alignButton == udRight ? buddy->Left() + buddy->Width() : buddy->Left() - Width();
    SetBounds(left, buddy->Top(), Width(), buddy->Height());
}

// Either handler can refuse by clearing allow. The second is asked only if the first agreed, and
// is also told the new value and direction.
bool TUpDown::CanChange(int newValue, TUpDownDirection direction)
{
    bool allow = true;
    if (m_onChanging)
        m_onChanging(Self(), allow);
    if (allow && m_onChangingEx)
        m_onChangingEx(Self(), allow, newValue, direction);
    return allow;
}

void TUpDown::Step(TUDBtnType button)
{
    ReadAssociate();
    const int low = qMin(m_min, m_max);
    const int high = qMax(m_min, m_max);
    // The sum is made in 64 bits so that it cannot overflow before it is bounded. With limits 0
    // and 100, position 98 and increment 5, next is 103, which becomes 100, or 0 with wrapping.
    const qint64 step = button == btNext ? qint64(m_increment) : -qint64(m_increment);
    qint64 next = m_position + step;
    if (next > high)
        next = m_wrap ? low : high;
    else if (next < low)
        next = m_wrap ? high : low;
    if (!CanChange(int(next), button == btNext ? updUp : updDown))
        return;
    // Writing the associate's text can run its change handlers, and one of them may delete this
    // control before OnClick is due.
    QPointer<QObject> alive(this);
    SetPosition(int(next));
    if (alive && m_onClick)
        m_onClick(Self(), button);
}

QRect TUpDown::ButtonRect(TUDBtnType button) const
{
    if (m_orientation == udVertical) {
        // With an odd size the second half gets the spare pixel: a height of 25 gives 12 to the
        // upper button and 13 to the lower, leaving no gap.
        const int half = height() / 2;
        return button == btNext ? QRect(0, 0, width(), half)
                                : QRect(0, half, width(), height() - half);
    }
    const int half = width() / 2;
    return button == btNext ? QRect(half, 0, width() - half, height())
                            : QRect(0, 0, half, height());
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TUpDown::Paint(QPainter& painter)
{
    PaintButton(painter, btNext);
    PaintButton(painter, btPrev);
}

void TUpDown::PaintButton(QPainter& painter, TUDBtnType button)
{
    const bool vertical = m_orientation == udVertical;
    const unsigned direction = button == btNext ? (vertical ? DFCS_SCROLLUP : DFCS_SCROLLRIGHT)
                                                : (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLLEFT);
    DrawFrameControl(painter, ButtonRect(button), DFC_SCROLL,
                     ArrowState(direction, m_pressed == button, Enabled()));
}

void TUpDown::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !Enabled())
        return;
    const QPoint pos = event->position().toPoint();
    m_pressed = ButtonRect(btNext).contains(pos) ? btNext : btPrev;
    update();
    // An earlier hold has left the short interval in the timer, so the long delay is set again.
    // Step comes last because it runs handlers, and nothing here depends on the control after it.
    m_repeat.setInterval(kRepeatDelay);
    m_repeat.start();
    Step(TUDBtnType(m_pressed));
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_repeat.stop();
    m_pressed = -1;
    update();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // Arrow keys pressed in the associate step the position, along the axis of the buttons.
    // Returning true keeps the key from the associate, which would otherwise act on it as well.
    if (watched == m_associate && event->type() == QEvent::KeyPress && m_arrowKeys && Enabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool vertical = m_orientation == udVertical;
        if (key == (vertical ? Qt::Key_Up : Qt::Key_Right)) {
            Step(btNext);
            return true;
        }
        if (key == (vertical ? Qt::Key_Down : Qt::Key_Left)) {
            Step(btPrev);
            return true;
        }
    }
    return TWidgetControl<QWidget>::eventFilter(watched, event);
}

TSpinEdit::TSpinEdit(QWidget* parent)
    : TEdit(parent)
{
    SetBounds(Left(), Top(), 121, 22);
    setText(QStringLiteral("0"));
    PlaceText();
    m_repeat.setInterval(kRepeatDelay);
    // Same timing as the up-down, but here m_pressed is 1 for up, -1 for down and 0 for none.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatInterval);
        if (m_pressed > 0)
            UpClick();
        else if (m_pressed < 0)
            DownClick();
    });
}

// Only stores the limit, as SetMinValue does. The text stays as it is, while Value is bounded by
// the new limits from the next reading on.
void TSpinEdit::SetMaxValue(int value)
{
    m_maxValue = value;
}

void TSpinEdit::SetMinValue(int value)
{
    m_minValue = value;
}

int TSpinEdit::CheckValue(int value) const
{
    // Equal limits mean no limits at all. Limits given the wrong way round still work as a range.
    if (m_maxValue == m_minValue)
        return value;
    return qBound(qMin(m_minValue, m_maxValue), value, qMax(m_minValue, m_maxValue));
}

int TSpinEdit::Value() const
{
    int value = 0;
    // Empty or unreadable text counts as the minimum.
    if (!TryStrToInt(text(), value))
        return m_minValue;
    return CheckValue(value);
}

void TSpinEdit::SetValue(int value)
{
    SetText(QString::number(CheckValue(value)));
}

void TSpinEdit::UpClick()
{
    if (ReadOnly()) {
        MessageBeep();
        return;
    }
    // Adds in 64 bits and bounds to the range of int before SetValue applies the limits: from 98
    // with increment 5 and a maximum of 100, 103 ends as 100. There is no wrapping here.
    SetValue(int(qBound(qint64(INT_MIN), qint64(Value()) + m_increment, qint64(INT_MAX))));
}

void TSpinEdit::DownClick()
{
    if (ReadOnly()) {
        MessageBeep();
        return;
    }
    SetValue(int(qBound(qint64(INT_MIN), qint64(Value()) - m_increment, qint64(INT_MAX))));
}

void TSpinEdit::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    if (Key == VK_UP) {
        UpClick();
    } else if (Key == VK_DOWN) {
        DownClick();
    }
    TEdit::KeyDown(Key, Shift);
}

void TSpinEdit::KeyPress(QChar& Key)
{
    TEdit::KeyPress(Key);
    // Control characters such as Backspace pass, even with the editor turned off.
    if (Key.isNull() || !Key.isPrint())
        return;
    // Looks at the character alone, not its place, so 1-2 can be typed; Value then reads it as the
    // minimum.
    const bool valid =
        m_editorEnabled && (Key.isDigit() || Key == QLatin1Char('-') || Key == QLatin1Char('+'));
    if (!valid) {
        Key = QChar();
        MessageBeep();
    }
}

// With limits 1 and 10, a text of 25 reads as 10 and is rewritten, and 007 becomes 7. Text already
// in its plain form is not set again.
void TSpinEdit::WMKillFocus()
{
    TEdit::WMKillFocus();
    // Leaving, the text is put back within the limits.
    if (CheckValue(Value()) != Value() || text() != QString::number(Value()))
        SetValue(Value());
}

QRect TSpinEdit::UpButtonRect() const
{
    const QRect client = ClientRect();
    const int half = client.height() / 2;
    // QRect's right() is the last pixel inside, hence the 1 added: a client area from x 2, 117
    // wide, ends at 118 and the button covers 104 to 118.
    return QRect(client.right() + 1 - kSpinButtonWidth, client.top(), kSpinButtonWidth, half);
}

QRect TSpinEdit::DownButtonRect() const
{
    const QRect client = ClientRect();
    const int half = client.height() / 2;
    return QRect(client.right() + 1 - kSpinButtonWidth, client.top() + half, kSpinButtonWidth,
                 client.height() - half);
}

void TSpinEdit::PlaceText()
{
    // Reserves the buttons' width and the edge on the right, so that text and caret stay clear of
    // them. The other margins are kept.
    const QMargins margins = textMargins();
    setTextMargins(margins.left(), margins.top(), ClientRect().left() + kSpinButtonWidth,
                   margins.bottom());
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    TEdit::resizeEvent(event);
    PlaceText();
}

void TSpinEdit::paintEvent(QPaintEvent* event)
{
    // The buttons are drawn over the finished edit, so the base has to paint first.
    TEdit::paintEvent(event);
    QPainter painter(this);
    PaintButtons(painter);
}

void TSpinEdit::PaintButtons(QPainter& painter)
{
    DrawFrameControl(painter, UpButtonRect(), DFC_SCROLL,
                     ArrowState(DFCS_SCROLLUP, m_pressed > 0, Enabled()));
    DrawFrameControl(painter, DownButtonRect(), DFC_SCROLL,
                     ArrowState(DFCS_SCROLLDOWN, m_pressed < 0, Enabled()));
}

void TSpinEdit::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool up = UpButtonRect().contains(pos);
    // Presses outside the buttons, or with another mouse button, belong to the edit and place its
    // caret.
    if (event->button() != Qt::LeftButton || !(up || DownButtonRect().contains(pos))) {
        TEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_pressed = up ? 1 : -1;
    update();
    m_repeat.setInterval(kRepeatDelay);
    m_repeat.start();
    if (up)
        UpClick();
    else
        DownClick();
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // No button is held, so the press went to the edit and the release must follow it there.
    if (m_pressed == 0) {
        TEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_repeat.stop();
    m_pressed = 0;
    update();
}

// Qt reports the second of two quick presses as a double click, so without this a fast clicker
// would lose steps.
void TSpinEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (UpButtonRect().contains(pos) || DownButtonRect().contains(pos)) {
        // A quick second press on a button is another step, not a word selection.
        mousePressEvent(event);
        return;
    }
    TEdit::mouseDoubleClickEvent(event);
}
