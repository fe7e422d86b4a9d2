// The items of the image item controls (image and band boxes, image and band
// list boxes, image check lists): persistent objects in a collection that the
// form description stores, each with a caption and two image indexes, kept
// beside the plain caption strings the native control shows.
//
// An item tells its owning control what changed in one of two ways: a caption
// (or a check state) changes one item, which the control answers by replacing
// one string; an image index or indent changes how all items look. The
// control hears both through TImageItemsOwner.
//
// A family of items is a few lines: an item class deriving from TImageItem
// (or TIndentedImageItem) with its fourth field, and a collection deriving
// from TImageItemsOf<Item>.
#pragma once

#include "collection.h"

#include <QMetaObject>
#include <QString>

class TImageItem : public TCollectionItem {
    Q_OBJECT
    // Values a property is not stored with; a property without an entry is
    // always stored. Qt 6 takes no function for STORED, so IsStored reads these.
    Q_CLASSINFO("Default:Caption", "")
    Q_CLASSINFO("Default:ImageIndex", "-1")
    Q_CLASSINFO("Default:HotImageIndex", "-1")
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int HotImageIndex READ HotImageIndex WRITE SetHotImageIndex)

public:
    TImageItem() = default;

    QString Caption() const { return m_caption; }
    // Tells the owner about this item alone (case-sensitive comparison).
    void SetCaption(const QString& value);
    // Image indexes are never checked: an index the image list lacks draws nothing.
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    int HotImageIndex() const { return m_hotImageIndex; }
    void SetHotImageIndex(int value);

    // Copies an item of this class (or one derived from it) field by field
    // through the setters; anything else fails with EConvertError
    // "Cannot assign a <source class> to a <this class>".
    Q_INVOKABLE void Assign(QObject* source);
    // The caption, or the class name while the caption is empty: what a
    // collection editor lists.
    Q_INVOKABLE virtual QString GetDisplayName() const;
    // Whether a form description would store the property: false when it
    // holds the default the class declares for it.
    Q_INVOKABLE bool IsStored(const QString& name) const;

    // Throws EConvertError "Cannot assign a <source class> to a <target class>".
    [[noreturn]] static void AssignError(const QObject* source, const QMetaObject& target);

protected:
    // The copy proper, in the order the fields are declared; a class with a
    // field of its own copies it after the inherited ones.
    virtual void AssignFields(const TImageItem& source);

private:
    QString m_caption;
    int m_imageIndex = -1;
    int m_hotImageIndex = -1;
};

// The deepest indent, either way, an item's Left holds: far beyond any
// control's width, and small enough that a row's sums of indent, image and
// gaps stay numbers.
constexpr int kMaxItemIndent = 10000;

// An item whose image sits `Left` pixels into its cell.
class TIndentedImageItem : public TImageItem {
    Q_OBJECT
    Q_CLASSINFO("Default:Left", "2")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)

public:
    TIndentedImageItem() = default;

    int Left() const { return m_left; }
    // Changes how all items look, as the image indexes do. Held to
    // -kMaxItemIndent..kMaxItemIndent, from a description as from the controls'
    // operations.
    void SetLeft(int value);

protected:
    void AssignFields(const TImageItem& source) override;

private:
    int m_left = 2;
};

// What a control that owns a collection of image items answers to.
class TImageItemsOwner {
public:
    // Item `index` changed (its caption or check state).
    virtual void RefreshItem(int index) = 0;
    // Items came, went, moved, or something that all of them show changed.
    virtual void RefreshAllItems() = 0;
    // The collection was emptied by ClearItems: the strings go too.
    virtual void ItemsCleared() = 0;

protected:
    ~TImageItemsOwner() = default;
};

class TImageItems : public TCollection {
    Q_OBJECT
public:
    // `owner` is the control, also the collection's parent; `listener` is the
    // same control seen as the one told about changes.
    TImageItems(QObject* owner, TImageItemsOwner* listener, const QMetaObject& itemType,
                ItemFactory factory);

    TImageItemsOwner* Listener() const { return m_listener; }
    // The class of the items this collection makes.
    const QMetaObject& ItemType() const { return *m_itemType; }
    TImageItem* ItemAt(int index) const { return static_cast<TImageItem*>(Items(index)); }

    // Replaces the items by copies of those of another collection, as one
    // change. A source whose items are not of this collection's class fails
    // with EConvertError before any item is touched.
    Q_INVOKABLE void Assign(QObject* source);

protected:
    // Appends an item, then moves it to `index` (0 .. Count); a bad index fails
    // with "List index out of bounds (index)" before anything is added.
    TImageItem* InsertAt(int index);
    // Clear, then the owner's ItemsCleared.
    void ClearAll();

    void Update(TCollectionItem* item) override;

private:
    TImageItemsOwner* m_listener;
    const QMetaObject* m_itemType;
};

// A collection with an insert and a clear of its own (all but the band
// box's), callable by name like the collection's other operations.
class TInsertableImageItems : public TImageItems {
    Q_OBJECT
public:
    // Appends an item, then moves it to `index` (0 .. Count); a bad index
    // fails with "List index out of bounds (index)" before anything is added.
    Q_INVOKABLE TCollectionItem* Insert(int index) { return InsertAt(index); }
    // Empties the collection, then the owner's strings.
    Q_INVOKABLE void ClearItems() { ClearAll(); }

protected:
    using TImageItems::TImageItems;
};

// The typed operations of a collection of Item.
template <class Item> class TImageItemsOf : public TInsertableImageItems {
public:
    Item* Add() { return static_cast<Item*>(TCollection::Add()); }
    Item* Insert(int index) { return static_cast<Item*>(InsertAt(index)); }
    Item* Items(int index) const { return static_cast<Item*>(TCollection::Items(index)); }

protected:
    TImageItemsOf(QObject* owner, TImageItemsOwner* listener)
        : TInsertableImageItems(owner, listener, Item::staticMetaObject, ItemClass<Item>())
    {
    }
};
