// The image item collections under a control stand-in that records what it is
// told: one item or all items, defaults in place when an item arrives, typed
// insert and clear, copying items and collections, display names, what a form
// description stores, and one notification for a collection read from a form.
// Then the five controls that own them: their strings before any window, and
// their collections' operations called by name.
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "registry.h"
#include "testing.h"
#include "zkvbandbox.h"
#include "zkvbandlist.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimageitems.h"
#include "zkvimagelist.h"

#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>

// Adds nothing to its base except Q_OBJECT, which gives the class a meta-object and so a name of
// its own. That name is what the tests expect as the display name of an item without a caption and
// in the messages of refused assignments.
class TPlainItem : public TImageItem {
    Q_OBJECT
};

// The indented counterpart: from its base it has Left, 2 on a new item. Like the plain item it
// carries Q_OBJECT so that its own class name appears in display names and error messages.
class TIndentItem : public TIndentedImageItem {
    Q_OBJECT
};

// A concrete class over the template, because Qt's moc does not process class templates: the
// meta-object has to come from a class such as this one. The template argument makes Add, Insert
// and Items return TPlainItem without a cast.
class TPlainItems : public TImageItemsOf<TPlainItem> {
    Q_OBJECT
public:
    TPlainItems(QObject* owner, TImageItemsOwner* listener)
        : TImageItemsOf<TPlainItem>(owner, listener)
    {
    }
};

// Same pattern for indented items. The name of this class, not that of its items, appears in the
// message when the source of an Assign is no collection at all.
class TIndentItems : public TImageItemsOf<TIndentItem> {
    Q_OBJECT
public:
    TIndentItems(QObject* owner, TImageItemsOwner* listener)
        : TImageItemsOf<TIndentItem>(owner, listener)
    {
    }
};

// A control's answers to its collection, written down with the fields of the
// item concerned (for all items, the last one) as they are at that moment.
class Recorder : public TImageItemsOwner {
public:
    // Null until the body of the TItemsHolder constructor sets it. The recorder reads the
    // collection through this pointer on every refresh, so the collection must not report a change
    // before then.
    TImageItems* items = nullptr;
    // One line per call, in the order of arrival. Comparing the whole list therefore checks how
    // many notifications came and in which order, as well as what each one saw.
    QStringList log;

    // The fields are read during the call, not when the test looks at the log, so a line shows how
    // far a change had got when the owner was told.
    void RefreshItem(int index) override
    {
        log << QStringLiteral("item %1: %2").arg(index).arg(Fields(index));
    }
    // Shows the last item, which for an empty collection is index -1 and makes the line "all:
    // none". A change to an item that is not last leaves the text of the line as it was.
    void RefreshAllItems() override { log << "all: " + Fields(items->Count() - 1); }
    void ItemsCleared() override { log << "cleared"; }

private:
    // The caption stands in quotes so that an empty one is visible: a new indented item gives
    // '',-1,-1,2, that is caption, image, hot image and indent.
    QString Fields(int index) const
    {
        // Must come before ItemAt: after the last item is gone, RefreshAllItems passes 0 - 1 = -1,
        // which is no valid index.
        if (index < 0)
            return QStringLiteral("none");
        const TImageItem* item = items->ItemAt(index);
        QString fields = QStringLiteral("'%1',%2,%3")
                             .arg(item->Caption())
                             .arg(item->ImageIndex())
                             .arg(item->HotImageIndex());
        // The cast yields null for a plain item, whose line then ends after the hot image; only an
        // indented item gets Left as a fourth field.
        if (const auto* indented = qobject_cast<const TIndentedImageItem*>(item))
            fields += QStringLiteral(",%1").arg(indented->Left());
        return fields;
    }
};

// A control stand-in with a collection of each kind.
class TItemsHolder : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(TIndentItems* Indented READ Indented)

public:
    explicit TItemsHolder(QObject* owner = nullptr)
        : QObject(owner)
        , TComponent(this)
    {
        SetOwner(DefaultOwnerFor(owner));
        // Default member initialisers run before this body, so both collections exist by now and
        // can be handed to the recorders, which were constructed without them.
        indentedLog.items = m_indented;
        plainLog.items = m_plain;
    }

    TIndentItems* Indented() const { return m_indented; }
    TPlainItems* Plain() const { return m_plain; }

    // Declared ahead of the collections on purpose: members are initialised in declaration order,
    // and each collection is given the address of its recorder when it is built.
    Recorder indentedLog;
    Recorder plainLog;

