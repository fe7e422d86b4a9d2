// The standard buttons, text controls and lists as every class is used: read
// from a description, drawn in the classic look at 96 dpi, and laid out by Qt.
#include "datetimepicker.h"
#include "form.h"
#include "formreader.h"
#include "registry.h"
#include "standardcontrols.h"
#include "statictext.h"
#include "stdbuttons.h"
#include "stdedits.h"
#include "stdgroups.h"
#include "stdlists.h"
#include "stdmemos.h"
#include "stdspin.h"
#include "stdtoggles.h"
#include "testing.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using zkvtest::PixelAt;

// A form holding one control described by `body`, read strictly: a property
// the class does not publish is an error.
std::unique_ptr<TForm> ReadOne(const QString& body)
{
    // Registration comes before the read because the description names its control by class.
    // ReadOne runs once for each table entry, so registering has to stand being repeated within
    // one process.
    RegisterStandardControls();
    auto form = std::make_unique<TForm>();
    // The body has to hold whole object blocks, each with its own closing line and a final
    // newline, since the end added after it closes the form. The form is white so that places a
    // control leaves unpainted can be told from clBtnFace: the group box case expects clWhite at
    // (60, 30).
    const QString text = QStringLiteral("object Form1: TForm1\n"
                                        "  ClientWidth = 320\n"
                                        "  ClientHeight = 200\n"
                                        "  Color = clWhite\n") +
                         body + QStringLiteral("end\n");
    // The reader fills the form it is handed, a plain TForm, although the text calls it TForm1. A
    // read error leaves here as an exception, so callers wrap ReadOne in ASSERT_NO_THROW, and the
    // unique_ptr frees the half-read form on the way out.
    ReadForm(form.get(), text, FormReadOptions{true, true, nullptr});
    // The caller owns the form and reaches the control through findChild, so the form must stay
    // alive for as long as the control is used.
    return form;
}

// One class, the properties set on it and what they read back as. The expected text is the value
// the control settles on, which may differ from the one written: TSpinEdit is given 1850 with
// MinValue 1900 and reads 1900, TUpDown is given 300 with Max 256 and reads 256, and the
// upper-case TEdit turns 'ab' into AB.
struct PropertyCase {
    const char* className;
    // Holds property lines only, since the test adds the object line, the position and the end.
    // The last line needs its newline, or the end would run into it.
    const char* body;
    // Property name and the value it reads back, as text.
    std::vector<std::pair<const char*, const char*>> expected;
};

// Turns a property value into the text used in the tables: an enumeration gives its key, a string
// list its lines joined with a bar, and the rest goes through QVariant. A property that does not
// exist arrives as an invalid variant and comes out empty, which fails against the tables because
// no expected text there is empty.
QString AsText(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type.flags() & QMetaType::IsEnumeration) {
        const QMetaObject* scope = type.metaObject();
        // The meta type's name may carry its scope, as in Scope::Name, while indexOfEnumerator
        // wants the bare name. Splitting at the colons and taking the last part gives Name, and
        // leaves an unscoped name as it is.
        const QByteArray name = QByteArray(type.name()).split(':').last();
        // An enumeration without a meta-object has no keys to look up, so it falls through to the
        // general conversion below.
        if (scope) {
            // An unknown name gives index -1 and with it an invalid QMetaEnum, so validity is
            // tested before a key is asked for.
            const QMetaEnum meta = scope->enumerator(scope->indexOfEnumerator(name));
            if (meta.isValid())
                return QLatin1String(meta.valueToKey(value.toInt()));
        }
    }
    // The cast yields null for a variant that holds something else, so this test also picks out
    // the list properties. Lines holding 'one' and 'two' become one|two.
    if (auto* strings = value.value<TStrings*>())
        return strings->StringList().join(QLatin1Char('|'));
    // A bool becomes true or false, and a double is written without needless decimals, so 0.5
    // stays 0.5 and a whole number shows no fraction.
    return value.toString();
}

