/*
 * A date or time picker built on a read-only edit: the value is a day number whose fraction is the
 * time of day, and the edit only shows it as formatted text. Changes by key, button, calendar or
 * program meet in SetDateTime, which refuses what Accepts rejects and otherwise has UpdateText
 * rewrite the text. The check box and buttons are painted over the edit and hit-tested by the same
 * rectangles, while PlaceText keeps the text clear of them. The calendar is a popup made for each
 * drop-down and destroyed when it closes.
 */
#include "datetimepicker.h"

#include "classiclook.h"
#include "keys.h"

#include <QCalendarWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

// The drop-down button is a scroll bar's width; the check box takes its glyph
// and a little air.
constexpr int kButtonWidth = 16;
// The 2 pixels before the glyph in CheckboxRect, its 13, and 2 more before the text.
constexpr int kCheckboxWidth = 17;
constexpr quint16 kKeyF4 = 0x73;

} // namespace

TDateTimePicker::TDateTimePicker(QWidget* parent)
    : TEdit(parent)
{
    SetBounds(Left(), Top(), 186, 21);
    // Typing must not alter the text, which is only ever derived from the value.
    setReadOnly(true);
    // The class library's picker starts at the moment it is made.
    m_value = Now();
    PlaceText();
    UpdateText();
}

TDateTimePicker::~TDateTimePicker()
{
    if (m_calendar) {
        // Disconnected first, or the calendar's destroyed signal would run OnCloseUp for a picker
        // that is itself going. The calendar has no parent, so it is deleted here.
        disconnect(m_calendar, nullptr, this, nullptr);
        delete m_calendar;
    }
}

void TDateTimePicker::SetCalAlignment(TDTCalAlignment value)
{
    if (IsEnumValue(value))
        m_calAlignment = value;
}

bool TDateTimePicker::Accepts(double value) const
{
    if (!IsValidDateValue(value))
        return false;
    // Limits compare whole days, and 0 means no limit. With a maximum of 45000.25, the value
    // 45000.9 still passes and 45001 does not.
    const double day = std::trunc(value);
    if (m_minDate != 0 && day < std::trunc(m_minDate))
        return false;
    if (m_maxDate != 0 && day > std::trunc(m_maxDate))
        return false;
    return true;
}

double TDateTimePicker::Date() const
{
    return std::trunc(m_value);
}

void TDateTimePicker::SetDate(double value)
{
    // Keeps the time of day: from 45000.75, SetDate(45010.2) gives 45010.75.
    SetDateTime(std::trunc(value) + (m_value - std::trunc(m_value)));
}

double TDateTimePicker::Time() const
{
    return m_value - std::trunc(m_value);
}

void TDateTimePicker::SetTime(double value)
{
    if (!std::isfinite(value))
        return;
    // Only the fraction counts, without its sign, so 2.25 and -2.25 both set 06:00 on the present
    // day.
    SetDateTime(std::trunc(m_value) + std::fabs(value - std::trunc(value)));
}

void TDateTimePicker::SetDateTime(double value)
{
    // A value out of range is dropped silently, not moved to the nearest limit.
    if (!Accepts(value) || value == m_value)
        return;
    m_value = value;
    UpdateText();
}

void TDateTimePicker::SetShowCheckbox(bool value)
{
    m_showCheckbox = value;
    PlaceText();
    update();
}

void TDateTimePicker::SetChecked(bool value)
{
    m_checked = value;
    UpdateText();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat value)
{
    if (!IsEnumValue(value))
        return;
    m_dateFormat = value;
    UpdateText();
}

void TDateTimePicker::SetDateMode(TDTDateMode value)
{
    if (!IsEnumValue(value))
        return;
    m_dateMode = value;
    // The mode changes only the button, so a repaint is enough.
    update();
}

void TDateTimePicker::SetFormat(const QString& value)
{
    m_format = value;
    UpdateText();
}

void TDateTimePicker::SetKind(TDateTimeKind value)
{
    if (!IsEnumValue(value))
        return;
    m_kind = value;
    UpdateText();
}

void TDateTimePicker::SetMaxDate(double value)
{
    // 0 removes the limit. The value already held is not tested against the new one; later changes
    // are.
    if (value == 0 || IsValidDateValue(value))
        m_maxDate = value;
}

