#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DrawObject;

// Fitting of a picture frame's content: the content is the object's Size
// mapped through its Scale, at the origin of the object's coordinates; the
// frame rectangle is in the same coordinates (the frame's box). A picture
// object without a resource has no content to place: on it the fits only
// change the flags and the in-frame edits only their flags and alignment.

// The content-alignment flags of frame alignment 0 to 8 (1, 2, 4 left,
// centre, right; 16, 32, 64 top, middle, bottom); 0 for any other value.
int AlignmentIndexToFlags(int index);
// The alignment index of those flags; -1 for any other value.
int AlignmentFlagsToIndex(int flags);

// All four fit flags off; nothing else changes.
void ClearPictureFit(DrawObject* frame);
// Shows the content at its natural size, clips it to the rectangle when the
// object has no clip of its own and leaves "no scale" as the only fit flag.
void FitPictureNoScale(DrawObject* frame, const CRect& rect);
// Scales the content to the rectangle's width and height. Clips as above;
// "stretch to fit" becomes the only fit flag.
void FitPictureStretch(DrawObject* frame, const CRect& rect);
// Scales the content proportionally: with max it fills the rectangle,
// otherwise it fits inside it. Clips as above; the fit flag set follows max.
void FitPictureProportional(DrawObject* frame, const CRect& rect, bool max);
// Places the content in the rectangle by the alignment flags, the frame
// itself staying where it is, and stores the flags' alignment index.
// Nothing for flags 0.
void AlignPictureInFrame(DrawObject* frame, const CRect& rect, int flags);

// Zooms the content about its centre by the factor; the frame stays and the
// fit flags go.
void ZoomPictureInFrame(DrawObject* frame, const CRect& rect, double factor);
// Moves the content by the offset on the page; the frame stays and the
// alignment becomes none.
void PanPictureInFrame(DrawObject* frame, const CRect& rect, const CSize& offset);
// Turns the content a quarter turn about the centre of its box on the page;
// the frame stays, the fit flags go and the alignment becomes none.
void RotatePictureInFrame(DrawObject* frame, const CRect& rect);

// Whether the content's scale is the one the fit would give (within 1e-6);
// without content the flag answers.
bool IsPictureStretched(DrawObject* frame, const CRect& rect);
bool IsPictureProportionalFit(DrawObject* frame, const CRect& rect, bool min);
// The flags of where the content lies in the rectangle: centre within 2
// units, an edge within 1; 0 for neither on both axes.
int GetPictureAlignment(DrawObject* frame, const CRect& rect);
