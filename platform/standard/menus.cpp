/*
 * Keeps menus as a tree of TMenuItem objects, each with a QAction that Qt draws. Setters store a
 * value in the item, and UpdateAction or UpdateIcon copies it to the action; the item's copy
 * counts, so check marks Qt changes by itself are written back. An item gets a QMenu when its
 * first sub-item arrives; the root item's menu lends its actions to TMainMenu's bar and is what
 * TPopupMenu pops up. A user's choice runs from QAction::triggered through Triggered to Click,
 * which calls the handler or the linked action.
 */
#include "menus.h"

#include "exceptions.h"
#include "keys.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>

QKeySequence ShortCutToKeySequence(TShortCut shortCut)
{
    const int qtKey = QtKeyOf(quint16(shortCut & 0xFF));
    // The low byte is the key and the bits above it hold the modifiers. A key byte of 0, or a key
    // without a Qt code, gives an empty sequence whatever modifiers are set.
    if ((shortCut & 0xFF) == 0 || qtKey == Qt::Key_unknown)
        return QKeySequence();
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(qtKey)));
}

QString ShortCutToText(TShortCut shortCut)
{
    return ShortCutToKeySequence(shortCut).toString(QKeySequence::NativeText);
}

namespace {

// The window a component's shortcuts are heard in: the one its owner, or the
// object it sits in, belongs to.
QWidget* WindowOf(const TComponent* component)
{
    // The QObject parents of a component are tried before its next owner, and the first widget met
    // decides. Null comes back when neither way reaches a widget.
    for (const TComponent* c = component; c; c = c->Owner())
        for (const QObject* o = c->Self(); o; o = o->parent())
            if (o->isWidgetType())
                return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

bool HasMethod(const QObject* object, const char* signature)
{
    // Linked actions are called by name through the meta-object, so any QObject with the right
    // methods will do. A null object counts as having none.
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

} // namespace

// ---- TMenuItem -------------------------------------------------------------

TMenuItem::TMenuItem(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_qtAction(new QAction(this))
    , m_bitmap(new TPicture(this))
{
    SetOwner(TComponent::From(owner));
    m_bitmap->setObjectName(QStringLiteral("Bitmap"));
    connect(m_qtAction, &QAction::triggered, this, [this] { Triggered(); });
    connect(m_bitmap, &TPicture::Changed, this, [this] { UpdateIcon(); });
}

TMenuItem::~TMenuItem()
{
    if (m_parent)
        m_parent->Remove(this);
    // The sub-items go with their item, as a menu's do.
    const QList<TMenuItem*> items = m_items;
    // Goes over a copy, because each sub-item's destructor calls Remove here and shortens m_items.
    // The sub-menu has to outlive the loop, as Remove takes their actions out of it.
    for (TMenuItem* item : items)
        delete item;
    // Made without a Qt parent, so it has to be deleted by hand.
    delete m_subMenu;
    DestroyComponents();
}

void TMenuItem::SetAction(QObject* value)
{
    if (m_actionComponent == value)
        return;
    if (HasMethod(m_actionComponent, "UnRegisterClient(QObject*)"))
        QMetaObject::invokeMethod(m_actionComponent, "UnRegisterClient", Qt::DirectConnection,
                                  Q_ARG(QObject*, this));
    m_actionComponent = value;
    if (HasMethod(m_actionComponent, "RegisterClient(QObject*)"))
        QMetaObject::invokeMethod(m_actionComponent, "RegisterClient", Qt::DirectConnection,
                                  Q_ARG(QObject*, this));
    // Whether an action is linked decides who owns the shortcut, so the QAction needs a refresh
    // even when the link is cleared.
    UpdateAction();
}

void TMenuItem::SetAutoCheck(bool value)
{
    m_autoCheck = value;
    UpdateAction();
}

void TMenuItem::SetBreak(TMenuBreak value)
{
    if (IsEnumValue(value))
        m_break = value;
}

void TMenuItem::SetCaption(const QString& value)
{
    if (m_caption == value)
        return;
    m_caption = value;
    UpdateAction();
}

void TMenuItem::SetChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    // Checking a radio item unchecks its siblings of the same GroupIndex. Those calls pass false
    // and so go no further; unchecking an item checks no other in its place.
    if (value && m_radioItem && m_parent)
        for (TMenuItem* sibling : std::as_const(m_parent->m_items))
            if (sibling != this && sibling->m_radioItem && sibling->m_groupIndex == m_groupIndex)
                sibling->SetChecked(false);
    UpdateAction();
}

void TMenuItem::SetDefault(bool value)
{
    m_default = value;
    UpdateAction();
}

void TMenuItem::SetEnabled(bool value)
{
    m_enabled = value;
    UpdateAction();
}

void TMenuItem::SetGroupIndex(int value)
{
    m_groupIndex = value;
    UpdateAction();
}

void TMenuItem::SetHint(const QString& value)
{
    m_hint = value;
    UpdateAction();
}

void TMenuItem::SetImageIndex(int value)
{
    if (m_imageIndex == value)
        return;
    m_imageIndex = value;
    UpdateIcon();
}

void TMenuItem::SetBitmap(TPicture* value)
{
    if (value)
        m_bitmap->Assign(*value);
    else
        m_bitmap->SetImage(QImage());
}

void TMenuItem::SetRadioItem(bool value)
{
    m_radioItem = value;
    UpdateAction();
}

void TMenuItem::SetShortCut(TShortCut value)
{
    if (m_shortCut == value)
        return;
    m_shortCut = value;
    UpdateAction();
    ListenForShortCut();
}

void TMenuItem::SetVisible(bool value)
{
    m_visible = value;
    UpdateAction();
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= m_items.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[index];
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this)
        return;
    // Looks for the item among the parents, since a loop would make the walks over m_parent
    // endless. The throw comes before anything has been moved.
    for (const TMenuItem* p = this; p; p = p->m_parent)
        if (p == item)
            throw EInvalidOperation(QStringLiteral("A menu item cannot hold itself"));
    if (index < 0 || index > m_items.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    if (item->m_parent)
        item->m_parent->Remove(item);
    item->m_parent = this;
    item->setParent(this);
    // Read before the insert, while the index still names the item that will follow. With index 1
    // of two items it is the second one's action; at the end it is null, which makes insertAction
    // append.
    QAction* before = index < m_items.size() ? m_items[index]->m_qtAction : nullptr;
    m_items.insert(index, item);
    EnsureSubMenu()->insertAction(before, item->m_qtAction);
    item->UpdateAction();
    item->UpdateIcon();
    UpdateChecks();
    if (TMenu* menu = RootMenu())
        menu->ItemsChanged();
}

TMenu* TMenuItem::RootMenu() const
{
    // Gives the menu to its root item only, so ItemsChanged comes just for the top items;
    // GetParentMenu climbs from any depth.
    return m_parent ? nullptr : qobject_cast<TMenu*>(parent());
}

void TMenuItem::Remove(TMenuItem* item)
{
    const qsizetype at = m_items.indexOf(item);
    if (at < 0)
        return;
    m_items.removeAt(at);
    if (m_subMenu)
        m_subMenu->removeAction(item->m_qtAction);
    item->m_parent = nullptr;
    if (item->m_radioGroup)
        item->m_radioGroup->removeAction(item->m_qtAction);
    if (TMenu* menu = RootMenu())
        menu->ItemsChanged();
}

void TMenuItem::Delete(int index)
{
    delete Items(index);
}

void TMenuItem::Clear()
{
    // Each item is off the list before it is deleted, so the Remove call in its destructor finds
    // nothing to do. Its QAction dies with it and thereby leaves the menu.
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return qobject_cast<TMenu*>(root->parent());
}

void TMenuItem::Click()
{
    // Flipped first, so the handler sees the new state.
    if (m_autoCheck)
        SetChecked(!m_checked);
    // A handler takes the place of the linked action, whose Execute runs only where OnClick is
    // unset, and not while designing.
    if (m_onClick)
        m_onClick(this);
    else if (HasMethod(m_actionComponent, "Execute()") && !IsDesigning())
        QMetaObject::invokeMethod(m_actionComponent, "Execute", Qt::DirectConnection);
}

void TMenuItem::SetParentComponent(QObject* parent)
{
    if (auto* menu = qobject_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = qobject_cast<TMenuItem*>(parent))
        item->Add(this);
}

void TMenuItem::Loaded()
{
    TComponent::Loaded();
    // ListenForShortCut does nothing while loading, so a shortcut read then is hooked up here.
    ListenForShortCut();
}

void TMenuItem::RefreshImages()
{
    UpdateIcon();
    for (TMenuItem* item : std::as_const(m_items))
        item->RefreshImages();
}

void TMenuItem::UpdateAction()
{
    m_qtAction->setSeparator(IsLine());
    // An item that follows an action shows the action's shortcut; the action
    // listens for it, so the item must not claim the same keys as well.
    const bool ownsShortCut = !m_actionComponent;
    QString text = m_caption;
    // Qt sets text after a tab in the shortcut column, so the keys are shown without being
    // claimed.
    if (!ownsShortCut && m_shortCut)
        text += QLatin1Char('\t') + ShortCutToText(m_shortCut);
    m_qtAction->setText(text);
    m_qtAction->setShortcut(ownsShortCut ? ShortCutToKeySequence(m_shortCut) : QKeySequence());
    m_qtAction->setShortcutContext(Qt::WindowShortcut);
    m_qtAction->setCheckable(m_checked || m_radioItem || m_autoCheck);
    m_qtAction->setChecked(m_checked);
    m_qtAction->setEnabled(m_enabled);
    m_qtAction->setVisible(m_visible);
    m_qtAction->setStatusTip(m_hint);
    QFont font = m_qtAction->font();
    font.setBold(m_default);
    m_qtAction->setFont(font);
    if (m_parent)
        m_parent->UpdateChecks();
}

void TMenuItem::UpdateIcon()
{
    const TMenu* menu = GetParentMenu();
    const TCustomImageList* images = menu ? menu->Images() : nullptr;
    QImage image;
    if (images && m_imageIndex >= 0)
        image = images->Image(m_imageIndex);
    // The bitmap stands in when the list gives no image: with no list, with an index of -1 or with
    // a null image returned.
    if (image.isNull() && !m_bitmap->Empty())
        image = WithTransparentBottomLeft(m_bitmap->Image());
    m_qtAction->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

// Qt draws a radio mark only for an action of an exclusive group; the items
// keep their own checks, the group only shows them.
void TMenuItem::UpdateChecks()
{
    for (TMenuItem* item : std::as_const(m_items)) {
        if (!item->m_radioItem) {
            if (item->m_radioGroup) {
                item->m_radioGroup->removeAction(item->m_qtAction);
                item->m_radioGroup = nullptr;
            }
            continue;
        }
        // Looks for a group that a sibling of the same GroupIndex already has. Of three new radio
        // items with index 0 the first finds none and makes one, and the other two join it.
        QActionGroup* group = nullptr;
        for (TMenuItem* other : std::as_const(m_items))
            if (other != item && other->m_radioItem && other->m_groupIndex == item->m_groupIndex &&
                other->m_radioGroup)
                group = other->m_radioGroup;
        if (!group) {
            group = item->m_radioGroup ? item->m_radioGroup : new QActionGroup(this);
            // The optional form lets a group have no checked action, as SetChecked(false) on a
            // radio item allows.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        if (item->m_radioGroup != group) {
            if (item->m_radioGroup)
                item->m_radioGroup->removeAction(item->m_qtAction);
            group->addAction(item->m_qtAction);
            item->m_radioGroup = group;
        }
    }
    // Joining a group may have changed Qt's marks, so they are set from the items at the end.
    // setChecked does not emit triggered, so no click follows.
    for (TMenuItem* item : std::as_const(m_items))
        item->m_qtAction->setChecked(item->m_checked);
}

QMenu* TMenuItem::EnsureSubMenu()
{
    if (!m_subMenu) {
        m_subMenu = new QMenu;
        m_subMenu->setObjectName(objectName());
        connect(m_subMenu, &QMenu::aboutToShow, this, [this] { AboutToShow(); });
        m_qtAction->setMenu(m_subMenu);
    }
    return m_subMenu;
}

void TMenuItem::ListenForShortCut()
{
    if (!m_shortCut || IsLoading())
        return;
    // The window does not hear the keys of an action that only a popup menu holds, so it gets the
    // action itself, once.
    if (QWidget* window = WindowOf(this); window && !window->actions().contains(m_qtAction))
        window->addAction(m_qtAction);
}

void TMenuItem::Triggered()
{
    // Qt has turned a checkable action over already; the item decides.
    m_qtAction->setChecked(m_checked);
    if (!m_enabled)
        return;
    Click();
    // With A checked, a click on radio item B makes Qt's group switch A off and B on. B was put
    // back above and A is put back here, unless Click changed the items' own checks.
    if (m_parent)
        m_parent->UpdateChecks();
}

// The actions of the items about to show bring their state up to date first.
void TMenuItem::AboutToShow()
{
    for (TMenuItem* item : std::as_const(m_items))
        if (HasMethod(item->m_actionComponent, "Update()"))
            QMetaObject::invokeMethod(item->m_actionComponent, "Update", Qt::DirectConnection);
}

// ---- TMenu -----------------------------------------------------------------

TMenu::TMenu(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_items(new TMenuItem(this))
    , m_images(this, [this] { m_items->RefreshImages(); })
{
    SetOwner(TComponent::From(owner));
    m_items->setObjectName(QStringLiteral("Items"));
}

TMenu::~TMenu()
{
    DestroyComponents();
}

void TMenu::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    m_items->RefreshImages();
}

void TMenu::SetAutoHotkeys(TMenuAutoFlag value)
{
    if (IsEnumValue(value))
        m_autoHotkeys = value;
}

void TMenu::SetAutoLineReduction(TMenuAutoFlag value)
{
    if (IsEnumValue(value))
        m_autoLineReduction = value;
}

void TMenu::SetBiDiMode(Vcl::TBiDiMode value)
{
    if (IsEnumValue(value))
        m_biDiMode = value;
}

QWidget* TMenu::Window() const
{
    return WindowOf(this);
}

void TMenu::Notification(TComponent* component, Vcl::TOperation operation)
{
    TComponent::Notification(component, operation);
    if (m_images.Forgets(component, operation))
        m_items->RefreshImages();
}

// ---- TMainMenu -------------------------------------------------------------

TMainMenu::TMainMenu(QObject* owner)
    : TMenu(owner)
{
}

TMainMenu::~TMainMenu()
{
    delete m_menuBar;
}

QWidget* TMainMenu::MenuBarFor(QWidget* window)
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar;
        m_menuBar->setObjectName(QStringLiteral("MenuBar"));
        // Brings in items added before the bar existed, for which ItemsChanged returned at once.
        ItemsChanged();
    }
    // The one bar moves to whichever window asked last. Qt hides a widget that gets a new parent,
    // so showing it is left to the caller.
    m_menuBar->setParent(window);
    return m_menuBar;
}

// The bar shows the top items themselves: it shares their actions with the
// root item's menu.
void TMainMenu::ItemsChanged()
{
    if (!m_menuBar)
        return;
    // Clearing only detaches the actions, which belong to their items.
    m_menuBar->clear();
    if (const QMenu* top = Items()->SubMenu())
        m_menuBar->addActions(top->actions());
}

// ---- TPopupMenu ------------------------------------------------------------

TPopupMenu::TPopupMenu(QObject* owner)
    : TMenu(owner)
{
}

void TPopupMenu::SetAlignment(TPopupAlignment value)
{
    if (IsEnumValue(value))
        m_alignment = value;
}

QMenu* TPopupMenu::Menu() const
{
    return Items()->SubMenu();
}

void TPopupMenu::Popup(int X, int Y)
{
    // The handler runs before the menu is read, so it can still fill or change it; a menu left
    // empty is not shown.
    if (m_onPopup)
        m_onPopup(this);
    QMenu* menu = Items()->SubMenu();
    if (!menu || menu->actions().isEmpty())
        return;
    QPoint at(X, Y);
    // Measured after the handler, whose changes can alter the width. For X 300 and a width of 120,
    // paRight starts the menu at 180 and paCenter at 240.
    const int width = menu->sizeHint().width();
    if (m_alignment == paRight)
        at.rx() -= width;
    else if (m_alignment == paCenter)
        at.rx() -= width / 2;
    menu->popup(at);
}