// Each class with the properties real forms set on it.
const std::vector<PropertyCase> kPropertyCases = {
    {"TButton",
     "  Caption = '&Save'\n  Default = True\n  Cancel = False\n  ModalResult = 1\n"
     "  WordWrap = True\n  TabOrder = 2\n",
     {{"Caption", "&Save"}, {"Default", "true"}, {"ModalResult", "1"}, {"WordWrap", "true"}}},
    {"TBitBtn",
     "  Caption = '&Close now'\n  Kind = bkClose\n  Layout = blGlyphRight\n  Margin = 4\n"
     "  NumGlyphs = 2\n  Spacing = 6\n",
     {{"Caption", "&Close now"},
      {"Kind", "bkClose"},
      {"Layout", "blGlyphRight"},
      {"Margin", "4"},
      {"NumGlyphs", "2"},
      {"Spacing", "6"}}},
    {"TCheckBox",
     "  Alignment = taLeftJustify\n  AllowGrayed = True\n  Caption = 'Use XOVER'\n"
     "  State = cbGrayed\n",
     {{"Alignment", "taLeftJustify"},
      {"AllowGrayed", "true"},
      {"State", "cbGrayed"},
      {"Checked", "false"}}},
    {"TRadioButton",
     "  Caption = 'Dial'\n  Checked = True\n  TabStop = True\n",
     {{"Caption", "Dial"}, {"Checked", "true"}, {"TabStop", "true"}}},
    {"TGroupBox", "  Caption = 'Mode'\n  ParentBackground = False\n", {{"Caption", "Mode"}}},
    {"TRadioGroup",
     "  Caption = 'Filter'\n  Columns = 3\n  ItemIndex = 1\n"
     "  Items.Strings = (\n    'Code'\n    'Name')\n",
     {{"Columns", "3"}, {"ItemIndex", "1"}, {"Items", "Code|Name"}}},
    {"TStaticText",
     "  AutoSize = False\n  BorderStyle = sbsSingle\n  Caption = 'Total'\n  Alignment = taCenter\n",
     {{"BorderStyle", "sbsSingle"}, {"Caption", "Total"}, {"Alignment", "taCenter"}}},
    {"TEdit",
     "  Alignment = taCenter\n  CharCase = ecUpperCase\n  MaxLength = 4\n  NumbersOnly = True\n"
     "  PasswordChar = '*'\n  TextHint = 'Port'\n  Text = 'ab'\n",
     {{"Alignment", "taCenter"},
      {"CharCase", "ecUpperCase"},
      {"MaxLength", "4"},
      {"NumbersOnly", "true"},
      {"PasswordChar", "*"},
      {"TextHint", "Port"},
      {"Text", "AB"}}},
    {"TLabeledEdit",
     "  EditLabel.Width = 29\n  EditLabel.Height = 13\n  EditLabel.Caption = 'Cargo'\n"
     "  LabelPosition = lpLeft\n  LabelSpacing = 5\n",
     {{"LabelPosition", "lpLeft"}, {"LabelSpacing", "5"}}},
    {"TMaskEdit",
     "  EditMask = '!99/99/0000;1;_'\n  MaxLength = 10\n  Text = '  /  /    '\n",
     {{"EditMask", "!99/99/0000;1;_"}}},
    {"TMemo",
     "  Lines.Strings = (\n    'one'\n    'two')\n  ScrollBars = ssVertical\n"
     "  WordWrap = False\n  ReadOnly = True\n  HideSelection = False\n",
     {{"Lines", "one|two"},
      {"ScrollBars", "ssVertical"},
      {"WordWrap", "false"},
      {"ReadOnly", "true"},
      {"HideSelection", "false"}}},
    {"TRichEdit",
     "  Lines.Strings = (\n    '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World}')\n"
     "  PlainText = False\n  Zoom = 150\n",
     {{"Text", "Hello\nWorld"}, {"Zoom", "150"}}},
    {"TSpinEdit",
     "  MaxLength = 4\n  MaxValue = 3000\n  MinValue = 1900\n  Value = 1850\n",
     {{"MaxValue", "3000"}, {"MinValue", "1900"}, {"Value", "1900"}, {"Text", "1900"}}},
    {"TUpDown",
     "  Max = 256\n  Min = -4\n  Position = 300\n  Wrap = True\n  Orientation = udHorizontal\n",
     {{"Max", "256"},
      {"Min", "-4"},
      {"Position", "256"},
      {"Wrap", "true"},
      {"Orientation", "udHorizontal"}}},
    {"TDateTimePicker",
     "  Date = 44967.000000000000000000\n  Time = 0.5\n  Kind = dtkDate\n"
     "  DateFormat = dfLong\n  ShowCheckbox = True\n  Checked = False\n",
     {{"Date", "44967"},
      {"Time", "0.5"},
      {"DateFormat", "dfLong"},
      {"ShowCheckbox", "true"},
      {"Checked", "false"}}},
    {"TComboBox",
     "  Style = csDropDownList\n  ItemHeight = 0\n  ItemIndex = 1\n  DropDownCount = 12\n"
     "  Items.Strings = (\n    'Plain'\n    'Bold')\n",
     {{"Style", "csDropDownList"}, {"ItemIndex", "1"}, {"Text", "Bold"}, {"DropDownCount", "12"}}},
    {"TListBox",
     "  ItemHeight = 13\n  MultiSelect = True\n  Sorted = True\n"
     "  Items.Strings = (\n    'b'\n    'a')\n",
     {{"ItemHeight", "13"}, {"MultiSelect", "true"}, {"Items", "a|b"}}},
    {"TCheckListBox",
     "  AllowGrayed = True\n  Flat = False\n  ItemHeight = 13\n  Style = lbStandard\n"
     "  Items.Strings = (\n    'x'\n    'y')\n",
     {{"AllowGrayed", "true"}, {"Flat", "false"}, {"Style", "lbStandard"}, {"Items", "x|y"}}},
};

