// Enter and leave as the class library sends them: a control gets a leave and
// then an enter when the pointer moves onto its child, and every ancestor sees
// the pair of each descendant. A control passes each message to its parent
// before its own steps, so the log shows the outermost control first.
#include "control.h"
#include "mousetracking.h"
#include "testing.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Three nested TTracked controls append their enter and leave calls to this one shared log, and
// the tests compare it with exact sequences after each pointer move. The fixture starts with the
// pointer over window but outside parent, and with an empty log. A test that checks several moves
// clears the log between them, or earlier entries would be compared again.
QStringList g_log;

class TTracked : public TWidgetControl<QWidget> {
public:
    TTracked(const QString& name, QWidget* parent)
        : TWidgetControl<QWidget>(parent)
    {
        setObjectName(name);
    }
    void CMMouseEnter(TControl* source) override
    {
        // The inherited call comes before the append because it is what reaches the parent; the
        // other way round, "Parent.enter" would be logged ahead of "Window.enter(Parent)".
        TWidgetControl<QWidget>::CMMouseEnter(source);
        g_log << Describe("enter", source);
    }
    void CMMouseLeave(TControl* source) override
    {
        TWidgetControl<QWidget>::CMMouseLeave(source);
        g_log << Describe("leave", source);
    }

private:
    QString Describe(const char* what, TControl* source) const
    {
        QString entry = objectName() + QLatin1Char('.') + QLatin1String(what);
        // A null source means the control itself was entered or left. Otherwise it is the direct
        // child the message came through: entering Child logs "Parent.enter(Child)" but
        // "Window.enter(Parent)".
        if (source)
            entry += QLatin1Char('(') + source->Name() + QLatin1Char(')');
        return entry;
    }
};

class MouseTracking : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new TTracked(QStringLiteral("Window"), nullptr);
        window->setGeometry(100, 100, 200, 200);
        parent = new TTracked(QStringLiteral("Parent"), window);
        parent->setGeometry(10, 10, 150, 100);
        child = new TTracked(QStringLiteral("Child"), parent);
        // Positions are relative to the enclosing control. Child spans x 100 to 139 and y 10 to 49
        // inside parent, so the points (20, 20) and (30, 40) used by the tests hit parent alone,
        // and (190, 190) in window misses parent.
        child->setGeometry(100, 10, 40, 40);
        zkvtest::ShowAndWait(window);
        zkvtest::MoveMouse(window, QPoint(190, 190));
        // Drops whatever showing the window and placing the pointer logged.
        g_log.clear();
    }
    void TearDown() override
    {
        zkvtest::MoveMouse(nullptr);
        // Takes parent and child with it, as Qt deletes child widgets; a child already deleted by
        // a test has left its parent's list.
        delete window;
    }

    TTracked* window = nullptr;
    TTracked* parent = nullptr;
    TTracked* child = nullptr;
};

} // namespace

TEST_F(MouseTracking, MovingOntoAChildGivesTheParentALeaveThenAnEnter)
{
    zkvtest::MoveMouse(parent, QPoint(20, 20));
    EXPECT_EQ(g_log, (QStringList{"Window.leave", "Window.enter(Parent)", "Parent.enter"}));
    g_log.clear();

    zkvtest::MoveMouse(child, QPoint(5, 5));
    // The whole leave pass comes before the enter pass. "Parent.leave" names no source because
    // parent itself was the current control.
    EXPECT_EQ(g_log, (QStringList{"Window.leave(Parent)", "Parent.leave", "Window.enter(Parent)",
                                  "Parent.enter(Child)", "Child.enter"}));
    EXPECT_EQ(MouseTracker::Current(), child);
    g_log.clear();

    zkvtest::MoveMouse(parent, QPoint(20, 20));
    EXPECT_EQ(g_log, (QStringList{"Window.leave(Parent)", "Parent.leave(Child)", "Child.leave",
                                  "Window.enter(Parent)", "Parent.enter"}));
}

TEST_F(MouseTracking, MovingWithinOneControlSendsNothing)
{
    zkvtest::MoveMouse(parent, QPoint(20, 20));
    g_log.clear();
    zkvtest::MoveMouse(parent, QPoint(30, 40));
    EXPECT_TRUE(g_log.isEmpty()) << g_log.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MouseTracking, DisabledControlsAreTrackedToo)
{
    // Qt keeps mouse events from disabled widgets, so tracking must not depend on the control
    // receiving them.
    parent->setEnabled(false);
    zkvtest::MoveMouse(parent, QPoint(20, 20));
    EXPECT_EQ(MouseTracker::Current(), parent);
}

TEST_F(MouseTracking, AFreedControlIsForgotten)
{
    zkvtest::MoveMouse(child, QPoint(5, 5));
    delete child;
    child = nullptr;
    g_log.clear();
    zkvtest::MoveMouse(parent, QPoint(20, 20));
    // No leave is logged, not even for the ancestors: once its control is gone the tracker has no
    // current one, and the next move is a plain enter.
    EXPECT_EQ(g_log, (QStringList{"Window.enter(Parent)", "Parent.enter"}));
}
