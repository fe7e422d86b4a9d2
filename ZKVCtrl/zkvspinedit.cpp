/*
 * Numeric edits whose number lives only in the text: Value parses it, SetValue clamps, formats and
 * writes it back. Arrow keys, arrow clicks and the repeat timers all lead to StepUp or StepDown of
 * the integer or floating-point class, which asks BeginStep before changing anything. The shared
 * base keeps the arrows at the right edge, shows them flat or raised by pointer, focus and enabled
 * state, and restricts typing, cut and paste. Moving the focus to another control ends in CMExit,
 * which brings an out-of-range number back between the limits.
 */
#include "zkvspinedit.h"

#include "application.h"
#include "formatsettings.h"
#include "keys.h"
#include "registry.h"
#include "shapes.h"
#include "speedbutton.h"
#include "timer.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <limits>
#include <memory>

ZKV_REGISTER_CLASS(TZKVSpinEdit)
ZKV_REGISTER_CLASS(TZKVSpinFloatEdit)

namespace {

// The flat edit's frame band: children are placed in the client area inside it.
constexpr int kFrameBand = 3;
// Every child starts one pixel above the client area and ends one below it.
constexpr int kChildTop = -1;
// The client area is two bands, 6 pixels, shorter than the control, and one extra pixel at each
// end leaves 4. A control 21 high gets children 17 high, from -1 to 16.
constexpr int kChildHeightLess = 4;
// Left edges from the control's right edge, and widths.
constexpr int kUpLeftFromRight = 26;
constexpr int kDownLeftFromRight = 16;
constexpr int kBackgroundWidth = 21;
// The up button covers 26 to 15 pixels from the right and the down button 16 to 5, so they share
// one column and together span the background's 21.
constexpr int kButtonWidth = 11;
constexpr int kGapLineWidth = 1;
constexpr int kTextGap = 4;
constexpr int kRepeatInterval = 150;

constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;

// An action of QLineEdit's standard menu: named in newer Qt versions, otherwise
// known by its caption, translated as QLineEdit translates it, before the shortcut.
bool IsMenuAction(const QAction& action, const char* name, const char* caption)
{
    return action.objectName() == QLatin1String(name) ||
           action.text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(caption);
}

// A step past the integer range stops at its end instead of wrapping round to
// the other one.
int Saturated(qint64 value)
{
    // Callers add in 64 bits, so 2147483647 plus 1 arrives here as 2147483648 and comes back as
    // 2147483647.
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    return int(qBound(lowest, value, highest));
}

// Removes every occurrence, also those that a removal brings together.
void RemoveAll(QString& text, const QString& part)
{
    // Every text contains the empty string, so without this test the loop would never end.
    if (part.isEmpty())
        return;
    while (text.contains(part))
        text.remove(part);
}

TSpeedButton* NewArrowButton(QWidget* parent, const char* name, TSpeedButton::TButtonLayout layout,
                             const QString& glyph)
{
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->SetLayout(layout);
    button->SetMargin(2);
    // Decoded when the arrow is first drawn, as every other compiled-in glyph.
    button->Glyph()->SetResource(glyph);
    button->SetCursor(Vcl::crArrow);
    return button;
}

TShape* NewGapLine(TControl* parent, const char* name)
{
    auto* line = new TShape(parent->Widget());
    line->setObjectName(QLatin1String(name));
    line->Pen()->SetColor(parent->Color());
    return line;
}

// The float spin edit's reading of a formatted text: currency string, spaces
// and thousand separators go; parentheses mean a negative amount.
bool ReadFormatted(QString text, long double& value)
{
    // The currency string goes before the spaces, because one that contains a space would no
    // longer match afterwards. With a comma as thousand separator and $ as currency, "(1,234.50
    // $)" is reduced to "(1234.50)" and gives -1234.50.
    const TFormatSettings& settings = FormatSettings();
    RemoveAll(text, settings.CurrencyString);
    text.removeIf([](QChar c) { return c.isSpace(); });
    if (!settings.ThousandSeparator.isNull())
        text.remove(settings.ThousandSeparator);
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return TextToFloat(text, value, settings);
    // The closing parenthesis is optional: "(5" also reads as -5.
    text.remove(open, 1);
    if (const qsizetype close = text.indexOf(QLatin1Char(')')); close >= 0)
        text.remove(close, 1);
    if (!TextToFloat(text, value, settings))
        return false;
    value = -value;
    return true;
}

} // namespace