private:
    // The holder is passed as owner and the recorder as listener. The two roles are separate, so
    // the log can be read without the holder taking part in the notifications.
    TIndentItems* m_indented = new TIndentItems(this, &indentedLog);
    TPlainItems* m_plain = new TPlainItems(this, &plainLog);
};

// Makes the class known by name, which the form reading test relies on when its description says
// "object Holder: TItemsHolder".
ZKV_REGISTER_CLASS(TItemsHolder)

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with a fresh holder, empty
// collections and empty logs.
class ImageItems : public ::testing::Test {
protected:
    // Three indented items "A0".."A2", with the log emptied.
    void FillThree()
    {
        // Each round causes two notifications, "all" from Add and "item" from SetCaption, so three
        // items leave six lines in the log.
        for (int i = 0; i < 3; ++i)
            holder.Indented()->Add()->SetCaption(QStringLiteral("A%1").arg(i));
        // Only the log of the indented collection is emptied. A test that has also filled the
        // plain collection still has those lines in plainLog.
        holder.indentedLog.log.clear();
    }
    // In position order, so one comparison checks both which items are held and where each of them
    // stands.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < holder.Indented()->Count(); ++i)
            captions << holder.Indented()->Items(i)->Caption();
        return captions;
    }
    // The published item properties a form description would store.
    static QStringList Stored(const TImageItem* item)
    {
        QStringList stored;
        const QMetaObject* meta = item->metaObject();
        // Starting at the offset of TImageItem skips what its own bases publish, objectName among
        // them, while properties of derived classes are still visited. A meta-object lists
        // properties in declaration order, base class first, hence Caption, ImageIndex,
        // HotImageIndex and then Left in the expected lists.
        for (int i = TImageItem::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i)
            if (item->IsStored(QLatin1String(meta->property(i).name())))
                stored << QLatin1String(meta->property(i).name());
        return stored;
    }

    TItemsHolder holder;
};

TEST_F(ImageItems, NewItemHasItsDefaultsBeforeTheOwnerHearsOfIt)
{
    TIndentItem* indented = holder.Indented()->Add();
    // A single line that already shows -1,-1,2: the defaults were in place when the notification
    // went out, and setting them caused no notification of its own.
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: '',-1,-1,2"}));
    holder.indentedLog.log.clear();
    TPlainItem* plain = holder.Plain()->Add();
    EXPECT_EQ(holder.plainLog.log, QStringList({"all: '',-1,-1"}));
    // The casts give both list elements the same type; without them the braces would mix two
    // pointer types and the range could not be deduced.
    for (const TImageItem* item :
         {static_cast<TImageItem*>(indented), static_cast<TImageItem*>(plain)}) {
        EXPECT_EQ(item->Caption(), "");
        EXPECT_EQ(item->ImageIndex(), -1);
        EXPECT_EQ(item->HotImageIndex(), -1);
    }
    EXPECT_EQ(indented->Left(), 2);
    // Both captions are empty, so the display name falls back to the class name from the
    // meta-object.
    EXPECT_EQ(indented->GetDisplayName(), "TIndentItem");
    EXPECT_EQ(plain->GetDisplayName(), "TPlainItem");
}

