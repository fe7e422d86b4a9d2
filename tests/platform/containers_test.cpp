// Lists, collections, image lists, the status bar and the page control.
#include "canvas.h"
#include "collection.h"
#include "customcombobox.h"
#include "customlistbox.h"
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "pagecontrol.h"
#include "picture.h"
#include "statusbar.h"
#include "stringlist.h"
#include "testing.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using zkvtest::PixelAt;

namespace {

// Runs the action and hands back the text of the EListError it throws. When nothing is thrown it
// returns a marker that matches no expected message, so a missing error shows up as an ordinary
// string mismatch. Exceptions of other types pass straight through and fail the test by
// themselves.
QString ListErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EListError& error) {
        return error.Message();
    }
    return QStringLiteral("(no EListError)");
}

// The exact wording is part of the contract: string lists, collections and the page control are
// all compared with this one message, with the refused index in the parentheses.
QString OutOfBounds(int index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

} // namespace

// ---- TStrings ---------------------------------------------------------------------

TEST(TStringList, BadIndexesThrowTheListErrorNamingTheIndex) {
    // The index serves as the argument inside each action and again as the number expected in the
    // message, so the two have to be changed together.
    struct Case {
        const char* name;
        std::function<void(TStringList&)> action;
        int index;
    } const cases[] = {
        {"Strings past the end", [](TStringList& l) { l.Strings(2); }, 2},
        {"Strings before the start", [](TStringList& l) { l.Strings(-1); }, -1},
        {"Put", [](TStringList& l) { l.Put(5, QStringLiteral("x")); }, 5},
        {"Delete", [](TStringList& l) { l.Delete(2); }, 2},
        {"Insert past Count", [](TStringList& l) { l.Insert(3, QStringLiteral("x")); }, 3},
        {"Objects", [](TStringList& l) { l.Objects(-2); }, -2},
        {"PutObject", [](TStringList& l) { l.PutObject(2, &l); }, 2},
    };
    // Each case gets a fresh list of two strings. Reads, Put and Delete accept 0 and 1, while
    // Insert also accepts 2, the place after the last string; that is why its first refused index
    // is 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        list.SetStrings({QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_EQ(ListErrorOf([&] { c.action(list); }), OutOfBounds(c.index));
        // A refused call must leave the strings as they were, not fail halfway through a change.
        EXPECT_EQ(list.StringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
}

// A line break ends a line instead of separating two. "a\n" is therefore one line, not a line and
// an empty one, while "a\n\nb" does hold an empty line in the middle. "\r\n" counts as one break
// and a lone "\r" as another, so "a\r\nb\rc" gives three lines.
TEST(TStringList, TextJoinsLinesAndSplitsAtEveryKindOfLineBreak) {
    struct Case {
        QString text;
        QStringList lines;
        QString joined;
    } const cases[] = {
        {"a\nb", {"a", "b"}, "a\nb"},
        {"a\r\nb\rc", {"a", "b", "c"}, "a\nb\nc"},
        {"a\n", {"a"}, "a"},
        {"a\n\nb", {"a", "", "b"}, "a\n\nb"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(list.StringList(), c.lines);
        EXPECT_EQ(list.Count(), c.lines.size());
        // Text puts a bare "\n" between lines and none after the last, so text that came in with
        // "\r\n" or a final break does not come back byte for byte.
        EXPECT_EQ(list.Text(), c.joined);
    }
}

TEST(TStringList, SortedListAddsInPlaceAndRefusesPositions) {
    TStringList list;
    // As a form description's Items.Strings = ('pear' 'Apple' 'fig') sets them.
    list.setProperty("Strings", QStringList{"pear", "Apple", "fig"});
    // Switching sorting on reorders the strings already in the list; it does not only affect later
    // additions.
    list.SetSorted(true);
    EXPECT_EQ(list.StringList(), (QStringList{"Apple", "fig", "pear"}));
    // Add on a sorted list returns the place the string landed in: "banana" goes between "Apple"
    // and "fig", so 1. "zucchini" then follows four strings and gets 4.
    EXPECT_EQ(list.Add(QStringLiteral("banana")), 1);
    EXPECT_EQ(list.Add(QStringLiteral("zucchini")), 4);
    // The search ignores case, so "APPLE" finds "Apple".
    EXPECT_EQ(list.IndexOf(QStringLiteral("APPLE")), 0);
    // A caller's position could break the sort order, so Insert is refused even at an index that
    // is in range. The check below shows that "x" did not get in.
    EXPECT_EQ(ListErrorOf([&] { list.Insert(0, QStringLiteral("x")); }),
              QStringLiteral("Operation not allowed on sorted list"));
    EXPECT_EQ(list.StringList(), (QStringList{"Apple", "banana", "fig", "pear", "zucchini"}));
}

TEST(TStringList, ObjectsTravelWithTheirStrings) {
    // The objects live on the stack, so the list may only refer to them; a list that deleted them
    // would corrupt the test. They are declared before the list and outlive it.
    QObject first, second;
    TStringList list;
    list.AddObject(QStringLiteral("one"), &first);
    list.AddObject(QStringLiteral("two"), &second);
    // Inserting in front moves both pairs along: "one" and its object go to 1, "two" and its
    // object to 2. The new string has no object, which reads back as null.
    list.Insert(0, QStringLiteral("zero"));
    EXPECT_EQ(list.Objects(0), nullptr);
    EXPECT_EQ(list.Objects(2), &second);
    EXPECT_EQ(list.IndexOfObject(&first), 1);
    // Deleting "one" takes its object away too, so the second object moves down to 1 and a search
    // for the first gives -1.
    list.Delete(1);
    EXPECT_EQ(list.IndexOfObject(&second), 1);
    EXPECT_EQ(list.IndexOfObject(&first), -1);
}

TEST(TStringList, ChangeSignalsComeOncePerChangeOrOncePerBatch) {
    struct Case {
        const char* name;
        std::function<void(TStringList&)> action;
        // The names of the signals in the order they must arrive; an empty list means that neither
        // signal may be sent.
        QStringList heard;
    } const cases[] = {
        {"Add", [](TStringList& l) { l.Add(QStringLiteral("x")); }, {"changing", "changed"}},
        {"Put", [](TStringList& l) { l.Put(0, QStringLiteral("x")); }, {"changing", "changed"}},
        {"batch of three",
         [](TStringList& l) {
             // Three changes inside two nested batches make one pair of signals. The list goes
             // from a, b to a, b, x, then b, x, then y, x.
             l.BeginUpdate();
             l.Add(QStringLiteral("x"));
             l.Delete(0);
             // Batches nest, so the inner EndUpdate must stay silent and leave the signal to the
             // outer one.
             l.BeginUpdate();
             l.Put(0, QStringLiteral("y"));
             l.EndUpdate();
             l.EndUpdate();
         },
         {"changing", "changed"}},
        {"Strings replaced",
         [](TStringList& l) {
             // Replacing all the strings counts as one change, however many strings go out or come
             // in.
             l.SetStrings({"p", "q", "r"});
         },
         {"changing", "changed"}},
        {"refused Delete", [](TStringList& l) { ListErrorOf([&] { l.Delete(9); }); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        // The list is filled before the signals are connected, so the set-up is not heard and the
        // record holds only what the action caused.
        list.SetStrings({QStringLiteral("a"), QStringLiteral("b")});
        QStringList heard;
        QObject::connect(&list, &TStrings::Changing, [&] { heard << QStringLiteral("changing"); });
        QObject::connect(&list, &TStrings::Changed, [&] { heard << QStringLiteral("changed"); });
        c.action(list);
        // For the refused Delete the record stays empty: the index has to be checked before
        // Changing is sent.
        EXPECT_EQ(heard, c.heard);
    }
}

namespace {

// Strings kept elsewhere, as a list box keeps its rows: only the hooks.
class RowStrings : public TStrings {
public:
    // Public so that the test can compare the storage itself with what went in through the
    // TStrings interface.
    QStringList rows;

    // Checked runs before the subscript, so a bad index raises the list error and never reaches
    // QStringList, which does not report one as an exception.
    void Put(int index, const QString& s) override { rows[Checked(index)] = s; }
    // The range differs from Checked by one: an index equal to the number of rows is allowed and
    // appends, which is what Add on an empty list needs.
    void Insert(int index, const QString& s) override {
        if (index < 0 || index > rows.size())
            IndexError(index);
        rows.insert(index, s);
    }
    void Delete(int index) override { rows.removeAt(Checked(index)); }
    void Clear() override { rows.clear(); }

protected:
    QString Get(int index) const override { return rows[Checked(index)]; }
    int GetCount() const override { return int(rows.size()); }

private:
    // Returns the index so that the check can sit inside a subscript. IndexError has to throw,
    // because the line after it would otherwise pass the bad index on.
    int Checked(int index) const {
        if (index < 0 || index >= rows.size())
            IndexError(index);
        return index;
    }
};

} // namespace

// RowStrings overrides Put, Insert, Delete, Clear, Get and GetCount only. Add, SetText, IndexOf,
// Assign, Strings and the Count property all come from TStrings, which has to build them out of
// these six.
TEST(TStrings, ASubclassGetsTheWholeInterfaceFromItsHooks) {
    RowStrings strings;
    EXPECT_EQ(strings.Add(QStringLiteral("Alpha")), 0);
    // Setting the text replaces what was there: "Alpha" is gone and only the two new rows remain.
    strings.SetText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(strings.rows, (QStringList{"one", "two"}));
    EXPECT_EQ(strings.IndexOf(QStringLiteral("TWO")), 1);
    EXPECT_EQ(strings.property("Count").toInt(), 2);

    TStringList source;
    source.SetStrings({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    // Assign copies between two kinds of TStrings with different storage, so it can rely only on
    // the shared interface.
    strings.Assign(source);
    EXPECT_EQ(strings.rows, source.StringList());
    // Three rows make 3 the first bad index. The error is raised by the subclass's own Checked,
    // yet has the same wording as TStringList's.
    EXPECT_EQ(ListErrorOf([&] { strings.Strings(3); }), OutOfBounds(3));
}

// ---- TCollection ------------------------------------------------------------------

namespace {

class NamedItem : public TCollectionItem {
public:
    QString name;
    // The name is stored before Changed is called, so Update already sees the new one; the "item
    // changed" case hears "B", not "b". Passing false reports a change to this item alone.
    void SetName(const QString& value) {
        name = value;
        Changed(false);
    }
};

// Records what Update heard: an item's name, or "all".
class RecordingCollection : public TCollection {
public:
    // ItemClass tells the base which class Add and Insert create. The static casts to NamedItem in
    // this class are valid only because of it.
    explicit RecordingCollection(QObject* owner = nullptr)
        : TCollection(owner, ItemClass<NamedItem>()) {}
    NamedItem* Item(int index) const { return static_cast<NamedItem*>(Items(index)); }
    // Sets the name directly and not through SetName, which would report a second update. Adding
    // an item is then heard exactly once, as "all".
    NamedItem* AddNamed(const QString& name) {
        auto* item = static_cast<NamedItem*>(Add());
        item->name = name;
        return item;
    }
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < Count(); ++i)
            names << Item(i)->name;
        return names;
    }

    // One entry for each call of Update, oldest first. Tests clear it after their set-up.
    QStringList updates;

protected:
    // A null item means that the collection as a whole changed, by an item added, removed or
    // moved, or by a batch. Otherwise the item is the one whose contents changed.
    void Update(TCollectionItem* item) override {
        updates << (item ? static_cast<NamedItem*>(item)->name : QStringLiteral("all"));
    }
};

} // namespace

// Whatever changes the collection, its items must end in the expected order with indexes that
// match their places, and Update must be called once. The start is always a, b, c.
TEST(TCollection, ChangesKeepTheOrderAndTellUpdate) {
    struct Case {
        const char* name;
        std::function<void(RecordingCollection&)> action;
        QStringList order;
        QStringList updates;
    } const cases[] = {
        {"Add", [](RecordingCollection& c) { c.AddNamed("d"); }, {"a", "b", "c", "d"}, {"all"}},
        {"Insert",
         [](RecordingCollection& c) { static_cast<NamedItem*>(c.Insert(1))->name = "x"; },
         {"a", "x", "b", "c"},
         {"all"}},
        {"Delete", [](RecordingCollection& c) { c.Delete(1); }, {"a", "c"}, {"all"}},
        {"item freed", [](RecordingCollection& c) { delete c.Item(0); }, {"b", "c"}, {"all"}},
        {"last moved to the front",
         [](RecordingCollection& c) { c.Item(2)->SetIndex(0); },
         {"c", "a", "b"},
         {"all"}},
        {"first moved to the end",
         [](RecordingCollection& c) { c.Item(0)->setProperty("Index", 2); },
         {"b", "c", "a"},
         {"all"}},
        {"item changed",
         [](RecordingCollection& c) { c.Item(1)->SetName("B"); },
         {"a", "B", "c"},
         {"B"}},
        {"batch",
         [](RecordingCollection& c) {
             // Adding, deleting and renaming turn a, b, c into a, b, c, d, then b, c, d, then B,
             // c, d. Even the rename, which alone would name its item, is folded into the single
             // "all" at the end of the batch.
             c.BeginUpdate();
             c.AddNamed("d");
             c.Delete(0);
             c.Item(0)->SetName("B");
             c.EndUpdate();
         },
         {"B", "c", "d"},
         {"all"}},
        {"Clear", [](RecordingCollection& c) { c.Clear(); }, {}, {"all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCollection collection;
        for (const char* name : {"a", "b", "c"})
            collection.AddNamed(QLatin1String(name));
        // Adding the three items recorded three updates of its own, which must not count towards
        // the case.
        collection.updates.clear();
        c.action(collection);
        EXPECT_EQ(collection.Names(), c.order);
        EXPECT_EQ(collection.updates, c.updates);
        // Each item reports its place and its collection itself, so this catches an item left with
        // an old index after an insert, a delete or a move.
        for (int i = 0; i < collection.Count(); ++i) {
            EXPECT_EQ(collection.Item(i)->Index(), i);
            EXPECT_EQ(collection.Item(i)->Collection(), &collection);
        }
    }
}

// With two items, Items and Delete accept 0 and 1, and Insert also 2. Moving an item past the end
// is refused and not cut back to the last place.
TEST(TCollection, BadIndexesThrowTheListErrorNamingTheIndex) {
    struct Case {
        const char* name;
        std::function<void(RecordingCollection&)> action;
        int index;
    } const cases[] = {
        {"Items", [](RecordingCollection& c) { c.Items(2); }, 2},
        {"Delete", [](RecordingCollection& c) { c.Delete(-1); }, -1},
        {"Insert", [](RecordingCollection& c) { c.Insert(3); }, 3},
        {"Index moved past the end", [](RecordingCollection& c) { c.Item(0)->SetIndex(7); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCollection collection;
        collection.AddNamed("a");
        collection.AddNamed("b");
        EXPECT_EQ(ListErrorOf([&] { c.action(collection); }), OutOfBounds(c.index));
        // The names are the same in the same order, so neither the refused Insert nor the refused
        // move has altered anything.
        EXPECT_EQ(collection.Names(), (QStringList{"a", "b"}));
    }
}

TEST(TCollection, TheOwnerFreesTheCollectionAndItsItems) {
    auto owner = std::make_unique<QObject>();
    auto* collection = new RecordingCollection(owner.get());
    EXPECT_EQ(collection->Owner(), owner.get());
    // A QPointer turns null when its object is destroyed, which lets the test ask later whether an
    // item is still alive.
    QPointer<QObject> item = collection->Add();
    RecordingCollection other;
    // Changing an item's collection takes it out of the first and makes the second its QObject
    // parent, so ownership moves along with it.
    static_cast<NamedItem*>(item.data())->SetCollection(&other);
    EXPECT_EQ(collection->Count(), 0);
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(item->parent(), &other);
    QPointer<QObject> kept = collection->Add();
    // Deleting the owner takes the collection with it, and the collection its remaining item. The
    // item that moved to the other collection must survive, since it no longer belongs to this
    // one.
    owner.reset();
    EXPECT_TRUE(kept.isNull());
    EXPECT_FALSE(item.isNull());
}

// ---- TImageList -------------------------------------------------------------------

namespace {

// Strips repeat these four colours, so with blocks as wide as an image, the image number gives the
// colour to expect.
const QColor kStripColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// Blocks of the colours above, each `block` pixels wide, `height` high.
QImage Strip(int blocks, int block, int height = 16) {
    QImage image(blocks * block, height, QImage::Format_RGB32);
    QPainter p(&image);
    for (int i = 0; i < blocks; ++i)
        p.fillRect(i * block, 0, block, height, kStripColors[i % 4]);
    return image;
}

// The default magenta is the same colour as clFuchsia, which the drawing test expects wherever
// nothing was painted.
QImage Canvas(int w, int h, const QColor& color = Qt::magenta) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

// A strip is cut into as many whole images as fit: 40 pixels at width 16 give 2, and the last 8
// pixels are dropped. A strip narrower than one image, such as 8 at width 16, still gives one.
TEST(TImageList, AStripIsSplitIntoWidthWideImages) {
    struct Case {
        int stripWidth;
        int listWidth;
        int count;
    } const cases[] = {{48, 16, 3}, {16, 16, 1}, {40, 16, 2}, {8, 16, 1}, {64, 32, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stripWidth);
        TImageList list;
        list.SetWidth(c.listWidth);
        // The strip widths are multiples of 8, so blocks of 8 pixels build each of them exactly.
        // Add returns the index of the first image it added, which is 0 for an empty list.
        EXPECT_EQ(list.Add(Strip(c.stripWidth / 8, 8)), 0);
        EXPECT_EQ(list.Count(), c.count);
        // A second strip goes behind the first, so its index equals the count so far. In the last
        // case it is 16 pixels wide against a list width of 32 and must still give one image.
        EXPECT_EQ(list.Add(Strip(1, 16)), c.count);
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_EQ(list.Image(i).size(), QSize(c.listWidth, 16));
    }
    TImageList list;
    list.Add(Strip(3, 16));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Image(i).pixelColor(8, 8), kStripColors[i]) << i;
    // Asking for an image past the end gives a null image and no exception, unlike the indexes of
    // string lists and collections.
    EXPECT_TRUE(list.Image(3).isNull());
}

TEST(TImageList, DrawingKeepsTransparentPixelsAndGreysDisabledImages) {
    // A white 8 x 8 square, a black pixel at (2, 2), on a grey ground that the
    // mask colour makes transparent.
    QImage glyph = Canvas(16, 16, Qt::darkGray);
    // The temporary painter is destroyed at the end of the statement, so it has let go of the
    // image before the next line sets a pixel directly. The square covers 4 to 11 in both
    // directions.
    QPainter(&glyph).fillRect(4, 4, 8, 8, Qt::white);
    glyph.setPixelColor(2, 2, Qt::black);

    // A point on the canvas and the colour expected there, kept as a TColor so that system colours
    // are resolved only when compared.
    struct Sample {
        int x;
        int y;
        TColor color;
    };
    struct Case {
        const char* name;
        bool masked;
        bool enabled;
        TColor bkColor;
        std::vector<Sample> samples;
    } const cases[] = {
        {"masked", true, true, clNone, {{0, 0, clFuchsia}, {5, 5, clWhite}, {2, 2, clBlack}}},
        {"unmasked", false, true, clNone, {{0, 0, clGray}, {5, 5, clWhite}}},
        {"on a background colour", true, true, clNavy, {{0, 0, clNavy}, {5, 5, clWhite}}},
        {"disabled",
         true,
         false,
         clNone,
         // White and transparent pixels vanish; the rest casts a highlight one
         // pixel down and right under a shadow.
         {{0, 0, clFuchsia}, {5, 5, clFuchsia}, {2, 2, clBtnShadow}, {3, 3, clBtnHighlight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageList list;
        list.SetMasked(c.masked);
        list.SetBkColor(c.bkColor);
        // The list decides whether the mask colour counts: with Masked off, the grey ground stays
        // and (0, 0) is painted grey. With clDefault the image's own ground colour is the one made
        // transparent.
        list.AddMasked(glyph, clDefault);
        QImage canvas = Canvas(20, 20);
        QPainter p(&canvas);
        list.Draw(p, 0, 0, 0, c.enabled);
        // The list holds one image, so index 7 does not exist. Drawing it over the same spot must
        // neither throw nor disturb the result of the call before.
        list.Draw(p, 0, 0, 7, c.enabled);
        p.end();
        for (const Sample& s : c.samples)
            EXPECT_EQ(PixelAt(canvas, s.x, s.y), ColorToRGB(s.color)) << "at " << s.x << "," << s.y;
    }
}

// The mask is as wide as the whole strip and is cut up with it. Its white pixel at x = 20 falls
// into the second image, at 20 - 16 = 4.
TEST(TImageList, AMaskMakesItsWhitePixelsTransparent) {
    QImage mask = Canvas(32, 16, Qt::black);
    mask.setPixelColor(3, 4, Qt::white);
    mask.setPixelColor(20, 5, Qt::white);
    TImageList list;
    list.Add(Strip(2, 16), mask);
    EXPECT_EQ(qAlpha(list.Image(0).pixel(3, 4)), 0);
    EXPECT_EQ(qAlpha(list.Image(1).pixel(4, 5)), 0);
    // Where the mask is black the picture keeps its colour at full opacity, as on the pixel next
    // to the transparent one.
    EXPECT_EQ(list.Image(0).pixel(4, 4), QColor(Qt::red).rgba());
    QImage bitmap;
    // GetBitmap gives a picture without holes: the transparent pixel comes back in the button face
    // colour. For an index past the end it returns false.
    ASSERT_TRUE(list.GetBitmap(0, bitmap));
    EXPECT_EQ(PixelAt(bitmap, 3, 4), ColorToRGB(clBtnFace));
    EXPECT_FALSE(list.GetBitmap(2, bitmap));
}

namespace {

// Writes an image list stream as the system writes one: the "IL" header, a
// bitmap of the images four to a row, bottom row first, and a monochrome mask
// that is set (transparent) at each image's top-left pixel.
struct StreamSpec {
    // The test cases fill this struct by position, so the order of the fields matters: {32, true,
    // false, 3, 32} is depth, masked, alpha, count and side.
    int depth = 32;
    bool masked = true;
    // 32 bits: alpha 255 but 0 at each image's (1, 1).
    bool alpha = false;
    // Five images are one more than a row holds, so the default stream needs a second row that is
    // only partly used.
    int count = 5;
    int side = 16;
    quint16 version = 0x0101;
    quint32 compression = 0;
    // Height of the mask bitmap in pixels. A negative value makes it as high as the images'
    // bitmap, the only height the decoder accepts.
    int maskRows = -1;
};

const QColor kStreamColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::darkCyan};

// Writes the low byte first and ignores everything above 16 bits, so 0x0600 comes out as the bytes
// 00 06.
void Put16(QByteArray& out, quint32 v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void Put32(QByteArray& out, quint32 v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A bitmap file with its header; `value` gives each pixel's palette index or
// its BGRA bytes.
QByteArray StreamBitmap(int width, int height, int depth, quint32 compression,
                        const QList<QRgb>& palette, const std::function<quint32(int, int)>& value) {
    // Palette entries are expected only at 8 bits or fewer. The rows are built one by one and
    // padded, so the data has the exact layout that the decoder must undo.
    QByteArray out("BM");
    // The pixels start after a 14-byte file header, a 40-byte information header and 4 bytes for
    // each palette entry: 62 for the two-colour mask, 74 for the five-colour images.
    const int offset = 14 + 40 + 4 * int(palette.size());
    Put32(out, offset); // written as the system does: the headers only
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, depth);
    Put32(out, compression);
    // Rows are padded to a multiple of 4 bytes. A row of 64 pixels takes 8 bytes at 1 bit, 32 at 4
    // bits and 192 at 24 bits.
    const int stride = (width * depth + 31) / 32 * 4;
    Put32(out, stride * height);
    Put32(out, 0);
    Put32(out, 0);
    // The palette holds just the colours in use, not the 256 or 16 that the depth allows, so a
    // reader has to take its length from here to find the pixels.
    Put32(out, quint32(palette.size()));
    Put32(out, 0);
    // The mask drops the alpha byte of the QRgb. Written low byte first, the rest gives blue,
    // green, red and zero, the order of a bitmap's palette.
    for (QRgb c : palette)
        Put32(out, c & 0xFFFFFF);
    // The height in the header is positive, which in a bitmap means that the bottom row comes
    // first.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const quint32 v = value(x, y);
            if (depth <= 8) {
                // Several pixels share a byte and the leftmost takes the highest bits. At 4 bits,
                // x = 0 is shifted by 4 and x = 1 by 0; at 1 bit the shifts run from 7 down to 0.
                // At 8 bits the shift is always 0.
                const int shift = 8 - depth * (x % (8 / depth) + 1);
                row[x * depth / 8] = char(uchar(row[x * depth / 8]) | (v << shift));
            } else {
                // Writes blue, green, red and, at 32 bits, alpha. At 24 bits the loop stops after
                // three bytes and the alpha is left out.
                for (int b = 0; b < depth / 8; ++b)
                    row[x * depth / 8 + b] = char((v >> (8 * b)) & 0xFF);
            }
        }
        out += row;
    }
    return out;
}

QByteArray ImageListStream(const StreamSpec& s) {
    // Images lie four to a row and the number of rows is rounded up: 5 images of 16 pixels need a
    // bitmap of 64 x 32, and 3 images of 32 pixels one of 128 x 32.
    const int width = 4 * s.side;
    const int height = (s.count + 3) / 4 * s.side;
    QByteArray out("IL");
    Put16(out, s.version);
    // The number of images, the number the bitmap has room for, the images in a row, and the width
    // and height of one: 5, 8, 4, 16, 16 by default. After "IL" and the version, the count lies at
    // byte 4 and the width at byte 10, the places the refusal test patches.
    for (int v : {s.count, (s.count + 3) / 4 * 4, 4, s.side, s.side})
        Put16(out, v);
    Put32(out, 0xFFFFFFFF);
    // The lowest bit says whether a mask bitmap follows; the depth is added as it is, so 32 bits
    // with a mask gives 33.
    Put16(out, (s.masked ? 1 : 0) | s.depth);
    for (int i = 0; i < 4; ++i)
        Put16(out, 0xFFFF);
    // Finds the image a bitmap pixel belongs to. With 16-pixel images, (20, 5) lies in image 1 and
    // (3, 18) in image 4.
    const auto imageAt = [&](int x, int y) { return (y / s.side) * 4 + x / s.side; };
    QList<QRgb> palette;
    if (s.depth <= 8)
        for (const QColor& c : kStreamColors)
            palette << c.rgb();
    out += StreamBitmap(width, height, s.depth, s.compression, palette, [&](int x, int y) {
        // The bitmap has room for eight images but there are only five colours. The remainder
        // keeps the index inside the palette; the unused places 5 to 7 simply repeat the first
        // colours.
        const int image = imageAt(x, y) % 5;
        if (s.depth <= 8)
            return quint32(image);
        const QColor c = kStreamColors[image];
        const bool clear = s.alpha && x % s.side == 1 && y % s.side == 1;
        // Without alpha the fourth byte is zero in every pixel. The "32 bits, masked" case expects
        // such images to be opaque, so the decoder may not read zeros throughout as fully
        // transparent.
        const quint32 alpha = s.alpha && !clear ? 0xFF000000u : 0;
        return alpha | (quint32(c.red()) << 16) | (quint32(c.green()) << 8) | quint32(c.blue());
    });
    if (s.masked) {
        // A row count of its own gives a mask that does not fit the images, which the refusal test
        // needs.
        const int rows = s.maskRows >= 0 ? s.maskRows : height;
        // The palette is black then white, so a value of 1 is white, meaning transparent. Only the
        // top-left pixel of each image gets it.
        out += StreamBitmap(width, rows, 1, 0, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                            [&](int x, int y) { return x % s.side == 0 && y % s.side == 0; });
    }
    return out;
}

} // namespace

// The two marked pixels tell where transparency came from: the mask clears (0, 0) and the alpha
// channel clears (1, 1). When the stream carries real alpha, its mask is ignored and the corner
// stays opaque.
TEST(TImageList, TheSystemsImageListStreamGivesTheImagesTheirMaskOrAlpha) {
    struct Case {
        const char* name;
        StreamSpec spec;
        // Whether each image's top-left pixel, which the mask clears, is transparent.
        bool cornerTransparent;
    };
    const Case cases[] = {
        {"32 bits, masked", {32, true, false}, true},
        {"32 bits with alpha: the mask is not used", {32, true, true}, false},
        {"24 bits, masked", {24, true}, true},
        {"24 bits, unmasked", {24, false}, false},
        {"8 bits with a palette", {8, true}, true},
        {"4 bits with a palette", {4, true}, true},
        {"32 x 32 images", {32, true, false, 3, 32}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageList list;
        // The list starts with two images so that the test can tell replacing from appending: the
        // count afterwards must be that of the stream alone.
        list.Add(Strip(2, 16));
        int changes = 0;
        QObject::connect(&list, &TCustomImageList::Changed, [&] { ++changes; });
        list.SetBitmap(ImageListStream(c.spec));
        // Dropping the old images, taking the new size and adding the new images must be heard as
        // one change.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(list.Count(), c.spec.count);
        // The size comes from the stream and overrides the list's own, so the last case turns a
        // list of 16-pixel images into one of 32-pixel images.
        EXPECT_EQ(list.Width(), c.spec.side);
        EXPECT_EQ(list.Height(), c.spec.side);
        for (int i = 0; i < list.Count(); ++i) {
            const QImage image = list.Image(i);
            // (5, 5) is away from both marked pixels, so it shows the image's plain colour
            // whatever the mask and alpha do.
            EXPECT_EQ(image.pixelColor(5, 5), kStreamColors[i % 5]) << "image " << i;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), c.cornerTransparent ? 0 : 255) << "image " << i;
            EXPECT_EQ(qAlpha(image.pixel(1, 1)), c.spec.alpha ? 0 : 255) << "image " << i;
        }
    }
}

TEST(TImageList, AStreamThatCannotBeDecodedIsRefusedAndChangesNothing) {
    // Takes the data by value, so the good stream stays intact for the next case. The length comes
    // from strlen, so a patch cannot contain a zero byte; those used here do not need one.
    const auto patched = [](QByteArray data, int at, const char* bytes) {
        data.replace(at, int(strlen(bytes)), bytes);
        return data;
    };
    const QByteArray good = ImageListStream({});
    struct Case {
        const char* name;
        QByteArray stream;
        const char* message;
    };
    // Each stream breaks one rule. A patched count of 9 exceeds the room for 2 rows of 4. The
    // bytes 4C 04 make the width 0x044C, or 1100. A mask of 16 rows does not match images 32 rows
    // high. Cutting off 10 bytes shortens the mask at the very end.
    const Case cases[] = {
        {"no header", patched(good, 0, "XX"), "does not begin with the \"IL\" header"},
        {"another version", ImageListStream({32, true, false, 5, 16, 0x0600}),
         "version 0x0600 cannot be read"},
        {"cut short", good.left(good.size() - 10), "ends too early"},
        {"run-length compressed", ImageListStream({8, true, false, 5, 16, 0x0101, 1}),
         "is compressed (1)"},
        {"more images than room", patched(good, 4, "\x09"), "holds 9 images but its bitmap has "
                                                             "room for 8"},
        {"a mask of another size", ImageListStream({32, true, false, 5, 16, 0x0101, 0, 16}),
         "the mask of the image list data is 64 x 16 pixels"},
        {"images larger than any icon", patched(good, 10, "\x4C\x04"),
         "holds 5 images of 1100 x 16 pixels"},
        {"empty", QByteArray(), "does not begin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageList list;
        // Two images are put in first, so the checks after the error can see that a failed load
        // keeps the old images and the old width.
        list.Add(Strip(2, 16));
        try {
            list.SetBitmap(c.stream);
            ADD_FAILURE() << "decoded without error";
        } catch (const EReadError& error) {
            // Only a part of the message is compared, the part that names the reason, so the words
            // around it may change.
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.message)))
                << error.Message().toStdString();
        }
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Width(), 16);
    }
}

TEST(TImageList, ADescriptionsBitmapDataFillsTheList) {
    // A form description carries binary data as hexadecimal digits between braces, so the stream
    // has to come through the text reader unchanged.
    const QString hex = QString::fromLatin1(ImageListStream({}).toHex().toUpper());
    TForm form;
    ReadForm(&form, QStringLiteral("object Form1: TForm\n"
                                   "  object ImageList1: TImageList\n"
                                   "    Left = 24\n"
                                   "    Top = 8\n"
                                   "    Bitmap = {\n      %1}\n"
                                   "  end\n"
                                   "end\n")
                        .arg(hex));
    auto* images = form.findChild<TImageList*>(QStringLiteral("ImageList1"));
    ASSERT_TRUE(images);
    EXPECT_EQ(images->Count(), 5);
    EXPECT_EQ(images->Image(2).pixelColor(5, 5), QColor(Qt::blue));
    // An image list is not shown on the form, so its Left and Top are not a position on screen;
    // they are kept as one point.
    EXPECT_EQ(images->DesignInfo(), QPoint(24, 8));

    TForm broken;
    try {
        ReadForm(&broken, QStringLiteral("object Form1: TForm\n"
                                         "  object ImageList1: TImageList\n"
                                         "    Bitmap = {494C0006}\n"
                                         "  end\n"
                                         "end\n"));
        ADD_FAILURE() << "read without error";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Line(), 3);
        EXPECT_TRUE(error.Message().contains(QLatin1String("image list data")))
            << error.Message().toStdString();
    }
}

TEST(TImageList, ChangeLinksHearEveryChangeAndUnhookWhicheverGoesFirst) {
    auto list = std::make_unique<TImageList>();
    // Records who called the link. An image list passes itself as the sender.
    QList<QObject*> senders;
    auto link = std::make_unique<TChangeLink>();
    link->SetOnChange([&](QObject* sender) { senders << sender; });
    list->RegisterChanges(link.get());
    EXPECT_EQ(link->Sender(), list.get());

    list->Add(Strip(2, 16));
    list->Replace(1, Strip(1, 16));
    list->Delete(0);
    list->BeginUpdate();
    list->Add(Strip(1, 16));
    list->Add(Strip(1, 16));
    list->EndUpdate();
    list->Clear();
    // Five calls for Add, Replace, Delete, the batch and Clear. The two additions in the batch
    // count once.
    EXPECT_EQ(senders, (QList<QObject*>(5, list.get())));

    // The link goes first: the list no longer calls it.
    link.reset();
    // The list must have dropped its pointer when the link was destroyed. A call through it would
    // touch freed memory, and the number of senders must stay at five.
    list->Add(Strip(1, 16));
    EXPECT_EQ(senders.size(), 5);

    // The list goes first: the link forgets it.
    TChangeLink survivor;
    list->RegisterChanges(&survivor);
    list.reset();
    // Destruction in the other order: the link's pointer back to the list is cleared, so
    // destroying the link later does not reach a list that is gone.
    EXPECT_EQ(survivor.Sender(), nullptr);
}

TEST(TImageList, ResourceFolderLoadsEveryImageInFileNameOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Written out of order; the one without alpha gets its bottom-left colour
    // made transparent.
    QImage withAlpha(16, 16, QImage::Format_ARGB32);
    // This picture brings its own transparency, so its colours must be left alone; only pictures
    // without alpha have one colour removed.
    withAlpha.fill(Qt::transparent);
    withAlpha.setPixelColor(5, 5, Qt::blue);
    ASSERT_TRUE(withAlpha.save(dir.filePath(QStringLiteral("01.png"))));
    QImage opaque = Canvas(16, 16, Qt::green);
    opaque.setPixelColor(8, 8, Qt::red);
    ASSERT_TRUE(opaque.save(dir.filePath(QStringLiteral("00.bmp"))));
    ASSERT_TRUE(Strip(2, 16).save(dir.filePath(QStringLiteral("02.png"))));

    TImageList list;
    int changes = 0;
    QObject::connect(&list, &TCustomImageList::Changed, [&] { ++changes; });
    // File names decide the order: 00.bmp is image 0, 01.png is image 1, and the double-width
    // 02.png gives images 2 and 3. Four images from three files still make one change.
    list.SetResourceFolder(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Image(0).pixelColor(8, 8), QColor(Qt::red));
    // The top-left pixel has the same green as the bottom-left one and becomes transparent with
    // it, while the red pixel stays.
    EXPECT_EQ(qAlpha(list.Image(0).pixel(0, 0)), 0);
    EXPECT_EQ(list.Image(1).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(list.Image(3).pixelColor(5, 5), QColor(Qt::green));

    // A new size reads the folder again in pieces of the new width.
    list.SetWidth(8);
    EXPECT_EQ(list.Count(), 8);
}

// Files are counted from their headers and decoded when first drawn: a file
// whose body fails after a sound header keeps its place as a clear image, and
// changes made before anything was decoded keep every image at its index.
TEST(TImageList, FolderFilesAreDecodedWhenFirstUsedAndKeepTheirPlaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // Each file has one coloured pixel of its own on a clear ground, so an image that ends up at
    // the wrong index is recognised by its colour.
    for (int i = 0; i < 3; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixelColor(4, 4, colours[i]);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("0%1.png").arg(i))));
    }
    // Its size line and colours are sound, its rows missing.
    QFile cut(dir.filePath(QStringLiteral("03.xpm")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("/* XPM */\nstatic const char *cut[] = {\n\"16 16 1 1\",\n\". c #FF0000\",\n};\n");
    cut.close();
    QFile notes(dir.filePath(QStringLiteral("README.md")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture\n");
    notes.close();

    TImageList list;
    list.SetResourceFolder(dir.path() + QLatin1Char('/'));
    // Three good files and the damaged one. The README is not a picture and must not take up an
    // index.
    ASSERT_EQ(list.Count(), 4);
    // The damaged file has to give a clear image of the right size, since leaving it out would
    // move whatever follows it.
    const QImage broken = list.Image(3);
    EXPECT_EQ(broken.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(broken.pixel(4, 4)), 0);

    TImageList changed;
    changed.SetResourceFolder(dir.path() + QLatin1Char('/'));
    // The delete comes before any image has been asked for, so the list must drop the first entry
    // without mixing up which file belongs to which index: green moves to 0 and blue to 1.
    changed.Delete(0);
    ASSERT_EQ(changed.Count(), 3);
    EXPECT_EQ(changed.Image(0).pixelColor(4, 4), QColor(Qt::green));
    EXPECT_EQ(changed.Image(1).pixelColor(4, 4), QColor(Qt::blue));
}

// A program that lacks another's compiled-in pictures (a viewer of its forms)
// reads them from folders on disk that stand in for ":/resources/".
class PictureFolderTest : public ::testing::Test {
protected:
    // Creates the picture folder and its "list" subfolder inside a temporary directory, then
    // registers the former. The assertions stop a test from running against folders that do not
    // exist.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("pictures/list")));
        SetPictureFolders({Folder()});
    }
    // The registered folders are shared by the whole program, so they are cleared here before
    // another test can look up a picture in them.
    void TearDown() override { SetPictureFolders({}); }
    QString Folder() const { return m_root.filePath(QStringLiteral("pictures")); }
    // The parent of the registered folder. A file placed here can be reached from the folder only
    // by a name that contains "..".
    QString Root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
};

TEST_F(PictureFolderTest, PicturesTheProgramLacksAreReadFromThem) {
    const QImage red = Canvas(4, 4, Qt::red);
    ASSERT_TRUE(red.save(Folder() + QStringLiteral("/red.png")));
    ASSERT_TRUE(red.save(Folder() + QStringLiteral("/ZKVOPENF.png")));
    ASSERT_TRUE(red.save(Root() + QStringLiteral("/outside.png")));
    struct Case {
        const char* name;
        const char* resource;
        // The disk pictures are all 4 x 4, so the size alone shows which source was used.
        QSize size;  // 0 x 0: no picture
    };
    const Case cases[] = {
        {"on disk only", "red", QSize(4, 4)},
        {"compiled in and on disk: the compiled-in one", "ZKVOPENF",
         LoadResourceImage(QStringLiteral(":/resources/ZKVOPENF.xpm")).size()},
        {"a name that climbs out of the folder", "../outside", QSize(0, 0)},
        {"nowhere", "nowhere", QSize(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        picture.SetResource(QLatin1String(c.resource));
        EXPECT_EQ(picture.Image().size(), c.size);
    }
    // The "compiled in and on disk" case tells the two sources apart by size, so it would prove
    // nothing if the compiled-in picture were 4 x 4 as well.
    ASSERT_NE(LoadResourceImage(QStringLiteral(":/resources/ZKVOPENF.xpm")).size(), QSize(4, 4));

    // A window icon is decoded when drawn, and is null where there is nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        picture.SetResource(QLatin1String(c.resource));
        const QIcon icon = picture.Icon();
        EXPECT_EQ(icon.isNull(), c.size.isEmpty());
        if (!c.size.isEmpty()) {
            // Image comparison also looks at the format, so both sides are converted to the same
            // one and only the pixels can differ.
            EXPECT_EQ(icon.pixmap(c.size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                      picture.Image().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // What a viewer names for a picture found nowhere: every place, in order.
    EXPECT_EQ(ResourceImageCandidates(QStringLiteral("nowhere")),
              (QStringList{":/resources/nowhere.xpm", ":/resources/nowhere.png",
                           ":/resources/nowhere.bmp", Folder() + "/nowhere.xpm",
                           Folder() + "/nowhere.png", Folder() + "/nowhere.bmp"}));
    // Only the three compiled-in places are left; a name that climbs out of the folder gets no
    // candidates on disk.
    EXPECT_EQ(ResourceImageCandidates(QStringLiteral("../outside")).size(), 3);

    // An image list's compiled-in folder, the same way.
    ASSERT_TRUE(Strip(2, 16).save(Folder() + QStringLiteral("/list/00.png")));
    TImageList list;
    // The path below ":/resources/" is looked up in the registered folder, so this reads
    // pictures/list on disk. The one strip in it gives two images.
    list.SetResourceFolder(QStringLiteral(":/resources/list/"));
    EXPECT_EQ(list.Count(), 2);
    SetPictureFolders({});
    // The same path is set again on purpose: with the folders gone, it has to be read again and
    // not kept because it looks unchanged.
    list.SetResourceFolder(QStringLiteral(":/resources/list/"));
    EXPECT_EQ(list.Count(), 0);
}

// ---- TStatusBar -------------------------------------------------------------------

namespace {

// The panel widths are those asked for; the bar stretches or cuts the last one when it lays them
// out.
std::unique_ptr<TStatusBar> MakeStatusBar(int width, std::initializer_list<int> panelWidths) {
    auto bar = std::make_unique<TStatusBar>();
    bar->SetWidth(width);
    for (int w : panelWidths)
        bar->Panels()->Add()->SetWidth(w);
    return bar;
}

} // namespace

TEST(TStatusBar, DefaultsToABottomBarOfTheClassicHeight) {
    TStatusBar bar;
    EXPECT_EQ(bar.Height(), 19);
    EXPECT_EQ(bar.Align(), Vcl::alBottom);
    EXPECT_EQ(bar.BaseColor(), clBtnFace);
    EXPECT_TRUE(bar.SizeGrip());
    EXPECT_FALSE(bar.SimplePanel());
    TStatusPanel* panel = bar.Panels()->Add();
    EXPECT_EQ(panel->Width(), 50);
    EXPECT_EQ(panel->Bevel(), TStatusPanel::pbLowered);
    EXPECT_EQ(panel->Alignment(), Vcl::taLeftJustify);
}

// Panels start 2 pixels from the top of the 19-pixel bar, with a gap of 2 between them. After 150
// the next starts at 152 and gets the remaining 558 - 152 = 406, whatever its own width says. A
// lone panel of 600 is cut to 558.
TEST(TStatusBar, PanelsRunLeftToRightAndTheLastReachesTheEnd) {
    struct Case {
        std::initializer_list<int> widths;
        std::vector<QRect> rects;
    } const cases[] = {
        {{150, 50}, {QRect(0, 2, 150, 17), QRect(152, 2, 406, 17)}},
        {{100, 50, 80}, {QRect(0, 2, 100, 17), QRect(102, 2, 50, 17), QRect(154, 2, 404, 17)}},
        {{600}, {QRect(0, 2, 558, 17)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rects.size());
        auto bar = MakeStatusBar(558, c.widths);
        for (int i = 0; i < int(c.rects.size()); ++i)
            EXPECT_EQ(bar->PanelRect(i), c.rects[i]) << i;
        // The index after the last panel gives a null rectangle and no error.
        EXPECT_TRUE(bar->PanelRect(int(c.rects.size())).isNull());
    }
}

TEST(TStatusBar, APanelHasAOnePixelLoweredEdge) {
    auto bar = MakeStatusBar(558, {150, 50});
    const QImage image = zkvtest::Grab(bar.get());
    // The first panel covers x 0 to 149 and y 2 to 18. Its top edge is shadow up to x = 148, while
    // the right column at 149 is highlight from top to bottom, corner included. The gap at 150 and
    // the line above the panels stay in the face colour, and the next panel's edge starts at 152.
    EXPECT_EQ(PixelAt(image, 0, 2), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, 148, 2), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, 149, 2), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, 149, 18), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, 149, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, 1, 3), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 150, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 10, 1), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 152, 2), ColorToRGB(clBtnShadow));
}

TEST(TStatusBar, TextSitsWhereItsAlignmentPutsIt) {
    struct Case {
        Vcl::TAlignment alignment;
        const char* name;
    } const cases[] = {
        {Vcl::taLeftJustify, "left"}, {Vcl::taCenter, "centre"}, {Vcl::taRightJustify, "right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel asks for 200 but is the last one, so it reaches the full 300; the gaps further
        // down are measured against that rectangle.
        auto bar = MakeStatusBar(300, {200});
        TStatusPanel* panel = bar->Panels()->Items(0);
        panel->SetText(QStringLiteral("Ready"));
        panel->SetAlignment(c.alignment);
        const QImage image = zkvtest::Grab(bar.get());
        // Finds the leftmost and rightmost columns with a dark pixel, looking only at rows inside
        // the panel's edges. With no dark pixel, first stays at the width and last at -1, and the
        // assertion below fails.
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 3; y < 17; ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
        ASSERT_GE(last, first);
        // Inside the edge and the two-pixel padding.
        const QRect panelRect = bar->PanelRect(0);
        EXPECT_GE(first, panelRect.left() + 3);
        EXPECT_LE(last, panelRect.right() - 3);
        // The text may start no closer than 3 pixels and no further than 5, since a glyph can
        // leave a little space at its side. When centred, the two gaps may differ by up to 3 for
        // the same reason and for rounding.
        const int leftGap = first - panelRect.left(), rightGap = panelRect.right() - last;
        if (c.alignment == Vcl::taLeftJustify)
            EXPECT_LE(leftGap, 5);
        else if (c.alignment == Vcl::taRightJustify)
            EXPECT_LE(rightGap, 5);
        else
            EXPECT_LE(std::abs(leftGap - rightGap), 3);
    }
}

// The grip needs both a border that can be dragged and SizeGrip turned on; the other two cases
// each take one of these away.
TEST(TStatusBar, TheGripShowsOnlyInAResizableWindow) {
    struct Case {
        const char* name;
        bool fixedWindow;
        bool sizeGrip;
        bool grip;
    } const cases[] = {
        {"resizable", false, true, true},
        {"fixed border", true, true, false},
        {"grip turned off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm window;
        window.SetClientWidth(300);
        window.SetClientHeight(100);
        if (c.fixedWindow)
            window.SetBorderStyle(TForm::bsSingle);
        auto* bar = new TStatusBar(&window);
        bar->SetSizeGrip(c.sizeGrip);
        bar->Panels()->Add()->SetWidth(100);
        // The bar sits at the bottom by default: 100 - 19 = 81. It is asserted because the grip is
        // looked for relative to this size.
        ASSERT_EQ(bar->geometry(), QRect(0, 81, 300, 19));
        const QImage image = zkvtest::Grab(bar);
        const int right = bar->width() - 1, bottom = bar->height() - 1;
        // Two pixels from the corner lies a shadow line, three a highlight line.
        EXPECT_EQ(PixelAt(image, right - 1, bottom - 1),
                  ColorToRGB(c.grip ? clBtnShadow : clBtnFace));
        EXPECT_EQ(PixelAt(image, right - 2, bottom - 1),
                  ColorToRGB(c.grip ? clBtnHighlight : clBtnFace));
    }
}

// ---- TPageControl -----------------------------------------------------------------

namespace {

// A realistic mix of short and long captions, one of them ending in a space, which together are
// too wide for one row at the demo's 558 pixels.
const QStringList kDemoCaptions = {"New Style ( Flat / No Flat )",
                                   "Edits",
                                   "EditDate",
                                   "Color and Font ",
                                   "Drive and Folders",
                                   "ImageCheckLists",
                                   "ComboBoxs",
                                   "ListBoxs",
                                   "Check and RadioButton",
                                   "About..."};

// A tab width of 0 lets each tab fit its caption, and any other value sets all of them. The sheets
// are created with the page control as parent, which keeps and frees them.
std::unique_ptr<TPageControl> MakePages(QSize size, const QStringList& captions,
                                        bool multiLine = true, int tabWidth = 0) {
    auto pages = std::make_unique<TPageControl>();
    pages->resize(size);
    pages->SetMultiLine(multiLine);
    pages->SetTabWidth(tabWidth);
    for (const QString& caption : captions)
        (new TTabSheet(pages.get()))->SetCaption(caption);
    return pages;
}

QStringList Numbered(int count) {
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << QString::number(i);
    return captions;
}

// Every row of a multi-row layout spans the width between the two-pixel insets
// with no gaps, and sits at its place above the page.
void ExpectRowsSpanTheWidth(const TPageControl& pages) {
    // Row 0 is the one next to the page and higher numbers lie further up, so the top of a row is
    // counted down from the row total.
    const int rows = pages.RowCount();
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        std::vector<QRect> tabs;
        for (int i = 0; i < pages.PageCount(); ++i)
            if (pages.RowOfTab(i) == row)
                tabs.push_back(pages.TabRect(i));
        ASSERT_FALSE(tabs.empty());
        // The tabs of a row are sorted by position, so the check for gaps does not depend on the
        // order of their indexes.
        std::sort(tabs.begin(), tabs.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
        EXPECT_EQ(tabs.front().left(), 2);
        EXPECT_EQ(tabs.back().right() + 1, pages.width() - 2);
        for (size_t k = 1; k < tabs.size(); ++k)
            EXPECT_EQ(tabs[k].left(), tabs[k - 1].right() + 1);
        for (const QRect& tab : tabs) {
            // Rows are 18 pixels high below an inset of 2. With four rows, row 0 lies at 2 + 3 *
            // 18 = 56 and row 3 at 2.
            EXPECT_EQ(tab.top(), 2 + (rows - 1 - row) * 18);
            EXPECT_EQ(tab.height(), 18);
        }
    }
}

// The least that can be placed on a sheet and aligned there.
class Box : public TWidgetControl<QWidget> {
public:
    using TWidgetControl::TWidgetControl;
};

} // namespace

// Tabs are 100 wide and the inset takes 4 pixels from the width. 558 leaves 554, enough for five
// tabs; 304 leaves exactly 300 for three; 303 leaves 299, so only two fit. In a single line the
// tabs run past the edge and never wrap.
TEST(TPageControl, TabsWrapIntoRowsThatSpanTheWidth) {
    struct Case {
        const char* name;
        int width;
        int tabs;
        bool multiLine;
        int rows;
        std::vector<int> rowOfTab;
    } const cases[] = {
        {"a lone row", 558, 3, true, 1, {0, 0, 0}},
        {"two rows", 558, 7, true, 2, {0, 0, 0, 0, 0, 1, 1}},
        {"an exact fit", 304, 4, true, 2, {0, 0, 0, 1}},
        {"a pixel short", 303, 4, true, 2, {0, 0, 1, 1}},
        {"four rows", 300, 7, true, 4, {0, 0, 1, 1, 2, 2, 3}},
        {"single line", 300, 7, false, 1, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pages = MakePages(QSize(c.width, 200), Numbered(c.tabs), c.multiLine, 100);
        EXPECT_EQ(pages->RowCount(), c.rows);
        for (int i = 0; i < c.tabs; ++i)
            EXPECT_EQ(pages->RowOfTab(i), c.rowOfTab[i]) << "tab " << i;
        if (c.rows > 1) {
            ExpectRowsSpanTheWidth(*pages);
        } else {
            // A lone row keeps its tabs' own widths.
            for (int i = 0; i < c.tabs; ++i)
                EXPECT_EQ(pages->TabRect(i), QRect(2 + 100 * i, 2, 100, 18)) << "tab " << i;
        }
        // The page begins below all the rows plus 4 pixels for the frame: at 24 with one row and
        // at 78 with four.
        EXPECT_EQ(pages->DisplayRect().top(), 2 + c.rows * 18 + 4);
    }
}

TEST(TPageControl, TabsAreAsWideAsTheirCaptionsAndPadding) {
    const QStringList captions = {"Edits", "About...", "&Fonts", "Color and Font "};
    auto pages = MakePages(QSize(558, 200), captions);
    ASSERT_EQ(pages->RowCount(), 1);
    int x = 2;
    for (int i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(captions[i].toStdString());
        // The expected width is measured with the control's own font, so the test holds on systems
        // with different fonts. A tab adds 12 pixels to its caption.
        const int text = CalcTextRect(pages->font(), captions[i], QRect(), DT_SINGLELINE).width();
        EXPECT_EQ(pages->TabRect(i), QRect(x, 2, text + 12, 18));
        x += text + 12;
    }
}

TEST(TPageControl, TheDemoCaptionsAllShowInWrappedRows) {
    auto pages = MakePages(QSize(558, 398), kDemoCaptions);
    EXPECT_GE(pages->RowCount(), 2);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(pages->RowOfTab(0), 0);
    ExpectRowsSpanTheWidth(*pages);
    for (int i = 0; i < kDemoCaptions.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect tab = pages->TabRect(i);
        EXPECT_TRUE(pages->rect().contains(tab));
        // Wide enough for its caption and the padding.
        EXPECT_GE(tab.width(),
                  CalcTextRect(pages->font(), kDemoCaptions[i], QRect(), DT_SINGLELINE).width() +
                      12);
        // Comparing each tab with the ones before it covers every pair once, across rows as well
        // as within them.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(tab.intersects(pages->TabRect(j))) << "overlaps tab " << j;
    }
    const QRect display = pages->DisplayRect();
    // The page is inset by 4 on each side, so 558 leaves 550, and the last line is 398 - 1 - 4 =
    // 393. The active sheet fills exactly this area.
    EXPECT_EQ(display.left(), 4);
    EXPECT_EQ(display.width(), 550);
    EXPECT_EQ(display.top(), 2 + pages->RowCount() * 18 + 4);
    EXPECT_EQ(display.bottom(), 398 - 1 - 4);
    EXPECT_EQ(pages->Pages(0)->geometry(), display);
}

TEST(TPageControl, SelectingATabInAnUpperRowBringsItsRowNextToThePage) {
    // Four rows of two tabs: {0 1} {2 3} {4 5} {6}.
    struct Case {
        int select;
        // The rows rotate and keep their order. Selecting tab 4 brings its row 2 down to 0, row 3
        // becomes 1, and the old rows 0 and 1 become 2 and 3. Tab 1 is in row 0 already, so
        // nothing moves.
        std::vector<int> rowOfTab;
    } const cases[] = {
        {4, {2, 2, 3, 3, 0, 0, 1}},
        {6, {1, 1, 2, 2, 3, 3, 0}},
        {3, {3, 3, 0, 0, 1, 1, 2}},
        {1, {0, 0, 1, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        auto pages = MakePages(QSize(300, 300), Numbered(7), true, 100);
        pages->SetActivePageIndex(c.select);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(pages->RowOfTab(i), c.rowOfTab[i]) << "tab " << i;
        ExpectRowsSpanTheWidth(*pages);
        EXPECT_EQ(pages->TabRect(c.select).bottom() + 1 + 4, pages->DisplayRect().top());
    }
}

TEST(TPageControl, ClickingATabSelectsItsPageBetweenOnChangingAndOnChange) {
    auto pages = MakePages(QSize(558, 398), kDemoCaptions);
    QStringList heard;
    // Both handlers note the active page at the moment they run. "changing 0" followed by "change
    // 9" proves that the switch happens between the two events.
    pages->SetOnChanging([&](QObject* sender) {
        heard << QStringLiteral("changing %1")
                     .arg(static_cast<TPageControl*>(sender)->ActivePageIndex());
    });
    pages->SetOnChange([&](QObject* sender) {
        heard << QStringLiteral("change %1")
                     .arg(static_cast<TPageControl*>(sender)->ActivePageIndex());
    });
    // A widget counts as visible only once its window is shown, and the visibility of the sheets
    // is checked below.
    zkvtest::ShowAndWait(pages.get());
    const int last = int(kDemoCaptions.size()) - 1;
    // Makes sure that the clicked tab starts in an upper row, so the click also has to bring that
    // row down to the page.
    ASSERT_GT(pages->RowOfTab(last), 0);

    QTest::mouseClick(pages.get(), Qt::LeftButton, {}, pages->TabRect(last).center());
    EXPECT_EQ(heard, (QStringList{"changing 0", QStringLiteral("change %1").arg(last)}));
    EXPECT_EQ(pages->ActivePage(), pages->Pages(last));
    EXPECT_EQ(pages->RowOfTab(last), 0);
    EXPECT_TRUE(pages->Pages(last)->isVisible());
    EXPECT_FALSE(pages->Pages(0)->isVisible());

    // The selected tab again: nothing happens.
    heard.clear();
    QTest::mouseClick(pages.get(), Qt::LeftButton, {}, pages->TabRect(last).center());
    EXPECT_TRUE(heard.isEmpty());
    // A program's choice does not fire the events.
    pages->SetActivePage(pages->Pages(2));
    EXPECT_TRUE(heard.isEmpty());
}

TEST(TPageControl, KeysStepThroughThePages) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    } const cases[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1, 2},
        {"Ctrl+Tab wraps round", Qt::Key_Tab, Qt::ControlModifier, 3, 0},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, 3},
        {"Right", Qt::Key_Right, Qt::NoModifier, 1, 2},
        {"Left", Qt::Key_Left, Qt::NoModifier, 1, 0},
        {"Left stops at the first", Qt::Key_Left, Qt::NoModifier, 0, 0},
        {"Down skips a hidden tab", Qt::Key_Down, Qt::NoModifier, 1, 3},
    };
    auto pages = MakePages(QSize(400, 300), Numbered(4));
    zkvtest::ShowAndWait(pages.get());
    // Only the active window can give a control the keyboard focus, so the test waits for
    // activation before asking for it.
    pages->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pages.get()));
    pages->setFocus();
    ASSERT_TRUE(pages->hasFocus());
    int changes = 0;
    pages->SetOnChange([&](QObject*) { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Page 2 is hidden for the Down case only, which must go from 1 straight to 3. It is shown
        // again for the others, since all the cases share one control.
        pages->Pages(2)->SetTabVisible(c.key != Qt::Key_Down);
        pages->SetActivePageIndex(c.from);
        changes = 0;
        QTest::keyClick(pages.get(), c.key, c.modifiers);
        EXPECT_EQ(pages->ActivePageIndex(), c.to);
        // When the key has nowhere to go, as with Left on the first page, OnChange must not be
        // fired either. Ctrl+Tab differs from the arrows: it wraps round from the last page to the
        // first.
        EXPECT_EQ(changes, c.from == c.to ? 0 : 1);
    }
}

// Ctrl+Tab turns the page from whatever control on it has the focus, before
// the control's own keys: a list-only combo box would take it for a search.
TEST(TPageControl, CtrlTabTurnsThePageFromAFocusedControl) {
    auto pages = MakePages(QSize(400, 300), Numbered(3));
    auto* list = new TCustomComboBox(pages->Pages(0), TCustomComboBox::csDropDownList);
    list->Items()->SetText(QStringLiteral("a\nb"));
    auto* rows = new TCustomListBox(pages->Pages(0));
    // Moved down so that the list box does not lie on top of the combo box at the sheet's corner.
    rows->SetTop(40);
    zkvtest::ShowAndWait(pages.get());
    pages->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pages.get()));
    struct Case {
        const char* name;
        QWidget* focus;
        int to;
    } const cases[] = {
        {"a list-only combo box", list, 1},
        {"a list box", rows, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has turned to page 1 and so hidden both controls. Page 0 must be back
        // before the control can take the focus.
        pages->SetActivePageIndex(0);
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages->ActivePageIndex(), c.to);
    }
}

TEST(TPageControl, TheSelectedTabGrowsAndJoinsThePage) {
    auto pages = MakePages(QSize(400, 200), Numbered(3), true, 100);
    pages->SetActivePageIndex(1);
    const QImage image = zkvtest::Grab(pages.get());
    // TabRect gives the plain places, without the growth: 102 to 201 for the selected tab. It is
    // painted from 100 to 203 and from y = 0, and the checks below look for its edges there.
    const QRect selected = pages->TabRect(1), other = pages->TabRect(0);
    const int frameTop = pages->DisplayRect().top() - 4;
    // One row ends at 2 + 18 = 20, where the frame begins, so the tabs and the frame touch without
    // a gap.
    ASSERT_EQ(frameTop, selected.bottom() + 1);
    // The frame's top edge runs under an unselected tab ...
    EXPECT_EQ(PixelAt(image, other.center().x(), frameTop), ColorToRGB(cl3DLight));
    EXPECT_EQ(PixelAt(image, other.center().x(), frameTop + 1), ColorToRGB(clBtnHighlight));
    // ... but not under the selected one, whose edges lie two pixels further out.
    EXPECT_EQ(PixelAt(image, selected.center().x(), frameTop), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, selected.center().x(), frameTop + 1), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, selected.left() - 2, selected.center().y()),
              ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, selected.right() + 2, selected.center().y()),
              ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(PixelAt(image, selected.center().x() + 20, selected.top() - 2),
              ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(image, other.center().x(), other.top()), ColorToRGB(clBtnHighlight));
}

TEST(TPageControl, AnAlClientChildFillsItsSheet) {
    auto pages = MakePages(QSize(558, 398), kDemoCaptions);
    TTabSheet* sheet = pages->Pages(0);
    auto* child = new Box(sheet);
    child->SetAlign(Vcl::alClient);
    zkvtest::ShowAndWait(pages.get());
    EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), pages->DisplayRect().size()));
    // Resizing may change the number of tab rows and so the page area. The sheet has to follow it,
    // and the child the sheet.
    pages->resize(400, 300);
    EXPECT_EQ(sheet->geometry(), pages->DisplayRect());
    EXPECT_EQ(child->geometry(), sheet->rect());
    // A sheet ignores bounds of its own: the page control places it.
    sheet->SetBounds(10, 10, 50, 50);
    EXPECT_EQ(sheet->geometry(), pages->DisplayRect());
}