// --- The shared spin edit ------------------------------------------------------

TZKVCustomSpinEdit::TZKVCustomSpinEdit(QWidget* parent)
    : TZKVCustomEdit(parent)
{
    // The native edit took no dropped text, which would get round the paste rule.
    setAcceptDrops(false);

    // Later children are stacked above earlier ones, so the background is created first, then the
    // arrows, and the gap lines last.
    m_buttonBackground = new TShape(this);
    m_buttonBackground->setObjectName(QStringLiteral("ButtonBackground"));
    PlaceChild(*m_buttonBackground, Width() - kUpLeftFromRight, kBackgroundWidth);
    m_buttonBackground->Brush()->SetColor(clBtnFace);
    m_buttonBackground->Pen()->SetColor(clBtnFace);

    m_upButton =
        NewArrowButton(this, "UpButton", TSpeedButton::blGlyphTop, QStringLiteral("ZKVctrlSEUP"));
    PlaceChild(*m_upButton, Width() - kUpLeftFromRight, kButtonWidth);
    m_upButton->SetOnClick([this](QObject* sender) { StepUp(sender); });

    m_downButton = NewArrowButton(this, "DownButton", TSpeedButton::blGlyphBottom,
                                  QStringLiteral("ZKVctrlSEDOWN"));
    PlaceChild(*m_downButton, Width() - kDownLeftFromRight, kButtonWidth);
    m_downButton->SetOnClick([this](QObject* sender) { StepDown(sender); });
    // The arrows show only a glyph; a screen reader says which way they step.
    m_upButton->setAccessibleName(tr("Up"));
    m_downButton->setAccessibleName(tr("Down"));

    // Each line lies over the leftmost column of its arrow in the edit's own colour, which looks
    // like a gap beside the button.
    m_upGapLine = NewGapLine(this, "UpGapLine");
    PlaceChild(*m_upGapLine, Width() - kUpLeftFromRight, kGapLineWidth);
    m_downGapLine = NewGapLine(this, "DownGapLine");
    PlaceChild(*m_downGapLine, Width() - kDownLeftFromRight, kGapLineWidth);
    m_downGapLine->SetCursor(Vcl::crArrow);

    m_upTimer = NewRepeatTimer("UpTimer", &TZKVCustomSpinEdit::StepUp);
    m_downTimer = NewRepeatTimer("DownTimer", &TZKVCustomSpinEdit::StepDown);
    // The filter switches the timers, so it is installed only once they exist.
    m_upButton->installEventFilter(this);
    m_downButton->installEventFilter(this);
}

TZKVCustomSpinEdit::~TZKVCustomSpinEdit()
{
    // A widget being destroyed still sends events, which must not reach this half-gone filter.
    m_upButton->removeEventFilter(this);
    m_downButton->removeEventFilter(this);
    // A deleted child leaves its parent's list, so the base widget's destructor does not delete
    // these again.
    delete m_upButton;
    delete m_downButton;
    delete m_buttonBackground;
    delete m_upGapLine;
    delete m_downGapLine;
    delete m_upTimer;
    delete m_downTimer;
}

// The timer starts switched off; the arrow's mouse press and release turn it on and off. Calling
// through the member pointer runs the step of the derived class.
TTimer* TZKVCustomSpinEdit::NewRepeatTimer(const char* name,
                                           void (TZKVCustomSpinEdit::*step)(QObject*))
{
    auto* timer = new TTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->SetEnabled(false);
    timer->SetInterval(kRepeatInterval);
    timer->SetOnTimer([this, step](QObject* sender) { (this->*step)(sender); });
    return timer;
}