TEST_F(ImageItems, CaptionTellsOfOneItemTheOtherFieldsOfAll)
{
    struct Case {
        const char* name;
        std::function<void(TIndentItem*)> change;
        QStringList log;
    };
    // Every change is made to item 1. An "item 1" line shows the new value, while an "all" line
    // shows item 2, which is untouched: after SetImageIndex(7) it still reads 'A2',-1,-1,2. An
    // empty list means that no notification may come. Going from "A1" to "a1" counts as a change,
    // so captions are compared with regard to case.
    const Case cases[] = {
        {"Caption", [](TIndentItem* i) { i->SetCaption("New"); }, {"item 1: 'New',-1,-1,2"}},
        {"Caption in another case",
         [](TIndentItem* i) { i->SetCaption("a1"); },
         {"item 1: 'a1',-1,-1,2"}},
        {"the same Caption", [](TIndentItem* i) { i->SetCaption("A1"); }, {}},
        {"ImageIndex", [](TIndentItem* i) { i->SetImageIndex(7); }, {"all: 'A2',-1,-1,2"}},
        {"the same ImageIndex", [](TIndentItem* i) { i->SetImageIndex(-1); }, {}},
        {"HotImageIndex", [](TIndentItem* i) { i->SetHotImageIndex(-40); }, {"all: 'A2',-1,-1,2"}},
        {"the same HotImageIndex", [](TIndentItem* i) { i->SetHotImageIndex(-1); }, {}},
        {"Left", [](TIndentItem* i) { i->SetLeft(30); }, {"all: 'A2',-1,-1,2"}},
        {"the same Left", [](TIndentItem* i) { i->SetLeft(2); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts default values back for each case. The notification that clearing sends does not
        // disturb the comparison, because FillThree empties the log afterwards.
        holder.Indented()->Clear();
        FillThree();
        c.change(holder.Indented()->Items(1));
        EXPECT_EQ(holder.indentedLog.log, c.log);
    }
}

TEST_F(ImageItems, MovingAndDeletingTellOfAllItems)
{
    FillThree();
    // Moving A2 to the front gives A2, A0, A1, and deleting position 1 then removes A0. The last
    // item is A1 after both steps, which is why the two expected lines are equal.
    holder.Indented()->Items(2)->SetIndex(0);
    holder.Indented()->Delete(1);
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: 'A1',-1,-1,2", "all: 'A1',-1,-1,2"}));
    EXPECT_EQ(Captions(), QStringList({"A2", "A1"}));
}

// The new item is appended, then moved: the owner hears of it twice, the
// first time with the new item last.
TEST_F(ImageItems, InsertAppendsThenMoves)
{
    FillThree();
    // When the first notification comes, the new item with its empty caption is last; after the
    // move to position 0, A2 is last again. The caller receives the item only after both.
    TIndentItem* item = holder.Indented()->Insert(0);
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: '',-1,-1,2", "all: 'A2',-1,-1,2"}));
    EXPECT_EQ(item->Index(), 0);
    item->SetCaption("New");
    EXPECT_EQ(Captions(), QStringList({"New", "A0", "A1", "A2"}));

    holder.indentedLog.log.clear();
    // The collection holds four items here, so 4 equals the count and is the highest index Insert
    // accepts.
    holder.Indented()->Insert(4)->SetCaption("Last");
    EXPECT_EQ(Captions(), QStringList({"New", "A0", "A1", "A2", "Last"}));
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: '',-1,-1,2", "item 4: 'Last',-1,-1,2"}))
        << "already in place: no move";
}

TEST_F(ImageItems, InsertOutsideTheItemsAddsNothing)
{
    FillThree();
    // With three items the valid positions are 0 to 3, the last of them meaning "append". The
    // value 4 is thus the first one past the end.
    for (int index : {-1, 4, 100}) {
        SCOPED_TRACE(index);
        try {
            holder.Indented()->Insert(index);
            // Reached only when Insert returns normally. It records a failure and lets the loop go
            // on to the next index.
            ADD_FAILURE() << "no error";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
        EXPECT_EQ(Captions(), QStringList({"A0", "A1", "A2"}));
        // An appended item would have left an "all" line, so the empty log shows that the index is
        // checked before anything is added, not undone afterwards.
        EXPECT_EQ(holder.indentedLog.log, QStringList());
    }
}

TEST_F(ImageItems, ItemsOutsideTheCollectionFail)
{
    FillThree();
    // Reading is stricter than inserting: 3 equals the count and is refused here, though Insert
    // would take it.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        try {
            holder.Indented()->Items(index);
            ADD_FAILURE() << "no error";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
}

TEST_F(ImageItems, ClearItemsEmptiesThenTellsTheOwner)
{
    FillThree();
    holder.Indented()->ClearItems();
    EXPECT_EQ(holder.Indented()->Count(), 0);
    // The order matters to an owner: by the time ItemsCleared is called the collection is already
    // empty and the change of all items has been reported.
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: none", "cleared"}));
    holder.indentedLog.log.clear();
    holder.Indented()->ClearItems();
    EXPECT_EQ(holder.indentedLog.log, QStringList({"cleared"}))
        << "nothing to clear tells of no item";
}

TEST_F(ImageItems, DisplayNameIsTheCaptionOrTheClassName)
{
    TPlainItem* item = holder.Plain()->Add();
    struct Case {
        QString caption;
        QString displayName;
    };
    // Only an empty caption gives way to the class name. A single space is a caption like any
    // other and is returned unchanged.
    const Case cases[] = {{"Bla, Bla", "Bla, Bla"}, {" ", " "}, {"", "TPlainItem"}};
    for (const Case& c : cases) {
        item->SetCaption(c.caption);
        EXPECT_EQ(item->GetDisplayName(), c.displayName);
    }
}

// Each field through its setter, in declaration order: the owner sees the
// caption arrive first and Left last.
TEST_F(ImageItems, AssignCopiesThroughTheSettersInOrder)
{
    // Stands alone, without a collection or a listener, so its setters are also exercised with
    // nobody to tell.
    TIndentItem source;
    source.SetCaption("Copy");
    source.SetImageIndex(3);
    source.SetHotImageIndex(4);
    source.SetLeft(9);
    FillThree();
    holder.Indented()->Items(1)->Assign(&source);
    // Four lines for four changed fields. The first shows 'Copy' next to the old -1,-1,2, so the
    // caption is set before the others; the remaining three report all items and therefore show
    // the unchanged A2.
    EXPECT_EQ(holder.indentedLog.log, QStringList({"item 1: 'Copy',-1,-1,2", "all: 'A2',-1,-1,2",
                                                   "all: 'A2',-1,-1,2", "all: 'A2',-1,-1,2"}));
    const TIndentItem* copy = holder.Indented()->Items(1);
    EXPECT_EQ(copy->Caption(), "Copy");
    EXPECT_EQ(copy->ImageIndex(), 3);
    EXPECT_EQ(copy->HotImageIndex(), 4);
    EXPECT_EQ(copy->Left(), 9);

    holder.indentedLog.log.clear();
    // The target now equals the source, so each setter finds its value already there and stays
    // silent.
    holder.Indented()->Items(1)->Assign(&source);
    EXPECT_EQ(holder.indentedLog.log, QStringList()) << "nothing changed";
}

TEST_F(ImageItems, AssignFromAnotherClassFailsAndChangesNothing)
{
    TPlainItem plain;
    plain.SetCaption("Plain");
    TIndentItem indented;
    indented.SetCaption("Indented");
    QObject other;
    struct Case {
        QObject* source;
        TImageItem* target;
        const char* message;
    };
    holder.Plain()->Add()->SetCaption("P");
    FillThree();
    // The two classes share a base, yet neither accepts the other: plain to indented is refused as
    // well as the reverse. A null source is named "nil" in the message.
    const Case cases[] = {
        {&indented, holder.Plain()->Items(0), "Cannot assign a TIndentItem to a TPlainItem"},
        {&plain, holder.Indented()->Items(0), "Cannot assign a TPlainItem to a TIndentItem"},
        {&other, holder.Indented()->Items(0), "Cannot assign a QObject to a TIndentItem"},
        {nullptr, holder.Indented()->Items(0), "Cannot assign a nil to a TIndentItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Taken before the attempt, so that the comparison below shows the refusal came before the
        // first field was written.
        const QString before = c.target->Caption();
        try {
            c.target->Assign(c.source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.message));
        }
        EXPECT_EQ(c.target->Caption(), before);
        EXPECT_EQ(holder.indentedLog.log, QStringList());
    }
}

TEST_F(ImageItems, CollectionAssignCopiesAllAsOneChange)
{
    // A second holder with recorders of its own; filling it leaves the log of the target
    // untouched.
    TItemsHolder source;
    for (const char* caption : {"X", "Y"}) {
        TIndentItem* item = source.Indented()->Add();
        item->SetCaption(caption);
        item->SetImageIndex(5);
        item->SetLeft(12);
    }
    FillThree();
    holder.Indented()->Assign(source.Indented());
    // Clearing, adding two items and setting their fields would give many lines one by one. The
    // single line, showing the finished last item 'Y' with image 5 and indent 12, means that the
    // copy runs as one batch.
    EXPECT_EQ(holder.indentedLog.log, QStringList({"all: 'Y',5,-1,12"}));
    EXPECT_EQ(Captions(), QStringList({"X", "Y"}));
    EXPECT_EQ(holder.Indented()->Items(0)->Left(), 12);
    EXPECT_EQ(source.Indented()->Count(), 2) << "the source keeps its items";

    holder.indentedLog.log.clear();
    holder.Indented()->Assign(holder.Indented());
    EXPECT_EQ(holder.Indented()->Count(), 0) << "cleared first, then nothing left to copy";
}

TEST_F(ImageItems, CollectionAssignOfAnotherItemClassKeepsTheItems)
{
    holder.Plain()->Add()->SetCaption("P");
    FillThree();
    QObject other;
    struct Case {
        QObject* source;
        const char* message;
    };
    // The two failures name different things: a collection of another kind is refused by its item
    // class, an object that is no collection by the class of the target collection.
    const Case cases[] = {
        {holder.Plain(), "Cannot assign a TPlainItem to a TIndentItem"},
        {&other, "Cannot assign a QObject to a TIndentItems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            holder.Indented()->Assign(c.source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.message));
        }
        // A successful Assign clears the target first, so the check of the source has to come
        // before that step for the old items to survive.
        EXPECT_EQ(Captions(), QStringList({"A0", "A1", "A2"}));
        EXPECT_EQ(holder.indentedLog.log, QStringList());
    }
}

TEST_F(ImageItems, DescriptionStoresOnlyWhatDiffersFromTheDefaults)
{
    struct Case {
        const char* name;
        QString caption;
        int imageIndex;
        int hotImageIndex;
        int left;
        QStringList stored;
    };
    // A value is stored when it differs from its default, not when it differs from zero: image 0
    // is stored because the default is -1, and an indent of 0 because the default is 2. Leaving
    // either out would make a form read back with other values.
    const Case cases[] = {
        {"a new item", "", -1, -1, 2, {}},
        {"an image without caption", "", 29, -1, 2, {"ImageIndex"}},
        {"a caption alone", "Only Text", -1, -1, 2, {"Caption"}},
        {"image 0 and a hot image", "", 0, 0, 2, {"ImageIndex", "HotImageIndex"}},
        {"every field", "Bla", 15, 3, 10, {"Caption", "ImageIndex", "HotImageIndex", "Left"}},
        {"no indent", "", -1, -1, 0, {"Left"}},
    };
    // One item serves all the cases. Each case sets all four fields, so nothing carries over from
    // the one before.
    TIndentItem* item = holder.Indented()->Add();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->SetCaption(c.caption);
        item->SetImageIndex(c.imageIndex);
        item->SetHotImageIndex(c.hotImageIndex);
        item->SetLeft(c.left);
        EXPECT_EQ(Stored(item), c.stored);
    }
    TPlainItem* plain = holder.Plain()->Add();
    plain->SetCaption("x");
    EXPECT_EQ(Stored(plain), QStringList({"Caption"}));
}

// The reader fills the collection inside one batch: the owner hears once,
// after the last item, with every item complete.
TEST_F(ImageItems, FormReadOfEightItemsTellsOnceAfterTheLast)
{
    TForm form;
    // The items give different subsets of their fields on purpose: what an item leaves out must
    // keep its default. The seventh has no caption, the third an indent, and the second a hot
    // image of 0, which must not be taken for the default -1.
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Holder: TItemsHolder\n"
                                   "    Indented = <\n"
                                   "      item\n"
                                   "        Caption = 'Bla, Bla'\n"
                                   "        ImageIndex = 15\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Demo'\n"
                                   "        ImageIndex = 26\n"
                                   "        HotImageIndex = 0\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Brrrrrrrrrr'\n"
                                   "        ImageIndex = 12\n"
                                   "        Left = 10\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'XDAREHJAGh'\n"
                                   "        ImageIndex = 30\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Ewewhjjdkjdsd'\n"
                                   "        ImageIndex = 2\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Pebble'\n"
                                   "        ImageIndex = 19\n"
                                   "      end\n"
                                   "      item\n"
                                   "        ImageIndex = 29\n"
                                   "      end\n"
                                   "      item\n"
                                   "        Caption = 'Only Text'\n"
                                   "      end>\n"
                                   "  end\n"
                                   "end\n"));
    auto* read = form.findChild<TItemsHolder*>(QStringLiteral("Holder"));
    ASSERT_TRUE(read);
    // The values are those of the eighth item, complete with its caption. Had the owner been told
    // earlier, there would be more lines or an empty caption.
    EXPECT_EQ(read->indentedLog.log, QStringList({"all: 'Only Text',-1,-1,2"}));
    ASSERT_EQ(read->Indented()->Count(), 8);
    const TIndentItem* demo = read->Indented()->Items(1);
    EXPECT_EQ(demo->Caption(), "Demo");
    EXPECT_EQ(demo->ImageIndex(), 26);
    EXPECT_EQ(demo->HotImageIndex(), 0);
    EXPECT_EQ(read->Indented()->Items(2)->Left(), 10);
    // The seventh item has an image but no caption, so its display name is the class name.
    EXPECT_EQ(read->Indented()->Items(6)->GetDisplayName(), "TIndentItem");
    EXPECT_EQ(read->Indented()->Items(6)->ImageIndex(), 29);
}

