// Enumerations and sets shared by the class library and the pack. They carry the
// class library's names so that a form description can name their values.
#pragma once

#include <QMetaEnum>
#include <QObject>
#include <functional>

namespace Vcl {
Q_NAMESPACE

enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

// TLeftRight is the first two values of this list.
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout : int { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFontCharset : int {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    OEM_CHARSET = 255,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
};
Q_ENUM_NS(TFontCharset)

enum TFontPitch : int { fpDefault, fpVariable, fpFixed };
Q_ENUM_NS(TFontPitch)

enum TCursor : int {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crMultiDrag = -16,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22,
};
Q_ENUM_NS(TCursor)

enum TComponentStateFlag {
    csLoading = 0x1,
    csReading = 0x2,
    csWriting = 0x4,
    csDestroying = 0x8,
    csDesigning = 0x10,
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_FLAG_NS(TComponentState)

enum TOperation { opInsert, opRemove };
Q_ENUM_NS(TOperation)

enum TCheckBoxState : int { cbUnchecked, cbChecked, cbGrayed };
Q_ENUM_NS(TCheckBoxState)

// What an owner-drawn item is drawn as; odComboBoxEdit marks a combo box's
// closed box.
enum TOwnerDrawStateFlag {
    odSelected = 0x1,
    odGrayed = 0x2,
    odDisabled = 0x4,
    odChecked = 0x8,
    odFocused = 0x10,
    odDefault = 0x20,
    odHotLight = 0x40,
    odInactive = 0x80,
    odNoAccel = 0x100,
    odNoFocusRect = 0x200,
    odComboBoxEdit = 0x1000,
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_FLAG_NS(TOwnerDrawState)

enum TFloatFormat : int { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
Q_ENUM_NS(TFloatFormat)

enum TScrollStyle : int { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TBevelCut : int { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

// The keys and buttons held during a key or mouse event; ssDouble marks the
// second press of a double click.
enum TShiftStateFlag {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_FLAG_NS(TShiftState)

enum TMouseButton : int { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TDragMode : int { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

// Where a drag stands for the control under it.
enum TDragState : int { dsDragEnter, dsDragLeave, dsDragMove };
Q_ENUM_NS(TDragState)

// The parent's edges a control keeps its distance to as the parent is resized.
enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TBiDiMode : int {
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
Q_ENUM_NS(TBiDiMode)

enum THelpType : int { htKeyword, htContext };
Q_ENUM_NS(THelpType)

// Which parts of a control a visual style may paint.
enum TStyleElement { seFont = 0x1, seClient = 0x2, seBorder = 0x4 };
Q_DECLARE_FLAGS(TStyleElements, TStyleElement)
Q_FLAG_NS(TStyleElements)

// What closing a form does, as its OnClose handler leaves it.
enum TCloseAction : int { caNone, caHide, caFree, caMinimize };
Q_ENUM_NS(TCloseAction)

} // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TStyleElements)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TComponentState)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TOwnerDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TShiftState)

// The class library's plain notification: the sender only.
using TNotifyEvent = std::function<void(QObject* Sender)>;
Q_DECLARE_METATYPE(TNotifyEvent)

// Key events carry a 16-bit virtual key code, and key presses a character, by
// reference: a handler that sets either to 0 stops the control's own handling.
using TKeyEvent = std::function<void(QObject* Sender, quint16& Key, Vcl::TShiftState Shift)>;
Q_DECLARE_METATYPE(TKeyEvent)
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
Q_DECLARE_METATYPE(TKeyPressEvent)

// Closing a form: OnCloseQuery may refuse by clearing CanClose, then OnClose
// chooses what closing does.
using TCloseEvent = std::function<void(QObject* Sender, Vcl::TCloseAction& Action)>;
Q_DECLARE_METATYPE(TCloseEvent)
using TCloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;
Q_DECLARE_METATYPE(TCloseQueryEvent)

// Mouse positions are in the control's client area.
using TMouseEvent = std::function<void(QObject* Sender, Vcl::TMouseButton Button,
                                       Vcl::TShiftState Shift, int X, int Y)>;
Q_DECLARE_METATYPE(TMouseEvent)
using TMouseMoveEvent = std::function<void(QObject* Sender, Vcl::TShiftState Shift, int X, int Y)>;
Q_DECLARE_METATYPE(TMouseMoveEvent)

// Dragging one control onto another inside the program. The source is the
// dragged control, or the object its OnStartDrag handler supplies; positions
// are in the client area of the control the event is for.
using TStartDragEvent = std::function<void(QObject* Sender, QObject*& DragObject)>;
Q_DECLARE_METATYPE(TStartDragEvent)
using TDragOverEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y,
                                          Vcl::TDragState State, bool& Accept)>;
Q_DECLARE_METATYPE(TDragOverEvent)
using TDragDropEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y)>;
Q_DECLARE_METATYPE(TDragDropEvent)
// Target is null when the drag ended over no control that accepted it; the
// same shape as a drop.
using TEndDragEvent = TDragDropEvent;

// Whether `value` is one of the named values of an enumeration. Qt's property
// system converts any integer to an enum property's type, so a setter that
// indexes a table by the value checks it first. Such enumerations are declared
// with `: int`, so that holding a value that is none of theirs is not yet
// undefined before the setter can look at it.
template <class E> bool IsEnumValue(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value)) != nullptr;
}
