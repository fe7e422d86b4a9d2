// What every framed control of the pack shares: the published names of the
// flat style, the two frame looks, and the hint's second line.
#pragma once

#include "canvas.h"
#include "control.h"

// OnMouseEnter and OnMouseExit carry the sender only.
using TOnMouseOverEvent = TNotifyEvent;
using TOnMouseOutEvent = TNotifyEvent;

// Published by every framed control; Color comes with the control properties.
#define ZKV_FLAT_PROPERTIES                                                                        \
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)                                                  \
    Q_PROPERTY(int ColorDisable READ ColorDisable WRITE SetColorDisable)                           \
    Q_PROPERTY(QString HintSecondLine READ HintSecondLine WRITE SetHintSecondLine)                 \
    Q_PROPERTY(TNotifyEvent OnMouseEnter READ OnMouseEnter WRITE SetOnMouseEnter DESIGNABLE false) \
    Q_PROPERTY(TNotifyEvent OnMouseExit READ OnMouseExit WRITE SetOnMouseExit DESIGNABLE false)

namespace FlatStyle {

// The caption controls' hot tracking: blue while the mouse is over them. Enter
// remembers whether the font came from the parent (turning it blue ends that);
// Leave gives the colour back and, if so, the parent's font.
struct CaptionHotTrack {
    bool savedParentFont = false;
    TColor savedFontColor = clWindowText;

    void Enter(TControl& control, bool hotTrack);
    void Leave(TControl& control, bool hotTrack);
};

// Frames from the outside in. The active look is a sunken edge, a face ring
// and the inner colour; the resting look two face rings and the inner colour.
FrameLook Sunken(TColor inner);
FrameLook Resting(TColor inner);
// The list box's and memo's two rings, laid over their native client edge.
FrameLook SunkenTwoRings();
FrameLook RestingTwoRings(TColor inner);

// Appends `text` to the control's hint as a second line, as every run-time
// assignment of HintSecondLine does; at design time or with no hint, nothing.
void AppendHintLine(TControl& control, const QString& text);

} // namespace FlatStyle