// The mask is in the child's own coordinates and fits only its current place and size. That is why
// WMSize sends every child through here again, though the widths stay the same.
void TZKVCustomSpinEdit::PlaceChild(TControl& child, int left, int width)
{
    child.SetBounds(left, kChildTop, width, Height() - kChildHeightLess);
    // The children reach into the frame band, where the class library clipped them.
    child.Widget()->setMask(QRegion(ClientRect().translated(-child.Widget()->pos())));
}

void TZKVCustomSpinEdit::WMSize()
{
    // The children keep their distance from the right edge: a width of 100 puts the up arrow at 74
    // and the down arrow at 84.
    const int w = Width();
    PlaceChild(*m_buttonBackground, w - kUpLeftFromRight, m_buttonBackground->Width());
    PlaceChild(*m_upButton, w - kUpLeftFromRight, m_upButton->Width());
    PlaceChild(*m_downButton, w - kDownLeftFromRight, m_downButton->Width());
    PlaceChild(*m_upGapLine, w - kUpLeftFromRight, m_upGapLine->Width());
    PlaceChild(*m_downGapLine, w - kDownLeftFromRight, m_downGapLine->Width());
}

void TZKVCustomSpinEdit::SetBounds(int left, int top, int width, int height)
{
    TZKVCustomEdit::SetBounds(left, top, width, height);
    // A hidden control gets its resize event only when shown.
    WMSize();
}

void TZKVCustomSpinEdit::resizeEvent(QResizeEvent* event)
{
    TZKVCustomEdit::resizeEvent(event);
    WMSize();
}

void TZKVCustomSpinEdit::UpdateTextMargin()
{
    QMargins margins = textMargins();
    // With the usual background width this is 3 + 21 + 4 = 28 pixels, which keeps the text from
    // running under the arrows.
    margins.setRight(kFrameBand + m_buttonBackground->Width() + kTextGap);
    setTextMargins(margins);
}

void TZKVCustomSpinEdit::SetButtonsFlat(bool flat)
{
    for (TSpeedButton* button : {m_upButton, m_downButton}) {
        button->SetFlat(flat);
        button->SetMargin(flat ? 2 : 1);
    }
}

void TZKVCustomSpinEdit::UpdateGapLineColors()
{
    const TColor color = Enabled() ? Color() : clBtnHighlight;
    m_upGapLine->Pen()->SetColor(color);
    m_downGapLine->Pen()->SetColor(color);
}

void TZKVCustomSpinEdit::CreateWnd()
{
    TZKVCustomEdit::CreateWnd();
    UpdateTextMargin();
    // At run time the buttons of a flat edit are raised only if it has the focus. In the designer
    // an enabled flat edit leaves them as they were.
    if (!IsDesigning())
        SetButtonsFlat(Flat() && !Focused());
    else if (!Flat())
        SetButtonsFlat(false);
    else if (!Enabled())
        SetButtonsFlat(true);
}

void TZKVCustomSpinEdit::CMEnabledChanged()
{
    TZKVCustomEdit::CMEnabledChanged();
    m_downButton->SetEnabled(Enabled());
    m_upButton->SetEnabled(Enabled());
    UpdateGapLineColors();
    // The designer raises the buttons of an enabled edit at once. At run time enabling changes
    // nothing here; the next pointer entry or focus raises them.
    if (IsDesigning())
        SetButtonsFlat(Enabled() ? false : Flat());
    if (!Enabled() && Flat())
        SetButtonsFlat(true);
}

void TZKVCustomSpinEdit::CMFontChanged()
{
    TZKVCustomEdit::CMFontChanged();
    UpdateTextMargin();
}

void TZKVCustomSpinEdit::CMParentFontChanged()
{
    TZKVCustomEdit::CMParentFontChanged();
    UpdateTextMargin();
}

