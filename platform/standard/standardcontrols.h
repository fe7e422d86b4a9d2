// The class library's standard controls (buttons, edits, lists, menus, dialogs
// ...) for the form reader: a form description that names them gets them.
#pragma once

/// Registers every standard control class and the event types they publish, so
/// that form descriptions naming them are read. Call it once before reading such
/// a form; later calls do nothing. The classes live in the library
/// ZKVCtrl::Standard, which the pack's own controls do not need.
void RegisterStandardControls();
