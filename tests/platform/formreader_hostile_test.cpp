// Form descriptions written to do harm: nesting that would run the stack out,
// numbers and character codes that would wrap, names that would reach Qt's own
// properties and methods, control characters, and values whose arithmetic would
// overflow. Each is refused with its line and column, or kept within its range,
// and leaves the form as it was.
#include "datetime.h"
#include "font.h"
#include "form.h"
#include "formreader.h"
#include "label.h"
#include "pagecontrol.h"
#include "panel.h"
#include "registry.h"
#include "shapes.h"
#include "speedbutton.h"
#include "stringlist.h"
#include "testing.h"
#include "zkvcheckbox.h"
#include "zkveditdate.h"
#include "zkvradiogroup.h"
#include "zkvspinedit.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Records which of its look-alike properties a description reached.
class THostileProbe : public TWidgetControl<QWidget> {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ ProbeVisible WRITE SetProbeVisible)

public:
    // The parent defaults to null, and the text in the property test names this class like any
    // other control, so the object can be made without arguments.
    explicit THostileProbe(QWidget* parent = nullptr)
        : TWidgetControl<QWidget>(parent)
    {
    }
    // Returns only the stored flag, never the widget's real visibility, so the Qt property
    // `visible` and this `Visible` cannot be mistaken for each other.
    bool ProbeVisible() const { return m_visible; }
    void SetProbeVisible(bool value)
    {
        // QWidget::setVisible is deliberately not called: a write that lands on Qt's own `visible`
        // leaves no trace here.
        m_visible = value;
        visibleWrites << value;
    }
    // Holds one entry per write, in order, so a test can tell no write, one write and a repeated
    // write apart.
    QList<bool> visibleWrites;

private:
    bool m_visible = true;
};
// The form text names its classes as strings; registration is what lets `object Probe:
// THostileProbe` find this one.
ZKV_REGISTER_CLASS(THostileProbe)

// Handlers declared between the form's class and TForm are the form's own too.
class THostileBaseForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    // Shared by the handlers of this class and the derived one, so a single list shows which of
    // them ran, in what order and for which sender.
    QStringList calls;
public slots:
    // A public slot in the middle class: it is a valid handler although the form being read is of
    // the derived class.
    void BaseClick(QObject* Sender) { calls << QStringLiteral("base ") + Sender->objectName(); }
};

// The root class named in every form text here. It offers two kinds of method with the same
// signature, one that may serve as a handler and one that must be refused.
class THostileForm : public THostileBaseForm {
    Q_OBJECT
public:
    using THostileBaseForm::THostileBaseForm;
    // Invokable but not a slot, so a handler search limited to slots would miss it.
    Q_INVOKABLE void InvokableClick(QObject* Sender)
    {
        calls << QStringLiteral("invokable ") + Sender->objectName();
    }
signals:
    // Its signature fits OnClick exactly, so only its being a signal can be the reason to refuse
    // it.
    void Clicked(QObject* Sender);
};

