// Menus and actions read from a description and worked by real key presses
// and clicks: shortcuts run their action, Alt with an accelerator opens its
// menu, a right click opens a control's popup menu, and an action's state
// reaches every control and item that follows it.
#include "actions.h"
#include "form.h"
#include "formreader.h"
#include "imagelist.h"
#include "menus.h"
#include "panel.h"
#include "registry.h"
#include "standardcontrols.h"
#include "testing.h"
#include "toolbar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TMenuForm : public TForm {
    Q_OBJECT
public:
    QStringList events;
public slots:
    void OpenExecute(QObject* Sender)
    {
        events << QStringLiteral("OpenExecute ") + Sender->objectName();
    }
    void SaveExecute(QObject* Sender)
    {
        events << QStringLiteral("SaveExecute ") + Sender->objectName();
    }
    void SaveUpdate(QObject*) { events << QStringLiteral("SaveUpdate"); }
    void ExitClick(QObject* Sender)
    {
        events << QStringLiteral("ExitClick ") + Sender->objectName();
    }
    void CopyClick(QObject* Sender)
    {
        events << QStringLiteral("CopyClick ") + Sender->objectName();
    }
    void PopupPopup(QObject*) { events << QStringLiteral("OnPopup"); }
};

const char* const kMenuForm = R"(
object MenuForm: TMenuForm
  Caption = 'Menus'
  ClientWidth = 300
  ClientHeight = 200
  Menu = MainMenu1
  object Panel1: TPanel
    Left = 10
    Top = 20
    Width = 120
    Height = 60
    PopupMenu = PopupMenu1
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 300
    Height = 29
    Images = ImageList1
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Action = actSave
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    Left = 200
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Action = actOpen
      end
      object Save1: TMenuItem
        Action = actSave
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        ShortCut = 32856
        OnClick = ExitClick
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Small1: TMenuItem
        Caption = '&Small'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object Large1: TMenuItem
        Caption = '&Large'
        GroupIndex = 1
        RadioItem = True
        AutoCheck = True
      end
    end
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupPopup
    Left = 240
    Top = 8
    object Copy1: TMenuItem
      Caption = '&Copy'
      ShortCut = 16451
      OnClick = CopyClick
    end
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 160
    Top = 8
    object actOpen: TAction
      Category = 'File'
      Caption = '&Open...'
      Hint = 'Open a file'
      ImageIndex = 0
      ShortCut = 16463
      OnExecute = OpenExecute
    end
    object actSave: TAction
      Category = 'File'
      Caption = '&Save'
      ImageIndex = 1
      ShortCut = 16467
      OnExecute = SaveExecute
      OnUpdate = SaveUpdate
    end
  end
  object ImageList1: TImageList
    Left = 120
    Top = 8
  end
end
)";

class Menus : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterStandardControls(); }
    void SetUp() override
    {
        form = new TMenuForm;
        ReadForm(form, QString::fromUtf8(kMenuForm));
        // Two images, so that the actions' indexes name something.
        QImage strip(32, 16, QImage::Format_ARGB32);
        strip.fill(Qt::red);
        Find<TCustomImageList>("ImageList1")->Add(strip);
    }
    void TearDown() override
    {
        for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        delete form;
    }
    template <class T> T* Find(const char* name) const
    {
        return form->findChild<T*>(QLatin1String(name));
    }
    void ShowActive()
    {
        zkvtest::ShowAndWait(form);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    TMenuForm* form = nullptr;
};

TEST_F(Menus, ItemsAreReadIntoTheirMenusInOrder)
{
    auto* menu = Find<TMainMenu>("MainMenu1");
    ASSERT_EQ(menu->Items()->Count(), 2);
    const TMenuItem* file = menu->Items()->Items(0);
    EXPECT_EQ(file->objectName(), QStringLiteral("File1"));
    QStringList captions;
    for (int i = 0; i < file->Count(); ++i)
        captions << file->Items(i)->Caption();
    // Items that follow an action take its caption.
    EXPECT_EQ(captions, (QStringList{"&Open...", "&Save", "-", "E&xit"}));
    EXPECT_TRUE(file->Items(2)->QtAction()->isSeparator());
    EXPECT_EQ(file->Items(3)->ShortCut(), scAlt | 'X');
    EXPECT_EQ(file->Items(0)->GetParentMenu(), menu);
    EXPECT_EQ(Find<TPopupMenu>("PopupMenu1")->Items()->Items(0)->objectName(),
              QStringLiteral("Copy1"));
}

