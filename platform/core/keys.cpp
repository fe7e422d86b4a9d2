/*
 * Translates between Qt key events and virtual key codes, in both directions, and derives the
 * typed character and the shift state. Digits, letters and function keys are computed as offsets;
 * other keys go through one table that both directions search from the top. The functions keep no
 * state, so each call depends on its arguments alone. The way back is lossy, since several Qt keys
 * share a code.
 */
#include "keys.h"

#include <array>
#include <utility>

namespace {

// Keys whose codes are not a simple offset from Qt's.
constexpr std::array<std::pair<int, quint16>, 30> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},         {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},     {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},        {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Slash, VK_DIVIDE},      {Qt::Key_Period, VK_DECIMAL},  {Qt::Key_Comma, VK_DECIMAL},
}};

bool IsKeypadOperator(int key)
{
    return key == Qt::Key_Asterisk || key == Qt::Key_Plus || key == Qt::Key_Minus ||
           key == Qt::Key_Slash || key == Qt::Key_Period || key == Qt::Key_Comma;
}

} // namespace

quint16 VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Letters and digits: Qt's codes are the upper-case characters, as the virtual codes are.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint16(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint16(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return quint16(VK_F1 + (key - Qt::Key_F1));
    // Outside the keypad these characters have layout-dependent codes of their own.
    if (IsKeypadOperator(key) && !keypad)
        return 0;
    // Several Qt keys may map to one code here, such as Return and Enter to 13, which costs
    // nothing in this direction.
    for (const auto& [qtKey, virtualKey] : kNamedKeys)
        if (qtKey == key)
            return virtualKey;
    return 0;
}

int QtKeyOf(quint16 virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // The keypad origin is lost: 101 becomes Qt::Key_5, the same result as for the character code
    // '5'.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + (virtualKey - VK_NUMPAD0);
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    // The first match wins, so the table's order matters: VK_TAB gives Key_Tab rather than
    // Key_Backtab, VK_RETURN gives Key_Return, and VK_DECIMAL gives Key_Period.
    for (const auto& [qtKey, code] : kNamedKeys)
        if (code == virtualKey)
            return qtKey;
    return Qt::Key_unknown;
}

QChar CharOf(const QKeyEvent& event)
{
    // These keys are settled before the modifiers are looked at, so Ctrl+Enter still gives 13 and
    // Alt+Backspace still gives 8.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(char16_t(VK_BACK));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(char16_t(VK_RETURN));
    case Qt::Key_Escape:
        return QChar(char16_t(VK_ESCAPE));
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return QChar();
    if (modifiers & Qt::ControlModifier) {
        // Control and a letter is the letter's control code: Ctrl+V is 22.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QChar(char16_t(event.key() - Qt::Key_A + 1));
        return QChar();
    }
    const QString text = event.text();
    // Control characters such as Tab's 9 and Delete's 127 count as typing nothing. So does text of
    // more than one UTF-16 unit, which a single QChar cannot hold.
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return QChar();
    return text.at(0);
}

// Only the three modifiers and three buttons tested here are carried over; a held Meta key or an
// extra mouse button leaves no trace in the result.
Vcl::TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    Vcl::TShiftState shift;
    shift.setFlag(Vcl::ssShift, modifiers & Qt::ShiftModifier);
    shift.setFlag(Vcl::ssCtrl, modifiers & Qt::ControlModifier);
    shift.setFlag(Vcl::ssAlt, modifiers & Qt::AltModifier);
    shift.setFlag(Vcl::ssLeft, buttons & Qt::LeftButton);
    shift.setFlag(Vcl::ssRight, buttons & Qt::RightButton);
    shift.setFlag(Vcl::ssMiddle, buttons & Qt::MiddleButton);
    return shift;
}
