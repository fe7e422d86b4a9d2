// Reading form descriptions: what a good one builds, and the line, column and
// problem a bad one reports, leaving nothing half-built behind.
#include "form.h"
#include "formreader.h"
#include "registry.h"
#include "testing.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TReaderItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int ImageIndex MEMBER ImageIndex)
public:
    using QObject::QObject;
    QString Caption;
    int ImageIndex = -1;
};

class TReaderItems : public QObject {
    Q_OBJECT
    // Designers name some of their internal streams with an underscore.
    Q_PROPERTY(QStringList _Values MEMBER values)
public:
    using QObject::QObject;
    Q_INVOKABLE void Clear()
    {
        qDeleteAll(items);
        items.clear();
    }
    Q_INVOKABLE QObject* Add()
    {
        items.append(new TReaderItem(this));
        return items.last();
    }
    QList<TReaderItem*> items;
    QStringList values;
};

// A control with one property of every kind a description can hold.
class TReaderProbe : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QStringList Lines MEMBER Lines)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(QByteArray Data MEMBER Data)
    Q_PROPERTY(TReaderProbe* Partner MEMBER Partner)
    Q_PROPERTY(TReaderItems* Entries READ Entries)
    Q_PROPERTY(int Strict READ Strict WRITE SetStrict)

public:
    explicit TReaderProbe(QWidget* parent = nullptr)
        : TWidgetControl<QWidget>(parent)
        , m_entries(new TReaderItems(this))
    {
    }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value)
    {
        m_caption = value;
        loadingWhenCaptionSet = IsLoading();
    }
    TReaderItems* Entries() const { return m_entries; }
    int Strict() const { return 0; }
    void SetStrict(int value)
    {
        if (value < 0)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
    }
    void Loaded() override
    {
        TWidgetControl<QWidget>::Loaded();
        partnerAtLoaded = Partner;
        loadedOrder().append(objectName());
    }
    static QStringList& loadedOrder()
    {
        static QStringList order;
        return order;
    }

    QStringList Lines;
    double Ratio = 0;
    QByteArray Data;
    TReaderProbe* Partner = nullptr;
    TReaderProbe* partnerAtLoaded = nullptr;
    bool loadingWhenCaptionSet = false;

private:
    QString m_caption;
    TReaderItems* m_entries;
};
ZKV_REGISTER_CLASS(TReaderProbe)

class TReaderForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList clicks;
public slots:
    void ProbeClick(QObject* Sender) { clicks << Sender->objectName(); }
    void TakesAnInt(int) {}
};

namespace {

const char* const kGood = R"(object Form1: TReaderForm
  Caption = 'It''s a form'#13#10'second line'
  ClientWidth = 300
  ClientHeight = 200
  Font.Style = [fsBold, fsItalic]
  Font.Color = clRed
  object Probe1: TReaderProbe
    Left = 8
    Top = 16
    Width = 121
    Height = 21
    Caption = 'first'
    Partner = Probe2
    Align = alNone
    Ratio = 0.25
    Data = {
      0A0B
      FF}
    Lines = (
      'one'
      'two')
    Entries = <
      item
        Caption = 'Bla, Bla'
        ImageIndex = 15
      end
      item
        Caption = 'Only Text'
      end>
    OnClick = ProbeClick
    object Probe2: TReaderProbe
      Caption = 'inner'
      Color = clWindow
    end
  end
end
)";

} // namespace

