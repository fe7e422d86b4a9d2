// Menus: the window's menu bar (TMainMenu), the menu a control opens on a
// right click (TPopupMenu), and their items (TMenuItem), each item a Qt action
// in a Qt menu. A description nests the items inside their menu:
//
//   object MainMenu1: TMainMenu
//     object File1: TMenuItem
//       Caption = '&File'
//       object Open1: TMenuItem
//         Caption = '&Open...'
//         ShortCut = 16463
//       end
//     end
//   end
#pragma once

#include "component.h"
#include "imagelist.h"
#include "picture.h"
#include "vcl.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QMenu;
#include <QMenuBar>
class QWidget;
class TMenu;

// A shortcut as the class library stores it: a virtual key code in the low
// byte, with 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
using TShortCut = int;
enum : int { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
// The Qt key sequence of a shortcut; empty for 0 and for keys Qt has no name for.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
// "Ctrl+O" for 16463, as menus show it.
QString ShortCutToText(TShortCut shortCut);

class TMenuItem : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QObject* Action READ Action WRITE SetAction)
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(TMenuBreak Break READ Break WRITE SetBreak)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(TPicture* Bitmap READ Bitmap WRITE SetBitmap)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick DESIGNABLE false)
    Q_PROPERTY(int Count READ Count STORED false)

public:
    enum TMenuBreak : int { mbNone, mbBreak, mbBarBreak };
    Q_ENUM(TMenuBreak)

    explicit TMenuItem(QObject* owner = nullptr);
    ~TMenuItem() override;

    QObject* Action() const { return m_actionComponent; }
    void SetAction(QObject* value);
    // A click turns Checked over before OnClick runs.
    bool AutoCheck() const { return m_autoCheck; }
    void SetAutoCheck(bool value);
    // Stored: a Qt menu is always one column.
    TMenuBreak Break() const { return m_break; }
    void SetBreak(TMenuBreak value);
    // '&' marks the accelerator; "-" makes the item a separator line.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    // A radio item that is checked unchecks the radio items of its GroupIndex
    // beside it.
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    // Shown in bold.
    bool Default() const { return m_default; }
    void SetDefault(bool value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }
    QString Hint() const { return m_hint; }
    void SetHint(const QString& value);
    // An image of the menu's Images; -1 for none, when Bitmap is shown if set.
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TPicture* Bitmap() const { return m_bitmap; }
    void SetBitmap(TPicture* value);
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool value);
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }
    TNotifyEvent OnClick() const { return m_onClick; }
    void SetOnClick(const TNotifyEvent& handler) { m_onClick = handler; }

    // The sub-items, in menu order.
    Q_INVOKABLE int Count() const { return int(m_items.size()); }
    // Throws EListError "List index out of bounds (index)".
    Q_INVOKABLE TMenuItem* Items(int index) const;
    Q_INVOKABLE int IndexOf(TMenuItem* item) const { return int(m_items.indexOf(item)); }
    // Takes the item from where it was; the item's QObject parent becomes this.
    Q_INVOKABLE void Add(TMenuItem* item);
    Q_INVOKABLE void Insert(int index, TMenuItem* item);
    Q_INVOKABLE void Remove(TMenuItem* item);
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE void Clear();
    TMenuItem* Parent() const { return m_parent; }
    // The menu the item belongs to, through its parents.
    TMenu* GetParentMenu() const;
    bool IsLine() const { return m_caption == QLatin1String("-"); }

    // What a click does: AutoCheck, then OnClick, or the action's Execute when
    // there is no OnClick.
    Q_INVOKABLE virtual void Click();

    // The item as Qt shows it, and the menu its sub-items drop down in (made
    // when the item first gets one).
    QAction* QtAction() const { return m_qtAction; }
    QMenu* SubMenu() const { return m_subMenu; }

    void SetParentComponent(QObject* parent) override;
    void Loaded() override;

    // The images changed, here or in the menu: every item shows its own again.
    void RefreshImages();

private:
    // The menu of a root item, which holds the top items; nullptr for others.
    TMenu* RootMenu() const;
    void UpdateAction();
    void UpdateIcon();
    void UpdateChecks();
    QMenu* EnsureSubMenu();
    // Pushes the item's shortcut to the window that must hear it.
    void ListenForShortCut();
    void Triggered();
    void AboutToShow();

    QAction* m_qtAction;
    QMenu* m_subMenu = nullptr;
    QActionGroup* m_radioGroup = nullptr;
    TMenuItem* m_parent = nullptr;
    QList<TMenuItem*> m_items;
    QPointer<QObject> m_actionComponent;
    TPicture* m_bitmap;
    QString m_caption;
    QString m_hint;
    TMenuBreak m_break = mbNone;
    bool m_autoCheck = false;
    bool m_checked = false;
    bool m_default = false;
    bool m_enabled = true;
    bool m_radioItem = false;
    bool m_visible = true;
    int m_groupIndex = 0;
    int m_helpContext = 0;
    int m_imageIndex = -1;
    TShortCut m_shortCut = 0;
    int m_tag = 0;
    TNotifyEvent m_onClick;
};