// ---- The five item controls -----------------------------------------------------

struct ItemControl {
    // Written into the form description after "object Box:", so it must be a name the form reader
    // can create a control from.
    const char* className;
    // Name of the property that holds the collection, used both in the description text and to
    // fetch the collection back through the meta-object system.
    const char* collection;
    // The collection's own empties the owner's strings; the band box's is the
    // platform's Clear.
    const char* clear;
};

const ItemControl kItemControls[] = {
    {"TZKVImageBox", "IBItems", "ClearItems"},       {"TZKVBandBox", "BBItems", "Clear"},
    {"TZKVImageList", "ILItems", "ClearItems"},      {"TZKVBandList", "BLItems", "ClearItems"},
    {"TZKVImageCheckList", "CLItems", "ClearItems"},
};

// A form, never shown, holding control "Box" of the given kind with the items
// One, Two, Three read from its description.
QWidget* ReadItemControl(TForm& form, const ItemControl& control)
{
    // The two-argument arg call fills %1 and %2 in one pass, with the control's class and its
    // collection property.
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Box: %1\n"
                                   "    %2 = <\n"
                                   "      item\n        Caption = 'One'\n      end\n"
                                   "      item\n        Caption = 'Two'\n      end\n"
                                   "      item\n        Caption = 'Three'\n      end>\n"
                                   "  end\n"
                                   "end\n")
                        .arg(QLatin1String(control.className), QLatin1String(control.collection)));
    // Gives null when no such control was made, so callers check the pointer before using it. The
    // form keeps the control, which must not be used after the form has gone.
    return form.findChild<QWidget*>(QStringLiteral("Box"));
}