TEST(FormReader, BuildsComponentsInStoredOrder)
{
    TReaderProbe::loadedOrder().clear();
    TReaderForm form;
    ReadForm(&form, QString::fromLatin1(kGood));

    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.Caption(), QStringLiteral("It's a form\r\nsecond line"));
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.Font()->Style(), Vcl::TFontStyles(Vcl::fsBold | Vcl::fsItalic));
    EXPECT_EQ(form.Font()->Color(), clRed);

    auto* probe1 = form.findChild<TReaderProbe*>(QStringLiteral("Probe1"));
    auto* probe2 = form.findChild<TReaderProbe*>(QStringLiteral("Probe2"));
    ASSERT_TRUE(probe1 && probe2);
    EXPECT_EQ(probe2->parentWidget(), probe1);
    EXPECT_EQ(probe1->Owner(), &form);
    EXPECT_EQ(probe2->Owner(), &form);
    EXPECT_EQ(probe1->geometry(), QRect(8, 16, 121, 21));
    EXPECT_DOUBLE_EQ(probe1->Ratio, 0.25);
    EXPECT_EQ(probe1->Data, QByteArray::fromHex("0A0BFF"));
    EXPECT_EQ(probe1->Lines, (QStringList{"one", "two"}));
    ASSERT_EQ(probe1->Entries()->items.size(), 2);
    EXPECT_EQ(probe1->Entries()->items[0]->Caption, QStringLiteral("Bla, Bla"));
    EXPECT_EQ(probe1->Entries()->items[0]->ImageIndex, 15);
    EXPECT_EQ(probe1->Entries()->items[1]->ImageIndex, -1);
    EXPECT_EQ(probe2->BaseColor(), clWindow);
    // Children take the form's font, set before they were created.
    EXPECT_EQ(probe2->Font()->Color(), clRed);

    // References are resolved before Loaded, which runs in creation order with
    // csLoading set until then.
    EXPECT_EQ(probe1->Partner, probe2);
    EXPECT_EQ(probe1->partnerAtLoaded, probe2);
    EXPECT_TRUE(probe1->loadingWhenCaptionSet);
    EXPECT_FALSE(probe1->IsLoading());
    EXPECT_EQ(TReaderProbe::loadedOrder(), (QStringList{"Probe1", "Probe2"}));

    ASSERT_TRUE(probe1->OnClick());
    probe1->Click();
    EXPECT_EQ(form.clicks, QStringList{"Probe1"});
}

namespace {

struct BadCase {
    const char* name;
    const char* text;
    int line;
    int column;
    const char* problem;
};

const BadCase kBad[] = {
    {"unknown class", "object Form1: TReaderForm\n  object X: TNoSuchClass\n  end\nend\n", 2, 3,
     "unknown class 'TNoSuchClass'"},
    {"unknown property", "object Form1: TReaderForm\n  Colour = clRed\nend\n", 2, 3,
     "unknown property 'Colour'"},
    {"unknown sub-property", "object Form1: TReaderForm\n  Font.Weight = 3\nend\n", 2, 3,
     "unknown property 'Font.Weight'"},
    {"unknown handler",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    OnClick = NoSuchHandler\n  "
     "end\nend\n",
     3, 15, "unknown handler 'NoSuchHandler'"},
    {"handler with other arguments",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    OnClick = TakesAnInt\n  end\nend\n",
     3, 15, "does not take the arguments"},
    {"unresolved reference",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Partner = Nobody\n  end\nend\n", 3,
     15, "unresolved reference to 'Nobody'"},
    {"string for an integer", "object Form1: TReaderForm\n  ClientWidth = 'wide'\nend\n", 2, 17,
     "value of the wrong type for property 'ClientWidth'"},
    {"integer for a string", "object Form1: TReaderForm\n  Caption = 12\nend\n", 2, 13,
     "value of the wrong type for property 'Caption'"},
    {"unknown enum value", "object Form1: TReaderForm\n  Position = poSideways\nend\n", 2, 14,
     "'poSideways' is not a value of TPosition"},
    {"unknown set element", "object Form1: TReaderForm\n  Font.Style = [fsBlinking]\nend\n", 2, 17,
     "'fsBlinking' is not an element of TFontStyles"},
    {"unterminated string", "object Form1: TReaderForm\n  Caption = 'open\nend\n", 2, 13,
     "unterminated string"},
    {"unterminated root object",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Left = 1\n  end\n", 1, 1,
     "object 'Form1' is not closed by 'end'"},
    {"another form's description", "object Form1: TSomeoneElsesForm\nend\n", 1, 1,
     "the description is for class 'TSomeoneElsesForm'"},
    {"duplicate name",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n  end\n  object P: TReaderProbe\n  "
     "end\nend\n",
     4, 3, "a component named 'P' already exists"},
    {"setter refuses the value",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Strict = -4\n  end\nend\n", 3, 5,
     "'-4' is not a valid integer value"},
    {"missing equals sign", "object Form1: TReaderForm\n  Caption 'x'\nend\n", 2, 11,
     "'=' expected"},
    {"odd binary data",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Data = {ABC}\n  end\nend\n", 3, 12,
     "odd number of hexadecimal digits"},
};

} // namespace

