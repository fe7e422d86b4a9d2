/*
 * Makes this group's menus, actions, dialogs, containers, bars and views known to the class
 * registry, so that a description can create them by name. A class added to the list needs its
 * header included here, because its factory has to construct the complete type.
 */
#include "actions.h"
#include "appcomponents.h"
#include "dialogs.h"
#include "listview.h"
#include "menus.h"
#include "paintbox.h"
#include "progressbar.h"
#include "registration.h"
#include "registry.h"
#include "scrollbox.h"
#include "splitter.h"
#include "standardevents.h"
#include "stringgrid.h"
#include "toolbar.h"
#include "trackbar.h"
#include "treeview.h"

// Each registration is a name and a factory: nothing of a class is made
// until a description names it.
void RegisterStandardExtraControls()
{
    // Event types are registered in the same call as the classes, so a caller has one function to
    // run for both.
    RegisterStandardEventTypes();
    ClassRegistry::Register<TMainMenu>();
    ClassRegistry::Register<TPopupMenu>();
    // Menu items are objects of their own in a description, nested inside their menu, so they need
    // an entry beside the two menu classes.
    ClassRegistry::Register<TMenuItem>();
    ClassRegistry::Register<TActionList>();
    ClassRegistry::Register<TAction>();
    ClassRegistry::Register<TOpenDialog>();
    ClassRegistry::Register<TSaveDialog>();
    ClassRegistry::Register<TFontDialog>();
    ClassRegistry::Register<TApplicationEvents>();
    ClassRegistry::Register<TXPManifest>();
    ClassRegistry::Register<TScrollBox>();
    ClassRegistry::Register<TSplitter>();
    ClassRegistry::Register<TProgressBar>();
    ClassRegistry::Register<TTrackBar>();
    ClassRegistry::Register<TToolBar>();
    ClassRegistry::Register<TToolButton>();
    ClassRegistry::Register<TPaintBox>();
    ClassRegistry::Register<TListView>();
    ClassRegistry::Register<TTreeView>();
    ClassRegistry::Register<TStringGrid>();
}
