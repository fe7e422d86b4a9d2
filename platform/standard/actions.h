// Actions: one command that several controls and menu items share. The
// clients of an action show its caption, hint, image, enabled and checked
// state, and run its OnExecute when clicked; its shortcut runs it from
// anywhere in its window. An action list holds the actions and the images
// they name.
#pragma once

#include "component.h"
#include "imagelist.h"
#include "vcl.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class TActionList;

// An event of the list about one of its actions: a handler that sets Handled
// keeps the action's own OnExecute from running.
using TActionEvent = std::function<void(QObject* Action, bool& Handled)>;

class TAction : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Category READ Category WRITE SetCategory)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(TNotifyEvent OnExecute READ OnExecute WRITE SetOnExecute DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnUpdate READ OnUpdate WRITE SetOnUpdate DESIGNABLE false)

public:
    explicit TAction(QObject* owner = nullptr);
    ~TAction() override;

    // Execute turns Checked over before OnExecute runs.
    bool AutoCheck() const { return m_autoCheck; }
    void SetAutoCheck(bool value) { m_autoCheck = value; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    QString Category() const { return m_category; }
    void SetCategory(const QString& value) { m_category = value; }
    // Checking an action of a GroupIndex above 0 unchecks the others of its
    // list with the same GroupIndex.
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    // A disabled action runs nothing, and its clients are disabled.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& value);
    // An image of the list's Images, which the clients draw from their own.
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    // The keys that run the action while its window is active; see menus.h
    // for the code.
    int ShortCut() const { return m_shortCut; }
    void SetShortCut(int value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }
    TNotifyEvent OnExecute() const { return m_onExecute; }
    void SetOnExecute(const TNotifyEvent& handler) { m_onExecute = handler; }
    // Asked before the action runs and before a menu holding it opens: the
    // place to set Enabled and Checked from the program's state.
    TNotifyEvent OnUpdate() const { return m_onUpdate; }
    void SetOnUpdate(const TNotifyEvent& handler) { m_onUpdate = handler; }

    TActionList* ActionList() const { return m_actionList; }
    void SetActionList(TActionList* value);

    // Runs the action: OnUpdate, then, when enabled, AutoCheck, the list's
    // OnExecute and, unless that handled it, the action's. True when a
    // handler ran.
    Q_INVOKABLE bool Execute();
    // Runs OnUpdate; true when there is one.
    Q_INVOKABLE bool Update();
    // A control or menu item that follows the action: it takes the action's
    // state now and whenever it changes.
    Q_INVOKABLE void RegisterClient(QObject* client);
    Q_INVOKABLE void UnRegisterClient(QObject* client);
    QList<QObject*> Clients() const;

    // The Qt action that hears the shortcut in the window.
    QAction* QtAction() const { return m_qtAction; }

    void SetParentComponent(QObject* parent) override;
    void Loaded() override;

private:
    // Writes the action's state into every client that has the property.
    void Changed(const char* property, const QVariant& value);
    void Publish(QObject* client) const;
    void ListenForShortCut();

    QPointer<TActionList> m_actionList;
    QList<QPointer<QObject>> m_clients;
    QAction* m_qtAction;
    QString m_caption;
    QString m_category;
    QString m_hint;
    bool m_autoCheck = false;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    int m_groupIndex = 0;
    int m_helpContext = 0;
    int m_imageIndex = -1;
    int m_shortCut = 0;
    int m_tag = 0;
    TNotifyEvent m_onExecute;
    TNotifyEvent m_onUpdate;
};

class TActionList : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(TCustomImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(TActionListState State READ State WRITE SetState)
    Q_PROPERTY(TActionEvent OnExecute READ OnExecute WRITE SetOnExecute DESIGNABLE false)
    Q_PROPERTY(TActionEvent OnUpdate READ OnUpdate WRITE SetOnUpdate DESIGNABLE false)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)
    ZKV_DESIGN_POSITION

public:
    enum TActionListState : int { asNormal, asSuspended, asSuspendedEnabled };
    Q_ENUM(TActionListState)

    explicit TActionList(QObject* owner = nullptr);
    ~TActionList() override;

    TCustomImageList* Images() const { return m_images.Images(); }
    void SetImages(TCustomImageList* value);
    // A suspended list runs none of its actions; asSuspendedEnabled also
    // enables every one of them.
    TActionListState State() const { return m_state; }
    void SetState(TActionListState value);
    TActionEvent OnExecute() const { return m_onExecute; }
    void SetOnExecute(const TActionEvent& handler) { m_onExecute = handler; }
    TActionEvent OnUpdate() const { return m_onUpdate; }
    void SetOnUpdate(const TActionEvent& handler) { m_onUpdate = handler; }
    // An action came or went.
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

    Q_INVOKABLE int ActionCount() const { return int(m_actions.size()); }
    // Throws EListError "List index out of bounds (index)".
    Q_INVOKABLE TAction* Actions(int index) const;

    // The list's OnExecute for one of its actions; true when it handled it.
    bool ExecuteAction(TAction* action);
    bool UpdateAction(TAction* action);

    void Notification(TComponent* component, Vcl::TOperation operation) override;

private:
    friend class TAction;
    void AddAction(TAction* action);
    void RemoveAction(TAction* action);

    QList<TAction*> m_actions;
    TImageListBinding m_images;
    TActionListState m_state = asNormal;
    TActionEvent m_onExecute;
    TActionEvent m_onUpdate;
    TNotifyEvent m_onChange;
};
