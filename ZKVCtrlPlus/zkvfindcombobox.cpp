#include "zkvfindcombobox.h"

#include "keys.h"
#include "registry.h"

#include <QLineEdit>

ZKV_REGISTER_CLASS(TZKVFindComboBox)

namespace {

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

void TZKVFindComboBox::KeyDown(quint16& Key, Vcl::TShiftState Shift)
{
    QPointer<QObject> alive(this);
    TZKVComboBox::KeyDown(Key, Shift);
    if (alive)
        m_lastKey = Key;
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
