#include "zkvlistbox.h"

#include "registry.h"

// Registered so that descendants and forms can build on it directly.
ZKV_REGISTER_CLASS(TZKVCustomListBox)

TZKVCustomListBox::TZKVCustomListBox(QWidget* parent)
    : TZKVFlatScroller<TCustomListBox>(parent)
{
}
