/*
 * Builds the framed controls' ring lists, outermost ring first, and handles the caption colour
 * under the mouse and the hint's extra line. Enter and Leave work as a pair through the two saved
 * fields, with the same hotTrack value expected in both.
 */
#include "flatstyle.h"

namespace FlatStyle {

FrameLook Sunken(TColor inner)
{
    return {FrameRing::MakeEdge(BDR_SUNKENOUTER), FrameRing::MakeSolid(clBtnFace),
            FrameRing::MakeSolid(inner)};
}

FrameLook Resting(TColor inner)
{
    return {FrameRing::MakeSolid(clBtnFace), FrameRing::MakeSolid(clBtnFace),
            FrameRing::MakeSolid(inner)};
}

FrameLook SunkenTwoRings()
{
    return {FrameRing::MakeEdge(BDR_SUNKENOUTER), FrameRing::MakeSolid(clBtnFace)};
}

FrameLook RestingTwoRings(TColor inner)
{
    return {FrameRing::MakeSolid(clBtnFace), FrameRing::MakeSolid(inner)};
}

void CaptionHotTrack::Enter(TControl& control, bool hotTrack)
{
    // Read before the colour changes, because setting a colour ends the use of the parent's font.
    savedParentFont = control.ParentFont();
    if (!hotTrack)
        return;
    savedFontColor = control.Font()->Color();
    control.Font()->SetColor(clBlue);
}

void CaptionHotTrack::Leave(TControl& control, bool hotTrack)
{
    if (!hotTrack)
        return;
    control.Font()->SetColor(savedFontColor);
    if (savedParentFont)
        control.SetParentFont(true);
}

void AppendHintLine(TControl& control, const QString& text)
{
    // A hint "Save" with the text "Ctrl+S" becomes two lines; a further call adds a third.
    if (control.IsDesigning() || control.Hint().isEmpty() || text.isEmpty())
        return;
    // Character 13 alone: the hint window breaks the line there.
    control.SetHint(control.Hint() + QChar(13) + text);
}

} // namespace FlatStyle
