// Event types the standard controls publish beyond the class library's common
// ones (vcl.h). RegisterStandardEventTypes lets the form reader bind them.
#pragma once

#include <QMetaType>
#include <QObject>
#include <functional>

namespace StandardEvents {
Q_NAMESPACE
// What changed of a list view's item.
enum TItemChange : int { ctText, ctImage, ctState };
Q_ENUM_NS(TItemChange)
} // namespace StandardEvents

// An event about one object of the control: a tree view's node, a list
// view's column.
using TObjectEvent = std::function<void(QObject* Sender, QObject* Item)>;
Q_DECLARE_METATYPE(TObjectEvent)
// An item of a list view was selected or unselected.
using TLVSelectItemEvent = std::function<void(QObject* Sender, QObject* Item, bool Selected)>;
Q_DECLARE_METATYPE(TLVSelectItemEvent)
// An item of a list view changed.
using TLVChangeEvent =
    std::function<void(QObject* Sender, QObject* Item, StandardEvents::TItemChange Change)>;
Q_DECLARE_METATYPE(TLVChangeEvent)
// May the cell at ACol, ARow become a grid's current one? A handler that
// clears CanSelect keeps the current cell.
using TSelectCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;
Q_DECLARE_METATYPE(TSelectCellEvent)

void RegisterStandardEventTypes();
