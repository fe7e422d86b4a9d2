// Components and controls: ownership, free notifications, state, colours,
// fonts, hints and alignment.
#include "control.h"
#include "testing.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Records the notifications that reach it. The base class handles each one first; then bound is
// cleared if its target is going, and removals counts every opRemove, whichever component it is
// about.
class TProbe : public TWidgetControl<QWidget> {
public:
    explicit TProbe(QWidget* parent = nullptr)
        : TWidgetControl<QWidget>(parent)
    {
    }
    void Notification(TComponent* component, Vcl::TOperation operation) override
    {
        TWidgetControl<QWidget>::Notification(component, operation);
        if (operation == Vcl::opRemove && component == bound)
            bound = nullptr;
        if (operation == Vcl::opRemove)
            ++removals;
    }
    TComponent* bound = nullptr;
    int removals = 0;
};

// A component without a widget. QObject comes first among the bases, so it is already constructed
// when TComponent receives this.
class TNonVisual : public QObject, public TComponent {
public:
    explicit TNonVisual(QObject* parent = nullptr)
        : QObject(parent)
        , TComponent(this)
    {
    }
};

} // namespace

TEST(Component, AnOwnerFreesWhatItOwns)
{
    auto* owner = new TProbe;
    auto* owned = new TNonVisual; // no Qt parent: only ownership frees it
    owned->SetOwner(owner);
    // QPointer turns null when its object is destroyed, so it can be read after the delete, when
    // owned itself would dangle.
    QPointer<QObject> watch(owned);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent(QString()), owned);
    delete owner;
    EXPECT_TRUE(watch.isNull());
}

TEST(Component, FreeNotificationClearsTheReferenceWhicheverGoesFirst)
{
    TProbe holder;
    auto* bound = new TNonVisual;
    holder.bound = bound;
    // The holder does not own bound, so this registration is what brings it the opRemove when
    // bound is deleted.
    bound->FreeNotification(&holder);
    delete bound;
    EXPECT_EQ(holder.bound, nullptr);

    // The holder goes first: the bound component must not call it later.
    TProbe observer;
    auto* early = new TProbe;
    auto* late = new TNonVisual;
    late->FreeNotification(early);
    // observer outlives both and shows that late still reports its own removal, exactly once,
    // after early is gone.
    late->FreeNotification(&observer);
    delete early;
    delete late;
    EXPECT_EQ(observer.removals, 1);
}

TEST(Component, DesigningReachesOwnedComponents)
{
    TProbe owner;
    auto* child = new TProbe(&owner);
    EXPECT_EQ(child->Owner(), &owner);
    owner.SetDesigning(true);
    EXPECT_TRUE(child->IsDesigning());
    EXPECT_TRUE(child->ComponentState().testFlag(Vcl::csDesigning));
    owner.SetDesigning(false);
    EXPECT_FALSE(child->IsDesigning());
}

