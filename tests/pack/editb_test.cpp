// The edit with button: where its button sits, what a click on it does, when
// the button is flat, the separating line's colours, hot tracking across the
// button and the text margin; and the auto-completing combo box: what typing
// completes, what deleting leaves alone, and the styles that never complete.
#include "form.h"
#include "formreader.h"
#include "shapes.h"
#include "speedbutton.h"
#include "testing.h"
#include "zkveditb.h"
#include "zkvfindcombobox.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

using zkvtest::PixelAt;

namespace {

constexpr TColor kInner = clYellow;  // Color, easy to tell from face and window
// Unlike clBtnHighlight, which the tests expect on the separating line of a disabled edit, so a
// line drawn in ColorDisable by mistake would fail.
constexpr TColor kDisabled = clAqua; // ColorDisable

// A child's bounds in the edit's client coordinates, as the edit places it.
QRect InClient(const TZKVEditB* edit, const QWidget* child)
{
    // Geometry counts from the widget's corner, frame included, while ClientRect starts inside the
    // three-pixel frame. In a 145-pixel wide edit a button at widget position (123, 2) therefore
    // reads as (120, -1).
    return child->geometry().translated(-edit->ClientRect().topLeft());
}

// A window with an edit with button at (10, 10), another edit below it to
// take the focus, and room around them for the mouse.
class EditB : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 260, 120);
        edit = new TZKVEditB(window.get());
        edit->setObjectName(QStringLiteral("EditB"));
        edit->SetLeft(10);
        edit->SetTop(10);
        edit->SetColor(kInner);
        edit->SetColorDisable(kDisabled);
        other = new TZKVEdit(window.get());
        other->SetBounds(10, 80, 121, 21);
        zkvtest::ShowAndWait(window.get());
        // The mouse and the focus both act on the button's flatness, so every test starts with the
        // mouse off the edit and the focus in the other one. The focus is set once the window is
        // showing.
        zkvtest::MoveMouse(window.get(), kAway);
        other->setFocus();
    }
    // Members are destroyed in reverse order, log before window. Moving the mouse away here lets a
    // last OnMouseExit handler append to log while it still exists, instead of during the window's
    // destruction.
    void TearDown() override { zkvtest::MoveMouse(nullptr); }

    // The point is about the middle of the 20 by 17 button. The click goes straight to the button
    // widget and does not move the mouse through MoveMouse first.
    void ClickButton() { QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, QPoint(10, 8)); }
    // A point on the separating line, inside the client area.
    QPoint GapPoint() const
    {
        // Widget coordinates of the edit, which are also those of a grabbed image. The line's
        // first row lies on the frame's inner ring, so the point is taken half way down: 17 / 2 =
        // 8 rows below the top, at row 10 of a 21-pixel edit.
        return edit->GapLine()->geometry().topLeft() + QPoint(0, edit->GapLine()->height() / 2);
    }

    // In the window's coordinates: right of both edits, which end at x = 155 and x = 131, and
    // still inside the 260 by 120 window.
    const QPoint kAway{250, 110};
    std::unique_ptr<TForm> window;
    TZKVEditB* edit = nullptr;
    TZKVEdit* other = nullptr;
    QStringList log; // outlives TearDown, which moves the mouse away once more
};

} // namespace

