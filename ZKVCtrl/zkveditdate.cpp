#include "zkveditdate.h"

#include "datetime.h"
#include "exceptions.h"
#include "registry.h"
#include "zkvcalendarpopup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

ZKV_REGISTER_CLASS(TZKVEditDate)

namespace {

// The classic vertical scroll bar at 96 dpi.
constexpr int kScrollBarWidth = 16;
// The native edit's sunken client edge, which the frame rings are laid over.
constexpr int kClientEdge = 2;
// The arrow-cursor zone, measured from the outer width whatever the button is.
constexpr int kCursorZone = 21;

// A rectangle as the native calls give it: right and bottom are outside.
QRect WinRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Rows of the order table; columns are (month, year) = (short, short),
// (short, long), (long, short), (long, long).
const char* const kFormats[][4] = {
    {"MM/DD/YY", "MM/DD/YYYY", "MMMM/DD/YY", "MMMM/DD/YYYY"},
    {"DD/MM/YY", "DD/MM/YYYY", "DD/MMMM/YY", "DD/MMMM/YYYY"},
    {"DD/MM/YY", "DD/MM/YYYY", "DD/MMMM/YY", "DD/MMMM/YYYY"},
    {"DD.MM.YY", "DD.MM.YYYY", "DD.MMMM.YY", "DD.MMMM.YYYY"},
    {"DD-MM-YY", "DD-MM-YYYY", "DD-MMMM-YY", "DD-MMMM-YYYY"},
    {"MM-DD-YY", "MM-DD-YYYY", "MMMM-DD-YY", "MMMM-DD-YYYY"},
    {"DD.MM.YY.", "DD.MM.YYYY.", "DD.MMMM.YY.", "DD.MMMM.YYYY."},
};

QPointer<TZKVCalendarPopup>& SharedPopup()
{
    static QPointer<TZKVCalendarPopup> popup;
    return popup;
}

} // namespace

TZKVEditDate::TZKVEditDate(QWidget* parent)
    : TCustomEdit(parent)
    , m_buttonWidth(kScrollBarWidth - 2)
{
    SetAutoSize(false);
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 145, 21);
    setMouseTracking(true);
    SetBaseColor(m_enabledColor);
    m_date = Now();
    FormatText();
    m_calendarButtonCaption = QStringLiteral("&Today");
    SetReadOnly(true);
    ApplyRightMargin();
}

TZKVEditDate::~TZKVEditDate()
{
    // The pop-ups are children of this widget; their deactivation must not
    // reach an edit that is half gone.
    for (TZKVCalendarPopup* popup : findChildren<TZKVCalendarPopup*>(Qt::FindDirectChildrenOnly))
        delete popup;
}

void TZKVEditDate::SetFlat(bool value)
{
    if (value == m_flat)
        return;
    m_flat = value;
    RedrawFrame();
    Repaint();
}

void TZKVEditDate::SetFormatMonth(TMonthFormat value)
{
    if (!IsEnumValue(value))
        return;
    m_formatMonth = value;
    FormatText();
}

void TZKVEditDate::SetFormatYear(TYearFormat value)
{
    if (!IsEnumValue(value))
        return;
    m_formatYear = value;
    FormatText();
}

void TZKVEditDate::SetFormatDate(TDateFormat value)
{
    if (!IsEnumValue(value))
        return;
    m_formatDate = value;
    FormatText();
}

void TZKVEditDate::SetHintSecondLine(const QString& value)
{
    m_hintSecondLine = value;
    FlatStyle::AppendHintLine(*this, value);
}

void TZKVEditDate::SetDate(TDate value)
{
    // A value no calendar day has would reach the day arithmetic of the text
    // and the calendar: refused here, it becomes a clear error in a form.
    if (!IsValidDateValue(value))
        throw EConvertError(QStringLiteral("%1 is not a valid date").arg(value));
    if (value == m_date)
        return;
    m_date = std::trunc(value);
    FormatText();
}

void TZKVEditDate::SetColorDisable(TColor value)
{
    m_colorDisable = value;
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVEditDate::SetColor(TColor value)
{
    if (value == m_enabledColor)
        return;
    m_enabledColor = value;
    if (Enabled())
        SetBaseColor(value);
}

void TZKVEditDate::SetCalendarColorAt(int index, TColor value)
{
    TColor& slot = m_calendarColors[index - 1];
    if (slot != value)
        slot = value;
}

QString TZKVEditDate::FormatFor(TDateFormat date, TMonthFormat month, TYearFormat year)
{
    if (date == dfWinDefault)
        return QString();
    return QLatin1String(kFormats[date][int(month) * 2 + int(year)]);
}

void TZKVEditDate::FormatText()
{
    if (m_formatDate != dfWinDefault)
        m_currentFormat = FormatFor(m_formatDate, m_formatMonth, m_formatYear);
    SetText(m_formatDate == dfWinDefault ? DateToStr(m_date)
                                         : FormatDateTime(m_currentFormat, m_date));
}

void TZKVEditDate::TakeCalendarDate(TDate value)
{
    m_date = value;
    FormatText();
}

QRect TZKVEditDate::ButtonRect() const
{
    const int cw = ClientWidth(), ch = ClientHeight();
    return WinRect(cw - m_buttonWidth - 2, 0, cw, ch);
}

bool TZKVEditDate::IsActive() const
{
    if (IsDesigning())
        return Enabled();
    return m_mouseInside || QApplication::focusWidget() == this;
}

FrameLook TZKVEditDate::BorderLook() const
{
    if (!m_flat)
        return FlatStyle::SunkenTwoRings();
    if (IsActive())
        return FlatStyle::Sunken(m_enabledColor);
    // At rest a disabled edit's inner ring is the window colour, not ColorDisable.
    return FlatStyle::Resting(Enabled() ? m_enabledColor : clWindow);
}

void TZKVEditDate::RedrawFrame()
{
    repaint();
}

TZKVCalendarPopup* TZKVEditDate::Popup() const
{
    return m_popup;
}

TZKVCalendarPopup* TZKVEditDate::CurrentPopup()
{
    return SharedPopup();
}

void TZKVEditDate::PopupDeactivate(QObject* sender)
{
    if (auto* popup = qobject_cast<TZKVCalendarPopup*>(sender))
        popup->Close();
    if (QApplication::focusWidget() == this)
        RedrawFrame();
}

void TZKVEditDate::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    QPointer<QObject> alive(this);
    if (m_onDropDown)
        m_onDropDown(Self());
    if (!alive)
        return;
    if (Button == Vcl::mbLeft && ButtonRect().contains(X, Y)) {
        DropDownCalendar();
        m_buttonPressed = true;
        Invalidate();
    }
    TCustomEdit::MouseDown(Button, Shift, X, Y);
}

