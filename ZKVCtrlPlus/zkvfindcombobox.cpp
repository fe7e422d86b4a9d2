#include "zkvfindcombobox.h"

#include "registry.h"

#include <QKeyEvent>
#include <QLineEdit>

ZKV_REGISTER_CLASS(TZKVFindComboBox)

namespace {

enum : quint16 {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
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
    VK_F1 = 112,
};

// The virtual key code of a Qt key; 0 for keys without one here.
quint16 VirtualKey(int key)
{
    // Letters and digits: Qt's codes are the upper-case characters, as the virtual codes are.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return quint16(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return quint16(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

// Upper case for a to z only, leaving every other character as it is.
QString AsciiUpper(QString text)
{
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return text;
}

} // namespace

TZKVFindComboBox::TZKVFindComboBox(QWidget* parent)
    : TZKVComboBox(parent)
{
}

void TZKVFindComboBox::keyPressEvent(QKeyEvent* event)
{
    quint16 key = VirtualKey(event->key());
    KeyDown(key, event->modifiers());
    TZKVComboBox::keyPressEvent(event);
}

void TZKVFindComboBox::KeyDown(quint16& key, Qt::KeyboardModifiers)
{
    m_lastKey = key;
}

void TZKVFindComboBox::Change()
{
    TZKVComboBox::Change();
    Complete();
}

void TZKVFindComboBox::Complete()
{
    if (Style() != csDropDown || m_lastKey == VK_BACK || m_lastKey == VK_DELETE)
        return;
    const QString typed = Text();
    if (typed.size() < m_minLengthComplete)
        return;
    const int index = FindPrefix(typed);
    if (index < 0)
        return;
    const int n = int(typed.size());
    // The typed characters keep their case, the rest is the item's.
    SetText(typed + Items()->Strings(index).mid(n));
    lineEdit()->setSelection(n, int(Text().size()) - n);
}

int TZKVFindComboBox::FindPrefix(const QString& text) const
{
    const QString typed = AsciiUpper(text);
    const QStringList items = Items()->StringList();
    // An item shorter than the text has a shorter left part and never matches.
    for (int i = 0; i < items.size(); ++i)
        if (AsciiUpper(items[i].left(typed.size())) == typed)
            return i;
    return -1;
}
