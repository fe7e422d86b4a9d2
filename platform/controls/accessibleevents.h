// What a control that draws its own text tells a screen reader when that text
// or its selection changes. The controls send these themselves, straight to
// Qt; the descriptions a screen reader reads them through live above, in the
// accessibility layer, and register themselves by class name.
#pragma once

class QWidget;

// Tells a screen reader that the text a control shows changed.
void NotifyNameChanged(QWidget* widget);
// Tells a screen reader that a sheet became, or stopped being, the page shown.
void NotifySelectionChanged(QWidget* sheet);