QStringList ItemCaptions(const QObject* items)
{
    // A null pointer or an object that is no collection gives null here, and the loop condition
    // then ends at once with an empty list.
    const auto* collection = qobject_cast<const TCollection*>(items);
    QStringList captions;
    for (int i = 0; collection && i < collection->Count(); ++i)
        captions << collection->Items(i)->property("Caption").toString();
    return captions;
}

TStrings* StringsOf(const QWidget* box)
{
    // If the property is absent or holds another type, value returns a null pointer. The strings
    // still belong to the control.
    return box->property("Items").value<TStrings*>();
}

// The strings live in the control's window, as the native control's do: the
// first read makes the window, which builds them from the items, whether the
// control has been shown or not.
TEST(ItemControls, StringsAreThereBeforeTheControlIsShown)
{
    for (const ItemControl& control : kItemControls) {
        SCOPED_TRACE(control.className);
        TForm form;
        QWidget* box = ReadItemControl(form, control);
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isVisible());
        // This read is the step that makes the window, which is why it comes before the check of
        // HandleAllocated at the end.
        TStrings* strings = StringsOf(box);
        ASSERT_TRUE(strings);
        EXPECT_EQ(strings->Count(), 3);
        EXPECT_EQ(strings->StringList(), QStringList({"One", "Two", "Three"}));
        // Not every one of these controls need publish Count, so the value is compared only where
        // the property exists.
        if (box->metaObject()->indexOfProperty("Count") >= 0) {
            EXPECT_EQ(box->property("Count").toInt(), 3);
        }
        // TControl is a separate base next to QWidget, so getting from one to the other takes a
        // cast checked at run time.
        EXPECT_TRUE(dynamic_cast<TControl*>(box)->HandleAllocated());
    }
}