// Builds a form around each entry, then reads the properties back by name through Qt's property
// system, so both the reader and the published properties are exercised. A failed ASSERT ends the
// whole loop and leaves the later classes unchecked, whereas a wrong value is reported and the
// loop goes on.
TEST(StandardBasic, ReadsWhatRealFormsSetOnEachClass)
{
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(c.className);
        // The class name is put in before the body is appended, so a percent sign in a body would
        // not be taken for a place marker.
        const QString body = QStringLiteral("object Control1: %1\n  Left = 8\n  Top = 30\n")
                                 .arg(QLatin1String(c.className)) +
                             QString::fromUtf8(c.body) + QStringLiteral("end\n");
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its
        // own, and the form is needed after it.
        std::unique_ptr<TForm> form;
        ASSERT_NO_THROW(form = ReadOne(body)) << qPrintable(body);
        QObject* control = form->findChild<QObject*>(QStringLiteral("Control1"));
        ASSERT_TRUE(control);
        EXPECT_EQ(QLatin1String(control->metaObject()->className()), QLatin1String(c.className));
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(AsText(control->property(name)), QString::fromUtf8(value)) << name;
    }
}

// ---- the classic look ----

struct Pixel {
    // Coordinates count from the form's top left corner, not the control's. The two agree for a
    // control at (0, 0), but the labeled edit has Top = 20, so its outer ring starts at y = 20.
    int x;
    int y;
    // A colour role rather than a fixed RGB value; ColorToRGB resolves it when the pixel is
    // compared.
    TColor color;
};

// A control and the pixels that pin down its edges. The far corner lies at width - 1 and height -
// 1, so a 75 by 25 button has its last pixel at (74, 24); a change of size in the description
// moves those samples too.
struct LookCase {
    const char* name;
    // Unlike PropertyCase::body this is a complete object block, and the object must be named C
    // for the test to find it.
    const char* description;
    std::vector<Pixel> pixels;
};