TEST(FormReader, BadDescriptionsNameLineColumnAndProblem)
{
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        TReaderForm form;
        try {
            ReadForm(&form, QString::fromLatin1(c.text));
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.problem))) << error.what();
            EXPECT_TRUE(error.Message().startsWith(
                QStringLiteral("line %1, column %2: ").arg(c.line).arg(c.column)));
        }
        // Nothing the reader began to build stays behind.
        EXPECT_TRUE(form.findChildren<TReaderProbe*>().isEmpty());
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_FALSE(form.IsLoading());
    }
}

namespace {

// An inner object that lost its 'end' takes its parent's, and the text runs out
// in the root; the error is at the object that lost it.
struct LostEndCase {
    const char* name;
    const char* text;
    int line;
    int column;
    const char* object;
};

const LostEndCase kLostEnd[] = {
    {"depth 1, the root's only child",
     "object Form1: TReaderForm\n"
     "  object P: TReaderProbe\n"
     "    Left = 1\n"
     "end\n",
     2, 3, "P"},
    {"depth 1, children of its own closed, a sibling follows",
     "object Form1: TReaderForm\n"
     "  object P: TReaderProbe\n"
     "    object Q: TReaderProbe\n"
     "    end\n"
     "  object S: TReaderProbe\n"
     "  end\n"
     "end\n",
     2, 3, "P"},
    {"depth 2, before a sibling",
     "object Form1: TReaderForm\n"
     "  object P: TReaderProbe\n"
     "    object Q: TReaderProbe\n"
     "      Left = 1\n"
     "    object R: TReaderProbe\n"
     "    end\n"
     "  end\n"
     "end\n",
     3, 5, "Q"},
    {"depth 3, the last object",
     "object Form1: TReaderForm\n"
     "  object P: TReaderProbe\n"
     "    object Q: TReaderProbe\n"
     "      object R: TReaderProbe\n"
     "        Caption = 'deep'\n"
     "    end\n"
     "  end\n"
     "end\n",
     4, 7, "R"},
    {"indented with tabs, inherited",
     "inherited Form1: TReaderForm\n"
     "\tinherited P: TReaderProbe\n"
     "\t\tinline Q: TReaderProbe\n"
     "\tend\n"
     "end\n",
     3, 3, "Q"},
    // Without indentation nothing tells which object lost it: the error stays
    // with the object the text ran out in.
    {"no indentation",
     "object Form1: TReaderForm\n"
     "object P: TReaderProbe\n"
     "object Q: TReaderProbe\n"
     "end\n"
     "end\n",
     1, 1, "Form1"},
};

} // namespace

TEST(FormReader, LostInnerEndIsReportedAtTheObjectThatLostIt)
{
    for (const LostEndCase& c : kLostEnd) {
        SCOPED_TRACE(c.name);
        TReaderForm form;
        try {
            ReadForm(&form, QString::fromLatin1(c.text));
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
            EXPECT_EQ(error.Message(), QStringLiteral("line %1, column %2: object '%3' is not "
                                                      "closed by 'end'")
                                           .arg(c.line)
                                           .arg(c.column)
                                           .arg(QLatin1String(c.object)));
        }
        EXPECT_EQ(form.ComponentCount(), 0);
    }
}

