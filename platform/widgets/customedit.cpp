/*
 * Maps the class library's edit properties onto QLineEdit, which keeps holding the text, cursor
 * and selection. The length limit and password character are also remembered here and compared
 * with Qt's state on reading, since Qt's own setters can change that state directly. Text changes,
 * typed or set by code, come back through textChanged to Change.
 */
#include "customedit.h"

#include "registry.h"

#include <QMouseEvent>
#include <QStyle>

TCustomEdit::TCustomEdit(QWidget* parent)
    : TWidgetControl<QLineEdit>(parent)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TCustomEdit::SetText(const QString& value)
{
    const QString cased = m_charCase == ecUpperCase   ? value.toUpper()
                          : m_charCase == ecLowerCase ? value.toLower()
                                                      : value;
    // Compared after casing: under ecUpperCase, "abc" over "ABC" changes nothing, so the cursor
    // and undo history that setText would reset survive.
    if (cased != text())
        setText(cased);
}

void TCustomEdit::SetAutoSize(bool value)
{
    m_autoSize = value;
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    if (!IsEnumValue(value))
        return;
    m_charCase = value;
    if (value == ecUpperCase)
        setText(text().toUpper());
    else if (value == ecLowerCase)
        setText(text().toLower());
}

int TCustomEdit::MaxLength() const
{
    const int applied = m_maxLength == 0 ? 32767 : m_maxLength;
    // A mismatch means Qt's setter ran last and its limit wins: with 0 remembered and
    // setMaxLength(10) called, 10 is not 32767, so 10 is returned.
    if (maxLength() == applied)
        return m_maxLength;
    return maxLength() == 32767 ? 0 : maxLength();
}

void TCustomEdit::SetMaxLength(int value)
{
    m_maxLength = qMax(0, value);
    setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

QString TCustomEdit::PasswordChar() const
{
    const bool hidden = echoMode() != QLineEdit::Normal;
    // The remembered character counts only while it agrees with the echo mode; after a direct
    // setEchoMode() the mode decides.
    if (hidden == !m_passwordChar.isEmpty())
        return m_passwordChar;
    if (!hidden)
        return QString();
    return QString(QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this)));
}

void TCustomEdit::SetPasswordChar(const QString& value)
{
    m_passwordChar = value.left(1);
    setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value)
{
    m_borderStyle = value;
    setFrame(value == bsSingle);
}

int TCustomEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TCustomEdit::SetSelStart(int value)
{
    deselect();
    setCursorPosition(qBound(0, value, int(text().size())));
}

int TCustomEdit::SelLength() const
{
    return int(selectedText().size());
}

void TCustomEdit::SetSelLength(int value)
{
    const int start = SelStart();
    // Cut to the text after the start: with 5 characters and start 3, a value of 10 selects 2.
    setSelection(start, qMin(value, int(text().size()) - start));
}

void TCustomEdit::Change()
{
    if (m_onChange)
        m_onChange(Self());
}

void TCustomEdit::CreateWnd()
{
    deselect();
    setCursorPosition(0);
}

void TCustomEdit::WMSetFocus()
{
    // Qt already selects the whole text when the focus arrives by Tab.
    TWidgetControl<QLineEdit>::WMSetFocus();
}

void TCustomEdit::WMKillFocus()
{
    TWidgetControl<QLineEdit>::WMKillFocus();
}

void TCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt goes first, so a click handler sees the final cursor and selection. Releasing outside the
    // edit is no click.
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TCustomEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    DblClick();
}