void TZKVEditDate::MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    if (m_buttonPressed) {
        m_buttonPressed = false;
        RedrawFrame();
    }
    TCustomEdit::MouseUp(Button, Shift, X, Y);
}

void TZKVEditDate::DropDownCalendar()
{
    // The new window takes the activation from any pop-up still open.
    if (TZKVCalendarPopup* previous = SharedPopup(); previous && previous->isVisible())
        previous->Edit()->PopupDeactivate(previous);
    // A closed pop-up is never shown again: only the latest one is kept.
    if (m_popup)
        m_popup->deleteLater();
    m_popup = new TZKVCalendarPopup(this);
    SharedPopup() = m_popup;
    m_popup->Popup();
}

void TZKVEditDate::ApplyRightMargin()
{
    // The client area starts inside the native edge; the text keeps clear of
    // the button by B + 4.
    setTextMargins(kClientEdge + 1, kClientEdge, kClientEdge + m_buttonWidth + 4, kClientEdge);
}

void TZKVEditDate::CMMouseEnter(TControl* source)
{
    TCustomEdit::CMMouseEnter(source);
    if (m_onMouseEnter)
        m_onMouseEnter(Self());
    if (!m_mouseInside && Enabled()) {
        m_mouseInside = true;
        RedrawFrame();
    }
}

void TZKVEditDate::CMMouseLeave(TControl* source)
{
    TCustomEdit::CMMouseLeave(source);
    if (m_onMouseExit)
        m_onMouseExit(Self());
    if (m_mouseInside && Enabled()) {
        m_mouseInside = false;
        RedrawFrame();
    }
}

void TZKVEditDate::CMEnabledChanged()
{
    TCustomEdit::CMEnabledChanged();
    SetBaseColor(Enabled() ? m_enabledColor : m_colorDisable);
    Repaint();
}

void TZKVEditDate::CMFontChanged()
{
    TCustomEdit::CMFontChanged();
    ApplyRightMargin();
    Repaint();
}

void TZKVEditDate::CMParentFontChanged()
{
    TCustomEdit::CMParentFontChanged();
    Repaint();
}

void TZKVEditDate::CMColorChanged()
{
    TCustomEdit::CMColorChanged();
    Repaint();
}

void TZKVEditDate::WMSetFocus()
{
    TCustomEdit::WMSetFocus();
    RedrawFrame();
}

void TZKVEditDate::WMKillFocus()
{
    TCustomEdit::WMKillFocus();
    if (!IsDesigning())
        RedrawFrame();
}

void TZKVEditDate::mouseMoveEvent(QMouseEvent* event)
{
    // The zone is measured from the outer width but tested against the client
    // position, so it begins two pixels further right than it looks.
    const QRect zone = WinRect(width() - kCursorZone, 0, width(), height());
    const QPoint client = event->position().toPoint() - ClientOrigin();
    setCursor(zone.contains(client) ? Qt::ArrowCursor : Qt::IBeamCursor);
    TCustomEdit::mouseMoveEvent(event);
}

void TZKVEditDate::paintEvent(QPaintEvent* event)
{
    TCustomEdit::paintEvent(event);
    QPainter painter(this);
    PaintComboButton(painter);
    PaintFrame(painter);
    PaintButton(painter);
}

void TZKVEditDate::PaintComboButton(QPainter& painter) const
{
    const unsigned inactive = Enabled() ? 0u : unsigned(DFCS_INACTIVE);
    const QRect button = ButtonRect().translated(kClientEdge, kClientEdge);
    DrawFrameControl(painter, button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | inactive);
}

void TZKVEditDate::PaintFrame(QPainter& painter) const
{
    DrawRings(painter, rect(), BorderLook());
}

void TZKVEditDate::PaintButton(QPainter& painter) const
{
    const int w = width(), h = height(), cw = ClientWidth(), ch = ClientHeight();
    // Client sizes mixed with window coordinates, as the native painting did:
    // the kept area is the arrow's, a little left of the button's middle.
    const QRect glyph = WinRect(cw - m_buttonWidth + 2, 4, cw - 2, ch - 4);
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(glyph));
    const QRect button = WinRect(cw - m_buttonWidth, 2, w - 2, h - 2);
    if (IsActive())
        DrawEdge(painter, button, EDGE_RAISED, m_buttonPressed ? BF_RECT | BF_FLAT : BF_RECT);
    else if (m_flat)
        FillRect(painter, button.adjusted(1, 1, -1, -1), clBtnFace);
    painter.restore();
}
