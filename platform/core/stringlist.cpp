/*
 * Implements a list of strings with an object beside each one. The base class builds its bulk and
 * search operations from a few primitives such as Get, Insert and PutObject, and TStringList
 * supplies these over an array of items. Changes are bracketed by Changing before and Changed
 * after; inside BeginUpdate and EndUpdate the single edits stay silent and the batch sends one
 * pair. A sorted TStringList chooses positions itself and refuses Insert and Put.
 */
#include "stringlist.h"

#include "exceptions.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Sort and the sorted Add both use this order. They have to agree, because the binary search in
// Add relies on the order Sort left.
bool LessText(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

TStrings::TStrings(QObject* parent)
    : QObject(parent) {}

void TStrings::PutObject(int, QObject*) {}

QObject* TStrings::GetObject(int) const {
    return nullptr;
}

int TStrings::Add(const QString& s) {
    const int index = Count();
    Insert(index, s);
    return index;
}

// The object goes to the index Add returned, not to the end, since a sorted list may place the
// string anywhere. Outside a batch this makes two notifications, one for the string and one for
// the object.
int TStrings::AddObject(const QString& s, QObject* object) {
    const int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::InsertObject(int index, const QString& s, QObject* object) {
    Insert(index, s);
    PutObject(index, object);
}

int TStrings::IndexOf(const QString& s) const {
    for (int i = 0; i < Count(); ++i)
        if (QString::compare(Get(i), s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Searching for nullptr finds the first line without an object.
int TStrings::IndexOfObject(QObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

void TStrings::BeginUpdate() {
    // Only the outermost BeginUpdate announces the change; nested ones just raise the count.
    if (m_updateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot go negative.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool updating) {
    if (updating)
        emit Changing();
    else
        emit Changed();
}

void TStrings::NotifyChanging() {
    if (m_updateCount == 0)
        emit Changing();
}

void TStrings::NotifyChanged() {
    if (m_updateCount == 0)
        emit Changed();
}

void TStrings::IndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TStrings::InsertError() {
    throw EOutOfResources(QStringLiteral("Unable to insert a line"));
}

void TStrings::Assign(const TStrings& source) {
    // Assigning a list to itself must stop here, because Clear would empty the source before it is
    // copied.
    if (&source == this)
        return;
    BeginUpdate();
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        AddObject(source.Strings(i), source.Objects(i));
    EndUpdate();
}

void TStrings::AddStrings(const QStringList& strings) {
    BeginUpdate();
    for (const QString& s : strings)
        Add(s);
    EndUpdate();
}

QStringList TStrings::StringList() const {
    QStringList result;
    result.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        result << Get(i);
    return result;
}

// AddStrings opens a nested batch, so listeners still get a single Changed after both the clearing
// and the adding. The objects of the old lines are dropped.
void TStrings::SetStrings(const QStringList& strings) {
    BeginUpdate();
    Clear();
    AddStrings(strings);
    EndUpdate();
}

QString TStrings::Text() const {
    return StringList().join(QLatin1Char('\n'));
}

void TStrings::SetText(const QString& text) {
    // The two-character break comes first in the pattern; otherwise "\r\n" would count as two
    // breaks and leave an empty line between. "a\r\nb\n" splits into "a", "b" and "", and the last
    // is then dropped. Empty text gives no lines at all.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A closing line break ends the last line rather than starting an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    SetStrings(lines);
}

// ---- TStringList --------------------------------------------------------------

TStringList::TStringList(QObject* parent)
    : TStrings(parent) {}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        IndexError(index);
}

QString TStringList::Get(int index) const {
    CheckIndex(index);
    return m_items[index].string;
}

QObject* TStringList::GetObject(int index) const {
    CheckIndex(index);
    return m_items[index].object;
}

void TStringList::Put(int index, const QString& s) {
    if (m_sorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(index);
    NotifyChanging();
    m_items[index].string = s;
    NotifyChanged();
}

// Allowed on a sorted list too, since the order depends on the strings alone.
void TStringList::PutObject(int index, QObject* object) {
    CheckIndex(index);
    NotifyChanging();
    m_items[index].object = object;
    NotifyChanged();
}

int TStringList::Add(const QString& s) {
    if (!m_sorted)
        return TStrings::Add(s);
    // Finds the place after all strings that compare equal, so duplicates are kept in the order
    // they were added. With "apple", "Pear", "plum", adding "PEAR" gives index 2.
    const auto at = std::upper_bound(
        m_items.cbegin(), m_items.cend(), s,
        [](const QString& value, const Item& item) { return LessText(value, item.string); });
    const int index = int(at - m_items.cbegin());
    InsertItem(index, s);
    return index;
}

void TStringList::Insert(int index, const QString& s) {
    if (m_sorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    // An index equal to Count is valid and appends.
    if (index < 0 || index > Count())
        IndexError(index);
    InsertItem(index, s);
}

// Does the insertion for both Add and Insert, without checking the range or the sorted flag;
// callers must pass an index from 0 to Count.
void TStringList::InsertItem(int index, const QString& s) {
    NotifyChanging();
    m_items.insert(index, Item{s, nullptr});
    NotifyChanged();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    NotifyChanging();
    m_items.removeAt(index);
    NotifyChanged();
}

void TStringList::Clear() {
    // Clearing an empty list sends no notification of its own.
    if (m_items.isEmpty())
        return;
    NotifyChanging();
    m_items.clear();
    NotifyChanged();
}

void TStringList::SetSorted(bool value) {
    if (m_sorted == value)
        return;
    // The existing items are sorted before the flag is set, because from then on Add searches them
    // as an ordered list. Turning the flag off leaves the order as it is.
    if (value)
        Sort();
    m_sorted = value;
}

void TStringList::Sort() {
    NotifyChanging();
    // A stable sort keeps strings that differ only in case in their previous order. Each object
    // moves with its string, as both sit in one item.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return LessText(a.string, b.string); });
    NotifyChanged();
}
