// What the standard buttons, text controls and lists do: default and cancel
// buttons, kinds of bitmap buttons, check box states, radio groups, masks,
// spin edits, up-down buttons, date pickers, combo boxes and check lists.
#include "datetimepicker.h"
#include "exceptions.h"
#include "form.h"
#include "formreader.h"
#include "keys.h"
#include "standardcontrols.h"
#include "stdbuttons.h"
#include "stdedits.h"
#include "stdgroups.h"
#include "stdlists.h"
#include "stdmemos.h"
#include "stdspin.h"
#include "stdtoggles.h"
#include "testing.h"

#include <QAccessible>
#include <QBuffer>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

// A form that takes the modal result its buttons give, as a dialog does.
class TDialogProbe : public TForm {
    Q_OBJECT
    Q_PROPERTY(int ModalResult MEMBER m_modalResult)

public:
    // MEMBER lets the ModalResult property read and write this field by name. Tests compare it
    // with the numbers in their descriptions, and it stays 0 until something sets it.
    int m_modalResult = 0;
    // What the slots were called with, in calling order. Tests compare the whole list, so an
    // extra, missing or swapped event fails them.
    QStringList events;

public slots:
    // Descriptions bind this slot by name to OnClick, and also to OnEnter and OnExit, so a rename
    // here must be made in their text too. Two events from the same sender look alike in the list.
    void ButtonClick(QObject* Sender) { events << Sender->objectName(); }
    // Appends the button's number to the name, so a btNext step of the control Spin is logged as
    // "Spin0".
    void SpinClick(QObject* Sender, TUpDown::TUDBtnType Button)
    {
        events << Sender->objectName() + QString::number(int(Button));
    }
    // Refuses just the value 1000. From 999 a step up is therefore turned down, while a step down
    // to 998 goes through.
    void SpinChanging(QObject*, bool& AllowChange, int NewValue, TUpDown::TUpDownDirection)
    {
        AllowChange = NewValue != 1000;
    }
};

namespace {

// Reads `body` (objects) into a dialog probe, handlers bound to its slots.
std::unique_ptr<TDialogProbe> ReadDialog(const QString& body)
{
    // Registration comes before the read and is repeated on each call, so a test does not depend
    // on another one having run first.
    RegisterStandardControls();
    auto form = std::make_unique<TDialogProbe>();
    // The body is pasted between the dialog's header and its closing "end", so it must be whole
    // lines, each nested object closed by its own "end", with a line break at the finish.
    ReadForm(form.get(),
             QStringLiteral("object Dialog: TDialogProbe\n  ClientWidth = 300\n"
                            "  ClientHeight = 200\n") +
                 body + QStringLiteral("end\n"),
             FormReadOptions{true, false, nullptr});
    return form;
}

// findChild searches the whole tree below the form, so controls nested in a group box are found as
// well. The result is null when no child has both this type and this name, and the form keeps
// ownership.
template <class T> T* Find(QObject* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

// Keyboard focus takes effect only in an active window, so tests that send keys or check the focus
// call this first. The result of the wait is dropped: if the window never becomes active, the test
// goes on and its own expectations decide.
void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
}

} // namespace

// ---- push buttons ----

