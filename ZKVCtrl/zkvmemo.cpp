/*
 * Wraps the native memo in the flat scroller and repaints only when SetColor receives a different
 * colour.
 */
#include "zkvmemo.h"

#include "registry.h"

ZKV_REGISTER_CLASS(TZKVMemo)

TZKVCustomMemo::TZKVCustomMemo(QWidget* parent)
    : TZKVFlatScroller<TCustomMemo>(parent)
{
}

void TZKVCustomMemo::SetColor(TColor value)
{
    if (value == Color())
        return;
    TZKVFlatScroller<TCustomMemo>::SetColor(value);
    Repaint();
}

TZKVMemo::TZKVMemo(QWidget* parent)
    : TZKVCustomMemo(parent)
{
}