// A viewer reads another program's form: any form class, handlers named but
// left unbound. What is not a handler name still fails.
TEST(FormReader, ViewerOptionsTakeAnyFormClassAndLeaveHandlersUnbound)
{
    const QString description =
        QStringLiteral("object Orders: TSomeoneElsesForm\n  object P: TReaderProbe\n    Left = 7\n"
                       "    OnClick = NoSuchHandler\n  end\nend\n");
    TForm form;
    ReadForm(&form, description, FormReadOptions{true, true});
    EXPECT_EQ(form.objectName(), QStringLiteral("Orders"));
    auto* probe = form.findChild<TReaderProbe*>(QStringLiteral("P"));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Left(), 7);
    EXPECT_FALSE(probe->OnClick());

    TForm other;
    try {
        ReadForm(&other,
                 QStringLiteral("object F: TAny\n  object P: TReaderProbe\n    OnClick = 12\n"
                                "  end\nend\n"),
                 FormReadOptions{true, true});
        ADD_FAILURE() << "no error";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Line(), 3);
        EXPECT_TRUE(error.Message().contains(QLatin1String("the name of a handler method")))
            << error.what();
    }
}

namespace {

// What the class library's designer writes in real programs' forms, beyond the
// plain object line.
struct RealSyntaxCase {
    const char* name;
    const char* text;
    QStringList loaded; // the probes, in creation order
    QString caption;    // of the first probe
};

const RealSyntaxCase kRealSyntax[] = {
    {"components without a name",
     "object Form1: TReaderForm\n"
     "  object TReaderProbe\n"
     "    Caption = 'first'\n"
     "    object TReaderProbe\n"
     "    end\n"
     "  end\n"
     "  inherited TReaderProbe\n"
     "  end\n"
     "  inline TReaderProbe\n"
     "  end\n"
     "end\n",
     {"", "", "", ""},
     "first"},
    {"creation order indexes on every kind of object",
     "inherited Form1: TReaderForm\n"
     "  object B: TReaderProbe [0]\n"
     "    Caption = 'b'\n"
     "  end\n"
     "  inherited A: TReaderProbe [2]\n"
     "    inline C: TReaderProbe [1]\n"
     "    end\n"
     "  end\n"
     "  object TReaderProbe [3]\n"
     "  end\n"
     "end\n",
     {"B", "A", "C", ""},
     "b"},
    {"inherited root and children, inline frame",
     "inherited Form1: TReaderForm\n"
     "  ClientWidth = 300\n"
     "  inline Frame1: TReaderProbe\n"
     "    Left = 4\n"
     "    inherited Inner: TReaderProbe\n"
     "      Caption = 'from the file'\n"
     "    end\n"
     "  end\n"
     "end\n",
     {"Frame1", "Inner"},
     ""},
    {"character beyond U+FFFF as two codes",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Caption = #55357#56836\n  "
     "end\nend\n",
     {"P"},
     QString::fromUtf8("\xF0\x9F\x98\x84")},
    {"halves split by a line continuation",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Caption = 'a'#55357 +\n"
     "      #56836'b'\n  end\nend\n",
     {"P"},
     QString::fromUtf8("a\xF0\x9F\x98\x84"
                       "b")},
    {"halves among quoted text and other codes",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n"
     "    Caption = 'x'#55357#56836'y'#233#55356#57225 + 'z'\n  end\nend\n",
     {"P"},
     QString::fromUtf8("x\xF0\x9F\x98\x84y\xC3\xA9\xF0\x9F\x8E\x89z")},
    {"property path segment with an underscore",
     "object Form1: TReaderForm\n  object P: TReaderProbe\n    Caption = 'c'\n"
     "    Entries._Values = (\n      '1'\n      '2')\n  end\nend\n",
     {"P"},
     "c"},
};

} // namespace

TEST(FormReader, RealFormSyntaxReadsAsItMeans)
{
    for (const RealSyntaxCase& c : kRealSyntax) {
        SCOPED_TRACE(c.name);
        TReaderProbe::loadedOrder().clear();
        TReaderForm form;
        ReadForm(&form, QString::fromUtf8(c.text));
        EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
        EXPECT_EQ(TReaderProbe::loadedOrder(), c.loaded);
        const auto probes = form.findChildren<TReaderProbe*>();
        ASSERT_EQ(probes.size(), c.loaded.size());
        EXPECT_EQ(probes.first()->Caption(), c.caption);
        // Each component is the form's, unnamed ones too.
        for (const TReaderProbe* probe : probes)
            EXPECT_EQ(probe->Owner(), &form);
    }
}

