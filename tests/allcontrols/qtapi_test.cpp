// What a Qt programmer sees through the Qt base class of each control: its
// reads, writes and signals tell the same state as the published properties
// and events, whichever side changes it.
#include "form.h"
#include "stringlist.h"
#include "testing.h"
#include "zkvbandlist.h"
#include "zkvcheckbox.h"
#include "zkvcolorcombobox.h"
#include "zkvcolorlistbox.h"
#include "zkvcombobox.h"
#include "zkvedit.h"
#include "zkveditb.h"
#include "zkveditdate.h"
#include "zkvfindcombobox.h"
#include "zkvfontcombobox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvlistbox.h"
#include "zkvmemo.h"
#include "zkvradiobutton.h"
#include "zkvspinedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture for tests that drive one control from two sides. Each test gets a shown, active form; it
// puts controls in it, changes them through Qt or through the published side, and reads the result
// from the other side. Where the order of events matters, Record() makes the handlers append to
// the shared log, and TakeLog() hands over what came in since it was last called.
class QtApi : public ::testing::Test {
public:
    void SetUp() override
    {
        window = std::make_unique<TForm>();
        window->setGeometry(50, 50, 320, 200);
        other = new QLineEdit(window.get());
        other->setGeometry(200, 160, 100, 20);
        zkvtest::ShowAndWait(window.get());
        window->activateWindow();
        // A fatal failure here keeps the test body from running. Focus and shortcuts depend on the
        // active window, so without this wait the click and accelerator tests would fail for
        // reasons that have nothing to do with the controls.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Keeps the focus away from the controls under test. The check button is checked by
        // gaining the focus, so the press in a test must be what brings it.
        other->setFocus();
    }

    // The form owns the new control as its child. Tests that loop over cases still delete it
    // themselves, so that the next case starts with an empty form.
    template <class T> T* Add(const QString& name, int top = 10)
    {
        auto* control = new T(window.get());
        control->setObjectName(name);
        control->SetLeft(10);
        control->SetTop(top);
        control->show();
        // Delivers the events that showing the control has queued, so that they do not arrive in
        // the middle of the test.
        QApplication::processEvents();
        return control;
    }

    // The control's OnClick and Qt's toggled and clicked of a button, in one
    // sequence as they happen.
    void Record(TButtonControl* button)
    {
        // The two Qt handlers keep this copy of the name, while OnClick asks its sender when it
        // runs. The object name must therefore be set before Record(), or the toggled and clicked
        // entries end with an empty name.
        const QString name = button->objectName();
        button->SetOnClick([this](QObject* sender) { log << "OnClick " + sender->objectName(); });
        QObject::connect(button, &QAbstractButton::toggled, button, [this, name](bool on) {
            log << QStringLiteral("toggled(%1) %2").arg(on ? "true" : "false", name);
        });
        // The flag is the checked state after the click, so a click on a radio button that is
        // already checked logs clicked(true) with no toggled before it.
        QObject::connect(button, &QAbstractButton::clicked, button, [this, name](bool on) {
            log << QStringLiteral("clicked(%1) %2").arg(on ? "true" : "false", name);
        });
    }
    // Empties the log as it returns it, so each expectation covers just the events since the
    // previous call.
    QStringList TakeLog() { return std::exchange(log, {}); }

    QStringList log; // outlives the window, whose controls log into it
    std::unique_ptr<TForm> window;
    QLineEdit* other = nullptr;
};

using ButtonFactory = std::function<TButtonControl*(QWidget*)>;
// Hides the concrete type behind the common base, so one loop can run over different buttons. The
// new button has no object name and is not shown yet; the caller sees to both.
template <class T> ButtonFactory MakeButton()
{
    return [](QWidget* parent) -> TButtonControl* { return new T(parent); };
}

struct ButtonKind {
    const char* name;
    ButtonFactory make;
};