// Add, Insert, Items, Delete, the batch and the clear of every collection,
// called through the meta-object system; the strings follow them.
TEST(ItemControls, CollectionOperationsAreCallableByName)
{
    for (const ItemControl& control : kItemControls) {
        SCOPED_TRACE(control.className);
        TForm form;
        QWidget* box = ReadItemControl(form, control);
        ASSERT_TRUE(box);
        // Fetched as a plain QObject, since the five collections have five types and the rest of
        // the test works by name only.
        auto* items = box->property(control.collection).value<QObject*>();
        ASSERT_TRUE(items);
        // Compares the items and the strings with the same list. The strings are fetched from the
        // control again on each call instead of being kept.
        const auto expectShown = [&](const QStringList& captions) {
            EXPECT_EQ(ItemCaptions(items), captions);
            EXPECT_EQ(StringsOf(box)->StringList(), captions);
        };

        QObject* added = nullptr;
        // The type given for the return value has to match the one the method declares, which is
        // why Add uses QObject* and Insert and Items use TCollectionItem*. A direct connection is
        // needed to get a value back at once.
        ASSERT_TRUE(QMetaObject::invokeMethod(items, "Add", Qt::DirectConnection,
                                              Q_RETURN_ARG(QObject*, added)));
        ASSERT_TRUE(added);
        added->setProperty("Caption", QStringLiteral("Four"));
        TCollectionItem* inserted = nullptr;
        ASSERT_TRUE(QMetaObject::invokeMethod(items, "Insert", Qt::DirectConnection,
                                              Q_RETURN_ARG(TCollectionItem*, inserted),
                                              Q_ARG(int, 0)));
        ASSERT_TRUE(inserted);
        inserted->setProperty("Caption", QStringLiteral("Zero"));
        // At run time the check list takes a caption changed on its item to
        // its string with the next change of all items, here the batch below.
        EXPECT_EQ(ItemCaptions(items), QStringList({"Zero", "One", "Two", "Three", "Four"}));

        TCollectionItem* second = nullptr;
        ASSERT_TRUE(QMetaObject::invokeMethod(items, "Items", Qt::DirectConnection,
                                              Q_RETURN_ARG(TCollectionItem*, second),
                                              Q_ARG(int, 1)));
        ASSERT_TRUE(second);
        // "Zero" now stands at position 0, so position 1 is the former first item.
        EXPECT_EQ(second->property("Caption").toString(), "One");

        // Within the batch the indices already shift: deleting 1 removes "One" and leaves Zero,
        // Two, Three, Four, so the second call with 3 removes "Four". The strings are compared
        // only after EndUpdate.
        ASSERT_TRUE(QMetaObject::invokeMethod(items, "BeginUpdate", Qt::DirectConnection));
        ASSERT_TRUE(
            QMetaObject::invokeMethod(items, "Delete", Qt::DirectConnection, Q_ARG(int, 1)));
        ASSERT_TRUE(
            QMetaObject::invokeMethod(items, "Delete", Qt::DirectConnection, Q_ARG(int, 3)));
        ASSERT_TRUE(QMetaObject::invokeMethod(items, "EndUpdate", Qt::DirectConnection));
        expectShown({"Zero", "Two", "Three"});

        ASSERT_TRUE(QMetaObject::invokeMethod(items, control.clear, Qt::DirectConnection));
        expectShown({});
    }
    // The band box's collection has no clear of its own.
    EXPECT_LT(TBBItems::staticMetaObject.indexOfMethod("ClearItems()"), 0);
}

} // namespace

#include "imageitems_test.moc"