namespace {

// Joins `times` copies of `piece`; zero or a negative count gives an empty string.
QString Repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Objects nested `depth` levels below the root, one per line at column 1.
QString NestedObjects(int depth)
{
    QString text = QStringLiteral("object Form1: THostileForm\n");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("object P%1: TPanel\n").arg(i);
    return text + Repeated(QStringLiteral("end\n"), depth + 1);
}

QString OnForm(const QString& body)
{
    return QStringLiteral("object Form1: THostileForm\n") + body + QStringLiteral("\nend\n");
}

QString OnPanel(const QString& property)
{
    return OnForm(QStringLiteral("  object P: TPanel\n    ") + property +
                  QStringLiteral("\n  end"));
}

// One refused text with the place and reason expected. Line and column count from 1, and `problem`
// needs to be only a part of the message.
struct HostileCase {
    const char* name;
    QString text;
    int line;
    int column;
    const char* problem;
};

// Most cases expect the position of the offending value or character. The date and image size
// cases expect column 5, where the property's name starts, not the number behind it.
std::vector<HostileCase> HostileCases()
{
    // Far beyond the limit of 64, so a reader that recursed without counting would go thousands of
    // calls deep. The lists and items are never closed: the depth has to be refused on the way in,
    // before the missing ends matter.
    const int deep = 10000;
    return {
        // The root is the first level: the 64th object below it is one too many.
        {"objects nested thousands deep", NestedObjects(deep), 65, 1,
         "nested more than 64 levels deep"},
        {"lists nested thousands deep",
         OnForm(QStringLiteral("  Caption = ") + Repeated(QStringLiteral("("), deep)), 2, 13 + 63,
         "nested more than 64 levels deep"},
        {"collection items nested thousands deep",
         OnForm(QStringLiteral("  X = ") + Repeated(QStringLiteral("<item X = "), deep)), 2,
         7 + 63 * 10, "nested more than 64 levels deep"},
        {"integer beyond 32 bits", OnPanel(QStringLiteral("Tag = 4294967396")), 3, 11,
         "4294967396 is out of range for property 'Tag'"},
        {"integer below 32 bits", OnForm(QStringLiteral("  ClientWidth = -2147483649")), 2, 17,
         "-2147483649 is out of range for property 'ClientWidth'"},
        {"integer beyond 64 bits", OnPanel(QStringLiteral("Tag = 99999999999999999999")), 3, 11,
         "too large number"},
        {"character code beyond Unicode", OnForm(QStringLiteral("  Caption = 'a'#1114112")), 2, 16,
         "character code #1114112 is beyond the last Unicode character"},
        {"character code with many digits",
         OnForm(QStringLiteral("  Caption = #99999999999999999999")), 2, 13,
         "is beyond the last Unicode character"},
        {"surrogate code alone", OnForm(QStringLiteral("  Caption = #55296")), 2, 13,
         "character code #55296 is half of a surrogate pair"},
        {"signal as a handler", OnPanel(QStringLiteral("OnClick = destroyed")), 3, 15,
         "unknown handler 'destroyed'"},
        {"the form's own signal as a handler", OnPanel(QStringLiteral("OnClick = Clicked")), 3, 15,
         "unknown handler 'Clicked'"},
        {"Qt slot as a handler", OnPanel(QStringLiteral("OnClick = close")), 3, 15,
         "unknown handler 'close'"},
        {"Qt's deleteLater as a handler", OnPanel(QStringLiteral("OnClick = deleteLater")), 3, 15,
         "unknown handler 'deleteLater'"},
        {"NUL where '=' belongs",
         OnForm(QStringLiteral("  Caption") + QChar(0) + QStringLiteral(" = 'x'")), 2, 10,
         "'=' expected but '#0' found"},
        {"control character after a name",
         OnPanel(QStringLiteral("Caption") + QChar(1) + QStringLiteral(" = 'x'")), 3, 12,
         "'=' expected but '#1' found"},
        {"lines ended by a lone CR",
         QStringLiteral("object Form1: THostileForm\r  Colour = 1\rend\r"), 2, 3,
         "unknown property 'Colour'"},
        {"lines ended by CR LF",
         QStringLiteral("object Form1: THostileForm\r\n\r\n  Colour = 1\r\nend\r\n"), 3, 3,
         "unknown property 'Colour'"},
        {"string ended by a lone CR",
         QStringLiteral("object Form1: THostileForm\r  Caption = 'open\rend\r"), 2, 13,
         "unterminated string"},
        {"date beyond the calendar",
         OnForm(QStringLiteral("  object D: TZKVEditDate\n    Date = -1e308\n  end")), 3, 5,
         "is not a valid date"},
        {"image list of gigabytes",
         OnForm(QStringLiteral("  object IL: TImageList\n    Width = 16777216\n  end")), 3, 5,
         "image size 16777216 is larger than 1024 pixels"},
    };
}

} // namespace

// Checks both halves of a refusal: the error points at the right place, and the form holds nothing
// of what was read before it.
TEST(FormReaderHostile, RefusedWithLineColumnAndNothingLeft)
{
    // The form is made anew for each case, so leftovers of one refusal cannot hide or cause the
    // failure of the next.
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        THostileForm form;
        try {
            ReadForm(&form, c.text);
            // Records the failure without leaving the loop, so the checks on the form and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
            // Compared as a part of the text, since the message may also carry the position and
            // other wording.
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.problem))) << error.what();
            // No control character reaches a message raw.
            for (const QChar ch : error.Message())
                EXPECT_GE(ch.unicode(), 0x20) << error.what();
        }
        EXPECT_EQ(form.ComponentCount(), 0);
        // The search goes through all levels, so it also finds a widget that was given a parent
        // but never counted as a component.
        EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
        // The loading state has to be ended on the error path too, or the form would go on
        // behaving as if a read were in progress.
        EXPECT_FALSE(form.IsLoading());
    }
}

