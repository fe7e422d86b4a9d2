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
#pragma once

#include "exceptions.h"

#include <QObject>
#include <QString>

// The largest form description file ReadFormFile reads.
constexpr qint64 kMaxFormFileSize = 16 * 1024 * 1024;

// How a description is read. A program reads its own forms with the defaults;
// a viewer that shows a form without the program behind it accepts any form
// class and leaves the handlers unbound (their values must still be names).
struct FormReadOptions {
    bool anyFormClass = false;
    bool unboundHandlers = false;
};

// Reads `description` into `form`, whose class must be the one the root object
// line names (unless the options say otherwise); the form takes the root
// object's name.
void ReadForm(QObject* form, const QString& description, const FormReadOptions& options = {});
// The same, from a compiled-in resource (":/...") or a regular file; a file that
// cannot be opened, or is not a regular file (a named pipe, a folder, a device),
// throws an EFormReadError without a position, at once.
void ReadFormFile(QObject* form, const QString& path, const FormReadOptions& options = {});

// Text from a description as a message quotes it: control characters, NUL
// among them, written as the description itself writes them (#0, #13), so that
// a message never carries them raw into a terminal, a log or an error box.
QString QuotedFormText(const QString& text);
