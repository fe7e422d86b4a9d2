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
// and leaves the form without any of the components it had begun to create.
#pragma once

#include "exceptions.h"

#include <QObject>
#include <QString>

// Reads `description` into `form`, whose class must be the one the root object
// line names; the form takes the root object's name.
void ReadForm(QObject* form, const QString& description);
// The same, from a compiled-in resource (":/...") or file.
void ReadFormFile(QObject* form, const QString& path);