// The counterpart of the refused case: the root and 63 objects make exactly 64 levels.
TEST(FormReaderHostile, NestingUpToTheLimitStillReads)
{
    THostileForm form;
    ReadForm(&form, NestedObjects(63));
    // Each panel sits inside the one before, yet all 63 count as components of the form, not of
    // their parents.
    EXPECT_EQ(form.ComponentCount(), 63);
    // Numbering starts at 0, so P62 is the innermost panel.
    ASSERT_TRUE(form.findChild<TPanel*>(QStringLiteral("P62")));
}

// A 32-bit property takes the signed range and also the unsigned one up to 4294967295, which is
// stored by its bits. One hundred and one more, 4294967396, is among the refused cases.
TEST(FormReaderHostile, IntegersTakeTheirTypesRangeAndColoursTheirBits)
{
    THostileForm form;
    ReadForm(&form, OnForm(QStringLiteral("  object P: TPanel\n"
                                          "    Tag = -2147483648\n"
                                          "    Color = $8000000F\n"
                                          "  end\n"
                                          "  object Q: TPanel\n"
                                          "    Tag = 4294967295\n"
                                          "  end")));
    auto* p = form.findChild<TPanel*>(QStringLiteral("P"));
    auto* q = form.findChild<TPanel*>(QStringLiteral("Q"));
    ASSERT_TRUE(p && q);
    EXPECT_EQ(p->property("Tag").toInt(), INT_MIN);
    // $8000000F has its top bit set and is above INT_MAX when read as a plain number; the colour
    // must keep those bits to equal the system colour.
    EXPECT_EQ(p->Color(), clBtnFace);
    // 4294967295 is 0xFFFFFFFF, which is -1 as a signed 32-bit integer.
    EXPECT_EQ(q->property("Tag").toInt(), -1);
}

TEST(FormReaderHostile, CharacterCodesBeyond65535BecomeSurrogatePairs)
{
    THostileForm form;
    // 65601 is 65536 + 65. Cut to 16 bits it would turn into 65, a plain 'A', which is why the
    // code is chosen. The #0 in the middle must not end the string.
    ReadForm(&form, OnForm(QStringLiteral("  Caption = #65601#0'x'#0000000000065")));
    // Leading zeros do not count against the code.
    const char32_t expected[] = {0x10041, 0, U'x', U'A'};
    // The length is given because the array holds a zero, at which a search for the end would
    // stop. The result has five UTF-16 units, as the first character takes two.
    EXPECT_EQ(form.Caption(), QString::fromUcs4(expected, 4));
}

// QWidget has properties spelled `height`, `width` and `visible`. The text uses two of these
// spellings exactly, so a lookup that tried the exact name first would end at Qt's property
// instead of the control's own.
TEST(FormReaderHostile, PackPropertiesWinOverQtsOwnInAnotherCase)
{
    THostileForm form;
    ReadForm(&form, OnForm(QStringLiteral("  object P: TPanel\n"
                                          "    height = 14\n"
                                          "    WIDTH = 30\n"
                                          "  end\n"
                                          "  object Probe: THostileProbe\n"
                                          "    visible = False\n"
                                          "  end")));
    auto* panel = form.findChild<TPanel*>(QStringLiteral("P"));
    auto* probe = form.findChild<THostileProbe*>(QStringLiteral("Probe"));
    ASSERT_TRUE(panel && probe);
    EXPECT_EQ(panel->Height(), 14);
    EXPECT_EQ(panel->Width(), 30);
    // Expects exactly one write. An empty list would mean that the value went to QWidget's
    // `visible`.
    EXPECT_EQ(probe->visibleWrites, QList<bool>{false});
}

TEST(FormReaderHostile, HandlersOfTheFormAndItsBasesBelowTForm)
{
    THostileForm form;
    ReadForm(&form, OnForm(QStringLiteral("  object A: TPanel\n"
                                          "    OnClick = BaseClick\n"
                                          "  end\n"
                                          "  object B: TPanel\n"
                                          "    OnClick = InvokableClick\n"
                                          "  end")));
    for (const char* name : {"A", "B"}) {
        auto* panel = form.findChild<TPanel*>(QLatin1String(name));
        // An unset handler tests as false; calling it in the next step would throw, so the test
        // stops here instead.
        ASSERT_TRUE(panel && panel->OnClick());
        // Calls the handler directly, without a mouse event, and passes the panel as Sender, whose
        // object name is what the handler records.
        panel->OnClick()(panel);
    }
    EXPECT_EQ(form.calls, (QStringList{"base A", "invokable B"}));
}