TEST_F(Menus, TheMainMenuIsAMenuBarAboveTheClientArea)
{
    auto* bar = qobject_cast<QMenuBar*>(form->MenuBar());
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View"}));
    // The client area keeps its size below the bar, and the controls keep
    // their places in it.
    EXPECT_EQ(form->ClientHeight(), 200);
    EXPECT_EQ(form->height(), 200 + bar->height());
    EXPECT_EQ(form->ClientOrigin(), QPoint(0, bar->height()));
    auto* panel = Find<TPanel>("Panel1");
    EXPECT_EQ(panel->Top(), 20);
    EXPECT_EQ(panel->y(), 20 + bar->height());
}

TEST_F(Menus, ShortcutKeysRunTheirActionAndItem)
{
    ShowActive();
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form->events, (QStringList{"OpenExecute actOpen", "SaveUpdate", "SaveExecute actSave",
                                         "ExitClick Exit1", "CopyClick Copy1"}));
}

TEST_F(Menus, AltWithTheAcceleratorOpensItsMenu)
{
    ShowActive();
    QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* file = Find<TMainMenu>("MainMenu1")->Items()->Items(0);
    EXPECT_EQ(QApplication::activePopupWidget(), file->SubMenu());
    // The keyboard opened it with its first item active: Enter runs its
    // action. The actions of its items were brought up to date as it opened.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    EXPECT_EQ(form->events, (QStringList{"SaveUpdate", "OpenExecute actOpen"}));
}

TEST_F(Menus, ARightClickOpensTheControlsPopupMenu)
{
    ShowActive();
    auto* panel = Find<TPanel>("Panel1");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &click);
    auto* popup = Find<TPopupMenu>("PopupMenu1");
    QTRY_VERIFY(popup->Menu()->isVisible());
    EXPECT_EQ(popup->PopupComponent(), panel);
    popup->Menu()->actions().constFirst()->trigger();
    EXPECT_EQ(form->events, (QStringList{"OnPopup", "CopyClick Copy1"}));
}

TEST_F(Menus, RadioItemsOfAGroupCheckOneAtATime)
{
    auto* view = Find<TMainMenu>("MainMenu1")->Items()->Items(1);
    TMenuItem* small = view->Items(0);
    TMenuItem* large = view->Items(1);
    // Qt draws them as radio items: their actions share an exclusive group.
    ASSERT_NE(small->QtAction()->actionGroup(), nullptr);
    EXPECT_EQ(small->QtAction()->actionGroup(), large->QtAction()->actionGroup());
    large->QtAction()->trigger();
    EXPECT_FALSE(small->Checked());
    EXPECT_TRUE(large->Checked());
    EXPECT_FALSE(small->QtAction()->isChecked());
    EXPECT_TRUE(large->QtAction()->isChecked());
    // Without AutoCheck a click leaves the check where it is.
    small->QtAction()->trigger();
    EXPECT_FALSE(small->Checked());
    EXPECT_FALSE(small->QtAction()->isChecked());
}

// What an action changes reaches the menu item and the tool button that
// follow it.
TEST_F(Menus, ClientsFollowTheirActionsState)
{
    auto* save = Find<TAction>("actSave");
    auto* item = Find<TMenuItem>("Save1");
    auto* button = Find<TToolButton>("ToolButton1");
    EXPECT_EQ(button->ImageIndex(), 1);
    EXPECT_EQ(item->ImageIndex(), 1);
    EXPECT_FALSE(item->QtAction()->icon().isNull());
    EXPECT_EQ(item->QtAction()->text(), QStringLiteral("&Save\tCtrl+S"));
    // The item shows the action's shortcut without claiming it.
    EXPECT_TRUE(item->QtAction()->shortcut().isEmpty());

    save->SetEnabled(false);
    save->SetCaption(QStringLiteral("Save &all"));
    save->SetChecked(true);
    EXPECT_FALSE(item->Enabled());
    EXPECT_FALSE(item->QtAction()->isEnabled());
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(item->Caption(), QStringLiteral("Save &all"));
    EXPECT_EQ(button->Caption(), QStringLiteral("Save &all"));
    EXPECT_TRUE(item->Checked());
    EXPECT_TRUE(button->Down());
    // A disabled action runs nothing: the disabled button does not even ask,
    // the item asks the action, which updates and stays disabled.
    button->Click();
    item->Click();
    EXPECT_EQ(form->events, (QStringList{"SaveUpdate"}));
}

// The buttons that take an Action, the standard ones and the pack's toggles,
// show its caption, enabled state, visibility and (where they have one)
// checked state, and a click runs it.
struct ButtonActionCase {
    const char* className;
    bool followsChecked;
};