// Holds factories, not controls: a widget may be built only once a QApplication exists, and this
// table is initialised before main() runs.
const ButtonKind kButtons[] = {
    {"check box", MakeButton<TZKVCheckBox>()},
    {"radio button", MakeButton<TZKVRadioButton>()},
    {"check button", MakeButton<TZKVCheckButton>()},
};

TEST_F(QtApi, ButtonTextIsTheCaption)
{
    for (const ButtonKind& kind : kButtons) {
        SCOPED_TRACE(kind.name);
        TButtonControl* viaQt = kind.make(window.get());
        TButtonControl* viaProperty = kind.make(window.get());
        for (TButtonControl* b : {viaQt, viaProperty}) {
            // The same size for both, since their images are compared below; the tops 10 and 40
            // keep the two 17 pixel high buttons from overlapping.
            b->setGeometry(10, b == viaQt ? 10 : 40, 97, 17);
            b->show();
        }
        viaQt->setText(QStringLiteral("&Yes"));
        EXPECT_EQ(viaQt->Caption(), QStringLiteral("&Yes"));
        viaProperty->SetCaption(QStringLiteral("&Yes"));
        EXPECT_EQ(viaProperty->text(), QStringLiteral("&Yes"));
        // Both draw the caption the same way.
        EXPECT_EQ(zkvtest::Grab(viaQt), zkvtest::Grab(viaProperty));
        EXPECT_EQ(viaQt->sizeHint(), viaProperty->sizeHint());
        // Crosses the sides on one control: the caption came through the property and is cleared
        // through Qt, so a copy kept by either side would show up here.
        viaProperty->setText(QString());
        EXPECT_EQ(viaProperty->Caption(), QString());
        delete viaQt;
        delete viaProperty;
    }
}

TEST_F(QtApi, ButtonCheckedIsIsChecked)
{
    for (const ButtonKind& kind : kButtons) {
        SCOPED_TRACE(kind.name);
        // One button goes through all the steps below, so each step starts from the state the one
        // before it left: unchecked, checked, unchecked, checked.
        TButtonControl* b = kind.make(window.get());
        b->setObjectName(QStringLiteral("b"));
        b->show();
        Record(b);
        EXPECT_TRUE(b->isCheckable());
        EXPECT_FALSE(b->isChecked());

        // The control's setter: Qt reads the new state before OnClick runs.
        b->SetOnClick(
            [&](QObject*) { log << QStringLiteral("OnClick sees %1").arg(b->isChecked()); });
        // Property names are case sensitive: "Checked" is the control's published property, while
        // QAbstractButton's own is "checked".
        b->setProperty("Checked", true);
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(TakeLog(), QStringList({"toggled(true) b", "OnClick sees 1"}));
        // A control has one OnClick handler at a time, so the logging handler that the lambda
        // above displaced is put back for the next steps.
        b->SetOnClick([this](QObject* sender) { log << "OnClick " + sender->objectName(); });

        // Qt's setter goes through the control's: OnClick, as any change of Checked.
        b->setChecked(false);
        EXPECT_FALSE(b->property("Checked").toBool());
        b->setChecked(true);
        EXPECT_TRUE(b->property("Checked").toBool());
        // Through Qt's setter the order turns round: OnClick comes before toggled, where the
        // property write above gave toggled first. The check box logs four entries for the two
        // changes, the others three, as their unchecking brings no OnClick.
        const bool isCheckBox = qobject_cast<TZKVCheckBox*>(b) != nullptr;
        // Unchecking clicks only the check box.
        EXPECT_EQ(TakeLog(),
                  isCheckBox ? QStringList({"OnClick b", "toggled(false) b", "OnClick b",
                                            "toggled(true) b"})
                             : QStringList({"toggled(false) b", "OnClick b", "toggled(true) b"}));
        delete b;
    }
}