TEST(FormReaderHostile, FailedReadRestoresTheFormsNameAndProperties)
{
    THostileForm form;
    form.setObjectName(QStringLiteral("Original"));
    form.SetCaption(QStringLiteral("Before"));
    form.SetClientWidth(120);
    form.SetClientHeight(60);
    // A property of a nested object, reached as `Font.Color`, so restoring the form's direct
    // properties alone would not be enough.
    form.Font()->SetColor(clBlue);
    // Caption is set twice on purpose: the value to come back is the one from before the read,
    // 'Before', not the 'After' that the second assignment replaced.
    const auto text = QStringLiteral("object Form1: THostileForm\n"
                                     "  Caption = 'After'\n"
                                     "  ClientWidth = 300\n"
                                     "  ClientHeight = 200\n"
                                     "  Font.Color = clRed\n"
                                     "  Caption = 'Twice'\n"
                                     "  object P: TPanel\n"
                                     "    Colour = 1\n"
                                     "  end\n"
                                     "end\n");
    EXPECT_THROW(ReadForm(&form, text), EFormReadError);
    // The root's name in the text, Form1, counts as a change as well and has to be taken back.
    EXPECT_EQ(form.objectName(), QStringLiteral("Original"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Before"));
    EXPECT_EQ(form.ClientWidth(), 120);
    EXPECT_EQ(form.ClientHeight(), 60);
    EXPECT_EQ(form.Font()->Color(), clBlue);
}

TEST(FormReaderHostile, FileThatCannotBeOpenedHasNoPosition)
{
    const QTemporaryDir dir;
    // One path does not exist and the other exists but is a folder; both must fail in the same
    // way, before any text is read.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.dfm")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        THostileForm form;
        try {
            ReadFormFile(&form, path);
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_FALSE(error.HasPosition());
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("cannot open form description")))
                << error.what();
            // An error without a position must leave it out of the message, not print a zero for
            // it.
            EXPECT_FALSE(error.Message().contains(QLatin1String("line 0"))) << error.what();
        }
    }
}