void TDateTimePicker::SetMinDate(double value)
{
    if (value == 0 || IsValidDateValue(value))
        m_minDate = value;
}

// Translates the picker's format letters into those of FormatDateTime, where months are m and
// minutes n. For example dd.MM.yyyy becomes dd"."mm"."yyyy, and mm:ss becomes nn":"ss.
QString TDateTimePicker::ToFormatDateTime(const QString& format)
{
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        int run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case '\'':
        case '"': {
            // Without a closing quote the literal runs to the end of the format. The text taken
            // includes the closing quote, which remove(c) drops, and i moves past it here because
            // continue skips the step at the end of the loop.
            const int end = int(format.indexOf(c, i + 1));
            const int stop = end < 0 ? int(format.size()) : end + 1;
            out += QLatin1Char('"') + format.mid(i + 1, stop - i - 1).remove(c) + QLatin1Char('"');
            i = stop;
            continue;
        }
        case 'd':
            out += QString(qMin(run, 4), QLatin1Char('d'));
            break;
        case 'M':
            out += QString(qMin(run, 4), QLatin1Char('m'));
            break;
        case 'y':
            out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            break;
        case 'h':
        case 'H':
            out += QString(qMin(run, 2), QLatin1Char('h'));
            break;
        case 'm':
            out += QString(qMin(run, 2), QLatin1Char('n'));
            break;
        case 's':
            out += QString(qMin(run, 2), QLatin1Char('s'));
            break;
        case 't':
            break;
        default:
            // Anything else is copied, quoted so that no letter of it is read.
            out += QLatin1Char('"') + QString(run, c) + QLatin1Char('"');
            break;
        }
        i += run;
    }
    return out;
}

void TDateTimePicker::UpdateText()
{
    QString format = ToFormatDateTime(m_format);
    // A format of the program's own wins over both Kind and DateFormat.
    if (format.isEmpty()) {
        if (m_kind == dtkTime)
            format = QStringLiteral("hh:nn:ss");
        else
            format = m_dateFormat == dfLong ? QStringLiteral("dddddd") : QStringLiteral("ddddd");
    }
    // The picker's own text: the edit's OnChange is the picker's.
    SetText(FormatDateTime(format, m_value));
    // An unchecked picker keeps its value and text and only shows them gray.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ToQColor(m_checked ? Font()->Color() : TColor(clGrayText)));
    setPalette(palette);
}

QRect TDateTimePicker::ButtonRect() const
{
    const QRect client = ClientRect();
    // QRect's right() is the last column inside, hence the + 1: a client area of columns 2 to 183
    // puts the button on 168 to 183.
    return QRect(client.right() + 1 - kButtonWidth, client.top(), kButtonWidth, client.height());
}

QRect TDateTimePicker::CheckboxRect() const
{
    const QRect client = ClientRect();
    return QRect(client.left() + 2, client.top() + (client.height() - 13) / 2, 13, 13);
}

void TDateTimePicker::PlaceText()
{
    // The client area's left offset serves as the border width on all four sides. With an edge of
    // 2 and the check box shown, the margins are 19 on the left and 18 on the right.
    const int edge = ClientRect().left();
    setTextMargins(edge + (m_showCheckbox ? kCheckboxWidth : 0), edge, edge + kButtonWidth, edge);
}

void TDateTimePicker::resizeEvent(QResizeEvent* event)
{
    TEdit::resizeEvent(event);
    PlaceText();
}

void TDateTimePicker::Step(int direction)
{
    // The day steps, or for a time the minute.
    const double step = m_kind == dtkTime ? 1.0 / (24 * 60) : 1.0;
    // Compared afterwards, since SetDateTime may refuse the step at a limit. A minute step past
    // midnight carries into the date.
    const double before = m_value;
    SetDateTime(m_value + direction * step);
    if (m_value != before)
        update();
}

void TDateTimePicker::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    TEdit::KeyDown(Key, Shift);
    // Alt+Down has to be tested before the plain Down key, which steps. Key is set to 0 once used,
    // so the caller has nothing left to handle.
    if (Key == kKeyF4 || (Key == VK_DOWN && Shift.testFlag(Vcl::ssAlt))) {
        DropDown();
        Key = 0;
    } else if (Key == VK_UP || Key == VK_DOWN) {
        Step(Key == VK_UP ? 1 : -1);
        Key = 0;
    }
}