// Each control at (0, 0) of a white form, drawn at 96 dpi: its rings from the
// outside in and a sample of its face, by role.
const std::vector<LookCase> kLookCases = {
    {"button at rest",
     "object C: TButton\n Width = 75\n Height = 25\n Caption = 'OK'\nend\n",
     {{0, 0, clBtnHighlight},
      {74, 24, cl3DDkShadow},
      {1, 1, cl3DLight},
      {73, 23, clBtnShadow},
      {4, 12, clBtnFace}}},
    {"default button",
     "object C: TButton\n Width = 75\n Height = 25\n Default = True\nend\n",
     {{0, 0, clWindowFrame},
      {74, 24, clWindowFrame},
      {1, 1, clBtnHighlight},
      {73, 23, cl3DDkShadow},
      {72, 22, clBtnShadow},
      {5, 12, clBtnFace}}},
    {"bitmap button of a kind",
     "object C: TBitBtn\n Width = 75\n Height = 25\n Kind = bkOK\nend\n",
     {{0, 0, clWindowFrame}, {1, 1, clBtnHighlight}, {72, 22, clBtnShadow}}},
    {"checked check box",
     "object C: TCheckBox\n Width = 97\n Height = 17\n Checked = True\nend\n",
     // The box is 13 pixels square at height / 2 - 6.
     {{0, 2, clBtnShadow},
      {12, 14, clBtnHighlight},
      {1, 3, cl3DDkShadow},
      {11, 13, cl3DLight},
      {2, 4, clWindow},
      {10, 12, clWindow},
      {5, 9, clWindowText},
      {5, 5, clWindow}}},
    {"grayed check box",
     "object C: TCheckBox\n Width = 97\n Height = 17\n AllowGrayed = True\n"
     " State = cbGrayed\nend\n",
     {{0, 2, clBtnShadow}, {2, 4, clBtnFace}, {5, 9, clBtnShadow}}},
    {"checked radio button",
     "object C: TRadioButton\n Width = 97\n Height = 17\n Checked = True\nend\n",
     {{4, 2, clBtnShadow},
      {7, 13, clBtnHighlight},
      {4, 3, cl3DDkShadow},
      {7, 12, cl3DLight},
      {3, 6, clWindow},
      {5, 6, clWindowText},
      {4, 6, clWindow},
      {4, 7, clWindowText},
      {4, 9, clWindow}}},
    {"group box",
     "object C: TGroupBox\n Width = 120\n Height = 60\nend\n",
     // The etched frame starts half a text line down: a shadow ring, a highlight inside.
     {{0, 40, clBtnShadow},
      {1, 40, clBtnHighlight},
      {118, 58, clBtnShadow},
      {119, 59, clBtnHighlight},
      {60, 30, clWhite}}},
    {"radio group",
     "object C: TRadioGroup\n Width = 120\n Height = 60\n ItemIndex = 0\n"
     " Items.Strings = (\n 'a')\nend\n",
     {{0, 40, clBtnShadow}, {1, 40, clBtnHighlight}}},
    {"sunken static text",
     "object C: TStaticText\n AutoSize = False\n Width = 60\n Height = 17\n"
     " BorderStyle = sbsSunken\nend\n",
     {{0, 0, clBtnShadow}, {59, 16, clBtnHighlight}, {1, 1, clWhite}}},
    {"edit",
     "object C: TEdit\n Width = 121\n Height = 21\nend\n",
     {{0, 0, clBtnShadow},
      {120, 20, clBtnHighlight},
      {1, 1, cl3DDkShadow},
      {119, 19, cl3DLight},
      {116, 10, clWindow}}},
    {"labeled edit",
     "object C: TLabeledEdit\n Top = 20\n Width = 121\n Height = 21\n"
     " EditLabel.Caption = 'x'\nend\n",
     {{0, 20, clBtnShadow}, {1, 21, cl3DDkShadow}, {116, 30, clWindow}}},
    {"mask edit",
     "object C: TMaskEdit\n Width = 121\n Height = 21\n EditMask = '00;1;_'\nend\n",
     {{0, 0, clBtnShadow}, {1, 1, cl3DDkShadow}, {120, 20, clBtnHighlight}}},
    {"memo",
     "object C: TMemo\n Width = 100\n Height = 60\nend\n",
     {{0, 0, clBtnShadow},
      {1, 1, cl3DDkShadow},
      {99, 59, clBtnHighlight},
      {98, 58, cl3DLight},
      {90, 50, clWindow}}},
    {"rich edit",
     "object C: TRichEdit\n Width = 100\n Height = 60\nend\n",
     {{0, 0, clBtnShadow}, {1, 1, cl3DDkShadow}, {90, 50, clWindow}}},
    {"spin edit",
     "object C: TSpinEdit\n Width = 80\n Height = 22\nend\n",
     // The up button's raised edge lies inside the field's right edge.
     {{0, 0, clBtnShadow},
      {1, 1, cl3DDkShadow},
      {63, 2, cl3DLight},
      {64, 3, clBtnHighlight},
      {77, 10, cl3DDkShadow},
      {65, 4, clBtnFace}}},
    {"up-down",
     "object C: TUpDown\n Width = 16\n Height = 24\nend\n",
     {{0, 0, cl3DLight},
      {1, 1, clBtnHighlight},
      {15, 11, cl3DDkShadow},
      {14, 10, clBtnShadow},
      {0, 12, cl3DLight},
      {15, 23, cl3DDkShadow}}},
    {"date picker",
     "object C: TDateTimePicker\n Width = 121\n Height = 21\n Date = 44967\nend\n",
     {{0, 0, clBtnShadow},
      {1, 1, cl3DDkShadow},
      {104, 3, clBtnHighlight},
      {117, 17, clBtnShadow},
      {118, 18, cl3DDkShadow}}},
    {"combo box",
     "object C: TComboBox\n Width = 121\n Height = 21\n Style = csDropDownList\nend\n",
     {{0, 0, clBtnShadow},
      {1, 1, cl3DDkShadow},
      {120, 20, clBtnHighlight},
      {104, 3, clBtnHighlight},
      {117, 17, clBtnShadow},
      {118, 18, cl3DDkShadow},
      {50, 10, clWindow}}},
    {"list box",
     "object C: TListBox\n Width = 100\n Height = 60\nend\n",
     {{0, 0, clBtnShadow}, {1, 1, cl3DDkShadow}, {99, 59, clBtnHighlight}, {50, 50, clWindow}}},
    {"check list box",
     "object C: TCheckListBox\n Width = 100\n Height = 60\n ItemHeight = 13\n"
     " Items.Strings = (\n 'a')\nend\n",
     // The first row's flat box: a shadow ring round the window colour.
     {{0, 0, clBtnShadow},
      {1, 1, cl3DDkShadow},
      {3, 2, clBtnShadow},
      {15, 14, clBtnShadow},
      {4, 3, clWindow},
      {50, 50, clWindow}}},
};

