// The pack's list box: the native list box inside two rings of the flat style.
#pragma once

#include "customlistbox.h"
#include "zkvflatscroller.h"

/// Flat list box; the base of every list of the pack.
class TZKVCustomListBox : public TZKVFlatScroller<TCustomListBox> {
    Q_OBJECT
    ZKV_FLAT_PROPERTIES

public:
    explicit TZKVCustomListBox(QWidget* parent = nullptr);
};
