/*
 * Carries the items' fields and the messages their changes cause. A setter that really changes a
 * field calls Changed, with false for a caption and true for an image index or an indent; Update
 * then passes the change to the listener as one refreshed item or as a refresh of them all.
 * Copying an item goes through the same setters, so a copied field reports like an assigned one.
 * Copying a collection checks the source first and then works inside one update block.
 */
#include "zkvimageitems.h"

#include "exceptions.h"

#include <QMetaClassInfo>
#include <QVariant>

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Calls EndUpdate however the batch is left.
class UpdateBlock {
public:
    explicit UpdateBlock(TCollection* collection)
        : m_collection(collection)
    {
        m_collection->BeginUpdate();
    }
    ~UpdateBlock() { m_collection->EndUpdate(); }
    // A copy would run EndUpdate a second time for a single BeginUpdate.
    UpdateBlock(const UpdateBlock&) = delete;
    UpdateBlock& operator=(const UpdateBlock&) = delete;

private:
    TCollection* m_collection;
};

} // namespace

// ---- TImageItem ---------------------------------------------------------------

void TImageItem::SetCaption(const QString& value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    Changed(false);
}

void TImageItem::SetImageIndex(int value)
{
    if (value == m_imageIndex)
        return;
    m_imageIndex = value;
    Changed(true);
}

void TImageItem::SetHotImageIndex(int value)
{
    if (value == m_hotImageIndex)
        return;
    m_hotImageIndex = value;
    Changed(true);
}

void TImageItem::Assign(QObject* source)
{
    // metaObject() is virtual, so the test is against this item's real class: a TIBItem refuses a
    // plain TImageItem. The casts here and in the AssignFields overrides rest on it.
    if (!source || !source->metaObject()->inherits(metaObject()))
        AssignError(source, *metaObject());
    AssignFields(*static_cast<const TImageItem*>(source));
}

void TImageItem::AssignFields(const TImageItem& source)
{
    SetCaption(source.Caption());
    SetImageIndex(source.ImageIndex());
    SetHotImageIndex(source.HotImageIndex());
}

QString TImageItem::GetDisplayName() const
{
    return m_caption.isEmpty() ? QLatin1String(metaObject()->className()) : m_caption;
}

bool TImageItem::IsStored(const QString& name) const
{
    const QMetaObject* meta = metaObject();
    // For ImageIndex the key is "Default:ImageIndex". The lookup covers the base classes too, so
    // inherited defaults are found.
    const int info = meta->indexOfClassInfo(("Default:" + name).toLatin1().constData());
    if (info < 0)
        return true;
    // Both sides are compared as text: an ImageIndex of -1 gives "-1" and is not stored, 0 gives
    // "0" and is.
    return property(name.toLatin1().constData()).toString() !=
           QLatin1String(meta->classInfo(info).value());
}

void TImageItem::AssignError(const QObject* source, const QMetaObject& target)
{
    const QString sourceName =
        source ? QLatin1String(source->metaObject()->className()) : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                            .arg(sourceName, QLatin1String(target.className())));
}

// ---- TIndentedImageItem -------------------------------------------------------

void TIndentedImageItem::SetLeft(int value)
{
    // Bounded before the comparison: 25000 becomes 10000, and assigning 25000 again then changes
    // nothing and reports nothing.
    value = qBound(-kMaxItemIndent, value, kMaxItemIndent);
    if (value == m_left)
        return;
    m_left = value;
    Changed(true);
}

void TIndentedImageItem::AssignFields(const TImageItem& source)
{
    TImageItem::AssignFields(source);
    SetLeft(static_cast<const TIndentedImageItem&>(source).Left());
}

// ---- TImageItems --------------------------------------------------------------

TImageItems::TImageItems(QObject* owner, TImageItemsOwner* listener, const QMetaObject& itemType,
                         ItemFactory factory)
    : TCollection(owner, std::move(factory))
    , m_listener(listener)
    , m_itemType(&itemType)
{
}

void TImageItems::Assign(QObject* source)
{
    const auto* from = qobject_cast<const TCollection*>(source);
    if (!from)
        TImageItem::AssignError(source, *metaObject());
    // The copy of the first item of another class would fail after the
    // items were cleared; failing first keeps them.
    for (int i = 0; i < from->Count(); ++i)
        if (!from->Items(i)->metaObject()->inherits(m_itemType))
            TImageItem::AssignError(from->Items(i), *m_itemType);
    // Read before Clear. For a collection of three assigned to itself the loop bound is the
    // smaller of 3 and 0, so nothing is copied.
    const int count = from->Count();
    UpdateBlock block(this);
    Clear();
    // A collection assigned to itself has nothing left to copy.
    for (int i = 0; i < qMin(count, from->Count()); ++i)
        static_cast<TImageItem*>(TCollection::Add())->Assign(from->Items(i));
}

TImageItem* TImageItems::InsertAt(int index)
{
    // An index equal to Count is allowed: it is the place where Add leaves the new item.
    if (index < 0 || index > Count())
        IndexError(index);
    TImageItem* item = static_cast<TImageItem*>(TCollection::Add());
    item->SetIndex(index);
    return item;
}

void TImageItems::ClearAll()
{
    // The items go first, so the listener already sees an empty collection in ItemsCleared.
    Clear();
    if (m_listener)
        m_listener->ItemsCleared();
}

void TImageItems::Update(TCollectionItem* item)
{
    if (!m_listener)
        return;
    if (item)
        m_listener->RefreshItem(item->Index());
    else
        m_listener->RefreshAllItems();
}
