// Keys as the class library sees them: 16-bit virtual key codes, the character
// a key types, and the shift state of keyboard modifiers and mouse buttons.
#pragma once

#include "vcl.h"

#include <QChar>
#include <QKeyEvent>

enum : quint16 {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
};

// The virtual key code of a Qt key event; 0 for keys that have none.
quint16 VirtualKeyOf(const QKeyEvent& event);
// The Qt key of a virtual key code, for a key a handler replaced; Qt::Key_unknown
// for codes without one.
int QtKeyOf(quint16 virtualKey);
// The character a key types into a native edit: printable text, and the
// control codes of Backspace, Enter, Escape and Ctrl with a letter; null for
// keys that type nothing (arrows, Delete, Tab, function keys, Alt combinations).
QChar CharOf(const QKeyEvent& event);
Vcl::TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers,
                              Qt::MouseButtons buttons = Qt::NoButton);