TEST(StandardButtons, ReturnClicksTheDefaultEscapeTheCancelAFocusedButtonItself)
{
    // Each button logs its click, but only OkButton is the default and only CancelButton the
    // cancel button. OtherButton is neither and has no ModalResult.
    auto form = ReadDialog(QStringLiteral(R"(
  object Edit1: TEdit
    Left = 8
    Top = 8
  end
  object OkButton: TButton
    Left = 8
    Top = 40
    Caption = 'OK'
    Default = True
    ModalResult = 1
    OnClick = ButtonClick
  end
  object CancelButton: TButton
    Left = 100
    Top = 40
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    OnClick = ButtonClick
  end
  object OtherButton: TButton
    Left = 200
    Top = 40
    Caption = 'Other'
    OnClick = ButtonClick
  end
)"));
    ShowActive(form.get());
    auto* edit = Find<TEdit>(form.get(), "Edit1");
    edit->setFocus();
    // The key goes to the edit, not to a button. The edit has no use for Return, so the click must
    // come from the form's default button, which brings its result 1.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->m_modalResult, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(form->m_modalResult, 2);
    auto* other = Find<TButton>(form.get(), "OtherButton");
    other->setFocus();
    // The focused button shows the black ring; the default gives it up meanwhile.
    EXPECT_TRUE(other->ShowsDefault());
    EXPECT_FALSE(Find<TButton>(form.get(), "OkButton")->ShowsDefault());
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(form->events, (QStringList{"OkButton", "CancelButton", "OtherButton"}));
    // OtherButton gives no result of its own, yet its click still writes one: the 2 left by
    // CancelButton is replaced by 0.
    EXPECT_EQ(form->m_modalResult, 0);
}

TEST(StandardButtons, AMemoKeepsReturnUnlessItLeavesItToTheForm)
{
    auto form = ReadDialog(QStringLiteral(R"(
  object Memo1: TMemo
    Left = 8
    Top = 8
  end
  object OkButton: TButton
    Left = 8
    Top = 120
    Default = True
    OnClick = ButtonClick
  end
)"));
    ShowActive(form.get());
    auto* memo = Find<TMemo>(form.get(), "Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("a"));
    QTest::keyClick(memo, Qt::Key_Return);
    // The memo takes Return as a line break by default, so the default button hears nothing of it.
    EXPECT_EQ(memo->Text(), QStringLiteral("a\n"));
    EXPECT_TRUE(form->events.isEmpty());
    // With this off, the same key leaves the text as it was and clicks OkButton instead.
    memo->SetWantReturns(false);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->Text(), QStringLiteral("a\n"));
    EXPECT_EQ(form->events, QStringList{"OkButton"});
}

TEST(StandardButtons, MouseClickAndAcceleratorClick)
{
    auto form = ReadDialog(QStringLiteral(R"(
  object SaveButton: TButton
    Left = 8
    Top = 8
    Caption = '&Save'
    OnClick = ButtonClick
  end
)"));
    ShowActive(form.get());
    auto* button = Find<TButton>(form.get(), "SaveButton");
    // A press without its release holds the button down, so that the pressed look can be grabbed
    // below.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(button->IsDown());
    // Pressed: the black ring, a shadow ring, the face; the focus rectangle inside.
    const QImage pressed = zkvtest::Grab(button);
    EXPECT_EQ(zkvtest::PixelAt(pressed, 0, 0), ColorToRGB(clWindowFrame));
    EXPECT_EQ(zkvtest::PixelAt(pressed, 1, 1), ColorToRGB(clBtnShadow));
    // One pixel in from the bottom-right corner of a 75 x 25 button, whose last pixel is (74, 24).
    // The description gives no size, so this relies on the default one.
    EXPECT_EQ(zkvtest::PixelAt(pressed, 73, 23), ColorToRGB(clBtnShadow));
    EXPECT_EQ(zkvtest::PixelAt(pressed, 2, 2), ColorToRGB(clBtnFace));
    EXPECT_EQ(zkvtest::PixelAt(pressed, 4, 4), ColorToRGB(clWindowText));
    // Released outside, the press comes to nothing.
    QTest::mouseMove(button, QPoint(200, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_TRUE(form->events.isEmpty());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    // The accelerator comes from the "&S" in the caption and is sent to the form, not to the
    // button. The mouse click, this key and click() must each raise OnClick once.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    button->click();
    EXPECT_EQ(form->events, (QStringList{"SaveButton", "SaveButton", "SaveButton"}));
}

// What a fresh button should hold once its kind is set. The caption also labels the case when an
// expectation fails.
struct KindCase {
    TBitBtn::TBitBtnKind kind;
    const char* caption;
    int modalResult;
    bool isDefault;
    bool cancel;
};

TEST(StandardButtons, EachKindBringsItsCaptionResultAndPicture)
{
    // The kinds that say yes, bkOK and bkYes, become the default button, and bkCancel and bkNo the
    // cancel button. bkHelp and bkClose carry no modal result.
    const KindCase cases[] = {
        {TBitBtn::bkOK, "OK", TButton::mrOk, true, false},
        {TBitBtn::bkCancel, "Cancel", TButton::mrCancel, false, true},
        {TBitBtn::bkHelp, "&Help", TButton::mrNone, false, false},
        {TBitBtn::bkYes, "&Yes", TButton::mrYes, true, false},
        {TBitBtn::bkNo, "&No", TButton::mrNo, false, true},
        {TBitBtn::bkClose, "&Close", TButton::mrNone, false, false},
        {TBitBtn::bkAbort, "Abort", TButton::mrAbort, false, false},
        {TBitBtn::bkRetry, "&Retry", TButton::mrRetry, false, false},
        {TBitBtn::bkIgnore, "&Ignore", TButton::mrIgnore, false, false},
        {TBitBtn::bkAll, "&All", TButton::mrAll, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new button for each case, so that a default flag or caption set by one kind cannot
        // carry over into the next.
        TBitBtn button;
        button.SetKind(c.kind);
        EXPECT_EQ(button.Caption(), QLatin1String(c.caption));
        EXPECT_EQ(button.ModalResult(), c.modalResult);
        EXPECT_EQ(button.Default(), c.isDefault);
        EXPECT_EQ(button.Cancel(), c.cancel);
        EXPECT_FALSE(button.ShownGlyph().isNull());
    }
    // A description's own caption stays, whichever comes first.
    auto form = ReadDialog(
        QStringLiteral("  object B: TBitBtn\n    Caption = '&Proceed'\n    Kind = bkOK\n  end\n"));
    // Kind is read after Caption here, the order in which the kind's own "OK" could overwrite the
    // caption given.
    EXPECT_EQ(Find<TBitBtn>(form.get(), "B")->Caption(), QStringLiteral("&Proceed"));
}

TEST(StandardButtons, CloseKindClosesTheForm)
{
    auto form = ReadDialog(QStringLiteral("  object B: TBitBtn\n    Kind = bkClose\n  end\n"));
    // The form has to be visible first, or the check after the click would hold without the click
    // doing anything.
    ShowActive(form.get());
    Find<TBitBtn>(form.get(), "B")->click();
    EXPECT_FALSE(form->isVisible());
}

// The glyph as the designer stores it: the bitmap file's length, then the file.
QString StoredGlyph(const QImage& image)
{
    QByteArray file;
    QBuffer buffer(&file);
    // The buffer writes straight into `file`, so the size taken after the save is that of the
    // finished bitmap.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Four bytes are reserved for the length and then filled in, lowest byte first. A bitmap of
    // 300 bytes (0x12C) gives "2C010000", followed by the file's own "424D".
    QByteArray stream(4, '\0');
    qToLittleEndian<quint32>(quint32(file.size()), stream.data());
    stream += file;
    return QString::fromLatin1(stream.toHex().toUpper());
}

TEST(StandardButtons, GlyphFromTheStoredBitmapStream)
{
    // Two cells of 4 x 4: red up, blue disabled; the bottom-left pixel is the
    // transparent colour.
    QImage image(8, 4, QImage::Format_RGB32);
    // The whole strip is made red first, and the loop then turns the right-hand cell, columns 4 to
    // 7, blue.
    image.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    // Green occurs in this one pixel only, so a clear pixel at (0, 3) shows that its colour was
    // taken as the transparent one, while red at (1, 1) stays opaque.
    image.setPixel(0, 3, qRgb(0, 255, 0));
    auto form = ReadDialog(QStringLiteral("  object B: TBitBtn\n    Caption = 'Go'\n"
                                          "    Glyph.Data = {%1}\n    NumGlyphs = 2\n  end\n")
                               .arg(StoredGlyph(image)));
    auto* button = Find<TBitBtn>(form.get(), "B");
    QImage shown = button->ShownGlyph();
    // NumGlyphs = 2 cuts the 8-pixel strip into cells 8 / 2 = 4 wide. The test stops here on a
    // wrong size, because the pixels read next might then lie outside the image.
    ASSERT_EQ(shown.size(), QSize(4, 4));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(shown.pixel(0, 3)), 0);
    button->SetEnabled(false);
    // Pixel (1, 1) of the second cell is (5, 1) of the stored strip, which is blue.
    EXPECT_EQ(button->ShownGlyph().pixel(1, 1), qRgb(0, 0, 255));
    // A stream whose length does not match is no picture, and no crash.
    form = ReadDialog(QStringLiteral("  object B: TBitBtn\n    Glyph.Data = {FFFFFF7F424D00}\n"
                                     "  end\n"));
    // The length field claims 0x7FFFFFFF bytes while three follow. Assigning the new form
    // destroyed the first one together with `button`, so the control is looked up again.
    EXPECT_TRUE(Find<TBitBtn>(form.get(), "B")->ShownGlyph().isNull());
}

TEST(StandardButtons, ImageOfTheImageListBesideTheCaption)
{
    struct Case {
        TButton::TImageAlignment alignment;
        // A point near the middle of the picture: its top-left corner plus 4. Aligned right, the
        // picture starts at 73 - 3 - 8 = 62, so x is 66. Down the 21 rows of the face it starts at
        // 2 + (21 - 8) / 2 = 8, so y is 12.
        QPoint red;
    };
    // A 75 x 25 button's face is (2, 2)-(72, 22); the 8 x 8 picture keeps 3
    // pixels from the edge it is aligned to.
    const Case cases[] = {
        {TButton::iaLeft, {5 + 4, 8 + 4}},
        {TButton::iaRight, {62 + 4, 8 + 4}},
        {TButton::iaCenter, {33 + 4, 8 + 4}},
    };
    // Declared before the buttons that are given its address, so it is destroyed after them.
    TImageList images;
    images.SetWidth(8);
    images.SetHeight(8);
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        TButton button;
        button.resize(75, 25);
        button.SetImages(&images);
        button.SetImageIndex(0);
        button.SetImageAlignment(c.alignment);
        const QImage image = zkvtest::Grab(&button);
        EXPECT_EQ(zkvtest::PixelAt(image, c.red.x(), c.red.y()), clRed);
    }
    // Pictures of their own for the states, where the description names them.
    TButton button;
    button.SetImages(&images);
    button.SetImageIndex(0);
    // The list holds a single picture, so 2 and 3 name none in it. That does not matter here, as
    // the test asks only which index is chosen for each state.
    button.SetDisabledImageIndex(3);
    button.SetPressedImageIndex(2);
    EXPECT_EQ(button.ShownImageIndex(), 0);
    button.resize(75, 25);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.ShownImageIndex(), 2);
    // The button is released before it is disabled, so the pressed and the disabled index are
    // checked one at a time.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    button.SetEnabled(false);
    EXPECT_EQ(button.ShownImageIndex(), 3);
}

TEST(StandardButtons, ScreenReadersReadAPushButton)
{
    // ReadDialog makes this call for other tests. No form is read here, so the test makes it
    // itself.
    RegisterStandardControls();
    TBitBtn button;
    button.SetCaption(QStringLiteral("&Save"));
    button.SetDefault(true);
    int clicks = 0;
    button.SetOnClick([&](QObject*) { ++clicks; });
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&button);
    // The lines below go through this pointer, so the test must stop if there is no interface.
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::Button);
    // The name read out drops the "&" that marks the accelerator.
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Save"));
    EXPECT_TRUE(reader->state().defaultButton);
    // A press through the accessibility interface has to reach the same OnClick handler as a click
    // of the mouse.
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// ---- check boxes and radio buttons ----

TEST(StandardToggles, CheckBoxStepsThroughItsStatesAndClicksOnEachChange)
{
    TCheckBox box;
    QStringList clicks;
    // The handler logs the state it finds, which shows that the box has already changed when
    // OnClick is raised.
    box.SetOnClick([&](QObject*) { clicks << QString::number(int(box.State())); });
    box.SetAllowGrayed(true);
    box.resize(97, 17);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 8));
    // Unchecked, grayed, checked, unchecked.
    EXPECT_EQ(clicks, (QStringList{"2", "1", "0"}));
    // Setting the state from code raises OnClick too, but only on a change: the second call adds
    // nothing, so three clicks become four.
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks.size(), 4);
    EXPECT_TRUE(box.isChecked());
    // A number outside the three states is ignored, and the box stays checked.
    box.SetState(Vcl::TCheckBoxState(7));
    EXPECT_EQ(box.State(), Vcl::cbChecked);
}

