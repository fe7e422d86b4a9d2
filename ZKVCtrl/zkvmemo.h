// The pack's memo: the native memo inside two rings of the flat style.
#pragma once

#include "custommemo.h"
#include "zkvflatscroller.h"

/// The flat frame and flat scroll bars of the memo.
class TZKVCustomMemo : public TZKVFlatScroller<TCustomMemo> {
    Q_OBJECT
    ZKV_FLAT_PROPERTIES

public:
    explicit TZKVCustomMemo(QWidget* parent = nullptr);

    // Repaints the text in the new colour at once as well.
    void SetColor(TColor value) override;
};

/// Flat multi-line edit with flat scroll bars.
class TZKVMemo : public TZKVCustomMemo {
    Q_OBJECT
public:
    explicit TZKVMemo(QWidget* parent = nullptr);
};
