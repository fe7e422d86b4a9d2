// What every control publishes for its parent's layout (anchors, margins,
// padding, constraints), the form's own published set and events, and real
// descriptions that use them.
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "panel.h"
#include "testing.h"
#include "timer.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Vcl::akBottom;
using Vcl::akLeft;
using Vcl::akRight;
using Vcl::akTop;

using TBox = TWidgetControl<QWidget>;

// Takes the four published numbers, which count from the parent's top left corner, so one
// comparison against a QRect covers place and size.
QRect BoundsOf(const TControl& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

} // namespace

// ---- Anchors ---------------------------------------------------------------------

TEST(Anchors, ControlsFollowTheEdgesTheyAreAnchoredTo)
{
    // Placed at (20, 10, 50, 30) in a parent of 200 x 100, which grows to 300 x 150.
    struct Case {
        const char* name;
        Vcl::TAnchors anchors;
        // The child's bounds expected once the parent has grown; going back to 200 x 100 needs no
        // field, as the result there is the starting place in every row.
        QRect grown;
    };
    // An anchored edge keeps its distance. The child starts 130 from the right edge (200 - 20 -
    // 50) and 60 from the bottom (100 - 10 - 30), so "right top" lands at 300 - 130 - 50 = 120 and
    // "all four" becomes 300 - 20 - 130 = 150 wide. Without a vertical anchor the centre 25 scales
    // to 37.5, is rounded to 38, and the top becomes 38 - 15 = 23.
    const Case cases[] = {
        {"left top", akLeft | akTop, {20, 10, 50, 30}},
        {"right top", akRight | akTop, {120, 10, 50, 30}},
        {"left right top: stretches", akLeft | akRight | akTop, {20, 10, 150, 30}},
        {"left bottom", akLeft | akBottom, {20, 60, 50, 30}},
        {"left top bottom: stretches", akLeft | akTop | akBottom, {20, 10, 50, 80}},
        {"all four", akLeft | akTop | akRight | akBottom, {20, 10, 150, 80}},
        // The centre (45) keeps its proportion: 45 * 300 / 200 = 67.5, rounded up.
        {"top only: centred across", akTop, {43, 10, 50, 30}},
        {"none: centred both ways", {}, {43, 23, 50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBox parent;
        // The parent needs its starting size before the child is placed, because the distances to
        // its right and bottom edges are taken from it.
        parent.SetBounds(0, 0, 200, 100);
        // The parent owns the child, as with any Qt widget, so the test deletes nothing.
        auto* child = new TBox(&parent);
        child->SetBounds(20, 10, 50, 30);
        child->SetAnchors(c.anchors);
        parent.SetBounds(0, 0, 300, 150);
        EXPECT_EQ(BoundsOf(*child), c.grown);
        // Measured from where it was placed, not step by step: back to the start.
        parent.SetBounds(0, 0, 200, 100);
        EXPECT_EQ(BoundsOf(*child), QRect(20, 10, 50, 30));
    }
}

// Distances are taken anew when the program sets a position, not just once when the anchors are
// set.
TEST(Anchors, AControlMovedByTheProgramMeasuresFromItsNewPlace)
{
    TBox parent;
    parent.SetBounds(0, 0, 200, 100);
    auto* child = new TBox(&parent);
    child->SetAnchors(akRight | akTop);
    // Placed after its anchors are set: the distance to the right edge is now 200 - 150 - 40 = 10,
    // which puts the left at 250 - 10 - 40 = 200 in the wider parent.
    child->SetBounds(150, 10, 40, 20);
    parent.SetBounds(0, 0, 250, 100);
    EXPECT_EQ(BoundsOf(*child), QRect(200, 10, 40, 20));
    // Moving the control while the parent is 250 wide makes the distance 250 - 10 - 40 = 200. At a
    // width of 150 the left is then 150 - 200 - 40 = -90: an anchored control may leave its parent
    // and is not held at 0.
    child->SetLeft(10);
    parent.SetBounds(0, 0, 150, 100);
    EXPECT_EQ(BoundsOf(*child), QRect(-90, 10, 40, 20));
}

TEST(Anchors, AResizedFormMovesItsAnchoredControls)
{
    TForm form;
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    auto* ok = new TBox(&form);
    ok->SetBounds(140, 70, 50, 20);
    ok->SetAnchors(akRight | akBottom);
    zkvtest::ShowAndWait(&form);
    // This is Qt's own resize and not SetBounds, so the anchors have to follow a size change that
    // reaches the form from outside its published properties. The button keeps 10 to the right and
    // 10 to the bottom: 260 - 10 - 50 = 200 and 140 - 10 - 20 = 110.
    form.resize(260, 140);
    // Lets whatever the window system still has queued for the new size arrive before the bounds
    // are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(BoundsOf(*ok), QRect(200, 110, 50, 20));
}

// ---- Align with margins and padding ------------------------------------------------

TEST(AlignWithMargins, AlignedControlsKeepTheirMarginsInsideThePadding)
{
    // The parent is 200 x 100 with padding (4, 5, 6, 7): the aligned children
    // share (4, 5, 190, 88).
    struct Child {
        // Children are laid out in the order they are listed, so each one gets what those before
        // it have left over.
        Vcl::TAlign align;
        QSize size;
        bool withMargins;
        QRect expected;
    };
    struct Case {
        const char* name;
        std::vector<Child> children;
    };
    // The margins are 3 on every side unless set. A top child sits at 4 + 3 = 7 and 5 + 3 = 8 with
    // a width of 190 - 6 = 184. It uses up 3 + 20 + 3 = 26 of the height, so a left child after it
    // starts at 5 + 26 + 3 = 34 and is 88 - 26 - 6 = 56 high. That one takes 36 across, which
    // leaves the client child 190 - 36 - 6 = 148 from 43 on.
    const Case cases[] = {
        {"top", {{Vcl::alTop, {10, 20}, true, {7, 8, 184, 20}}}},
        {"bottom", {{Vcl::alBottom, {10, 20}, true, {7, 70, 184, 20}}}},
        {"left", {{Vcl::alLeft, {30, 10}, true, {7, 8, 30, 82}}}},
        {"right", {{Vcl::alRight, {30, 10}, true, {161, 8, 30, 82}}}},
        {"client", {{Vcl::alClient, {10, 10}, true, {7, 8, 184, 82}}}},
        {"top without margins", {{Vcl::alTop, {10, 20}, false, {4, 5, 190, 20}}}},
        {"top, left and client share what is left",
         {{Vcl::alTop, {10, 20}, true, {7, 8, 184, 20}},
          {Vcl::alLeft, {30, 10}, true, {7, 34, 30, 56}},
          {Vcl::alClient, {10, 10}, true, {43, 34, 148, 56}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBox parent;
        parent.SetBounds(0, 0, 200, 100);
        parent.Padding()->SetLeft(4);
        parent.Padding()->SetTop(5);
        parent.Padding()->SetRight(6);
        parent.Padding()->SetBottom(7);
        std::vector<TBox*> boxes;
        for (const Child& child : c.children) {
            auto* box = new TBox(&parent);
            // The size comes before the alignment because alignment keeps part of it: the height
            // for top and bottom, the width for left and right. The position (0, 0) is overwritten
            // by the layout.
            box->SetBounds(0, 0, child.size.width(), child.size.height());
            box->SetAlignWithMargins(child.withMargins);
            box->SetAlign(child.align);
            boxes.push_back(box);
        }
        // Compared after the last child is in, so a child that is displaced by a later one would
        // show up here.
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(BoundsOf(*boxes[i]), c.children[i].expected) << "child " << i;
    }
}

// Margins and padding are live objects: setting one side is enough to move the child, with no
// SetBounds or other call to start the layout.
TEST(AlignWithMargins, ChangingAMarginLaysTheParentOutAgain)
{
    TBox parent;
    parent.SetBounds(0, 0, 200, 100);
    auto* top = new TBox(&parent);
    top->SetBounds(0, 0, 10, 20);
    top->SetAlign(Vcl::alTop);
    top->SetAlignWithMargins(true);
    // A width of 200 less the margins of 3 and 3 gives 194. With a left margin of 10 it becomes
    // 200 - 10 - 3 = 187, and a top padding of 8 adds to the margin: 8 + 3 = 11.
    EXPECT_EQ(BoundsOf(*top), QRect(3, 3, 194, 20));
    top->Margins()->SetLeft(10);
    EXPECT_EQ(BoundsOf(*top), QRect(10, 3, 187, 20));
    parent.Padding()->SetTop(8);
    EXPECT_EQ(BoundsOf(*top), QRect(10, 11, 187, 20));
}

// ---- Constraints ---------------------------------------------------------------------

TEST(Constraints, EverySizeStaysWithinTheLimits)
{
    struct Case {
        const char* name;
        // A limit of 0 means that there is none.
        int minWidth, maxWidth, minHeight, maxHeight;
        QSize asked;
        QSize given;
    };
    // In the last row the width asked for, 60, is above the maximum of 50 yet ends at the minimum
    // of 80, so the minimum has the last word; the height has no minimum and is cut from 90 to 40.
    const Case cases[] = {
        {"no limits", 0, 0, 0, 0, {500, 5}, {500, 5}},
        {"too wide", 0, 60, 0, 0, {100, 20}, {60, 20}},
        {"too narrow", 40, 0, 0, 0, {10, 20}, {40, 20}},
        {"too low", 0, 0, 30, 0, {10, 10}, {10, 30}},
        {"the minimum wins over a smaller maximum", 80, 50, 0, 40, {60, 90}, {80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBox box;
        // Setting a maximum below the minimum is accepted as it stands; the conflict is settled
        // when a size is applied.
        box.Constraints()->SetMinWidth(c.minWidth);
        box.Constraints()->SetMaxWidth(c.maxWidth);
        box.Constraints()->SetMinHeight(c.minHeight);
        box.Constraints()->SetMaxHeight(c.maxHeight);
        box.SetBounds(0, 0, c.asked.width(), c.asked.height());
        // Reads the widget's real Qt size and not the published Width and Height.
        EXPECT_EQ(box.size(), c.given);
    }
}

TEST(Constraints, NewLimitsResizeAtOnceAndStopAStretchingAnchor)
{
    TBox parent;
    parent.SetBounds(0, 0, 200, 100);
    auto* child = new TBox(&parent);
    child->SetBounds(10, 10, 50, 20);
    child->SetAnchors(akLeft | akRight | akTop);
    // The child is 50 wide here, so the new maximum has to shrink it without waiting for the next
    // SetBounds.
    child->Constraints()->SetMaxWidth(40);
    EXPECT_EQ(child->Width(), 40);
    child->Constraints()->SetMaxWidth(120);
    // The anchors alone would ask for at least 400 - 10 - 150 = 240, so the maximum of 120 is what
    // stops the stretch.
    parent.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(child->Width(), 120);
}

// The limits are handed on to Qt's own minimum and maximum size, which also bind a size that does
// not come through the published properties.
TEST(Constraints, AFormsLimitsAreItsWindowsSmallestAndLargestSize)
{
    TForm form;
    form.Constraints()->SetMinWidth(300);
    form.Constraints()->SetMaxHeight(400);
    EXPECT_EQ(form.minimumWidth(), 300);
    EXPECT_EQ(form.maximumHeight(), 400);
    // The client height is limited as well: 900 is asked for and the window ends at 400.
    form.SetClientHeight(900);
    EXPECT_EQ(form.height(), 400);
}

// ---- The form's published set --------------------------------------------------------

TEST(FormClose, TheActionOfOnCloseDecidesWhatClosingDoes)
{
    struct Case {
        const char* name;
        bool canClose;
        Vcl::TCloseAction action;
        QStringList events;
        // This and the next field are compared just for a form that is still alive, so they have
        // no effect in the row that frees it.
        bool visible;
        bool minimized;
        bool freed;
    };
    const Case cases[] = {
        {"caHide hides",
         true,
         Vcl::caHide,
         {"OnCloseQuery", "OnClose", "OnHide"},
         false,
         false,
         false},
        {"caNone keeps it open",
         true,
         Vcl::caNone,
         {"OnCloseQuery", "OnClose"},
         true,
         false,
         false},
        {"caMinimize minimises",
         true,
         Vcl::caMinimize,
         {"OnCloseQuery", "OnClose"},
         true,
         true,
         false},
        {"caFree hides and frees",
         true,
         Vcl::caFree,
         {"OnCloseQuery", "OnClose", "OnHide", "OnDestroy"},
         false,
         false,
         true},
        {"CanClose false asks no further",
         false,
         Vcl::caFree,
         {"OnCloseQuery"},
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On the heap, because caFree makes the form delete itself, which a form on the stack
        // could not survive.
        auto* form = new TForm;
        // Turns null when the form is destroyed; from then on the plain pointer must not be used.
        QPointer<TForm> alive(form);
        QStringList events;
        form->SetOnCloseQuery([&](QObject*, bool& CanClose) {
            events << QStringLiteral("OnCloseQuery");
            CanClose = c.canClose;
        });
        form->SetOnClose([&](QObject*, Vcl::TCloseAction& Action) {
            events << QStringLiteral("OnClose");
            // The handler receives caHide as the action already chosen, so a handler that leaves
            // it alone gets a hidden form.
            EXPECT_EQ(Action, Vcl::caHide);
            Action = c.action;
        });
        form->SetOnHide([&](QObject*) { events << QStringLiteral("OnHide"); });
        form->SetOnDestroy([&](QObject*) { events << QStringLiteral("OnDestroy"); });
        zkvtest::ShowAndWait(form);
        form->Close();
        // A deferred delete waits for the event loop, which is not running here. Sending it by
        // hand makes caFree take effect before the results are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(alive.isNull(), c.freed);
        if (alive) {
            EXPECT_EQ(form->isVisible(), c.visible);
            EXPECT_EQ(form->WindowState() == TForm::wsMinimized, c.minimized);
            // The events have been compared already. With OnHide taken off, deleting a form that
            // is still shown does not call that handler again.
            form->SetOnHide({});
            delete form;
        }
    }
}

TEST(FormEvents, ShowResizePaintAndHideComeInTheirOrder)
{
    TForm form;
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    QStringList events;
    // Makes one handler per event name. The name is kept as a pointer, which is enough for string
    // literals; the list is captured by reference and has to outlive the calls.
    const auto record = [&events](const char* name) {
        return [&events, name](QObject*) { events << QLatin1String(name); };
    };
    form.SetOnShow(record("OnShow"));
    form.SetOnResize(record("OnResize"));
    form.SetOnPaint(record("OnPaint"));
    form.SetOnHide(record("OnHide"));
    // Set before the form is shown to prove that showing does not call it: the first comparison
    // has no OnCreate in it.
    form.SetOnCreate(record("OnCreate"));
    zkvtest::ShowAndWait(&form);
    // How often and when a window is painted while it appears is up to the platform, so those
    // entries are dropped before the order is compared.
    events.removeAll(QStringLiteral("OnPaint"));
    EXPECT_EQ(events, (QStringList{"OnResize", "OnShow"}));
    events.clear();
    form.resize(250, 120);
    // Paints at once instead of queueing an update, which fixes the place of OnPaint between the
    // resize and the hide.
    form.Repaint();
    form.hide();
    EXPECT_EQ(events, (QStringList{"OnResize", "OnPaint", "OnHide"}));
    // OnCreate is the reader's to call, once.
    events.clear();
    // The second call has to add nothing: the form remembers that OnCreate has run.
    form.DoCreate();
    form.DoCreate();
    EXPECT_EQ(events, QStringList{"OnCreate"});
}

TEST(FormEvents, ActivatingAnotherFormDeactivatesTheFirst)
{
    TForm first, second;
    QStringList events;
    const auto record = [&events](const char* name) {
        return [&events, name](QObject* Sender) {
            events << Sender->objectName() + QLatin1Char(' ') + QLatin1String(name);
        };
    };
    for (TForm* form : {&first, &second}) {
        // The handlers are shared by both forms, so the sender's name is what tells the entries
        // apart.
        form->setObjectName(form == &first ? QStringLiteral("first") : QStringLiteral("second"));
        form->SetOnActivate(record("OnActivate"));
        form->SetOnDeactivate(record("OnDeactivate"));
    }
    zkvtest::ShowAndWait(&first);
    first.activateWindow();
    // Activation is granted by the window system some time after the request. Without this wait
    // the second form could be activated before the first one ever was, and no OnDeactivate would
    // follow.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    zkvtest::ShowAndWait(&second);
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    // Qt tells the new window before the old one: each form's own order is the contract.
    EXPECT_EQ(events.filter(QStringLiteral("first")),
              (QStringList{"first OnActivate", "first OnDeactivate"}));
    EXPECT_EQ(events.filter(QStringLiteral("second")), QStringList{"second OnActivate"});
}

TEST(FormWindow, WindowStateAndFormStyleBecomeTheWindowsStateAndFlags)
{
    struct Case {
        TForm::TWindowState state;
        Qt::WindowStates qt;
    };
    const Case cases[] = {
        {TForm::wsNormal, Qt::WindowNoState},
        {TForm::wsMinimized, Qt::WindowMinimized},
        {TForm::wsMaximized, Qt::WindowMaximized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        TForm form;
        // Set while the form is still hidden, so Show has to open the window in that state and not
        // reset it to normal.
        form.SetWindowState(c.state);
        form.Show();
        EXPECT_EQ(form.windowState(), c.qt);
        EXPECT_EQ(form.WindowState(), c.state);
    }
    TForm form;
    form.SetFormStyle(TForm::fsStayOnTop);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // Leaving fsStayOnTop has to take the window flag away again, while the style itself is kept
    // as it was set.
    form.SetFormStyle(TForm::fsMDIChild);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.FormStyle(), TForm::fsMDIChild);
}

namespace {

// A form whose key handlers record what they see and clear the keys they are told to.
struct KeyPreviewFixture : ::testing::Test {
    void SetUp() override
    {
        form.SetClientWidth(200);
        form.SetClientHeight(100);
        edit = new TWidgetControl<QLineEdit>(&form);
        edit->SetBounds(8, 8, 120, 21);
        // Both controls use this one recorder, and the prefix in who decides which of them may
        // clear a key. The key to clear is read through this at each call, so a test can change it
        // after the handlers are set.
        const auto record = [this](const QString& who) {
            return [this, who](QObject*, quint16& Key, Vcl::TShiftState) {
                events << who + QString::number(Key);
                if (who.startsWith(QLatin1String("form")) && Key == swallowKey)
                    Key = 0;
            };
        };
        form.SetOnKeyDown(record(QStringLiteral("form down ")));
        form.SetOnKeyUp(record(QStringLiteral("form up ")));
        edit->SetOnKeyDown(record(QStringLiteral("edit down ")));
        edit->SetOnKeyUp(record(QStringLiteral("edit up ")));
        form.SetOnKeyPress([this](QObject*, QChar& Key) {
            events << QStringLiteral("form press ") + Key;
            if (Key == swallowChar)
                Key = QChar(0);
        });
        edit->SetOnKeyPress(
            [this](QObject*, QChar& Key) { events << QStringLiteral("edit press ") + Key; });
        zkvtest::ShowAndWait(&form);
        // Done after showing, so the window already exists when the edit asks for the focus.
        edit->setFocus();
    }

    TForm form;
    TWidgetControl<QLineEdit>* edit = nullptr;
    QStringList events;
    // A value the tests never type, so by default nothing is cleared; the same holds for the
    // character below.
    quint16 swallowKey = 0xFFFF;
    QChar swallowChar = QChar(0xFFFF);
};

} // namespace

TEST_F(KeyPreviewFixture, TheFormSeesKeysFirstAndMayTakeThem)
{
    struct Case {
        const char* name;
        bool preview;
        // In the table 0 stands for clearing nothing, here and in the next field; the loop turns
        // it into the fixture's unused value.
        quint16 swallowKey;
        char swallowChar;
        QStringList events;
        QString text;
    };
    // Clearing the key down also suppresses the character, so neither press handler runs and the
    // text stays empty; the key up is a separate event that the form sees and clears again.
    // Clearing just the character leaves both key events for the edit, but nothing is typed.
    const Case cases[] = {
        {"without preview only the edit sees the key",
         false,
         0,
         0,
         {"edit down 65", "edit press a", "edit up 65"},
         "a"},
        {"with preview the form sees each step first",
         true,
         0,
         0,
         {"form down 65", "edit down 65", "form press a", "edit press a", "form up 65",
          "edit up 65"},
         "a"},
        {"a key the form clears goes no further", true, 65, 0, {"form down 65", "form up 65"}, ""},
        {"a character the form clears is not typed",
         true,
         0,
         'a',
         {"form down 65", "edit down 65", "form press a", "form up 65", "edit up 65"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all rows, so the text and the events of the row before have to
        // go first.
        edit->clear();
        events.clear();
        form.SetKeyPreview(c.preview);
        swallowKey = c.swallowKey ? c.swallowKey : 0xFFFF;
        swallowChar = c.swallowChar ? QChar(c.swallowChar) : QChar(0xFFFF);
        // Sends a press and a release: the key code is 65, the code of the capital letter, while
        // the character typed is a small a.
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(edit->text(), c.text);
    }
}

// ---- Real descriptions -----------------------------------------------------------------

namespace {

// The description names its handlers as text, such as OnClose = FormClose, and they are found
// among these slots through Qt's meta-object. That needs Q_OBJECT and, as the class is declared in
// a source file, the moc include at the end.
class TPropsForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList events;
    // What FormClose answers; a test sets it before it closes the form.
    Vcl::TCloseAction closeAction = Vcl::caHide;
public slots:
    // Records the object's name too, which shows that the name was already set when OnCreate ran.
    void FormCreate(QObject*) { events << QStringLiteral("OnCreate ") + objectName(); }
    void FormShow(QObject*) { events << QStringLiteral("OnShow"); }
    void FormResize(QObject*) { events << QStringLiteral("OnResize"); }
    void FormClose(QObject*, Vcl::TCloseAction& Action)
    {
        events << QStringLiteral("OnClose");
        Action = closeAction;
    }
    void FormCloseQuery(QObject*, bool& CanClose)
    {
        events << QStringLiteral("OnCloseQuery");
        CanClose = true;
    }
};

// As the class library's designer writes a form, with the properties every
// real form carries.
const char* const kRealForm = R"(object PropsForm: TPropsForm
  Left = 192
  Top = 107
  Width = 420
  Height = 260
  HelpContext = 12
  ActiveControl = Panel2
  AlphaBlend = True
  AlphaBlendValue = 204
  AutoScroll = False
  BorderWidth = 2
  Caption = 'Real form'
  ClientHeight = 220
  ClientWidth = 400
  Color = clBtnFace
  Constraints.MinHeight = 150
  Constraints.MinWidth = 300
  DefaultMonitor = dmPrimary
  DoubleBuffered = True
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  FormStyle = fsNormal
  GlassFrame.Enabled = True
  GlassFrame.Top = 24
  HelpFile = 'real.hlp'
  HorzScrollBar.Visible = False
  VertScrollBar.Range = 600
  VertScrollBar.Style = ssFlat
  KeyPreview = True
  Menu = MainMenu1
  OldCreateOrder = False
  PopupMode = pmAuto
  Position = poDesigned
  PrintScale = poNone
  Scaled = False
  ScreenSnap = True
  SnapBuffer = 6
  TransparentColor = True
  TransparentColorValue = clFuchsia
  UseDockManager = True
  WindowState = wsNormal
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnResize = FormResize
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    AlignWithMargins = True
    Left = 3
    Top = 3
    Width = 394
    Height = 41
    Margins.Bottom = 0
    Align = alTop
    BevelOuter = bvNone
    BiDiMode = bdLeftToRight
    Ctl3D = True
    Padding.Left = 8
    ParentBackground = False
    ParentBiDiMode = False
    ParentCtl3D = False
    StyleElements = [seFont, seBorder]
    TabOrder = 0
    ExplicitLeft = 0
    ExplicitTop = 0
    ExplicitWidth = 400
    DesignSize = (
      394
      41)
    object Panel2: TPanel
      Left = 300
      Top = 8
      Width = 86
      Height = 25
      Anchors = [akTop, akRight]
      HelpType = htKeyword
      HelpKeyword = 'close'
      TabOrder = 0
    end
  end
  object MainMenu1: TTimer
    Enabled = False
    Left = 8
    Top = 176
  end
  object ImageList1: TImageList
    Left = 40
    Top = 176
  end
end
)";

} // namespace

TEST(RealForms, TheFormsWholePublishedSetReadsAndWorks)
{
    TPropsForm form;
    ReadForm(&form, QString::fromUtf8(kRealForm));
    auto* panel = form.findChild<TPanel*>(QStringLiteral("Panel1"));
    auto* button = form.findChild<TPanel*>(QStringLiteral("Panel2"));
    auto* timer = form.findChild<TTimer*>(QStringLiteral("MainMenu1"));
    auto* images = form.findChild<TImageList*>(QStringLiteral("ImageList1"));
    // Everything below uses these pointers, so the test stops here if one was not created under
    // its name and class.
    ASSERT_TRUE(panel && button && timer && images);

    // Reading sets sizes and connects OnResize and OnShow, yet OnCreate is the one event that has
    // run, and it ran once.
    EXPECT_EQ(form.events, QStringList{QStringLiteral("OnCreate PropsForm")});
    EXPECT_TRUE(form.KeyPreview());
    EXPECT_FALSE(form.AutoScroll());
    EXPECT_EQ(form.BorderWidth(), 2);
    EXPECT_EQ(form.DefaultMonitor(), TForm::dmPrimary);
    EXPECT_EQ(form.HelpFile(), QStringLiteral("real.hlp"));
    EXPECT_EQ(form.HelpContext(), 12);
    EXPECT_TRUE(form.UseDockManager());
    EXPECT_TRUE(form.DoubleBuffered());
    // No menu class yet: the reference resolves to whatever component it names.
    EXPECT_EQ(form.Menu(), timer);
    EXPECT_EQ(form.minimumSize(), QSize(300, 150));
    // The description names Panel2 near its top, long before that panel is created, so the
    // reference has to be resolved after the components exist.
    EXPECT_EQ(form.ActiveControl(), button);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 204 / 255.0);
    EXPECT_EQ(form.PopupMode(), TForm::pmAuto);
    EXPECT_EQ(form.PrintScale(), TForm::poNone);
    EXPECT_FALSE(form.Scaled());
    EXPECT_TRUE(form.ScreenSnap());
    EXPECT_EQ(form.SnapBuffer(), 6);
    EXPECT_TRUE(form.GlassFrame()->Enabled());
    EXPECT_EQ(form.GlassFrame()->property("Top"), 24);
    EXPECT_FALSE(form.HorzScrollBar()->Visible());
    EXPECT_EQ(form.VertScrollBar()->Range(), 600);
    EXPECT_EQ(form.VertScrollBar()->property("Style").toInt(), TFormScrollBar::ssFlat);
    EXPECT_TRUE(form.TransparentColor());
    EXPECT_EQ(form.TransparentColorValue(), clFuchsia);

    // Aligned at the top with margins (3, 3, 3, 0), stretched to the form.
    EXPECT_EQ(BoundsOf(*panel), QRect(3, 3, 394, 41));
    EXPECT_EQ(panel->Padding()->Left(), 8);
    // The panel's real size equals its design size here, so the button's distance to the right
    // edge is 394 - 300 - 86 = 8.
    EXPECT_EQ(panel->StoredDesignSize(), QPoint(394, 41));
    // The Explicit values are stored and read back without resizing anything: the panel stays 394
    // wide.
    EXPECT_EQ(panel->ExplicitWidth(), 400);
    EXPECT_FALSE(panel->ParentCtl3D());
    EXPECT_EQ(panel->StyleElements(), Vcl::TStyleElements(Vcl::seFont | Vcl::seBorder));
    EXPECT_EQ(button->HelpType(), Vcl::htKeyword);
    EXPECT_EQ(button->HelpKeyword(), QStringLiteral("close"));

    // Non-visual components keep their design position, which moves nothing.
    EXPECT_EQ(timer->DesignInfo(), QPoint(8, 176));
    EXPECT_EQ(images->DesignInfo(), QPoint(40, 176));

    // The right-anchored button follows the panel as the form widens.
    form.SetClientWidth(500);
    EXPECT_EQ(BoundsOf(*panel), QRect(3, 3, 494, 41));
    EXPECT_EQ(BoundsOf(*button), QRect(400, 8, 86, 25));

    form.events.clear();
    // Keeps the form open when it is closed below, so that its visibility can still be checked.
    form.closeAction = Vcl::caNone;
    // The outer panel gets a focus policy as well, so that the focus has somewhere else to go and
    // landing on the button proves something.
    panel->setFocusPolicy(Qt::StrongFocus);
    button->setFocusPolicy(Qt::StrongFocus);
    zkvtest::ShowAndWait(&form);
    // The active control has the focus once the form shows, not the first in
    // the tab order.
    EXPECT_EQ(form.focusWidget(), button);
    form.Close();
    // Showing the form adds events of its own, so the comparison starts at OnCloseQuery. With
    // caNone no further event follows OnClose.
    EXPECT_EQ(form.events.mid(form.events.indexOf(QStringLiteral("OnCloseQuery"))),
              (QStringList{"OnCloseQuery", "OnClose"}));
    EXPECT_TRUE(form.events.contains(QStringLiteral("OnShow")));
    EXPECT_TRUE(form.isVisible());
}

TEST(RealForms, AnchorsMeasureFromTheParentsStoredDesignSize)
{
    // The panel was 200 wide in the designer; the description gives it 300,
    // as a form written at another size would: the button keeps its distance
    // of 14 to the right edge the designer saw.
    TForm form;
    ReadForm(&form, QStringLiteral(R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 100
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 50
    BevelOuter = bvNone
    DesignSize = (
      200
      50)
    object Panel2: TPanel
      Left = 100
      Top = 8
      Width = 86
      Height = 25
      Anchors = [akTop, akRight]
    end
  end
end
)"),
             {true, true});
    auto* button = form.findChild<TPanel*>(QStringLiteral("Panel2"));
    ASSERT_TRUE(button);
    // The distance is 200 - 100 - 86 = 14, so the left is 300 - 14 - 86 = 200. Measured from the
    // written width of 300 the distance would be 114, and the button would stay at 100.
    EXPECT_EQ(BoundsOf(*button), QRect(200, 8, 86, 25));
}

TEST(RealForms, ADesignSizeMustBeTwoIntegers)
{
    // Too few numbers, too many, a string in place of a number, and a set in place of a list.
    const char* const values[] = {"(1)", "(1 2 3)", "('a' 2)", "[akLeft]"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        TForm form;
        try {
            ReadForm(&form, QStringLiteral("object Form1: TForm\n  DesignSize = %1\nend\n")
                                .arg(QLatin1String(value)));
            // Reached just when the reader accepted the value; without it a missing error would
            // pass unnoticed.
            ADD_FAILURE() << "read without error";
        } catch (const EFormReadError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("two integers in parentheses")))
                << e.Message().toStdString();
            // The property stands on the second line of the text, and the error has to point there
            // and not at the object's first line.
            EXPECT_EQ(e.Line(), 2);
        }
    }
}

#include "formprops_test.moc"