TEST(StandardToggles, AWrappedCaptionTakesSeveralLines)
{
    // Rows of the caption area holding text-coloured pixels.
    const auto textRows = [](TButtonControl& button) {
        const QImage image = zkvtest::Grab(&button);
        const QRect area = button.TextRect();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (zkvtest::PixelAt(image, x, y) == ColorToRGB(clWindowText)) {
                    // One matching pixel is enough for a row, so each row is counted at most once
                    // however much text it holds.
                    ++rows;
                    break;
                }
        return rows;
    };
    TCheckBox box;
    TRadioButton radio;
    for (TButtonControl* button :
         {static_cast<TButtonControl*>(&box), static_cast<TButtonControl*>(&radio)}) {
        button->resize(70, 48);
        button->SetCaption(QStringLiteral("one two three four"));
        // The height of one line is measured on the same button before wrapping, so the test does
        // not depend on the font's size.
        const int single = textRows(*button);
        button->setProperty("WordWrap", true);
        // Two lines should fill about twice the rows of one, with two rows of slack. If one line
        // takes 10 rows, the wrapped caption must take more than 18.
        EXPECT_GT(textRows(*button), 2 * single - 2);
    }
}

TEST(StandardToggles, CheckingARadioButtonUnchecksItsSiblings)
{
    QWidget parent;
    auto* a = new TRadioButton(&parent);
    auto* b = new TRadioButton(&parent);
    QWidget other;
    auto* c = new TRadioButton(&other);
    a->SetChecked(true);
    // Checked before `b`, in another parent, so that the last check below shows that checking `b`
    // reaches only buttons with the same parent.
    c->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->GetChecked());
    EXPECT_TRUE(b->GetChecked());
    EXPECT_TRUE(c->GetChecked());
}