// What the two menus share: the root item that holds the top items, and the
// image list the items draw their ImageIndex from.
class TMenu : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(TMenuItem* Items READ Items STORED false)
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(TMenuAutoFlag AutoHotkeys READ AutoHotkeys WRITE SetAutoHotkeys)
    Q_PROPERTY(TMenuAutoFlag AutoLineReduction READ AutoLineReduction WRITE SetAutoLineReduction)
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)
    Q_PROPERTY(Vcl::TBiDiMode BiDiMode READ BiDiMode WRITE SetBiDiMode)
    Q_PROPERTY(bool ParentBiDiMode READ ParentBiDiMode WRITE SetParentBiDiMode)
    ZKV_DESIGN_POSITION

public:
    enum TMenuAutoFlag : int { maAutomatic, maManual, maParent };
    Q_ENUM(TMenuAutoFlag)

    explicit TMenu(QObject* owner = nullptr);
    ~TMenu() override;

    TMenuItem* Items() const { return m_items; }
    TCustomImageList* Images() const { return m_images.Images(); }
    void SetImages(TCustomImageList* value);
    // Stored: captions keep the accelerators they were given, and lines stay.
    TMenuAutoFlag AutoHotkeys() const { return m_autoHotkeys; }
    void SetAutoHotkeys(TMenuAutoFlag value);
    TMenuAutoFlag AutoLineReduction() const { return m_autoLineReduction; }
    void SetAutoLineReduction(TMenuAutoFlag value);
    // Stored: Qt's style draws the items.
    bool OwnerDraw() const { return m_ownerDraw; }
    void SetOwnerDraw(bool value) { m_ownerDraw = value; }
    Vcl::TBiDiMode BiDiMode() const { return m_biDiMode; }
    void SetBiDiMode(Vcl::TBiDiMode value);
    bool ParentBiDiMode() const { return m_parentBiDiMode; }
    void SetParentBiDiMode(bool value) { m_parentBiDiMode = value; }

    // The window the menu's shortcuts are heard in: the owner's.
    QWidget* Window() const;

    void Notification(TComponent* component, Vcl::TOperation operation) override;

protected:
    friend class TMenuItem;
    // The top items came, went or moved.
    virtual void ItemsChanged() {}

private:
    TMenuItem* m_items;
    TImageListBinding m_images;
    TMenuAutoFlag m_autoHotkeys = maAutomatic;
    TMenuAutoFlag m_autoLineReduction = maAutomatic;
    bool m_ownerDraw = false;
    Vcl::TBiDiMode m_biDiMode = Vcl::bdLeftToRight;
    bool m_parentBiDiMode = true;
};

/// The menu across the top of a form that names it as its Menu.
class TMainMenu : public TMenu {
    Q_OBJECT
    Q_PROPERTY(bool AutoMerge READ AutoMerge WRITE SetAutoMerge)

public:
    explicit TMainMenu(QObject* owner = nullptr);
    ~TMainMenu() override;

    // Stored: there are no child windows to merge with.
    bool AutoMerge() const { return m_autoMerge; }
    void SetAutoMerge(bool value) { m_autoMerge = value; }

    // The menu bar showing the top items, made for `window` (a form asks when
    // its Menu is set); one bar per menu, moved to the window that asks last.
    Q_INVOKABLE QWidget* MenuBarFor(QWidget* window);
    QMenuBar* MenuBar() const { return m_menuBar; }

protected:
    void ItemsChanged() override;

private:
    QPointer<QMenuBar> m_menuBar;
    bool m_autoMerge = false;
};

/// The menu a control that names it as its PopupMenu opens on a right click.
class TPopupMenu : public TMenu {
    Q_OBJECT
    Q_PROPERTY(TPopupAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE SetAutoPopup)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(TNotifyEvent OnPopup READ OnPopup WRITE SetOnPopup DESIGNABLE false)

public:
    enum TPopupAlignment : int { paLeft, paRight, paCenter };
    Q_ENUM(TPopupAlignment)

    explicit TPopupMenu(QObject* owner = nullptr);

    // Where the menu stands against the point it opens at.
    TPopupAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TPopupAlignment value);
    // Without it a right click opens nothing; Popup still does.
    bool AutoPopup() const { return m_autoPopup; }
    void SetAutoPopup(bool value) { m_autoPopup = value; }
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }
    TNotifyEvent OnPopup() const { return m_onPopup; }
    void SetOnPopup(const TNotifyEvent& handler) { m_onPopup = handler; }

    // The control the menu last opened over.
    QObject* PopupComponent() const { return m_popupComponent; }
    Q_INVOKABLE void SetPopupComponent(QObject* value) { m_popupComponent = value; }
    // Runs OnPopup and opens the menu at a point of the screen. The menu is
    // shown and the call returns at once: an item's OnClick runs when it is
    // chosen, from the event loop.
    Q_INVOKABLE void Popup(int X, int Y);
    QMenu* Menu() const;

private:
    QPointer<QObject> m_popupComponent;
    TPopupAlignment m_alignment = paLeft;
    bool m_autoPopup = true;
    int m_helpContext = 0;
    TNotifyEvent m_onPopup;
};