void TDateTimePicker::DropDown()
{
    if (m_calendar || m_kind == dtkTime || m_dateMode == dmUpDown)
        return;
    // Runs before the calendar is made, so a handler can still change the value or the limits it
    // will show.
    if (m_onDropDown)
        m_onDropDown(Self());
    auto* calendar = new QCalendarWidget(nullptr);
    calendar->setObjectName(QStringLiteral("Calendar"));
    calendar->setWindowFlags(Qt::Popup);
    // Closing destroys the popup, and the destroyed signal below is what raises OnCloseUp, so a
    // click outside counts the same as a call of CloseUp.
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (m_minDate != 0)
        calendar->setMinimumDate(DateOf(m_minDate));
    if (m_maxDate != 0)
        calendar->setMaximumDate(DateOf(m_maxDate));
    calendar->setSelectedDate(DateOf(m_value));
    m_calendar = calendar;
    connect(calendar, &QCalendarWidget::clicked, this, &TDateTimePicker::CalendarPicked);
    // Enter in the calendar arrives as activated, a mouse click as clicked.
    connect(calendar, &QCalendarWidget::activated, this, &TDateTimePicker::CalendarPicked);
    connect(calendar, &QObject::destroyed, this, [this] {
        if (m_onCloseUp)
            m_onCloseUp(Self());
    });
    calendar->adjustSize();
    // Negative when the calendar is the wider one: 186 - 250 = -64 lines up the right edges.
    const int x = m_calAlignment == dtaRight ? width() - calendar->width() : 0;
    calendar->move(mapToGlobal(QPoint(x, height())));
    calendar->show();
}

void TDateTimePicker::CloseUp()
{
    if (m_calendar)
        m_calendar->close();
}

void TDateTimePicker::CalendarPicked(const QDate& date)
{
    const double before = m_value;
    SetDate(DateToValue(date));
    if (m_value != before)
        m_checked = true;
    CloseUp();
}

void TDateTimePicker::paintEvent(QPaintEvent* event)
{
    // The edit paints first, so that the button and the check box end up on top.
    TEdit::paintEvent(event);
    QPainter painter(this);
    PaintButton(painter);
    if (m_showCheckbox)
        PaintCheckbox(painter);
}

void TDateTimePicker::PaintButton(QPainter& painter)
{
    const QRect button = ButtonRect();
    const unsigned inactive = Enabled() ? 0u : unsigned(DFCS_INACTIVE);
    if (m_dateMode == dmComboBox && m_kind == dtkDate) {
        const unsigned pushed = m_calendar ? unsigned(DFCS_PUSHED | DFCS_FLAT) : 0u;
        DrawFrameControl(painter, button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | pushed | inactive);
        return;
    }
    // An odd row goes to the lower half: a height of 17 gives 8 and 9. The split matches the one
    // in mousePressEvent.
    const int half = button.height() / 2;
    DrawFrameControl(painter, QRect(button.left(), button.top(), button.width(), half), DFC_SCROLL,
                     DFCS_SCROLLUP | inactive);
    DrawFrameControl(
        painter, QRect(button.left(), button.top() + half, button.width(), button.height() - half),
        DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
}

void TDateTimePicker::PaintCheckbox(QPainter& painter)
{
    ClassicLook::DrawCheckGlyph(painter, CheckboxRect().topLeft(),
                                m_checked ? Vcl::cbChecked : Vcl::cbUnchecked, Enabled(), true);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !Enabled()) {
        TEdit::mousePressEvent(event);
        return;
    }
    if (m_showCheckbox && CheckboxRect().contains(pos)) {
        event->accept();
        SetChecked(!m_checked);
        Change();
        return;
    }
    const QRect button = ButtonRect();
    if (!button.contains(pos)) {
        TEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    // The edit does not see this press, so the focus is taken here.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (m_dateMode == dmComboBox && m_kind == dtkDate)
        DropDown();
    else
        Step(pos.y() < button.top() + button.height() / 2 ? 1 : -1);
}

void TDateTimePicker::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second of two quick presses as a double click; treating it as a press lets
    // fast clicking step every time.
    if (ButtonRect().contains(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    TEdit::mouseDoubleClickEvent(event);
}