void TZKVCustomSpinEdit::CMColorChanged()
{
    TZKVCustomEdit::CMColorChanged();
    UpdateGapLineColors();
}

void TZKVCustomSpinEdit::CMSysColorChange()
{
    TZKVCustomEdit::CMSysColorChange();
    DrawBorder();
    Repaint();
    UpdateGapLineColors();
}

void TZKVCustomSpinEdit::CMMouseEnter(TControl* source)
{
    TZKVCustomEdit::CMMouseEnter(source);
    if (Flat())
        SetButtonsFlat(false);
}

void TZKVCustomSpinEdit::CMMouseLeave(TControl* source)
{
    TZKVCustomEdit::CMMouseLeave(source);
    // The focus alone keeps the buttons raised after the pointer has gone.
    if (Flat())
        SetButtonsFlat(!Focused());
}

void TZKVCustomSpinEdit::WMSetFocus()
{
    TZKVCustomEdit::WMSetFocus();
    if (Flat())
        SetButtonsFlat(false);
}

// WMKillFocus reads the flag, so it is set before the base handling runs.
void TZKVCustomSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Only a move to another control is an exit; a window that loses the
    // activation or opens a menu keeps its focused control.
    m_exitPending =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    TZKVCustomEdit::focusOutEvent(event);
}

void TZKVCustomSpinEdit::WMKillFocus()
{
    TZKVCustomEdit::WMKillFocus();
    if (Flat())
        SetButtonsFlat(true);
    if (m_exitPending) {
        // Cleared before CMExit, so one loss of focus gives one range check.
        m_exitPending = false;
        CMExit();
    }
}

void TZKVCustomSpinEdit::Change()
{
    // The value is read from the text: every change of the text may change
    // the number a screen reader reads.
    if (QAccessible::isActive())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this))
            if (QAccessibleValueInterface* value = face->valueInterface()) {
                QAccessibleValueChangeEvent event(face, value->currentValue());
                QAccessible::updateAccessibility(&event);
            }
    TZKVCustomEdit::Change();
}

bool TZKVCustomSpinEdit::AcceptsChar(QChar key) const
{
    // Characters are judged one at a time, without regard to the text: "1-2" can be typed, and
    // Value then falls back on the minimum.
    const char16_t code = key.unicode();
    bool accepted = key == QLatin1Char('+') || key == QLatin1Char('-') ||
                    (key >= QLatin1Char('0') && key <= QLatin1Char('9')) ||
                    key == FormatSettings().DecimalSeparator || (code < 32 && code != kEnter);
    // With the editor switched off, digits, signs and Backspace are refused, but other control
    // characters still pass, such as Ctrl+C with code 3.
    if (accepted && !m_editorEnabled && (code == kBackspace || code >= 32))
        accepted = false;
    return accepted;
}

void TZKVCustomSpinEdit::KeyPress(QChar& Key)
{
    if (!AcceptsChar(Key)) {
        // The null character tells the caller that the key has been dealt with.
        Key = QChar();
        MessageBeep();
        return;
    }
    TZKVCustomEdit::KeyPress(Key);
}

void TZKVCustomSpinEdit::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    // A step changes the text and may run a handler that deletes the edit, so the base gets the
    // key only if the edit is still there.
    QPointer<QObject> alive(this);
    if (Key == VK_UP)
        StepUp(this);
    else if (Key == VK_DOWN)
        StepDown(this);
    if (alive)
        TZKVCustomEdit::KeyDown(Key, Shift);
}

void TZKVCustomSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit would carry out these shortcuts itself, knowing its read-only state but not
    // m_editorEnabled.
    if (event->matches(QKeySequence::Paste))
        return WMPaste();
    if (event->matches(QKeySequence::Cut))
        return WMCut();
    TZKVCustomEdit::keyPressEvent(event);
}

bool TZKVCustomSpinEdit::ClipboardEditable() const
{
    return m_editorEnabled && !ReadOnly();
}