// Each button is clicked twice without a reset, first by mouse and then by the space bar. The
// check box goes on and off again, so its second click ends in clicked(false). The other two are
// already on and stay on, so their second click leaves only clicked(true).
TEST_F(QtApi, UserClickEmitsClickedAfterTheControlsEvents)
{
    struct Case {
        const char* name;
        ButtonFactory make;
        QStringList first, second;
    } const cases[] = {
        {"check box",
         MakeButton<TZKVCheckBox>(),
         {"toggled(true) b", "OnClick b", "clicked(true) b"},
         {"toggled(false) b", "OnClick b", "clicked(false) b"}},
        // A click only checks a radio button; Qt's clicked still reports it.
        {"radio button",
         MakeButton<TZKVRadioButton>(),
         {"toggled(true) b", "OnClick b", "clicked(true) b"},
         {"clicked(true) b"}},
        // The focus that the press gives checks the check button first.
        {"check button",
         MakeButton<TZKVCheckButton>(),
         {"toggled(true) b", "OnClick b", "clicked(true) b"},
         {"clicked(true) b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TButtonControl* b = c.make(window.get());
        b->setObjectName(QStringLiteral("b"));
        b->SetCaption(QStringLiteral("b"));
        b->setGeometry(10, 10, 97, 17);
        b->show();
        QApplication::processEvents();
        Record(b);
        // The point lies inside the 97 by 17 button, halfway down. The press also moves the focus
        // here from the line edit, which the key click below relies on.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 8));
        EXPECT_EQ(TakeLog(), c.first);
        // The space bar clicks the same way once the button has the focus.
        QTest::keyClick(b, Qt::Key_Space);
        EXPECT_EQ(TakeLog(), c.second);
        delete b;
    }
}

TEST_F(QtApi, EveryUserActivationOfTheCheckBoxEmitsClicked)
{
    struct Case {
        const char* name;
        // Takes the fixture as well as the button, because the accelerator and the shortcut are
        // sent to the window and have to find their way to the button from there.
        std::function<void(QtApi&, TButtonControl*)> activate;
    } const cases[] = {
        {"mouse on the caption",
         [](QtApi&, TButtonControl* b) {
             QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 8));
         }},
        {"press on the frame",
         [](QtApi&, TButtonControl* b) {
             // The frame is a child widget that receives mouse events itself, so a press on it
             // does not reach the check box directly, yet it must end in the same three log
             // entries.
             QWidget* frame = b->findChild<QWidget*>(QStringLiteral("FrameShape"));
             QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(6, 6));
             QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(6, 6));
         }},
        // The accelerator of a caption that Qt's setText() gave.
        {"accelerator",
         [](QtApi& t, TButtonControl*) { QTest::keyClick(t.window.get(), 'g', Qt::AltModifier); }},
        {"shortcut set through Qt",
         [](QtApi& t, TButtonControl* b) {
             b->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
             QTest::keyClick(t.window.get(), Qt::Key_K, Qt::ControlModifier);
             // Runs the event loop until something is logged, up to a time limit, so the check
             // also holds when the click is carried out after the key event has returned.
             QTRY_VERIFY(!t.log.isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = Add<TZKVCheckBox>(QStringLiteral("b"));
        b->setText(QStringLiteral("&Go"));
        Record(b);
        c.activate(*this, b);
        EXPECT_EQ(b->State(), Vcl::cbChecked);
        EXPECT_EQ(TakeLog(), QStringList({"toggled(true) b", "OnClick b", "clicked(true) b"}));
        // Also removes the Alt+G accelerator. If two living buttons shared it, Qt would treat the
        // key as ambiguous and click neither.
        delete b;
    }
}

TEST_F(QtApi, QtClickIsAUserClick)
{
    for (const ButtonKind& kind : kButtons) {
        SCOPED_TRACE(kind.name);
        TButtonControl* b = kind.make(window.get());
        b->setObjectName(QStringLiteral("b"));
        b->show();
        Record(b);
        // No mouse event and no focus change take part here, so the check button has to be checked
        // by the click itself and not by gaining the focus.
        b->click();
        EXPECT_TRUE(b->property("Checked").toBool());
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(TakeLog(), QStringList({"toggled(true) b", "OnClick b", "clicked(true) b"}));
        delete b;
    }
}

TEST_F(QtApi, RadioSiblingsUncheckOnBothSides)
{
    auto* a = Add<TZKVRadioButton>(QStringLiteral("a"), 10);
    auto* b = Add<TZKVRadioButton>(QStringLiteral("b"), 40);
    Record(a);
    Record(b);
    a->setChecked(true);
    // Checking b unchecks a inside b's setter, so toggled(false) a is logged before OnClick b. The
    // button that loses its check gets no OnClick.
    b->setChecked(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(a->GetChecked());
    EXPECT_TRUE(b->GetChecked());
    // Qt tells of its own change once the control's setter has run.
    EXPECT_EQ(TakeLog(), QStringList({"OnClick a", "toggled(true) a", "toggled(false) a",
                                      "OnClick b", "toggled(true) b"}));
}

// Qt knows two states and the control three, and only cbChecked counts as checked for Qt. So
// toggled comes only when that yes or no changes: from unchecked to grayed it stays false and
// OnClick stands alone, from checked to grayed it falls from true to false and toggled(false)
// precedes OnClick.
TEST_F(QtApi, GrayedIsNotChecked)
{
    struct Case {
        const char* name;
        Vcl::TCheckBoxState from, to;
        bool isChecked;
        QStringList log;
    } const cases[] = {
        {"unchecked to grayed", Vcl::cbUnchecked, Vcl::cbGrayed, false, {"OnClick b"}},
        {"checked to grayed",
         Vcl::cbChecked,
         Vcl::cbGrayed,
         false,
         {"toggled(false) b", "OnClick b"}},
        {"grayed to checked",
         Vcl::cbGrayed,
         Vcl::cbChecked,
         true,
         {"toggled(true) b", "OnClick b"}},
        {"grayed to unchecked", Vcl::cbGrayed, Vcl::cbUnchecked, false, {"OnClick b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = Add<TZKVCheckBox>(QStringLiteral("b"));
        b->SetAllowGrayed(true);
        // The starting state is set before Record(), so its own events stay out of the log that is
        // compared.
        b->SetState(c.from);
        Record(b);
        b->SetState(c.to);
        EXPECT_EQ(b->isChecked(), c.isChecked);
        EXPECT_EQ(TakeLog(), c.log);
        delete b;
    }
}

TEST_F(QtApi, QtUncheckClearsGrayed)
{
    auto* b = Add<TZKVCheckBox>(QStringLiteral("b"));
    b->SetAllowGrayed(true);
    b->SetState(Vcl::cbGrayed);
    Record(b);
    // Qt already reads false for the grayed box, so for Qt nothing changes and no toggled follows.
    // The setter must still pass the call on to the control, which leaves the grayed state and
    // runs OnClick.
    b->setChecked(false);
    EXPECT_EQ(b->State(), Vcl::cbUnchecked);
    EXPECT_EQ(TakeLog(), QStringList({"OnClick b"}));
    // A user's click cycles through grayed; Qt's click does the same.
    b->click();
    // From unchecked, one click lands on grayed. As isChecked() is false before and after it, the
    // log has OnClick and clicked(false) but no toggled.
    EXPECT_EQ(b->State(), Vcl::cbGrayed);
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(TakeLog(), QStringList({"OnClick b", "clicked(false) b"}));
}

// Hiding an aligned control through Qt lays its siblings out as Visible does.
TEST_F(QtApi, QtHidingAnAlignedControlRealigns)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*, bool)> show;
    } const cases[] = {
        {"Visible", [](QWidget* w, bool on) { w->setProperty("Visible", on); }},
        {"setVisible", [](QWidget* w, bool on) { w->setVisible(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* first = Add<TZKVEdit>(QStringLiteral("first"));
        auto* second = Add<TZKVEdit>(QStringLiteral("second"), 40);
        first->SetAlign(Vcl::alTop);
        second->SetAlign(Vcl::alTop);
        // Both edits are stacked from the top, the first at 0 and the second right below it. If
        // this does not hold, the moves checked next would prove nothing, so the test stops here.
        ASSERT_EQ(second->Top(), first->Height());
        c.show(first, false);
        EXPECT_FALSE(first->Visible());
        // The hidden edit gives up its space and the second moves up to 0; once the first is shown
        // again, the second goes back below it.
        EXPECT_EQ(second->Top(), 0);
        c.show(first, true);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(second->Top(), first->Height());
        delete first;
        delete second;
    }
}

TEST_F(QtApi, PasswordCharIsTheEchoMode)
{
    auto* edit = Add<TZKVEdit>(QStringLiteral("edit"));
    // Qt's password mode shows Qt's own character, which PasswordChar names.
    edit->setEchoMode(QLineEdit::Password);
    // The hint is a character code that depends on the style in use, so it is asked for here and
    // not written as a fixed character.
    const QChar shown(
        edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    EXPECT_EQ(edit->PasswordChar(), QString(shown));
    edit->setEchoMode(QLineEdit::Normal);
    EXPECT_EQ(edit->PasswordChar(), QString());
    edit->SetPasswordChar(QStringLiteral("*"));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    edit->setEchoMode(QLineEdit::Normal);
    EXPECT_EQ(edit->PasswordChar(), QString());
    // The mode is already Normal at this point, so this checks that an empty character does not
    // switch the password mode on.
    edit->SetPasswordChar(QString());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
}

// One pair of a control's published property and its Qt base's API.
struct Pair {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    // Looked up by name at run time and case sensitive, so a misspelling shows only when the test
    // runs.
    const char* property;
    std::function<void(QWidget*, const QVariant&)> qtWrite;
    std::function<QVariant(QWidget*)> qtRead;
    // Written one after the other to the same control. The Qt readers convert to the type of these
    // values, as the spin edit's text "12" to the number 12, so that like is compared with like.
    QVariant first, second;
};

// The set-up runs on each control the factory makes, so the two controls of a pair start out
// alike. It is copied into the returned function, which outlives this call.
template <class T> std::function<QWidget*(QWidget*)> MakeWith(std::function<void(T*)> setUp = {})
{
    return [setUp](QWidget* parent) -> QWidget* {
        auto* control = new T(parent);
        // Calling an empty std::function throws, and rows without a set-up pass one.
        if (setUp)
            setUp(control);
        return control;
    };
}

// The cast is unchecked, so this may only stand in rows whose factory makes a QComboBox. Going
// through the base pointer calls Qt's own non-virtual setter, even if the control declares one of
// the same name.
void SetComboIndex(QWidget* w, const QVariant& v)
{
    static_cast<QComboBox*>(w)->setCurrentIndex(v.toInt());
}
QVariant ComboIndex(QWidget* w)
{
    return static_cast<QComboBox*>(w)->currentIndex();
}
// As with the combo box helpers, the cast holds only for rows whose control derives from
// QListWidget.
void SetListRow(QWidget* w, const QVariant& v)
{
    static_cast<QListWidget*>(w)->setCurrentRow(v.toInt());
}
QVariant ListRow(QWidget* w)
{
    return static_cast<QListWidget*>(w)->currentRow();
}

// Gives the indexes 0 to 2. Rows that use it may pick an index in that range; "free" is
// deliberately not an item, so it tests text typed into an editable box.
template <class T> void AddItems(T* control)
{
    for (const char* item : {"alpha", "beta", "gamma"})
        control->Items()->Add(QString::fromLatin1(item));
}

// In each row the first value differs from the state a new, shown control starts in, so that
// writing it is a real change: index rows begin above 0, and the enabled and visible rows begin
// with false.
const Pair kPairs[] = {
    {"edit text", MakeWith<TZKVEdit>(), "Text",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->text()); }, "one", "two"},
    {"spin edit value", MakeWith<TZKVSpinEdit>([](TZKVSpinEdit* e) { e->SetMaxValue(100); }),
     "Value",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->text().toInt()); }, 12, 34},
    {"memo text", MakeWith<TZKVMemo>(), "Text",
     [](QWidget* w, const QVariant& v) {
         // The first value has a line break, so the Text property has to give it back as a single
         // line feed, as toPlainText() does.
         static_cast<QPlainTextEdit*>(w)->setPlainText(v.toString());
     },
     [](QWidget* w) { return QVariant(static_cast<QPlainTextEdit*>(w)->toPlainText()); },
     "one\ntwo", "three"},
    {"combo box text", MakeWith<TZKVComboBox>([](TZKVComboBox* c) { AddItems(c); }), "Text",
     [](QWidget* w, const QVariant& v) { static_cast<QComboBox*>(w)->setEditText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentText()); }, "free",
     "beta"},
    {"combo box index", MakeWith<TZKVComboBox>([](TZKVComboBox* c) { AddItems(c); }), "ItemIndex",
     [](QWidget* w, const QVariant& v) { static_cast<QComboBox*>(w)->setCurrentIndex(v.toInt()); },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentIndex()); }, 2, 0},
    {"list box index", MakeWith<TZKVCustomListBox>([](TZKVCustomListBox* l) { AddItems(l); }),
     "ItemIndex",
     [](QWidget* w, const QVariant& v) { static_cast<QListWidget*>(w)->setCurrentRow(v.toInt()); },
     [](QWidget* w) { return QVariant(static_cast<QListWidget*>(w)->currentRow()); }, 2, 1},
    {"image box index", MakeWith<TZKVImageBox>([](TZKVImageBox* b) {
         for (const char* item : {"alpha", "beta", "gamma"})
             b->AddIBItem(QString::fromLatin1(item), -1, -1, 0);
     }),
     "ItemIndex", SetComboIndex, ComboIndex, 2, 0},
    {"image box text", MakeWith<TZKVImageBox>([](TZKVImageBox* b) {
         for (const char* item : {"alpha", "beta", "gamma"})
             b->AddIBItem(QString::fromLatin1(item), -1, -1, 0);
     }),
     "Text",
     [](QWidget* w, const QVariant& v) {
         // On a box that is not editable this selects the item with the given text and ignores
         // text that is not in the list, so both values of this row are items.
         static_cast<QComboBox*>(w)->setCurrentText(v.toString());
     },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentText()); }, "gamma",
     "alpha"},
    {"color combo box index", MakeWith<TZKVColorComboBox>(), "ItemIndex", SetComboIndex, ComboIndex,
     3, 1},
    {"find combo box text", MakeWith<TZKVFindComboBox>([](TZKVFindComboBox* c) { AddItems(c); }),
     "Text",
     [](QWidget* w, const QVariant& v) { static_cast<QComboBox*>(w)->setEditText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentText()); }, "free",
     "gamma"},
    {"image list index", MakeWith<TZKVImageList>([](TZKVImageList* l) {
         for (const char* item : {"alpha", "beta", "gamma"})
             l->AddILItem(QString::fromLatin1(item), -1, -1, 0);
     }),
     "ItemIndex", SetListRow, ListRow, 2, 0},
    {"band list index", MakeWith<TZKVBandList>([](TZKVBandList* l) {
         for (const char* item : {"alpha", "beta", "gamma"})
             l->AddBLItem(QString::fromLatin1(item), -1, -1);
     }),
     "ItemIndex", SetListRow, ListRow, 1, 2},
    {"image check list index", MakeWith<TZKVImageCheckList>([](TZKVImageCheckList* l) {
         for (const char* item : {"alpha", "beta", "gamma"})
             l->AddCLItem(QString::fromLatin1(item), -1, -1, Vcl::cbUnchecked);
     }),
     "ItemIndex", SetListRow, ListRow, 2, 0},
    {"color list box index", MakeWith<TZKVColorListBox>(), "ItemIndex", SetListRow, ListRow, 4, 1},
    {"edit with button text", MakeWith<TZKVEditB>(), "Text",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->text()); }, "one", "two"},
    {"edit max length", MakeWith<TZKVEdit>(), "MaxLength",
     [](QWidget* w, const QVariant& v) {
         // The property uses 0 for no limit, while QLineEdit has 32767 as its default maximum. So
         // 8 is passed on as 8, and 0 becomes 32767; the reader below maps 32767 back to 0.
         static_cast<QLineEdit*>(w)->setMaxLength(v.toInt() == 0 ? 32767 : v.toInt());
     },
     [](QWidget* w) {
         const int limit = static_cast<QLineEdit*>(w)->maxLength();
         return QVariant(limit == 32767 ? 0 : limit);
     },
     8, 0},
    {"edit read-only", MakeWith<TZKVEdit>(), "ReadOnly",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setReadOnly(v.toBool()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->isReadOnly()); }, true, false},
    {"memo read-only", MakeWith<TZKVMemo>(), "ReadOnly",
     [](QWidget* w, const QVariant& v) {
         static_cast<QPlainTextEdit*>(w)->setReadOnly(v.toBool());
     },
     [](QWidget* w) { return QVariant(static_cast<QPlainTextEdit*>(w)->isReadOnly()); }, true,
     false},
    {"combo box dropped down", MakeWith<TZKVComboBox>([](TZKVComboBox* c) { AddItems(c); }),
     "DroppedDown",
     [](QWidget* w, const QVariant& v) {
         v.toBool() ? static_cast<QComboBox*>(w)->showPopup()
                    : static_cast<QComboBox*>(w)->hidePopup();
     },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->view()->isVisible()); }, true,
     false},
    {"list box multi-select", MakeWith<TZKVCustomListBox>(), "MultiSelect",
     [](QWidget* w, const QVariant& v) {
         static_cast<QListWidget*>(w)->setSelectionMode(
             v.toBool() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
     },
     [](QWidget* w) {
         return QVariant(static_cast<QListWidget*>(w)->selectionMode() !=
                         QAbstractItemView::SingleSelection);
     },
     true, false},
    {"spin float edit value", MakeWith<TZKVSpinFloatEdit>(), "Value",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->text().toDouble()); }, 2.5,
     12.25},
    {"date edit text", MakeWith<TZKVEditDate>(), "Text",
     [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setText(v.toString()); },
     [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->text()); }, "12/24/2020",
     "01/02/2021"},
    {"font combo box index", MakeWith<TZKVFontComboBox>(), "ItemIndex", SetComboIndex, ComboIndex,
     1, 0},
    {"check box enabled", MakeWith<TZKVCheckBox>(), "Enabled",
     [](QWidget* w, const QVariant& v) { w->setEnabled(v.toBool()); },
     [](QWidget* w) { return QVariant(w->isEnabled()); }, false, true},
    {"edit enabled", MakeWith<TZKVEdit>(), "Enabled",
     [](QWidget* w, const QVariant& v) { w->setEnabled(v.toBool()); },
     [](QWidget* w) { return QVariant(w->isEnabled()); }, false, true},
    {"combo box visible", MakeWith<TZKVComboBox>(), "Visible",
     [](QWidget* w, const QVariant& v) { w->setVisible(v.toBool()); },
     [](QWidget* w) { return QVariant(w->isVisible()); }, false, true},
    {"list box visible", MakeWith<TZKVCustomListBox>(), "Visible",
     [](QWidget* w, const QVariant& v) { w->setVisible(v.toBool()); },
     [](QWidget* w) { return QVariant(w->isVisible()); }, false, true},
};

TEST_F(QtApi, PropertiesAgreeWithTheQtBase)
{
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.name);
        QWidget* viaQt = pair.make(window.get());
        QWidget* viaProperty = pair.make(window.get());
        viaQt->show();
        viaProperty->show();
        for (const QVariant& value : {pair.first, pair.second}) {
            SCOPED_TRACE(value.toString().toStdString());
            pair.qtWrite(viaQt, value);
            EXPECT_EQ(viaQt->property(pair.property), value);
            ASSERT_TRUE(viaProperty->setProperty(pair.property, value));
            EXPECT_EQ(pair.qtRead(viaProperty), value);
        }
        delete viaQt;
        delete viaProperty;
    }
}

} // namespace
