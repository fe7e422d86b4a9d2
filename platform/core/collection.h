// Owned lists of items of one class, as the class library's TCollection: a
// status bar's panels, a header's sections. A form description fills one with
// Panels = < item ... end >, which calls Clear() and then Add() per item.
//
// A subclass names its item class in the constructor (ItemClass<T>()), gives
// typed Add and Items, and overrides Update to react to changes. Item setters
// call Changed(false).
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class TCollection;

class TCollectionItem : public QObject {
    Q_OBJECT
    // The position in the collection; setting it moves the item.
    Q_PROPERTY(int Index READ Index WRITE SetIndex STORED false)

public:
    TCollectionItem();
    // Leaves its collection.
    ~TCollectionItem() override;

    TCollection* Collection() const { return m_collection; }
    // Moves the item into another collection, which then owns it (nullptr: none).
    void SetCollection(TCollection* collection);
    int Index() const;
    void SetIndex(int value);

protected:
    // Tells the collection that this item (or, with allItems, every item) changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* m_collection = nullptr;
    // Where the item was last seen in its collection. Most questions come
    // right after the item was placed; one that others have moved since is
    // searched again.
    mutable int m_indexHint = -1;
};

class TCollection : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    using ItemFactory = std::function<TCollectionItem*()>;
    template <class Item> static ItemFactory ItemClass() {
        return [] { return new Item; };
    }

    // The owner is also the collection's QObject parent.
    TCollection(QObject* owner, ItemFactory itemClass);
    ~TCollection() override;

    QObject* Owner() const { return parent(); }
    int Count() const { return int(m_items.size()); }
    // Throws EListError "List index out of bounds (index)".
    Q_INVOKABLE TCollectionItem* Items(int index) const;

    // A new item of the collection's item class at the end.
    Q_INVOKABLE QObject* Add();
    // A new item at index (0 .. Count).
    Q_INVOKABLE TCollectionItem* Insert(int index);
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE void Clear();

    // Batches changes into one Update(nullptr) when the last batch ends.
    Q_INVOKABLE void BeginUpdate();
    Q_INVOKABLE void EndUpdate();

    // Moves on whenever an item comes, goes or moves, batched or not: two
    // equal revisions mean the same items in the same order. What the items
    // hold does not count.
    quint64 Revision() const { return m_revision; }

protected:
    // Called on every change outside a batch: item is the item that changed, or
    // nullptr when items came, went, moved or all changed.
    virtual void Update(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item, int index);
    void RemoveItem(TCollectionItem* item);
    void MoveItem(TCollectionItem* item, int index);
    void Changed(TCollectionItem* item);
    void DeleteAll();

    ItemFactory m_itemClass;
    QList<TCollectionItem*> m_items;
    int m_updateCount = 0;
    quint64 m_revision = 0;
};