TEST(StandardGroups, RadioGroupBuildsButtonsAndFollowsClicks)
{
    auto form = ReadDialog(QStringLiteral(R"(
  object Group: TRadioGroup
    Width = 200
    Height = 90
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'One'
      'Two'
      'Three')
    OnClick = ButtonClick
  end
)"));
    auto* group = Find<TRadioGroup>(form.get(), "Group");
    ASSERT_EQ(group->Buttons().size(), 3);
    EXPECT_EQ(group->Buttons()[1]->Caption(), QStringLiteral("Two"));
    // ItemIndex stands before Items.Strings in the description, so the index must be kept until
    // the third button exists.
    EXPECT_TRUE(group->Buttons()[2]->GetChecked());
    // Two columns: the third button heads the second one.
    EXPECT_GT(group->Buttons()[2]->Left(), group->Buttons()[0]->Left());
    // Three items in two columns make two rows: "One" and "Two" fill the first column and "Three"
    // starts the next.
    EXPECT_EQ(group->Buttons()[2]->Top(), group->Buttons()[0]->Top());
    ShowActive(form.get());
    group->Buttons()[0]->click();
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_FALSE(group->Buttons()[2]->GetChecked());
    group->SetItemIndex(1);
    // One event comes from the click and one from SetItemIndex(1). Reading ItemIndex = 2 from the
    // description raised none.
    EXPECT_EQ(form->events, (QStringList{"Group", "Group"}));
    // An index past the end takes the last button, here 2, while -1 below clears the choice.
    group->SetItemIndex(99);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(-1);
    for (TRadioButton* button : group->Buttons())
        EXPECT_FALSE(button->GetChecked());
    // Changes to the items are followed by the buttons, so the list from Buttons() is fetched
    // afresh after each change.
    group->Items()->Delete(2);
    EXPECT_EQ(group->Buttons().size(), 2);
    // The arrow keys go round the buttons, checking each.
    group->Items()->Add(QStringLiteral("Four"));
    group->Buttons()[1]->setFocus();
    QTest::keyClick(group->Buttons()[1], Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons()[2]->hasFocus());
    // Down on the last button goes round to the first, and Left on the first goes back to the
    // last.
    QTest::keyClick(group->Buttons()[2], Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 0);
    QTest::keyClick(group->Buttons()[0], Qt::Key_Left);
    EXPECT_EQ(group->ItemIndex(), 2);
}