// Compares exact colours, without tolerance, so samples belong on flat areas and not on text or
// smoothed edges. All the pixels of a case are checked even after one differs, which shows whether
// a single ring or the whole control has moved.
TEST(StandardBasic, DrawsTheClassicLook)
{
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TForm> form;
        ASSERT_NO_THROW(form = ReadOne(QString::fromUtf8(c.description)));
        // Only proves that the description produced a widget; the samples are taken from the
        // picture of the whole form.
        auto* control = form->findChild<QWidget*>(QStringLiteral("C"));
        ASSERT_TRUE(control);
        const QImage image = zkvtest::Grab(form.get());
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color))
                << "pixel (" << p.x << ", " << p.y << ")";
    }
}

// At two device pixels per pixel every ring is two device pixels wide, in the
// colours it has at one.
TEST(StandardBasic, RingsAreWholeDevicePixelsAtRatioTwo)
{
    std::unique_ptr<TForm> form;
    // The edit's Top of 30 puts its first row at device pixel 60, clear of the button, which ends
    // at 49.
    ASSERT_NO_THROW(form = ReadOne(QStringLiteral(
                        "object C: TButton\n Width = 75\n Height = 25\n Default = True\nend\n"
                        "object E: TEdit\n Top = 30\n Width = 121\n Height = 21\nend\n")));
    const QImage image = zkvtest::RenderAt(form.get(), 2.0);
    // Positions are in device pixels: ring n, counted from 0, covers 2n and 2n + 1. Sampling both,
    // as at (0, 0) and (1, 1), catches a ring drawn only one device pixel wide. The edit's far
    // corner is 2 * 121 - 1 = 241 across and 2 * (30 + 21) - 1 = 101 down.
    const struct {
        int x;
        int y;
        TColor color;
    } pixels[] = {
        {0, 0, clWindowFrame},  {1, 1, clWindowFrame},      {2, 2, clBtnHighlight},
        {3, 3, clBtnHighlight}, {4, 4, cl3DLight},          {6, 6, clBtnFace},
        {0, 60, clBtnShadow},   {1, 61, clBtnShadow},       {2, 62, cl3DDkShadow},
        {3, 63, cl3DDkShadow},  {241, 101, clBtnHighlight},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelAt(image, p.x, p.y), ColorToRGB(p.color))
            << "device pixel (" << p.x << ", " << p.y << ")";
}

