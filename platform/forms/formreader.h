// Reads a form description in the class library's textual form format into a
// form object:
//
//   object Form1: TForm1
//     Caption = 'Demo'
//     Font.Style = [fsBold]
//     object Button1: TSpeedButton
//       OnClick = Button1Click
//     end
//   end
//
// Components are created through the class registry, properties are assigned
// through their Q_PROPERTY in stored order, events are bound to the form's slots
// or invokable methods by name, references to other components are resolved at
// the end, and then every component is told that loading is complete. A
// description that cannot be read throws EFormReadError naming line and column,
// and leaves the form without any of the components it had begun to create,
// with its name and every property the description had assigned to it back as
// they were.
//
// What the class library's designer writes beyond the plain object line reads
// as it means there:
// - "object TPage" without a name and a colon is a component whose Name is
//   empty: it is built like any other, can be named by no reference, and any
//   number of them may live side by side;
// - "inherited Button1: TButton" (form inheritance) and "inline Frame1: TFrame1"
//   (a frame placed on a form) name a component that the ancestor's description
//   creates and this one only changes. The reader has no ancestor description:
//   it builds each such component from what this file says, its class and the
//   properties given, exactly as an "object" line; properties the ancestor
//   alone sets keep the class's defaults. The components inside an inline
//   frame are the frame's: their names need only be unique within it, and a
//   reference made inside it names one of them before one of the form's;
// - "[2]" after the class is the component's place in the ancestor's creation
//   order; without the ancestor there is nothing to reorder, so components are
//   created in the order the file gives them;
// - a character beyond U+FFFF may be written as its two UTF-16 halves
//   (#55357#56836), also split by a "+" line continuation or with quoted text
//   around them; a half that does not stand with its other half is refused;
// - a property path segment may start with an underscore (Chart.Series._Values);
// - a reference to no component is written nil.
//
// A description is outside text, so the reader holds it to these limits and
// refuses anything beyond them with EFormReadError:
// - objects, lists "( )" and collections "< >" nest at most 64 levels deep,
//   counted together;
// - an integer must fit the property's type; a 32-bit int property takes
//   -2^31..2^32-1, the upper half as the same 32 bits, so that colours written
//   in hexadecimal ($8000000F) read as written;
// - a character code #n names a Unicode character up to #1114111, those above
//   #65535 becoming a surrogate pair; a surrogate code alone is refused;
// - property names match the pack's published properties before Qt's own
//   (a description's "height" is the control's Height, not QWidget's height),
//   the exact name before one that differs in case;
// - a handler is a slot or invokable method that the form's class, or one of
//   its base classes below TForm, declares: never a signal, nor a method of Qt's
//   classes or of TForm;
// - a file is read up to kMaxFormFileSize bytes.
// Messages quote input text with control characters written as #n.
//
// Reading is strict: a misspelt property in a program's own form is an error.
// A viewer of other programs' forms reads leniently (FormReadOptions::warning):
// what it cannot build is reported to it and stepped over, and the rest of the
// form is built. The text itself must still be well formed: a lexical or syntax
// error, and every limit above, refuse the description in either mode.
#pragma once

#include "exceptions.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// The largest form description file ReadFormFile reads.
constexpr qint64 kMaxFormFileSize = 16 * 1024 * 1024;

// A problem a lenient read stepped over, where the description holds it.
struct FormReadWarning {
    int line = 0;
    int column = 0;
    QString problem;
    // "line L, column C: warning: problem".
    QString Message() const;
};

// How a description is read. A program reads its own forms with the defaults;
// a viewer that shows a form without the program behind it accepts any form
// class and leaves the handlers unbound (their values must still be names).
//
// With `warning` set the read is lenient, and each of these is told to it and
// stepped over instead of refusing the form:
// - a component of a class the registry does not know becomes a TPlaceholder
//   (placeholder.h) with the class's name, at the Left, Top, Width and Height
//   the description gives (also Align and Visible); the class's other
//   properties are skipped without a word, and its children are placed inside
//   it. One that gives neither Width nor Height is a non-visual component
//   (a menu, a timer, a data source), whose placeholder stays hidden, as the
//   component is in the running program; so does one held by a non-visual
//   component of a known class;
// - an unknown property, or a value the property cannot take (wrong type,
//   out of range, not a value of the enumeration, refused by the setter): the
//   property keeps its value;
// - an unknown handler, an unresolved reference, a second component of one
//   name (built, but not found by that name), a control inside a non-visual
//   component (not built, nor its children).
// Skipped text is still parsed first, within the same limits.
struct FormReadOptions {
    bool anyFormClass = false;
    bool unboundHandlers = false;
    std::function<void(const FormReadWarning&)> warning = nullptr;
};

// Reads `description` into `form`, whose class must be the one the root object
// line names (unless the options say otherwise); the form takes the root
// object's name. A byte order mark at the start is no part of the text.
void ReadForm(QObject* form, QString description, const FormReadOptions& options = {});
// The same, from a compiled-in resource (":/...") or a regular file; a file that
// cannot be opened, or is not a regular file (a named pipe, a folder, a device),
// throws an EFormReadError without a position, at once.
void ReadFormFile(QObject* form, const QString& path, const FormReadOptions& options = {});

// The text of a description file's bytes. A UTF-8 byte order mark is dropped;
// bytes that are valid UTF-8 read as UTF-8, anything else as Windows-1252 (the
// code page older designers wrote), decided once for the whole file.
QString FormDescriptionText(const QByteArray& bytes);

// Text from a description as a message quotes it: control characters, NUL
// among them, written as the description itself writes them (#0, #13), so that
// a message never carries them raw into a terminal, a log or an error box.
QString QuotedFormText(const QString& text);