TEST(TPageControl, PagesFollowTheirSheetsComingAndGoing) {
    auto pages = MakePages(QSize(400, 300), Numbered(4));
    EXPECT_EQ(ListErrorOf([&] { pages->Pages(4); }), OutOfBounds(4));
    // Moving the last sheet to the front gives the order 3, 0, 1, 2, and the sheets after it get
    // new indexes.
    pages->Pages(3)->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0)->Caption(), QStringLiteral("3"));
    EXPECT_EQ(pages->Pages(1)->PageIndex(), 1);

    // Freeing the active page shows the next one.
    pages->SetActivePageIndex(1);
    delete pages->Pages(1);
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage()->Caption(), QStringLiteral("1"));

    // A sheet moved to another control leaves this one.
    TPageControl other;
    TTabSheet* moved = pages->Pages(0);
    // Moving a sheet updates both controls: one loses a page, and the other shows its first page
    // without being told to.
    moved->SetPageControl(&other);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(other.ActivePage(), moved);
    EXPECT_EQ(moved->PageIndex(), 0);
}

TEST(TPageControl, AnImageListWidensTheTabsAndIsForgottenWhenFreed) {
    auto pages = MakePages(QSize(558, 200), {QStringLiteral("Edits")});
    const int plain = pages->TabRect(0).width();
    auto images = std::make_unique<TImageList>();
    images->Add(Strip(2, 16));
    pages->SetImages(images.get());
    // The tab gains the 16-pixel image and 3 pixels of space beside it.
    EXPECT_EQ(pages->TabRect(0).width(), plain + 16 + 3);
    // The control listens to the list, so emptying it takes the extra width away without another
    // call to SetImages.
    images->Clear();
    EXPECT_EQ(pages->TabRect(0).width(), plain);
    // The control does not own the list. When the list is freed its pointer must be cleared, or
    // the next layout would use an object that is gone.
    images.reset();
    EXPECT_EQ(pages->Images(), nullptr);
}