// ---- Qt layouts ----

TEST(StandardBasic, EveryClassSitsInAQtLayoutAtASaneSize)
{
    // Needed here because this test creates its controls straight from the registry and does not
    // pass through ReadOne.
    RegisterStandardControls();
    // These are the same classes that the property and look tables cover, so a new control belongs
    // in all three lists.
    const char* const classes[] = {
        "TButton",     "TBitBtn", "TCheckBox",       "TRadioButton", "TGroupBox", "TRadioGroup",
        "TStaticText", "TEdit",   "TLabeledEdit",    "TMaskEdit",    "TMemo",     "TRichEdit",
        "TSpinEdit",   "TUpDown", "TDateTimePicker", "TComboBox",    "TListBox",  "TCheckListBox",
    };
    for (const char* name : classes) {
        SCOPED_TRACE(name);
        // A fresh window for each class. Once addWidget has made the control its child, the window
        // destroys it, along with the layout, at the end of the pass.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Created with null for both pointers, so the control must cope without a form around it
        // until the layout gives it a parent.
        QObject* made = ClassRegistry::Create(QLatin1String(name), nullptr, nullptr);
        auto* control = qobject_cast<QWidget*>(made);
        ASSERT_TRUE(control) << "not registered, or not a widget";
        layout->addWidget(control);
        // The hint is read before the window is shown, so it must already be sensible without a
        // first paint. The upper limit also applies to memos and lists, whose content could
        // otherwise ask for any height.
        const QSize hint = control->sizeHint();
        EXPECT_GE(hint.width(), 10);
        EXPECT_GE(hint.height(), 10);
        EXPECT_LE(hint.height(), 120);
        // With hints capped at 120, a height of 400 leaves room to spare, so no control is
        // squeezed for lack of space.
        window.resize(300, 400);
        // The geometry checks below have to wait for this, since showing the window is what makes
        // the layout place the control.
        zkvtest::ShowAndWait(&window);
        // The layout gives the control its hint's height, or at least what it needs.
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
        // Filling the full width depends on the control's horizontal size policy and maximum
        // width; a fixed policy would keep it at its hint.
        EXPECT_EQ(control->width(), layout->contentsRect().width());
        // Here Qt sets the geometry, not SetBounds, and the control's own Height has to follow it.
        EXPECT_EQ(TControl::FromWidget(control)->Height(), control->height());
    }
}

} // namespace