// Opening a named pipe for reading waits for a writer, for ever if none comes;
// a folder, a device or a socket holds no description. Each is refused at
// once, saying what it is.
TEST(FormReaderHostile, FileThatIsNotARegularFileIsRefusedAtOnce)
{
    const QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.dfm"));
    // Creating the pipe does not open it, so this call returns at once. encodeName turns the path
    // into the bytes the system calls expect.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socketPath = dir.filePath(QStringLiteral("socket.dfm"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed as a whole, so the path copied in below is followed by zero bytes.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // Strictly less, so at least one zero byte is left behind the path as its end. A very long
    // temporary folder name stops the test here, before the copy could run past the array.
    ASSERT_LT(size_t(socketName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    // Binding is what creates the socket's entry in the folder; no connection is needed for the
    // path to be tested.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case {
        const char* name;
        QString path;
        const char* kind;
    };
    // The third member is the wording expected in the message, so each kind must be told apart,
    // not just refused.
    const Case cases[] = {
        {"named pipe", pipe, "a named pipe"},
        {"folder", dir.path(), "a folder"},
        {"device", QStringLiteral("/dev/null"), "a device"},
        {"socket", socketPath, "a socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THostileForm form;
        // The async policy forces a thread of its own; a deferred call would run only when asked
        // for its result, and the timed wait could not watch it. The form and the case are
        // captured by reference, so the call must finish before this round of the loop ends.
        auto outcome = std::async(std::launch::async, [&form, &c] {
            try {
                ReadFormFile(&form, c.path);
                return QStringLiteral("no error");
            } catch (const EFormReadError& error) {
                EXPECT_FALSE(error.HasPosition());
                return error.Message();
            }
        });
        // Not a measure of speed: a reader stuck in open() is let go by a
        // writer, so that the test fails instead of hanging.
        if (outcome.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            ADD_FAILURE() << "still opening after 30 seconds";
            const int writer = ::open(QFile::encodeName(c.path).constData(), O_WRONLY | O_NONBLOCK);
            outcome.wait();
            if (writer >= 0)
                ::close(writer);
            continue;
        }
        // The whole message is compared. For the device it reads `cannot open form description
        // /dev/null: it is a device, not a regular file`. Both arguments are filled in by one
        // call, so a percent sign in the path is not taken for a place to fill.
        EXPECT_EQ(outcome.get(),
                  QStringLiteral("cannot open form description %1: it is %2, not a regular file")
                      .arg(c.path, QLatin1String(c.kind)));
        EXPECT_EQ(form.ComponentCount(), 0);
    }
    ::close(listener);
}

// Reads many objects on one level, first with a duplicate as the last one and then without it, and
// checks that the order of the components survives removals.
TEST(FormReaderHostile, ThousandsOfSiblingsKeepCreationOrder)
{
    const int count = 3000;
    QString text = QStringLiteral("object Form1: THostileForm\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("object S%1: TShape\nend\n").arg(i);
    // The duplicate check ignores case.
    text += QStringLiteral("object s17: TShape\nend\nend\n");
    THostileForm form;
    try {
        ReadForm(&form, text);
        ADD_FAILURE() << "no error";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Line(), 2 * count + 2);
        EXPECT_TRUE(
            error.Message().contains(QLatin1String("a component named 's17' already exists")));
    }
    // The failure comes after 3000 objects were accepted, and all of them have to go.
    EXPECT_EQ(form.ComponentCount(), 0);

    // Cuts off exactly the tail appended above, which also held the form's `end`; that one is put
    // back for the second read.
    text.chop(QStringLiteral("object s17: TShape\nend\nend\n").size());
    // Uses the same form again: a name still held from the failed read would be reported as a
    // duplicate here.
    ReadForm(&form, text + QStringLiteral("end\n"));
    ASSERT_EQ(form.ComponentCount(), count);
    for (int i : {0, 1, count / 2, count - 1})
        EXPECT_EQ(form.Components()[i]->Name(), QStringLiteral("S%1").arg(i));
    // Freed out of order, the rest keep their order.
    delete form.findChild<TShape*>(QStringLiteral("S1"));
    // With S1 gone from near the front, this takes the last one and the next line one from the
    // middle, so the three removals cover different places in the list.
    delete form.findChild<TShape*>(QStringLiteral("S%1").arg(count - 1));
    delete form.findChild<TShape*>(QStringLiteral("S%1").arg(count / 2));
    ASSERT_EQ(form.ComponentCount(), count - 3);
    EXPECT_EQ(form.Components()[0]->Name(), QStringLiteral("S0"));
    EXPECT_EQ(form.Components()[1]->Name(), QStringLiteral("S2"));
    // S2999 was removed, so S2998 is now the last.
    EXPECT_EQ(form.Components().last()->Name(), QStringLiteral("S%1").arg(count - 2));
}

namespace {

// Names one enum property and how to make an object that has it.
struct EnumCase {
    const char* name;
    // A function rather than an object, so nothing is built until its case runs, and each case
    // starts from default values.
    std::function<QObject*()> make;
    const char* property;
};

} // namespace

// Qt's property system turns any integer into an enum property's type; a value
// that is not one of the enumeration's keys leaves the property as it was.
TEST(FormReaderHostile, EnumPropertiesIgnoreIntegersThatAreNoValue)
{
    const EnumCase cases[] = {
        {"date edit month format", [] { return new TZKVEditDate; }, "FormatMonth"},
        {"date edit year format", [] { return new TZKVEditDate; }, "FormatYear"},
        {"date edit date format", [] { return new TZKVEditDate; }, "FormatDate"},
        {"panel bevel", [] { return new TPanel; }, "BevelOuter"},
        {"panel alignment", [] { return new TPanel; }, "Alignment"},
        {"label layout", [] { return new TLabel; }, "Layout"},
        {"shape", [] { return new TShape; }, "Shape"},
        {"speed button layout", [] { return new TSpeedButton; }, "Layout"},
        {"page control style", [] { return new TPageControl; }, "Style"},
        {"check box state", [] { return new TZKVCheckBox; }, "State"},
        {"control alignment", [] { return new TPanel; }, "Align"},
        {"form position", [] { return new TForm; }, "Position"},
        {"form border", [] { return new TForm; }, "BorderStyle"},
        {"float format", [] { return new TZKVSpinFloatEdit; }, "FloatFormat"},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QObject> object(c.make());
        // The default is read from the object instead of being written into the table, so a
        // changed default does not break the test.
        const QVariant before = object->property(c.property);
        // One value above the keys, one below and one at the end of the integer range. They are
        // tried in turn on the same object, so an accepted one would also show in the next check.
        for (const int wrong : {99, -1, INT_MAX}) {
            // The result is ignored: whether the call reports success does not matter, only what
            // the property holds afterwards.
            object->setProperty(c.property, wrong);
            EXPECT_EQ(object->property(c.property).toInt(), before.toInt()) << wrong;
        }
        // Painting follows the attempts, so drawing code that chooses by these values is run as
        // well.
        if (auto* widget = qobject_cast<QWidget*>(object.get()))
            zkvtest::Grab(widget);
    }
}

namespace {

// `value` is what gets written and `kept` what must be read back, which is the nearest limit, not
// the previous value as with the enum properties.
struct ClampCase {
    const char* name;
    std::function<QObject*()> make;
    const char* property;
    int value;
    int kept;
};

} // namespace

// Values past any sensible size are held at the documented limit, and painting
// with them does no arithmetic that overflows (the sanitizer would stop here).
TEST(FormReaderHostile, SizesNearIntegerLimitsAreClamped)
{
    // INT_MIN matters apart from INT_MAX, because negating it or taking its absolute value
    // overflows. The limit for Size follows from the one for Height at 96 pixels to 72 points, so
    // it is three quarters of that.
    const ClampCase cases[] = {
        {"font height", [] { return new TFont; }, "Height", INT_MAX, kMaxFontHeight},
        {"font height negative", [] { return new TFont; }, "Height", INT_MIN, -kMaxFontHeight},
        {"font size", [] { return new TFont; }, "Size", INT_MIN, -kMaxFontHeight * 72 / 96},
        {"panel bevel width", [] { return new TPanel; }, "BevelWidth", INT_MAX, kMaxPanelBorder},
        {"panel border width", [] { return new TPanel; }, "BorderWidth", INT_MAX, kMaxPanelBorder},
        {"button margin", [] { return new TSpeedButton; }, "Margin", INT_MAX, 10000},
        {"button spacing", [] { return new TSpeedButton; }, "Spacing", INT_MIN, -10000},
        {"tab width", [] { return new TPageControl; }, "TabWidth", INT_MAX, 10000},
        {"tab height", [] { return new TPageControl; }, "TabHeight", INT_MAX, 10000},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QObject> object(c.make());
        object->setProperty(c.property, c.value);
        EXPECT_EQ(object->property(c.property).toInt(), c.kept);
        // Objects that are not widgets have nothing to paint, and for them the test ends with the
        // value.
        if (auto* widget = qobject_cast<QWidget*>(object.get())) {
            // A fixed small area, so limits far larger than the control itself are met while
            // painting.
            widget->resize(60, 40);
            zkvtest::Grab(widget);
        }
    }
}

// Covers the checks, the conversion, the formatting and the control, since each takes a raw number
// and could be handed one of these.
TEST(FormReaderHostile, DatesOutsideTheCalendarAreNoDay)
{
    // NaN compares false with everything, so a test for being below the minimum or above the
    // maximum would let it pass. The last value is the nearest full day past the end.
    for (const double value : {1e308, -1e308, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), kMaxDateValue + 1}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(IsValidDateValue(value));
        EXPECT_FALSE(DateOf(value).isValid());
        // The text is not compared; the call only has to return without throwing or overflowing.
        FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), value);
        TZKVEditDate edit;
        EXPECT_THROW(edit.SetDate(value), EConvertError);
    }
    EXPECT_EQ(DateOf(kMinDateValue), QDate(1, 1, 1));
    // The fraction is the time of day, so half a day past the maximum is noon of the last day and
    // still valid, while a full day past it is not.
    EXPECT_EQ(DateOf(kMaxDateValue + 0.5), QDate(9999, 12, 31));
}

// Replacing the list has to remove 9997 buttons and leave three that match the new items.
TEST(FormReaderHostile, RadioGroupShrinksFromThousandsOfItems)
{
    TZKVRadioGroup group;
    group.resize(200, 100);
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many << QString::number(i);
    group.Items()->SetStrings(many);
    // Makes sure the large state was really reached; without it the shrinking below would prove
    // nothing.
    ASSERT_EQ(group.Buttons().size(), 10000);
    group.Items()->SetStrings({"a", "b", "c"});
    ASSERT_EQ(group.Buttons().size(), 3);
    // Checks the caption as well as the count, since a button kept from the old list would still
    // say 2.
    EXPECT_EQ(group.Buttons()[2]->Caption(), QStringLiteral("c"));
}

#include "formreader_hostile_test.moc"
