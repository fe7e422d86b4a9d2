#include "registration.h"

#include "datetimepicker.h"
#include "registry.h"
#include "statictext.h"
#include "stdaccessible.h"
#include "stdbuttons.h"
#include "stdedits.h"
#include "stdgroups.h"
#include "stdlists.h"
#include "stdmemos.h"
#include "stdspin.h"
#include "stdtoggles.h"

void RegisterStandardBasicControls()
{
    // Each registration stores a name and a factory; nothing is built until a
    // description names the class.
    ClassRegistry::Register<TButton>();
    ClassRegistry::Register<TBitBtn>();
    ClassRegistry::Register<TCheckBox>();
    ClassRegistry::Register<TRadioButton>();
    ClassRegistry::Register<TGroupBox>();
    ClassRegistry::Register<TRadioGroup>();
    ClassRegistry::Register<TStaticText>();
    ClassRegistry::Register<TEdit>();
    ClassRegistry::Register<TLabeledEdit>();
    ClassRegistry::Register<TMaskEdit>();
    ClassRegistry::Register<TMemo>();
    ClassRegistry::Register<TRichEdit>();
    ClassRegistry::Register<TSpinEdit>();
    ClassRegistry::Register<TUpDown>();
    ClassRegistry::Register<TDateTimePicker>();
    ClassRegistry::Register<TComboBox>();
    ClassRegistry::Register<TListBox>();
    ClassRegistry::Register<TCheckListBox>();
    // The up-down control's own event shapes, so that a form's handlers bind.
    EventTypes::RegisterSignature<QObject*, TUpDown::TUDBtnType>();
    EventTypes::RegisterSignature<QObject*, bool&, int, TUpDown::TUpDownDirection>();
    RegisterStandardAccessibility();
}