class ButtonActions : public Menus, public ::testing::WithParamInterface<ButtonActionCase> {};

TEST_P(ButtonActions, FollowTheActionAndAClickRunsIt)
{
    const ButtonActionCase& c = GetParam();
    auto* open = Find<TAction>("actOpen");
    auto* widget = qobject_cast<QWidget*>(ClassRegistry::Create(c.className, form, form));
    ASSERT_NE(widget, nullptr);
    TControl* control = TControl::FromWidget(widget);
    control->SetBounds(150, 100, 100, 25);
    ASSERT_TRUE(widget->setProperty("Action", QVariant::fromValue<QObject*>(open)));
    EXPECT_EQ(control->Action(), open);
    EXPECT_EQ(widget->property("Caption").toString(), QStringLiteral("&Open..."));

    open->SetCaption(QStringLiteral("&Browse"));
    open->SetEnabled(false);
    EXPECT_EQ(widget->property("Caption").toString(), QStringLiteral("&Browse"));
    EXPECT_FALSE(control->Enabled());
    open->SetEnabled(true);

    ShowActive();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(form->events, (QStringList{"OpenExecute actOpen"}));

    if (c.followsChecked) {
        // The action's state arrives without a click, which would run it again.
        for (const bool checked : {true, false, true}) {
            open->SetChecked(checked);
            EXPECT_EQ(widget->property("Checked").toBool(), checked);
        }
        EXPECT_EQ(form->events, (QStringList{"OpenExecute actOpen"}));
    }

    open->SetVisible(false);
    EXPECT_FALSE(control->Visible());
}

INSTANTIATE_TEST_SUITE_P(Standard, ButtonActions,
                         ::testing::Values(ButtonActionCase{"TButton", false},
                                           ButtonActionCase{"TCheckBox", true},
                                           ButtonActionCase{"TRadioButton", true},
                                           ButtonActionCase{"TZKVCheckBox", true},
                                           ButtonActionCase{"TZKVRadioButton", true},
                                           ButtonActionCase{"TZKVCheckButton", true}),
                         [](const ::testing::TestParamInfo<ButtonActionCase>& info) {
                             return std::string(info.param.className);
                         });

TEST_F(Menus, AToolButtonClickRunsItsAction)
{
    ShowActive();
    auto* button = Find<TToolButton>("ToolButton1");
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->events, (QStringList{"SaveUpdate", "SaveExecute actSave"}));
}

TEST_F(Menus, FreedActionsAndMenusLeaveNoDanglingLinks)
{
    auto* item = Find<TMenuItem>("Save1");
    auto* button = Find<TToolButton>("ToolButton1");
    delete Find<TAction>("actSave");
    EXPECT_EQ(item->Action(), nullptr);
    EXPECT_EQ(button->Action(), nullptr);
    item->Click();
    button->Click();
    delete Find<TPopupMenu>("PopupMenu1");
    EXPECT_EQ(Find<TPanel>("Panel1")->PopupMenu(), nullptr);
    delete Find<TMainMenu>("MainMenu1");
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_TRUE(form->events.isEmpty());
}

// Items added from code reach the bar; a menu item cannot hold itself.
TEST_F(Menus, ItemsAddedFromCodeShowAndCyclesAreRefused)
{
    auto* menu = Find<TMainMenu>("MainMenu1");
    auto* help = new TMenuItem(form);
    help->SetCaption(QStringLiteral("&Help"));
    menu->Items()->Add(help);
    auto* bar = qobject_cast<QMenuBar*>(form->MenuBar());
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions().last()->text(), QStringLiteral("&Help"));
    TMenuItem* file = menu->Items()->Items(0);
    EXPECT_THROW(file->Items(0)->Add(file), EInvalidOperation);
    EXPECT_THROW(file->Items(9), EListError);
    menu->Items()->Delete(2);
    EXPECT_EQ(bar->actions().size(), 2);
}

// The class library's shortcut codes: a virtual key in the low byte, Shift,
// Ctrl and Alt above it.
TEST(ShortCuts, CodesBecomeQtKeySequences)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {16463, "Ctrl+O"},  {8192 + 16384 + 'S', "Ctrl+Shift+S"},
        {32856, "Alt+X"},   {112, "F1"},
        {46, "Del"},        {0, ""},
        {16384 + 0xE0, ""}, // no Qt key for that code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ShortCutToKeySequence(c.code).toString(QKeySequence::PortableText),
                  QLatin1String(c.text));
    }
}

} // namespace

#include "menus_test.moc"