TEST(FormReader, InheritedAndInlineComponentsAreBuiltFromTheFile)
{
    TReaderForm form;
    ReadForm(&form, QString::fromLatin1(kRealSyntax[2].text));
    EXPECT_EQ(form.ClientWidth(), 300);
    auto* frame = form.findChild<TReaderProbe*>(QStringLiteral("Frame1"));
    auto* inner = form.findChild<TReaderProbe*>(QStringLiteral("Inner"));
    ASSERT_TRUE(frame && inner);
    EXPECT_EQ(frame->Left(), 4);
    EXPECT_EQ(inner->parentWidget(), frame);
    EXPECT_EQ(inner->Caption(), QStringLiteral("from the file"));

    TReaderForm withValues;
    ReadForm(&withValues, QString::fromLatin1(kRealSyntax[6].text));
    auto* probe = withValues.findChild<TReaderProbe*>(QStringLiteral("P"));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Entries()->values, (QStringList{"1", "2"}));
}

// Two frames of one class on a form hold components of the same names; each
// frame's references mean its own.
TEST(FormReader, InlineFramesHaveNamesOfTheirOwn)
{
    const char* const text = R"(object Form1: TReaderForm
  inline F1: TReaderProbe
    inherited Inner: TReaderProbe
      Partner = Other
    end
    inherited Other: TReaderProbe
    end
  end
  inline F2: TReaderProbe
    inherited Inner: TReaderProbe
      Partner = Other
    end
    inherited Other: TReaderProbe
      Partner = P
    end
  end
  object P: TReaderProbe
    Partner = F2
  end
end
)";
    TReaderForm form;
    ReadForm(&form, QString::fromLatin1(text));
    auto* f1 = form.findChild<TReaderProbe*>(QStringLiteral("F1"));
    auto* f2 = form.findChild<TReaderProbe*>(QStringLiteral("F2"));
    auto* p = form.findChild<TReaderProbe*>(QStringLiteral("P"));
    ASSERT_TRUE(f1 && f2 && p);
    for (TReaderProbe* frame : {f1, f2}) {
        SCOPED_TRACE(frame->objectName().toStdString());
        auto* inner = frame->findChild<TReaderProbe*>(QStringLiteral("Inner"));
        auto* other = frame->findChild<TReaderProbe*>(QStringLiteral("Other"));
        ASSERT_TRUE(inner && other);
        EXPECT_EQ(inner->Partner, other);
    }
    EXPECT_EQ(f2->findChild<TReaderProbe*>(QStringLiteral("Other"))->Partner, p);
    EXPECT_EQ(p->Partner, f2);

    // Within one frame a name is still unique.
    TReaderForm twice;
    try {
        ReadForm(&twice, QStringLiteral("object Form1: TReaderForm\n  inline F: TReaderProbe\n"
                                        "    object A: TReaderProbe\n    end\n"
                                        "    object A: TReaderProbe\n    end\n  end\nend\n"));
        ADD_FAILURE() << "no error";
    } catch (const EFormReadError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("line 5, column 5: a component named 'A' already exists"));
    }
    EXPECT_EQ(twice.ComponentCount(), 0);
}