TEST(EditBLayout, ButtonKeepsToTheRightEndOfTheClientArea)
{
    // The expected left is the width less 25: the frame takes 3 pixels on either side, and the
    // 20-pixel button passes the client area's right end by one. For 145 that is a client width of
    // 139 and a button over columns 120 to 139, where 138 is the last client column.
    struct Case {
        const char* name;
        bool shown;
        int width;
        int left;
    } const cases[] = {
        {"new", false, 145, 120},
        {"resized while hidden", false, 200, 175},
        {"resized while shown", true, 200, 175},
        {"narrowed while shown", true, 100, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, as the cases differ in whether it has been shown before the
        // width changes. Children placed just at the first showing would fail the hidden ones.
        TForm window;
        auto* edit = new TZKVEditB(&window);
        if (c.shown)
            zkvtest::ShowAndWait(&window);
        EXPECT_EQ(edit->geometry(), QRect(0, 0, 145, 21));
        edit->SetWidth(c.width);
        // Top -1 and height 17 reach a pixel beyond the 15-pixel client area at both ends.
        EXPECT_EQ(InClient(edit, edit->Button()), QRect(c.left, -1, 20, 17));
        EXPECT_EQ(InClient(edit, edit->GapLine()), QRect(c.left, -1, 1, 17));
        EXPECT_EQ(InClient(edit, edit->ButtonBackground()), QRect(c.left, -1, 20, 17));
    }
}

TEST(EditBLayout, ChildrenAreOwnedAndNamedAfterTheirMembers)
{
    TZKVEditB edit;
    // The object names matter beyond lookup: a click handler gets the inner button as its sender,
    // so "Button" is the name the click tests log.
    EXPECT_EQ(edit.findChild<TSpeedButton*>(QStringLiteral("Button")), edit.Button());
    EXPECT_EQ(edit.findChild<TShape*>(QStringLiteral("GapLine")), edit.GapLine());
    EXPECT_EQ(edit.findChild<TShape*>(QStringLiteral("ButtonBackground")), edit.ButtonBackground());
    // The casts bring three different pointer types to the common base, without which the braced
    // list would have no single element type.
    for (TControl* child :
         {static_cast<TControl*>(edit.Button()), static_cast<TControl*>(edit.GapLine()),
          static_cast<TControl*>(edit.ButtonBackground())})
        EXPECT_EQ(child->Owner(), &edit) << child->Name().toStdString();
    EXPECT_TRUE(edit.Button()->ShowHint());
    EXPECT_EQ(edit.Button()->Cursor(), Vcl::crArrow);
}

TEST_F(EditB, FrameRingsStayWholeOverTheChildren)
{
    // At rest the rings are face, face, Color; the children must not cover
    // the inner ring where they reach past the client area.
    const QImage image = zkvtest::Grab(edit);
    // With the default 145 by 21 size the button covers columns 123 to 142 and rows 2 to 18 of the
    // image. Column w - 3 = 142 and rows 2 and h - 3 = 18 are thus the places where it overlaps
    // the inner ring and could paint over it.
    const int w = image.width(), h = image.height();
    const int middle = edit->Button()->x() + 10;
    EXPECT_EQ(PixelAt(image, middle, 2), ColorToRGB(kInner)) << "inner ring above the button";
    EXPECT_EQ(PixelAt(image, middle, h - 3), ColorToRGB(kInner)) << "inner ring below it";
    EXPECT_EQ(PixelAt(image, w - 3, h / 2), ColorToRGB(kInner)) << "inner ring beside it";
    EXPECT_EQ(PixelAt(image, middle, h / 2), ColorToRGB(clBtnFace)) << "the face-coloured block";
    EXPECT_EQ(PixelAt(image, GapPoint().x(), GapPoint().y()), ColorToRGB(kInner))
        << "the separating line";
}

TEST_F(EditB, ButtonClickFocusesAnUnfocusedEditUntilReplaced)
{
    struct Case {
        const char* name;
        bool focused;
        bool replaced;
        bool focusedAfter;
        // Without focus or a default handler the caret stays where SetText left it, at 6 after
        // "abcdef". The default handler moves it to 0 when it brings the focus, and leaves a
        // selection of 2 from 2 alone when the edit already has it.
        int selStart;
        int selLength;
        QStringList log;
    } const cases[] = {
        {"unfocused: focused, caret at the start", false, false, true, 0, 0, {}},
        {"focused: caret and selection stay", true, false, true, 2, 2, {}},
        {"OnClickButton: only the handler runs", false, true, false, 6, 0, {"click Button"}},
        {"OnClickButton while focused", true, true, true, 2, 2, {"click Button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new edit for each case: its button has the default handler.
        auto* tried = new TZKVEditB(window.get());
        tried->SetTop(40);
        // A child added to a window that is already showing stays hidden until it is shown, and a
        // hidden widget cannot take the focus.
        tried->show();
        tried->SetText(QStringLiteral("abcdef")); // puts the caret at the end
        if (c.focused) {
            tried->setFocus();
            tried->SetSelStart(2);
            tried->SetSelLength(2);
        }
        if (c.replaced)
            tried->SetOnClickButton(
                [this](QObject* sender) { log << "click " + sender->objectName(); });
        QTest::mouseClick(tried->Button(), Qt::LeftButton, {}, QPoint(10, 8));
        EXPECT_EQ(tried->hasFocus(), c.focusedAfter);
        // Checked as well as the edit itself, since a replaced handler must leave the focus
        // exactly where it was and not just keep it out of this edit.
        EXPECT_EQ(other->hasFocus(), !c.focusedAfter);
        EXPECT_EQ(tried->SelStart(), c.selStart);
        EXPECT_EQ(tried->SelLength(), c.selLength);
        EXPECT_EQ(log, c.log);
        log.clear();
        // The next case again starts from the other edit having the focus; it is moved before the
        // focused edit is deleted, so the focus does not depend on what deletion does with it.
        other->setFocus();
        delete tried;
    }
}

TEST_F(EditB, ButtonFlatnessFollowsMouseAndFocus)
{
    // The steps run in order on one edit, and each starts from the mouse, focus and Flat state the
    // previous one left. Reordering them changes what they test.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool buttonFlat;
    };
    // The point (5, 5) is over the text, well left of the button, which starts at column 123.
    const auto over = [this] { zkvtest::MoveMouse(edit, QPoint(5, 5)); };
    const auto away = [this] { zkvtest::MoveMouse(window.get(), kAway); };
    const Step steps[] = {
        {"at rest", [] {}, true},
        {"mouse over the text", over, false},
        {"mouse gone", away, true},
        {"focused", [this] { edit->setFocus(); }, false},
        {"mouse over and gone while focused",
         [&] {
             over();
             away();
         },
         false},
        {"focus lost under the mouse",
         [&] {
             // The mouse stays inside while the focus goes, and the button still turns flat:
             // losing the focus does not look at where the mouse is.
             over();
             other->setFocus();
         },
         true},
        {"mouse back",
         [&] {
             // The mouse is already over the edit, so it has to leave first; a fresh entry is what
             // raises the button.
             away();
             over();
         },
         false},
        {"Flat recreates the window: unfocused, flat under the mouse",
         [this] { edit->SetFlat(true); }, true},
        {"Flat recreates a focused one raised",
         [&] {
             away();
             edit->setFocus();
             // Focusing has already raised the button. Flattening it by hand makes sure that the
             // raised state found afterwards comes from SetFlat on the edit, which has to act even
             // though the edit's Flat is already true.
             edit->Button()->SetFlat(true);
             edit->SetFlat(true);
         },
         false},
        {"not flat: raised", [this] { edit->SetFlat(false); }, false},
        {"not flat: focus and mouse gone",
         [&] {
             // With Flat off, neither losing the focus nor the mouse leaving may flatten the
             // button, so both are taken away here.
             other->setFocus();
             over();
             away();
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(edit->Button()->Flat(), step.buttonFlat);
    }
}

TEST_F(EditB, ButtonFlatnessAtDesignTime)
{
    struct Case {
        const char* name;
        bool flat;
        bool enabled;
        bool flatBefore;
        bool flatAfter;
    } const cases[] = {
        {"not flat: raised", false, true, true, false},
        {"flat and disabled: flat", true, false, false, true},
        {"flat and enabled: as it was, flat", true, true, true, true},
        {"flat and enabled: as it was, raised", true, true, false, false},
    };
    // At design time the mouse and the focus play no part in these cases; the flatness comes from
    // Flat and Enabled, or stays as it was.
    edit->SetDesigning(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetEnabled(c.enabled);
        // Set after SetEnabled, because changing Enabled at design time sets the button's flatness
        // too and would overwrite the starting state.
        edit->Button()->SetFlat(c.flatBefore);
        edit->SetFlat(c.flat); // recreates the window
        EXPECT_EQ(edit->Button()->Flat(), c.flatAfter);
        // Leaves the edit enabled, so that the first value of the loop below, false, is a real
        // change. That loop runs with Flat on, as the last case set it.
        edit->SetEnabled(true);
    }
    // Enabling and disabling at design time: flat exactly while disabled.
    for (bool enabled : {false, true, false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        edit->SetEnabled(enabled);
        EXPECT_EQ(edit->Button()->Flat(), !enabled);
    }
}

TEST_F(EditB, DisabledAndEnabledAgain)
{
    struct Case {
        const char* name;
        bool flat;
        bool flatWhileDisabled;
        bool flatWhenEnabledAgain;
    } const cases[] = {
        // The mouse is over the edit all along: only its next coming raises the button.
        {"flat", true, true, true},
        {"not flat", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the mouse enters, since setting Flat on an unfocused edit flattens the button
        // again even under the mouse.
        edit->SetFlat(c.flat);
        zkvtest::MoveMouse(edit, QPoint(5, 5));
        ASSERT_FALSE(edit->Button()->Flat());

        edit->SetEnabled(false);
        EXPECT_FALSE(edit->Button()->Enabled());
        EXPECT_EQ(edit->Button()->Flat(), c.flatWhileDisabled);
        // Both the pen and a grabbed pixel are checked: the pen could have the right colour
        // without the line having been repainted.
        EXPECT_EQ(edit->GapLine()->Pen()->Color(), clBtnHighlight);
        EXPECT_EQ(PixelAt(zkvtest::Grab(edit), GapPoint().x(), GapPoint().y()),
                  ColorToRGB(clBtnHighlight));

        edit->SetEnabled(true);
        EXPECT_TRUE(edit->Button()->Enabled());
        // The mouse never left, yet a flat edit's button stays flat on enabling. The leave and
        // return below supply the new entry that raises it.
        EXPECT_EQ(edit->Button()->Flat(), c.flatWhenEnabledAgain);
        EXPECT_EQ(edit->GapLine()->Pen()->Color(), kInner);
        EXPECT_EQ(PixelAt(zkvtest::Grab(edit), GapPoint().x(), GapPoint().y()), ColorToRGB(kInner));

        zkvtest::MoveMouse(window.get(), kAway);
        zkvtest::MoveMouse(edit, QPoint(5, 5));
        EXPECT_FALSE(edit->Button()->Flat()) << "the mouse came back";
        // Without this the next case would find the mouse already inside, and its first move would
        // be no entry.
        zkvtest::MoveMouse(window.get(), kAway);
    }
}

TEST_F(EditB, GapLineTakesTheEnabledColour)
{
    // The cases share one edit and build on each other. Red is set while the edit is disabled,
    // must not show on the line then, and has to be remembered for when the edit is enabled again.
    struct Case {
        const char* name;
        std::function<void()> act;
        TColor line;
    } const cases[] = {
        {"Color while enabled", [this] { edit->SetColor(clLime); }, clLime},
        {"disabled", [this] { edit->SetEnabled(false); }, clBtnHighlight},
        {"Color while disabled", [this] { edit->SetColor(clRed); }, clBtnHighlight},
        {"enabled again", [this] { edit->SetEnabled(true); }, clRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(edit->GapLine()->Pen()->Color(), c.line);
    }
}

TEST_F(EditB, ButtonEnabledHoldsUntilTheEditsEnabledChanges)
{
    edit->SetOnClickButton([this](QObject*) { log << QStringLiteral("click"); });
    edit->SetButtonEnabled(false);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->ButtonEnabled());
    ClickButton();
    EXPECT_TRUE(log.isEmpty());

    // Turning the edit off and on passes its Enabled to the button, which overrides the earlier
    // SetButtonEnabled(false). Code that wants the button to stay disabled has to say so again
    // afterwards.
    edit->SetEnabled(false);
    edit->SetEnabled(true);
    EXPECT_TRUE(edit->ButtonEnabled());
    ClickButton();
    EXPECT_EQ(log, QStringList{"click"});
}

TEST_F(EditB, MovingOntoTheButtonIsALeaveThenAnEnter)
{
    edit->SetOnMouseEnter([this](QObject*) { log << QStringLiteral("OnMouseEnter"); });
    edit->SetOnMouseExit([this](QObject*) { log << QStringLiteral("OnMouseExit"); });
    struct Step {
        const char* name;
        QWidget* target;
        // The order counts: crossing between text and button must report the exit before the
        // enter. The log is cleared after each step, so a list holds the events of that one move.
        QStringList log;
        bool hot;
    } const steps[] = {
        {"onto the text", edit, {"OnMouseEnter"}, true},
        {"onto the button", edit->Button(), {"OnMouseExit", "OnMouseEnter"}, true},
        {"back onto the text", edit, {"OnMouseExit", "OnMouseEnter"}, true},
        {"away", window.get(), {"OnMouseExit"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        zkvtest::MoveMouse(step.target, step.target == window.get() ? kAway : QPoint(8, 8));
        EXPECT_EQ(log, step.log);
        EXPECT_EQ(edit->MouseInside(), step.hot);
        // The edit has no focus throughout, so here the flatness depends on the mouse alone.
        EXPECT_EQ(edit->Button()->Flat(), !step.hot);
        EXPECT_EQ(PixelAt(zkvtest::Grab(edit), 0, 0),
                  ColorToRGB(step.hot ? clBtnShadow : clBtnFace))
            << "the frame's outer ring";
        log.clear();
    }
}

TEST_F(EditB, TypedTextStopsShortOfTheButton)
{
    struct Case {
        const char* name;
        int buttonWidth;
        // The margin is the button's width plus 4, so 20 gives 24 and 30 gives 34. The right text
        // margin adds the frame's 3 pixels to that, 27 and 37.
        int margin;
    } const cases[] = {
        {"default button", 20, 24},
        // The margin follows the button's width at the next change of the text.
        {"wider button", 30, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->Button()->SetWidth(c.buttonWidth);
        edit->setFocus();
        // Thirty wide letters overflow the edit, so the text is pressed against its right margin
        // when the image is taken.
        QTest::keyClicks(edit, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        EXPECT_EQ(edit->textMargins().right(), 3 + c.margin) << "the frame band and the margin";
        // Nothing of the text between the margin's edge and the separating line.
        const QImage image = zkvtest::Grab(edit);
        const QRect client = edit->ClientRect();
        // QRect::right() is the last column inside, hence the + 1. With the default button the
        // client area ends at column 141, so the scan starts at 142 - 24 = 118 and stops before
        // the line at 123. The assertion ends the test at the first wrong pixel instead of
        // reporting each one.
        for (int x = client.right() + 1 - c.margin; x < edit->GapLine()->x(); ++x)
            for (int y = client.top(); y <= client.bottom(); ++y)
                ASSERT_EQ(PixelAt(image, x, y), ColorToRGB(kInner)) << x << ", " << y;
        edit->SetText(QString());
    }
}

namespace {

// The form description names its handler as text, so FindClick has to be a slot known to the
// meta-object by name. Q_OBJECT in a source file is also why the moc output is included at the
// end.
class TEditBForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList calls;
public slots:
    // The sender is the inner button and not the edit, so a click on the edit named E records
    // "Button".
    void FindClick(QObject* sender) { calls << sender->objectName(); }
};

// Image bytes as a form description writes binary data.
QString HexOfPng(const QImage& image)
{
    // The buffer writes into this array, which therefore has to outlive it. PNG keeps the
    // picture's size and pixels exactly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

TEST(EditBPublished, ReadFromAFormDescription)
{
    QImage glyph(13, 13, QImage::Format_RGB32);
    glyph.fill(Qt::black);
    TEditBForm form;
    ReadForm(&form, QStringLiteral("object F: TEditBForm\n"
                                   "  object E: TZKVEditB\n"
                                   "    Left = 8\n"
                                   "    Top = 44\n"
                                   "    Width = 121\n"
                                   "    Height = 21\n"
                                   "    Text = 'ZKVEditB1'\n"
                                   "    OnClickButton = FindClick\n"
                                   "    ButtonGlyph.Data = {%1}\n"
                                   "    ButtonNumGlyphs = 2\n"
                                   "    ButtonHint = 'Find'\n"
                                   "    ButtonEnabled = False\n"
                                   "  end\n"
                                   "end\n")
                        .arg(HexOfPng(glyph)));
    auto* edit = form.findChild<TZKVEditB*>(QStringLiteral("E"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Text(), QStringLiteral("ZKVEditB1"));
    // A width of 121 less 25 puts the button at 96, so the children follow a size read from a
    // description too.
    EXPECT_EQ(InClient(edit, edit->Button()), QRect(96, -1, 20, 17));
    // The width is that of the whole picture; two glyphs declared in it do not halve the figure.
    EXPECT_EQ(edit->Button()->Glyph()->Width(), 13);
    EXPECT_EQ(edit->ButtonNumGlyphs(), 2);
    EXPECT_EQ(edit->Button()->Hint(), QStringLiteral("Find"));
    EXPECT_FALSE(edit->Button()->Enabled());
    // The description disabled the button, and a disabled one would not pass the click on to
    // FindClick.
    edit->SetButtonEnabled(true);
    zkvtest::ShowAndWait(&form);
    QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(form.calls, QStringList{"Button"});
}

TEST(EditBPublished, ButtonGlyphIsACopy)
{
    TZKVEditB edit;
    TPicture picture;
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(Qt::black);
    picture.SetImage(image);
    edit.SetButtonGlyph(&picture);
    // Emptying the source picture tells a copy from a shared pointer: if the edit kept the
    // pointer, its glyph would be empty as well.
    picture.SetImage(QImage());
    EXPECT_EQ(edit.ButtonGlyph()->Width(), 13);
}

// ---------------------------------------------------------------------------
// The auto-completing combo box

namespace {

// A key with modifiers, or text typed character by character.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = std::vector<std::variant<QString, Key>>;

class FindComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 220, 80);
        box = new TZKVFindComboBox(window.get());
        box->SetBounds(10, 10, 145, 21);
        // The order matters to the tests: Marigold, as the first item, is what an emptied text
        // completes to.
        box->Items()->SetStrings({"Marigold", "Domino", "Bramble", "Pebble", "ComboBox"});
        zkvtest::ShowAndWait(window.get());
        box->setFocus();
    }

    void Type(const Keys& keys)
    {
        // keyClicks sends one key at a time, so completion runs after every character. For "do", d
        // gives "domino" with "omino" selected, then o replaces that selection and the text "do"
        // completes again with "mino" selected.
        for (const auto& k : keys) {
            if (const auto* text = std::get_if<QString>(&k))
                QTest::keyClicks(box, *text);
            else
                QTest::keyClick(box, std::get<Key>(k).key, std::get<Key>(k).modifiers);
        }
    }

    std::unique_ptr<TForm> window;
    TZKVFindComboBox* box = nullptr;
};

} // namespace

TEST_F(FindComboBox, TypingCompletesFromTheFirstMatchingItem)
{
    // Matching ignores case, and the typed part is kept as typed with the rest of the item added:
    // "mAR" plus "igold". Ctrl+X empties the text without being a deleting key, so the empty text
    // matches the first item and the whole of it is selected.
    struct Case {
        const char* name;
        int minLength;
        Keys keys;
        QString text;
        QString selected;
    } const cases[] = {
        {"d", 0, {"d"}, "domino", "omino"},
        {"o types over the suggestion", 0, {"do"}, "domino", "mino"},
        {"x matches nothing", 0, {"dox"}, "dox", ""},
        {"capital P", 0, {"P"}, "Pebble", "ebble"},
        {"the typed part keeps its case", 0, {"mAR"}, "mARigold", "igold"},
        {"a whole item completes to itself", 0, {"pebble"}, "pebble", ""},
        {"no match", 0, {"z"}, "z", ""},
        {"Backspace deletes the suggestion only", 0, {"d", Key{Qt::Key_Backspace}}, "d", ""},
        {"Delete likewise", 0, {"d", Key{Qt::Key_Delete}}, "d", ""},
        {"Backspace deletes a character", 0, {"dox", Key{Qt::Key_Backspace}}, "do", ""},
        {"the next letter completes again",
         0,
         {"dox", Key{Qt::Key_Backspace}, Key{Qt::Key_Backspace}, "o"},
         "domino",
         "mino"},
        {"emptied by another key: the first item",
         0,
         {"z", Key{Qt::Key_A, Qt::ControlModifier}, Key{Qt::Key_X, Qt::ControlModifier}},
         "Marigold",
         "Marigold"},
        {"MinLengthComplete 3: d", 3, {"d"}, "d", ""},
        {"MinLengthComplete 3: do", 3, {"do"}, "do", ""},
        {"MinLengthComplete 3: dom", 3, {"dom"}, "domino", "ino"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts typed characters, so with 3 "do" stays as it is and "dom" completes. Set before
        // the text is cleared, so the clearing already happens under this case's limit.
        box->SetMinLengthComplete(quint16(c.minLength));
        box->SetText(QString());
        Type(c.keys);
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(box->lineEdit()->selectedText(), c.selected);
        // The selection runs to the end, where the caret is.
        EXPECT_EQ(box->lineEdit()->cursorPosition(), c.text.size());
    }
}

TEST_F(FindComboBox, OnChangeSeesTheTypedTextAndCompletingRaisesNoOther)
{
    QStringList log;
    box->SetOnChange([&](QObject*) { log << box->Text(); });
    Type({"d"});
    // The handler runs before the suggestion is added and sees "d". Adding "omino" afterwards must
    // not call it a second time, or the log would have two entries.
    EXPECT_EQ(log, QStringList{"d"});
    EXPECT_EQ(box->Text(), QStringLiteral("domino"));
}

TEST_F(FindComboBox, DropDownListNeverCompletes)
{
    box->SetStyles(TZKVCustomComboBox::scDropDownList);
    // The style change leaves the box without a line edit, so the focus is asked for again before
    // typing.
    box->setFocus();
    QStringList log;
    box->SetOnChange([&](QObject*) { log << box->Text(); });
    Type({"b"});
    // The list's own search picks the item; nothing is appended or selected.
    EXPECT_EQ(log, QStringList{"Bramble"});
    EXPECT_EQ(box->Text(), QStringLiteral("Bramble"));
    EXPECT_EQ(box->lineEdit(), nullptr);
}

TEST_F(FindComboBox, ThePlainFlatComboBoxCompletesNothing)
{
    auto* plain = new TZKVComboBox(window.get());
    plain->Items()->SetStrings({"Domino"});
    plain->show();
    plain->setFocus();
    // The item does start with the typed letter, so an unchanged "d" means that completion is
    // absent and not that nothing matched.
    QTest::keyClicks(plain, QStringLiteral("d"));
    EXPECT_EQ(plain->Text(), QStringLiteral("d"));
}

TEST(FindComboBoxPublished, ReadFromAFormDescription)
{
    TForm form;
    ReadForm(&form, QStringLiteral("object F: TForm\n"
                                   "  object Find: TZKVFindComboBox\n"
                                   "    Hint = 'Type letter D'\n"
                                   "    HintSecondLine = 'and see'\n"
                                   "    MinLengthComplete = 3\n"
                                   "    Items.Strings = (\n"
                                   "      'Domino')\n"
                                   "  end\n"
                                   "end\n"));
    auto* box = form.findChild<TZKVFindComboBox*>(QStringLiteral("Find"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MinLengthComplete(), 3);
    // The two hint lines are joined by a carriage return, character 13, and not by a line feed.
    EXPECT_EQ(box->Hint(), QStringLiteral("Type letter D") + QChar(13) + QStringLiteral("and see"));
    EXPECT_EQ(box->Items()->StringList(), QStringList{"Domino"});
}

#include "editb_test.moc"