void TZKVCustomSpinEdit::WMPaste()
{
    if (ClipboardEditable())
        paste();
}

void TZKVCustomSpinEdit::WMCut()
{
    if (ClipboardEditable())
        cut();
}

void TZKVCustomSpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The caller owns the standard menu; exec returns when it closes, and the pointer then frees
    // it. The loop can only disable entries, so Cut without a selection stays disabled.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (IsMenuAction(*action, "edit-cut", "Cu&t") ||
            IsMenuAction(*action, "edit-paste", "&Paste"))
            action->setEnabled(action->isEnabled() && ClipboardEditable());
    menu->exec(event->globalPos());
}

void TZKVCustomSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection on some desktops.
    if (event->button() == Qt::MiddleButton && !ClipboardEditable())
        return;
    TZKVCustomEdit::mouseReleaseEvent(event);
}

bool TZKVCustomSpinEdit::BeginStep()
{
    // The focus moves before the read-only test, so a refused step still brings the user into the
    // edit.
    if (!Focused()) {
        SetFocus();
        SetSelStart(0);
    }
    if (ReadOnly()) {
        MessageBeep();
        return false;
    }
    return true;
}

bool TZKVCustomSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Handlers run from here: an error they raise is shown before it
    // unwinds through Qt's event delivery.
    try {
        if (watched == m_upButton || watched == m_downButton) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt reports the second of two quick presses as a double click; without this case
            // holding it would not repeat.
            case QEvent::MouseButtonDblClick:
                ArrowMouseDown(watched, static_cast<QMouseEvent*>(event)->button());
                break;
            case QEvent::MouseButtonRelease:
                ArrowMouseUp(watched);
                break;
            default:
                break;
            }
        }
        // The mouse events are not consumed, so the button still handles them and raises its own
        // OnClick.
        return TZKVCustomEdit::eventFilter(watched, event);
    } catch (...) {
        HandleEventError(std::current_exception());
        return true;
    }
}

void TZKVCustomSpinEdit::ArrowMouseDown(const QObject* button, Qt::MouseButton which)
{
    // A click shorter than one timer interval steps once, through OnClick alone. The release of
    // any button stops the timer.
    if (which == Qt::LeftButton)
        (button == m_upButton ? m_upTimer : m_downTimer)->SetEnabled(true);
}

void TZKVCustomSpinEdit::ArrowMouseUp(const QObject* button)
{
    (button == m_upButton ? m_upTimer : m_downTimer)->SetEnabled(false);
}

// --- Integer spin edit ---------------------------------------------------------

TZKVSpinEdit::TZKVSpinEdit(QWidget* parent)
    : TZKVCustomSpinEdit(parent)
{
    m_increment = 1;
    SetEditorEnabled(true);
    // Puts a number in the text from the start, since SetMinValue and SetMaxValue convert it with
    // StrToInt, which raises an error on empty text.
    SetValue(0);
}

int TZKVSpinEdit::ClampValue(int value) const
{
    // Equal limits mean no limits: with both at 5, a value of 9 passes unchanged.
    if (m_minValue == m_maxValue)
        return value;
    if (value < m_minValue)
        return m_minValue;
    if (value > m_maxValue)
        return m_maxValue;
    return value;
}

int TZKVSpinEdit::Value() const
{
    // Empty or unreadable text counts as the minimum.
    return StrToIntDef(Text(), m_minValue);
}

void TZKVSpinEdit::SetValue(int value)
{
    SetText(QString::number(ClampValue(value)));
}

void TZKVSpinEdit::SetMinValue(int value)
{
    // The limit is stored first because ClampValue uses it. With limits 0 to 100 and the text "3",
    // a new minimum of 5 writes "5"; a text already at or above the minimum is left alone.
    m_minValue = value;
    if (StrToInt(Text()) < m_minValue)
        SetText(QString::number(ClampValue(m_minValue)));
}