TEST(StandardGroups, GroupBoxEntersAndExitsAsTheFocusCrossesItsEdge)
{
    auto form = ReadDialog(QStringLiteral(R"(
  object Outside: TEdit
    Left = 8
    Top = 8
  end
  object Group: TGroupBox
    Left = 8
    Top = 40
    Width = 200
    Height = 100
    OnEnter = ButtonClick
    OnExit = ButtonClick
    object First: TEdit
      Left = 8
      Top = 20
    end
    object Second: TCheckBox
      Left = 8
      Top = 50
    end
  end
)"));
    ShowActive(form.get());
    // Starting outside makes the next move cross the edge of the group.
    Find<TEdit>(form.get(), "Outside")->setFocus();
    Find<TEdit>(form.get(), "First")->setFocus();
    Find<TCheckBox>(form.get(), "Second")->setFocus();
    Find<TEdit>(form.get(), "Outside")->setFocus();
    // One event is the enter and the other the exit. Moving from First to Second stays inside the
    // group and must add none.
    EXPECT_EQ(form->events, (QStringList{"Group", "Group"}));
}

TEST(StandardGroups, RadioGroupHoldsHostileDescriptionsToLimits)
{
    QString items;
    // Ten more items than the group makes buttons for. The items are kept in full, and just the
    // buttons stop at the limit.
    for (int i = 0; i < kMaxRadioGroupButtons + 10; ++i)
        items += QStringLiteral("      'item %1'\n").arg(i);
    auto form = ReadDialog(QStringLiteral("  object Group: TRadioGroup\n    ItemIndex = 5000\n"
                                          "    Items.Strings = (\n") +
                           items + QStringLiteral("    )\n  end\n"));
    auto* group = Find<TRadioGroup>(form.get(), "Group");
    EXPECT_EQ(group->Items()->Count(), kMaxRadioGroupButtons + 10);
    EXPECT_EQ(group->Buttons().size(), kMaxRadioGroupButtons);
    // An index past the items in a description selects nothing, unlike SetItemIndex(99) on a
    // finished group, which takes the last button.
    EXPECT_EQ(group->ItemIndex(), -1);
}

// ---- edits ----

TEST(StandardEdits, AutoSizeAndNumbersOnly)
{
    TEdit edit;
    edit.SetHeight(30);
    // Brings the height back from the 30 just set to the one line the edit needs.
    edit.AdjustHeight();
    EXPECT_EQ(edit.Height(), 21);
    edit.SetNumbersOnly(true);
    zkvtest::ShowAndWait(&edit);
    QTest::keyClicks(&edit, QStringLiteral("1a2"));
    EXPECT_EQ(edit.Text(), QStringLiteral("12"));
}

TEST(StandardEdits, LabelStaysBesideItsEdit)
{
    struct Case {
        TLabeledEdit::TLabelPosition position;
        QPoint labelAt;
    };
    QWidget parent;
    auto* edit = new TLabeledEdit(&parent);
    // Without this the label could size itself to its caption, and the positions below count on
    // exactly 30 x 13.
    edit->EditLabel()->SetAutoSize(false);
    edit->EditLabel()->SetBounds(0, 0, 30, 13);
    edit->SetBounds(100, 50, 121, 21);
    // The gap is 3 pixels on each side. Above, the top is 50 - 13 - 3 = 34. Beside the edit, the
    // label is centred on its height: (21 - 13) / 2 = 4 pixels down.
    const Case cases[] = {
        {TLabeledEdit::lpAbove, {100, 50 - 13 - 3}},
        {TLabeledEdit::lpBelow, {100, 50 + 21 + 3}},
        {TLabeledEdit::lpLeft, {100 - 30 - 3, 50 + 4}},
        {TLabeledEdit::lpRight, {100 + 121 + 3, 50 + 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        edit->SetLabelPosition(c.position);
        EXPECT_EQ(QPoint(edit->EditLabel()->Left(), edit->EditLabel()->Top()), c.labelAt);
        // The label is a sibling of the edit, not its child, so it can be drawn outside the edit's
        // own area.
        EXPECT_EQ(edit->EditLabel()->parentWidget(), &parent);
    }
    // The position is still lpRight from the last case, so the label must follow the edit to 110 +
    // 121 + 3 = 234.
    edit->SetLeft(110);
    EXPECT_EQ(edit->EditLabel()->Left(), 110 + 121 + 3);
    // The pointer turns null when the label is destroyed. The label's parent lives on, so it is
    // the edit that must delete it.
    QPointer<TBoundLabel> label = edit->EditLabel();
    delete edit;
    EXPECT_TRUE(label.isNull());
}

TEST(StandardEdits, MasksTranslateToQtInputMasks)
{
    // These settings are shared with other tests, so a copy is kept and put back once the masks
    // have been compared.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DateSeparator = QLatin1Char('.');
    // The two notations swap digits: 9 is an optional digit in the mask but a required one in Qt,
    // and 0 the other way round. So "(999)000-0000;0;*" becomes "(000)999-9999;*", its middle
    // field dropped. "/" turns into the date separator, "_" into a space, and a literal X gets a
    // backslash, as Qt would read it as a mask letter.
    const std::pair<const char*, const char*> cases[] = {
        {"!99/99/0000;1;_", "00.00.9999;_"},
        {"(999)000-0000;0;*", "(000)999-9999;*"},
        {">LL<ll", ">AA<aa;_"},
        {"<>CcAa#", "!XxNn#;_"},
        {"\\A\\;0", "\\A\\;9;_"},
        {"00:00_X", "99:99 \\X;_"},
        {"", ""},
    };
    for (const auto& [mask, qt] : cases)
        EXPECT_EQ(TMaskEdit::ToQtInputMask(QLatin1String(mask)), QLatin1String(qt)) << mask;
    FormatSettings() = saved;

    TMaskEdit edit;
    // One character over the limit is refused, and the mask is still empty afterwards.
    EXPECT_THROW(edit.SetEditMask(QString(kMaxEditMaskLength + 1, QLatin1Char('0'))),
                 EInvalidOperation);
    EXPECT_TRUE(edit.EditMask().isEmpty());
    edit.SetEditMask(QStringLiteral("000;1;_"));
    zkvtest::ShowAndWait(&edit);
    // Typing has to start at the first position. The "x" finds no place among digits, which leaves
    // 427.
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("4x27"));
    EXPECT_EQ(edit.Text(), QStringLiteral("427"));

    // Text keeps the literal characters where the second field says so, and
    // shows blanks as spaces.
    const std::tuple<const char*, const char*, const char*> texts[] = {
        {"(999)000-0000;1;_", "5551234567", "(555)123-4567"},
        {"(999)000-0000;0;_", "5551234567", "5551234567"},
        {"00/00;1;*", "12", "12/  "},
        {"\\A-00;0;_", "A-42", "42"},
    };
    for (const auto& [mask, typed, text] : texts) {
        edit.SetEditMask(QLatin1String(mask));
        // The text may come with or without its literals: "A-42" under the last mask fills the two
        // digits and gives back 42.
        edit.setProperty("Text", QLatin1String(typed));
        EXPECT_EQ(edit.property("Text").toString(), QLatin1String(text)) << mask;
    }
}

TEST(StandardEdits, RichTextShowsItsText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\\rtf1 plain}", "plain"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}a\\par b\\line c\\tab d}",
         "a\nb\nc\td"},
        {"{\\rtf1 caf\\'e9 \\u8364?\\{\\}\\\\}", "caf\u00e9 \u20ac{}\\"},
        {"{\\rtf1{\\*\\generator x;}{\\info{\\title t}}shown}", "shown"},
        {"{\\rtf1 \\b bold\\b0  and \\i0 x}", "bold and x"},
        {"{\\rtf1 cut\\'", "cut"},
    };
    for (const auto& [rtf, text] : cases)
        EXPECT_EQ(TRichEdit::RtfToPlainText(QString::fromUtf8(rtf)), QString::fromUtf8(text))
            << rtf;
    // Nesting far past any document's is read without running away.
    const QString deep = QStringLiteral("{\\rtf1 ") + QString(100000, QLatin1Char('{')) +
                         QStringLiteral("x") + QString(100000, QLatin1Char('}'));
    // A reader that called itself for each of the 100000 braces could run out of stack here.
    EXPECT_EQ(TRichEdit::RtfToPlainText(deep), QStringLiteral("x"));
}