TEST(Colors, SystemColoursResolveThroughTheTable)
{
    // A TColor keeps red in its low byte: clRed is 0x0000FF, and clBtnFace, 0xC8D0D4, is red D4,
    // green D0, blue C8. System colours are looked up; a plain value such as 2872755 comes back
    // unchanged.
    struct Case {
        TColor color;
        TColor rgb;
    } const cases[] = {
        {clBtnFace, 0xC8D0D4},      {clWindow, 0xFFFFFF}, {clBtnShadow, 0x808080},
        {clBtnHighlight, 0xFFFFFF}, {clRed, 0x0000FF},    {TColor(2872755), 2872755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(ColorToRGB(c.color), c.rgb);
    }
    EXPECT_EQ(IdentToColor(QStringLiteral("clBtnFace")), std::optional<TColor>(clBtnFace));
    EXPECT_EQ(IdentToColor(QStringLiteral("clNoSuchColour")), std::nullopt);
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
}

TEST(Colors, TheExtendedAndWebNamesReadAndWriteBack)
{
    // The web colours are the CSS colours of the same names.
    struct Case {
        const char* name;
        // In web order, red first, the reverse of TColor's; comparing as QColor keeps the two from
        // being mixed up.
        const char* rgb;
    } const cases[] = {
        {"clMoneyGreen", "#C0DCC0"},     {"clSkyBlue", "#A6CAF0"},
        {"clCream", "#FFFBF0"},          {"clMedGray", "#A0A0A4"},
        {"clWebAliceBlue", "#F0F8FF"},   {"clWebCornflowerBlue", "#6495ED"},
        {"clWebLightgrey", "#D3D3D3"},   {"clWebOrangeRed", "#FF4500"},
        {"clWebYellowGreen", "#9ACD32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TColor> color = IdentToColor(QLatin1String(c.name));
        // Leaves the test on an unknown name, before the empty optional is dereferenced.
        ASSERT_TRUE(color);
        EXPECT_EQ(ToQColor(*color), QColor(QLatin1String(c.rgb)));
        EXPECT_EQ(ColorToIdent(*color), QLatin1String(c.name));
    }
    // Names are read in any case; a value with two names writes the classic one.
    EXPECT_EQ(IdentToColor(QStringLiteral("CLWEBMAGENTA")), std::optional<TColor>(clFuchsia));
    EXPECT_EQ(ColorToIdent(clBlack), QStringLiteral("clBlack"));
    // clWebCyan and clAqua share one value, so reading a name and writing it back can change the
    // name but not the colour.
    EXPECT_EQ(ColorToIdent(*IdentToColor(QStringLiteral("clWebCyan"))), QStringLiteral("clAqua"));
}

TEST(Font, ClassicDialogFontIsThirteenPixelsHigh)
{
    TFont font;
    EXPECT_EQ(font.Name(), QStringLiteral("MS Sans Serif"));
    // A negative height is the character height without internal leading, so text 11 high can need
    // a line of 13. At 96 dots per inch 8 points are 8 * 96 / 72 = 10.67, rounded to 11, and 12
    // points are 16.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(TextHeight(font), 13);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(SubstituteFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
}

TEST(Control, ParentFontFollowsUntilTheControlSetsItsOwn)
{
    TProbe parent;
    auto* child = new TProbe(&parent);
    EXPECT_TRUE(child->ParentFont());
    parent.Font()->SetHeight(-16);
    EXPECT_EQ(child->Font()->Height(), -16);

    // Changing just the colour detaches the whole font: the height stays at -16 when the parent
    // moves on to -20.
    child->Font()->SetColor(clBlue);
    EXPECT_FALSE(child->ParentFont());
    parent.Font()->SetHeight(-20);
    EXPECT_EQ(child->Font()->Height(), -16);

    // Back to the parent's font, colour included.
    child->SetParentFont(true);
    EXPECT_EQ(child->Font()->Height(), -20);
    EXPECT_EQ(child->Font()->Color(), clWindowText);
    EXPECT_TRUE(child->ParentFont());
}

TEST(Control, HintBreaksLinesAtCharacterThirteen)
{
    TProbe control;
    control.SetHint(QStringLiteral("first") + QChar(13) + QStringLiteral("second|long help"));
    EXPECT_EQ(control.HintText(), QStringLiteral("first\nsecond"));
}

TEST(Control, ShowHintComesFromTheParentUntilSet)
{
    TProbe parent;
    auto* child = new TProbe(&parent);
    parent.SetShowHint(true);
    EXPECT_TRUE(child->ShowHint());
    // Setting a value, even false, ends the link to the parent, whose true no longer applies.
    child->SetShowHint(false);
    EXPECT_FALSE(child->ParentShowHint());
    EXPECT_FALSE(child->ShowHint());
}

TEST(Control, AlignLaysOutEdgesBeforeTheClient)
{
    TProbe parent;
    parent.SetBounds(0, 0, 200, 100);
    auto* top = new TProbe(&parent);
    auto* bottom = new TProbe(&parent);
    auto* left = new TProbe(&parent);
    auto* client = new TProbe(&parent);
    top->SetHeight(10);
    bottom->SetHeight(20);
    left->SetWidth(30);
    // Alignments are set client first and top last, so the layout must not follow the order of the
    // calls. Top and bottom take the full width, left the height between them, 100 - 10 - 20 = 70,
    // and the client what remains, 200 - 30 = 170 wide.
    client->SetAlign(Vcl::alClient);
    left->SetAlign(Vcl::alLeft);
    bottom->SetAlign(Vcl::alBottom);
    top->SetAlign(Vcl::alTop);
    EXPECT_EQ(top->Widget()->geometry(), QRect(0, 0, 200, 10));
    EXPECT_EQ(bottom->Widget()->geometry(), QRect(0, 80, 200, 20));
    EXPECT_EQ(left->Widget()->geometry(), QRect(0, 10, 30, 70));
    EXPECT_EQ(client->Widget()->geometry(), QRect(30, 10, 170, 70));

    parent.SetWidth(300);
    EXPECT_EQ(client->Widget()->geometry(), QRect(30, 10, 270, 70));
}

TEST(Control, RecreateWndOnlyOnceTheWindowExists)
{
    // The overrides count without calling the base. That the second HandleNeeded() creates nothing
    // therefore shows that the control knows of its window without their help.
    struct TCounting : TProbe {
        int creates = 0;
        int destroys = 0;
        void CreateWnd() override { ++creates; }
        void DestroyWnd() override { ++destroys; }
    } control;
    control.RecreateWnd();
    EXPECT_EQ(control.creates, 0);
    control.HandleNeeded();
    control.HandleNeeded();
    EXPECT_EQ(control.creates, 1);
    control.RecreateWnd();
    EXPECT_EQ(control.creates, 2);
    EXPECT_EQ(control.destroys, 1);
}

TEST(Control, EnabledChangeReachesOnlyTheControlWhoseFlagChanged)
{
    struct TEnabledProbe : TProbe {
        using TProbe::TProbe;
        int changes = 0;
        void CMEnabledChanged() override { ++changes; }
    };
    TEnabledProbe parent;
    auto* child = new TEnabledProbe(&parent);
    // Qt disables child widgets along with their parent, but Enabled() reports the control's own
    // flag, so the child still reads true and is not notified.
    parent.SetEnabled(false);
    EXPECT_EQ(parent.changes, 1);
    EXPECT_EQ(child->changes, 0);
    EXPECT_TRUE(child->Enabled());
    child->SetEnabled(false);
    EXPECT_EQ(child->changes, 1);
}