void TZKVSpinEdit::SetMaxValue(int value)
{
    m_maxValue = value;
    if (StrToInt(Text()) > m_maxValue)
        SetText(QString::number(ClampValue(m_maxValue)));
}

void TZKVSpinEdit::StepUp(QObject*)
{
    if (BeginStep())
        SetValue(Saturated(qint64(Value()) + m_increment));
}

void TZKVSpinEdit::StepDown(QObject*)
{
    // SetValue clamps the result: with limits 0 to 10, stepping down from 1 by 5 gives -4 and
    // writes "0".
    if (BeginStep())
        SetValue(Saturated(qint64(Value()) - m_increment));
}

void TZKVSpinEdit::CMExit()
{
    // A number within the limits keeps its typed form, so "007" is not rewritten as "7".
    if (ClampValue(Value()) != Value())
        SetValue(Value());
}

// --- Floating-point spin edit --------------------------------------------------

TZKVSpinFloatEdit::TZKVSpinFloatEdit(QWidget* parent)
    : TZKVCustomSpinEdit(parent)
{
    m_floatFormat = Vcl::ffNumber;
    // Written directly, because SetValue would format with m_precision and m_digits before they
    // are set.
    SetText(QStringLiteral("0") + FormatSettings().DecimalSeparator + QStringLiteral("00"));
    m_increment = 0.01L;
    SetEditorEnabled(true);
    m_digits = 2;
    m_precision = 9;
}

long double TZKVSpinFloatEdit::ClampValue(long double value) const
{
    if (m_minValue == m_maxValue)
        return value;
    if (value < m_minValue)
        return m_minValue;
    if (value > m_maxValue)
        return m_maxValue;
    return value;
}

long double TZKVSpinFloatEdit::Value() const
{
    long double value = 0;
    // ReadFormatted may fail after it has changed the variable, so its result decides, not the
    // number.
    return ReadFormatted(Text(), value) ? value : m_minValue;
}

void TZKVSpinFloatEdit::SetValue(long double value)
{
    // The text holds the only copy, so hidden digits are lost: with two digits, 1.239 is written
    // as 1.24 and Value returns 1.24.
    SetText(FloatToStrF(ClampValue(value), m_floatFormat, m_precision, m_digits));
}

void TZKVSpinFloatEdit::Reformat()
{
    SetValue(Value());
}

void TZKVSpinFloatEdit::SetMinValue(long double value)
{
    m_minValue = value;
    // The text is rewritten even when its number is already in range, and unreadable text turns
    // into a number.
    Reformat();
}

void TZKVSpinFloatEdit::SetMaxValue(long double value)
{
    m_maxValue = value;
    Reformat();
}

void TZKVSpinFloatEdit::SetPrecision(int value)
{
    m_precision = value;
    Reformat();
}

void TZKVSpinFloatEdit::SetDigits(int value)
{
    // Fewer digits round for good: 1.27 becomes 1.3 with one digit, and going back to two gives
    // 1.30.
    m_digits = value;
    Reformat();
}

void TZKVSpinFloatEdit::SetFloatFormat(Vcl::TFloatFormat value)
{
    // An unknown format is dropped before it can reach FloatToStrF.
    if (!IsEnumValue(value))
        return;
    m_floatFormat = value;
    Reformat();
}

void TZKVSpinFloatEdit::StepUp(QObject*)
{
    // Each step starts from the rounded text, so a very small increment gets nowhere: with two
    // digits, 1.00 plus 0.001 is written as 1.00 again.
    if (BeginStep())
        SetValue(Value() + m_increment);
}

void TZKVSpinFloatEdit::StepDown(QObject*)
{
    if (BeginStep())
        SetValue(Value() - m_increment);
}

void TZKVSpinFloatEdit::CMExit()
{
    // A number in range is not reformatted on exit: a typed "1.5" stays so until something calls
    // SetValue.
    if (ClampValue(Value()) != Value())
        SetValue(Value());
}