// ---- spin edits and up-down buttons ----

TEST(StandardSpin, SpinEditKeepsItsValueWithinTheLimits)
{
    TSpinEdit spin;
    spin.SetMinValue(1);
    spin.SetMaxValue(10);
    spin.SetValue(20);
    EXPECT_EQ(spin.Text(), QStringLiteral("10"));
    spin.SetText(QStringLiteral("abc"));
    // Text that is no number counts as the lower limit, 1.
    EXPECT_EQ(spin.Value(), 1);
    spin.SetValue(9);
    zkvtest::ShowAndWait(&spin);
    spin.setFocus();
    QTest::keyClick(&spin, Qt::Key_Up);
    // The first press reaches 10, and the second finds the limit and changes nothing.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.Value(), 10);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.DownButtonRect().center());
    EXPECT_EQ(spin.Value(), 9);
    spin.SetEditorEnabled(false);
    // The cursor stands after the 9, so a digit let through would make 95.
    spin.setCursorPosition(1);
    QTest::keyClicks(&spin, QStringLiteral("5"));
    EXPECT_EQ(spin.Text(), QStringLiteral("9"));
    // Equal limits set none; a step past the integers stops at their end.
    spin.SetMaxValue(0);
    spin.SetMinValue(0);
    spin.SetValue(INT_MAX);
    // One more than INT_MAX does not fit an int, so the step must be held before it overflows.
    spin.UpClick();
    EXPECT_EQ(spin.Value(), INT_MAX);
}

