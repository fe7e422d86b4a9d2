#include "collection.h"

#include "exceptions.h"

namespace {

[[noreturn]] void IndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace

TCollectionItem::TCollectionItem() = default;

TCollectionItem::~TCollectionItem() {
    if (m_collection)
        m_collection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection) {
    if (m_collection == collection)
        return;
    if (m_collection)
        m_collection->RemoveItem(this);
    if (collection)
        collection->InsertItem(this, collection->Count());
}

int TCollectionItem::Index() const {
    if (!m_collection)
        return -1;
    const QList<TCollectionItem*>& items = m_collection->m_items;
    if (m_indexHint < 0 || m_indexHint >= items.size() || items.at(m_indexHint) != this)
        m_indexHint = int(items.indexOf(const_cast<TCollectionItem*>(this)));
    return m_indexHint;
}

void TCollectionItem::SetIndex(int value) {
    if (m_collection && value != Index())
        m_collection->MoveItem(this, value);
}

void TCollectionItem::Changed(bool allItems) {
    if (m_collection)
        m_collection->Changed(allItems ? nullptr : this);
}

// ---- TCollection --------------------------------------------------------------

TCollection::TCollection(QObject* owner, ItemFactory itemClass)
    : QObject(owner)
    , m_itemClass(std::move(itemClass)) {}

TCollection::~TCollection() {
    // Update is no longer the subclass's; nobody is told about the last deletions.
    m_updateCount = 1;
    DeleteAll();
}

void TCollection::DeleteAll() {
    // From the front: each item is then the first one that its collection and
    // its QObject parent search for, so that emptying stays linear.
    while (!m_items.isEmpty())
        delete m_items.first();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count())
        IndexError(index);
    return m_items[index];
}

QObject* TCollection::Add() {
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int index) {
    if (index < 0 || index > Count())
        IndexError(index);
    TCollectionItem* item = m_itemClass();
    InsertItem(item, index);
    return item;
}

void TCollection::Delete(int index) {
    delete Items(index);
}

void TCollection::Clear() {
    if (m_items.isEmpty())
        return;
    BeginUpdate();
    DeleteAll();
    EndUpdate();
}

void TCollection::BeginUpdate() {
    ++m_updateCount;
}

void TCollection::EndUpdate() {
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0)
        Changed(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::InsertItem(TCollectionItem* item, int index) {
    m_items.insert(index, item);
    item->m_indexHint = index;
    item->m_collection = this;
    item->setParent(this);
    ++m_revision;
    Changed(nullptr);
}

void TCollection::RemoveItem(TCollectionItem* item) {
    m_items.removeAt(item->Index());
    item->m_collection = nullptr;
    item->setParent(nullptr);
    ++m_revision;
    Changed(nullptr);
}

void TCollection::MoveItem(TCollectionItem* item, int index) {
    if (index < 0 || index >= Count())
        IndexError(index);
    // Out and in again rather than a rotation: both ends of a QList take an
    // item without moving the others, so that appending and then moving to the
    // front stays cheap.
    m_items.removeAt(item->Index());
    m_items.insert(index, item);
    item->m_indexHint = index;
    ++m_revision;
    Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
    if (m_updateCount == 0)
        Update(item);
}
