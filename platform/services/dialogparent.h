// Where the pack's dialogs open: in the window of the component that runs them,
// so that they stay above it.
#pragma once

class QObject;
class QWidget;

// The window of the first widget among `owner` and its parents; nullptr when
// there is none.
QWidget* DialogParent(const QObject* owner);