TEST(StandardSpin, UpDownStepsItsAssociate)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    auto form = ReadDialog(QStringLiteral(R"(
  object PortEdit: TEdit
    Left = 8
    Top = 8
    Width = 60
  end
  object Spin: TUpDown
    Left = 68
    Top = 8
    Associate = PortEdit
    Min = 998
    Max = 1001
    Position = 999
    OnClick = SpinClick
  end
  object Refusing: TUpDown
    Left = 100
    Top = 8
    Min = 998
    Max = 1001
    Position = 999
    OnChangingEx = SpinChanging
  end
)"));
    // Handlers of the up-down's own shapes bind by name.
    auto* refusing = Find<TUpDown>(form.get(), "Refusing");
    refusing->Step(TUpDown::btNext);
    EXPECT_EQ(refusing->Position(), 999);
    // A step to any value but 1000 is allowed, which shows that the handler's own answer held back
    // the one before.
    refusing->Step(TUpDown::btPrev);
    EXPECT_EQ(refusing->Position(), 998);
    auto* edit = Find<TEdit>(form.get(), "PortEdit");
    auto* spin = Find<TUpDown>(form.get(), "Spin");
    EXPECT_EQ(edit->Text(), QStringLiteral("999"));
    // The up-down sits at the right edge of its edit, 8 + 60 = 68, and has the edit's height of
    // 21.
    EXPECT_EQ(QRect(spin->Left(), spin->Top(), spin->Width(), spin->Height()),
              QRect(68, 8, 16, 21));
    QStringList events;
    spin->Step(TUpDown::btNext);
    EXPECT_EQ(form->events, QStringList{"Spin0"});
    // Takes the place of the SpinClick handler from the description, so later steps are logged in
    // `events` and no longer in the form's list.
    spin->SetOnClick([&](QObject*, TUpDown::TUDBtnType button) {
        events << QStringLiteral("click %1").arg(int(button));
    });
    EXPECT_EQ(edit->Text(), QStringLiteral("1,000"));
    // Text typed into the edit is where the next step starts.
    edit->SetText(QStringLiteral("1,001"));
    // The comma has to be read back as the thousands separator. The text already stands at Max, so
    // without Wrap the step ends at 1001.
    spin->Step(TUpDown::btNext);
    EXPECT_EQ(spin->Position(), 1001);
    spin->SetWrap(true);
    // With Wrap on, the step past Max 1001 comes out at Min 998.
    spin->Step(TUpDown::btNext);
    EXPECT_EQ(spin->Position(), 998);
    spin->SetOnChanging([&](QObject*, bool& allow) { allow = false; });
    spin->Step(TUpDown::btPrev);
    EXPECT_EQ(spin->Position(), 998);
    // These are the two btNext steps made since the handler was replaced. The step refused by
    // OnChanging raises no click.
    EXPECT_EQ(events, (QStringList{"click 0", "click 0"}));
    FormatSettings() = saved;
}

// ---- date pickers ----

TEST(StandardDates, DatePickerShowsAndStepsItsDate)
{
    auto form = ReadDialog(QStringLiteral(
        "  object Picker: TDateTimePicker\n    Date = 44967\n    Time = 0.25\n  end\n"));
    auto* picker = Find<TDateTimePicker>(form.get(), "Picker");
    EXPECT_EQ(picker->Text(), DateToStr(44967));
    // The date and the time are parts of one number: days before the point, and 0.25 of a day, six
    // in the morning, after it.
    EXPECT_DOUBLE_EQ(picker->DateTime(), 44967.25);
    QStringList changes;
    picker->SetOnChange([&](QObject*) { changes << picker->Text(); });
    ShowActive(form.get());
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(picker->Date(), 44968);
    EXPECT_EQ(changes, QStringList{DateToStr(44968)});
    // Out of the range of dates, or of MinDate and MaxDate, nothing changes.
    picker->SetDate(1e12);
    picker->SetMaxDate(44968);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(picker->Date(), 44968);
    picker->DropDown();
    ASSERT_TRUE(picker->Calendar());
    EXPECT_EQ(picker->Calendar()->selectedDate(), DateOf(44968));
    // Emitting the signal stands for a click on a day in the calendar.
    emit picker->Calendar()->clicked(DateOf(44960));
    EXPECT_DOUBLE_EQ(picker->Date(), 44960);
    // The check is repeated while events are processed, because the calendar need not be gone as
    // soon as the signal returns.
    QTRY_VERIFY(!picker->Calendar());
}

