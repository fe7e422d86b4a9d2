// The standard control families' registrations, which RegisterStandardControls
// runs: one function per group of families, each in its own source file.
#pragma once

// Buttons and toggles, text controls and simple lists.
void RegisterStandardBasicControls();
// Grids, views, containers, bars, menus, actions, dialogs and pictures.
void RegisterStandardExtraControls();