namespace {

const BadCase kBadRealSyntax[] = {
    {"high half at the end", "object Form1: TReaderForm\n  Caption = 'a'#55357\nend\n", 2, 16,
     "character code #55357 is half of a surrogate pair"},
    {"low half alone", "object Form1: TReaderForm\n  Caption = #56836'a'\nend\n", 2, 13,
     "character code #56836 is half of a surrogate pair"},
    {"halves in the wrong order", "object Form1: TReaderForm\n  Caption = #56836#55357\nend\n", 2,
     13, "character code #56836 is half of a surrogate pair"},
    {"high half before quoted text",
     "object Form1: TReaderForm\n  Caption = #55357 +\n    'x'#56836\nend\n", 2, 13,
     "character code #55357 is half of a surrogate pair"},
    {"high half before a whole character",
     "object Form1: TReaderForm\n  Caption = #55357#128516\nend\n", 2, 13,
     "character code #55357 is half of a surrogate pair"},
    {"two high halves", "object Form1: TReaderForm\n  Caption = #55357#55357#56836\nend\n", 2, 13,
     "character code #55357 is half of a surrogate pair"},
    {"index that is not a number",
     "object Form1: TReaderForm\n  object P: TReaderProbe [x]\n  end\nend\n", 2, 27,
     "a creation order index expected after '[' but 'x' found"},
    {"negative index", "object Form1: TReaderForm\n  object P: TReaderProbe [-1]\n  end\nend\n", 2,
     27, "a creation order index expected"},
    {"index not closed", "object Form1: TReaderForm\n  object P: TReaderProbe [0\n  end\nend\n", 2,
     26, "creation order index is not closed by ']'"},
    {"colon without a class", "object Form1: TReaderForm\n  object P: 'x'\n  end\nend\n", 2, 13,
     "a class name expected but a string found"},
    {"unnamed object that lost its end",
     "object Form1: TReaderForm\n  object TReaderProbe\n    Left = 1\nend\n", 2, 3,
     "object of class 'TReaderProbe' is not closed by 'end'"},
};

} // namespace

TEST(FormReader, BadRealFormSyntaxNamesLineColumnAndProblem)
{
    for (const BadCase& c : kBadRealSyntax) {
        SCOPED_TRACE(c.name);
        TReaderForm form;
        try {
            ReadForm(&form, QString::fromLatin1(c.text));
            ADD_FAILURE() << "no error";
        } catch (const EFormReadError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.problem))) << error.what();
        }
        EXPECT_EQ(form.ComponentCount(), 0);
    }
}

namespace {

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

} // namespace

// A file is UTF-8 when all of it is; otherwise all of it is the code page older
// designers wrote, never a mixture.
TEST(FormReader, FileTextIsUtf8OrElseWindows1252)
{
    const EncodingCase cases[] = {
        {"ASCII", "object A: T\nend\n", QStringLiteral("object A: T\nend\n")},
        {"UTF-8", "'\xC3\xA9\xE2\x82\xAC'", QStringLiteral("'\u00E9\u20AC'")},
        {"UTF-8 after a byte order mark", "\xEF\xBB\xBF'\xC3\xA9'", QStringLiteral("'\u00E9'")},
        {"Windows-1252", "'caf\xE9 \x80 \x93\x94'",
         QStringLiteral("'caf\u00E9 \u20AC \u201C\u201D'")},
        {"Windows-1252 codes it leaves unassigned", "\x81\x8D\x8F\x90\x9D",
         QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
        {"one stray byte makes the whole file Windows-1252", "\xC3\xA9 \xE9",
         QStringLiteral("\u00C3\u00A9 \u00E9")},
        {"UTF-8 of a surrogate is not UTF-8", "\xED\xA0\x80", QStringLiteral("\u00ED\u00A0\u20AC")},
        {"byte order mark before Windows-1252", "\xEF\xBB\xBF\xE9", QStringLiteral("\u00E9")},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormDescriptionText(c.bytes), c.text);
    }
}

TEST(FormReader, FilesWithByteOrderMarkOrCodePageRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray bytes;
        QString caption;
    } files[] = {
        {"bom.dfm",
         "\xEF\xBB\xBFobject F\xC3\xA9: TReaderForm\n  Caption = 'd\xC3\xA9j\xC3\xA0'\nend\n",
         QStringLiteral("d\u00E9j\u00E0")},
        {"cp1252.dfm",
         "object F\xE9: TReaderForm\n  // r\xE9sum\xE9\n  Caption = 'd\xE9j\xE0 \x80'\nend\n",
         QStringLiteral("d\u00E9j\u00E0 \u20AC")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QFile file(dir.filePath(QLatin1String(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        TReaderForm form;
        ReadFormFile(&form, file.fileName());
        EXPECT_EQ(form.objectName(), QStringLiteral("F\u00E9"));
        EXPECT_EQ(form.Caption(), f.caption);
    }
}

#include "formreader_test.moc"