TEST(StandardDates, FormatsInThePickersOwnLetters)
{
    const TFormatSettings saved = FormatSettings();
    // Fixed month names keep "Feb" the same whatever the system's language.
    FormatSettings().ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The date is 10 February 2023. Capital M is the month and small m the minutes, and the number
    // of letters sets the form: M gives 2, MM 02 and MMM Feb. Text in quotes is copied as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"dd/MM/yyyy", "10/02/2023"}, {"d MMM yy", "10 Feb 23"},     {"HH:mm:ss", "12:34:56"},
        {"hh:mm tt", "12:34 "},       {"'Week of' d", "Week of 10"}, {"yyyy-M-d", "2023-2-10"},
    };
    TDateTimePicker picker;
    // The time is given as seconds over the seconds of a day, 45296 / 86400. That fraction is not
    // exact in binary, so a picker that cut it off instead of rounding could show a second too
    // few.
    picker.SetDateTime(44967 + (12 * 3600 + 34 * 60 + 56) / 86400.0);
    for (const auto& [format, text] : cases) {
        picker.SetFormat(QLatin1String(format));
        EXPECT_EQ(picker.Text(), QLatin1String(text)) << format;
    }
    FormatSettings() = saved;
}

// ---- lists ----

TEST(StandardLists, ComboBoxPickRaisesOnSelectInPlaceOfOnChange)
{
    auto form = ReadDialog(QStringLiteral(R"(
  object Combo: TComboBox
    Text = 'typed'
    Items.Strings = (
      'a'
      'b')
  end
)"));
    auto* combo = Find<TComboBox>(form.get(), "Combo");
    // The text matches no item and must survive the reading of the items after it.
    EXPECT_EQ(combo->Text(), QStringLiteral("typed"));
    QStringList events;
    combo->SetOnChange([&](QObject*) { events << QStringLiteral("change"); });
    combo->SetOnSelect([&](QObject*) { events << QStringLiteral("select"); });
    combo->SetOnClick([&](QObject*) { events << QStringLiteral("click"); });
    ShowActive(form.get());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    // Down picks the first item, since none was chosen. OnClick comes before OnSelect, and
    // OnChange stays silent.
    EXPECT_EQ(events, (QStringList{"click", "select"}));
    // The key is sent to the inner line edit, which holds the text. Typing, unlike picking, raises
    // OnChange.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(events.last(), QStringLiteral("change"));
}

TEST(StandardLists, CheckListBoxTogglesByColumnClickAndSpace)
{
    TCheckListBox list;
    list.resize(120, 80);
    list.Items()->SetStrings({QStringLiteral("a"), QStringLiteral("b")});
    list.SetAllowGrayed(true);
    QStringList events;
    list.SetOnClickCheck([&](QObject*) { events << QString::number(int(list.State(0))); });
    zkvtest::ShowAndWait(&list);
    // The rectangle is in the viewport's coordinates, so the clicks are sent to the viewport and
    // not to the list itself.
    const QPoint box = list.CheckRect(0).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box + QPoint(0, 0));
    // A click on the text selects without checking.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(60, box.y()));
    list.setFocus();
    list.SetItemIndex(0);
    QTest::keyClick(&list, Qt::Key_Space);
    // The two clicks on the box go to grayed (2) and checked (1), and Space goes on to unchecked
    // (0). The click on the text in between adds no event.
    EXPECT_EQ(events, (QStringList{"2", "1", "0"}));
    list.SetItemEnabled(1, false);
    // A disabled row ignores the mouse, though SetChecked below can still change it from code.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CheckRect(1).center());
    EXPECT_EQ(list.State(1), Vcl::cbUnchecked);
    // Rows keep their boxes when others come before them.
    list.SetChecked(1, true);
    list.Items()->Insert(0, QStringLiteral("new"));
    // Row "b" moved from 1 to 2 and took its check along, while the new row 0 starts unchecked.
    EXPECT_TRUE(list.Checked(2));
    EXPECT_FALSE(list.Checked(0));
    // With three rows, 3 is the first index past the end. Both it and -1 throw and are not brought
    // into range.
    EXPECT_THROW(list.Checked(3), EListError);
    EXPECT_THROW(list.SetState(-1, Vcl::cbChecked), EListError);
}

#include "standardbehaviour_test.moc"
