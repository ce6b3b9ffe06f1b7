#pragma once

#include "platform/mfc/CRect.h"

class DrawObject;

// Fitting of a picture frame's content: the content is the object's Size
// mapped through its Scale, at the origin of the object's coordinates; the
// rectangle is in the same coordinates (the frame's box).

// The content-alignment flags of frame alignment 0 to 8 (1, 2, 4 left,
// centre, right; 16, 32, 64 top, middle, bottom); 0 for any other value.
int FrameAlignmentFlags(int alignment);

// Shows the content at its natural size, clips it to the rectangle when the
// object has no clip of its own and leaves "no scale" as the only fit flag.
void FitContentNatural(DrawObject* frame, const CRect& rect);
// Scales the content proportionally: with max it fills the rectangle,
// otherwise it fits inside it. Clips as above; the fit flag set follows max.
void FitContentScaled(DrawObject* frame, const CRect& rect, bool max);
// Scales the content to the rectangle's width and height. Clips as above;
// "stretch to fit" becomes the only fit flag.
void FitContentStretch(DrawObject* frame, const CRect& rect);
// Places the content in the rectangle by the alignment flags; the frame
// itself stays where it is.
void AlignContent(DrawObject* frame, const CRect& rect, int flags);