// ---- Form descriptions ---------------------------------------------------------------

TEST(FormDescription, BuildsPagesPanelsAndImages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Strip(3, 16).save(dir.filePath(QStringLiteral("00.png"))));
    TForm form;
    // ActivePage names a sheet that is described only further down, so it cannot be resolved until
    // the children have been read. The client height of 417 is the 398 of the pages plus the 19 of
    // the status bar, so the alignment has to reproduce the written sizes.
    ReadForm(&form, QStringLiteral(R"(
object Form1: TForm
  ClientWidth = 558
  ClientHeight = 417
  object ImageList1: TImageList
    ResourceFolder = '%1/'
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 558
    Height = 398
    ActivePage = TabSheet2
    Align = alClient
    Images = ImageList1
    MultiLine = True
    object TabSheet1: TTabSheet
      Caption = 'First'
    end
    object TabSheet2: TTabSheet
      Caption = 'Second'
      ImageIndex = 2
    end
  end
  object StatusBar1: TStatusBar
    Panels = <
      item
        Width = 150
        Text = 'Ready'
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
        Width = 50
      end>
    SimplePanel = False
  end
end
)")
                        .arg(dir.path()));
    auto* pages = form.findChild<TPageControl*>(QStringLiteral("PageControl1"));
    auto* bar = form.findChild<TStatusBar*>(QStringLiteral("StatusBar1"));
    auto* images = form.findChild<TImageList*>(QStringLiteral("ImageList1"));
    // Stops here if the reader failed to create or name one of the objects, since every check
    // below goes through these pointers.
    ASSERT_TRUE(pages && bar && images);

    EXPECT_EQ(images->Count(), 3);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->Pages(1)->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(pages->ActivePage(), pages->Pages(1));
    EXPECT_EQ(pages->Images(), images);
    // The form is never shown, so plain isVisible would be false for both sheets. isVisibleTo asks
    // whether a sheet would show along with its page control.
    EXPECT_FALSE(pages->Pages(0)->isVisibleTo(pages));
    EXPECT_TRUE(pages->Pages(1)->isVisibleTo(pages));
    EXPECT_EQ(pages->geometry(), QRect(0, 0, 558, 398));
    EXPECT_EQ(pages->Pages(1)->geometry(), pages->DisplayRect());

    EXPECT_EQ(bar->geometry(), QRect(0, 398, 558, 19));
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), QStringLiteral("Ready"));
    EXPECT_EQ(bar->Panels()->Items(1)->Alignment(), Vcl::taCenter);
    EXPECT_EQ(bar->Panels()->Items(1)->Bevel(), TStatusPanel::pbRaised);
    // The panel's written width of 50 gives way to the rest of the bar, as for panels made in
    // code: 558 - 152 = 406.
    EXPECT_EQ(bar->PanelRect(1), QRect(152, 2, 406, 17));
}
