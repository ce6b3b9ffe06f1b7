#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class CmdTransaction;
class DornelDoc;
class GlyphObject;
class Spread;

// Dragging the point where an object is attached to text, within its
// story or off it onto the page.
class AttachPointGesture : public DragGesture
{
public:
    explicit AttachPointGesture(SelectTool& tool);

    // The attach position starts at none, then follows the pointer.
    void Start(UINT flags) override;
    void Step(UINT flags) override;
    // Over text the glyph moves there; off it the object leaves the text
    // at the pointer. One "Drag And Drop" step, or none.
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    void FindAttachPosition();
    void MoveInText(CmdTransaction& transaction, GlyphObject& glyph);
    void DetachAtPointer(DornelDoc& document, GlyphObject& glyph);
    // The object is taken out of its text onto the spread's primary layer,
    // moved by the offset (paper units); refused on a layer that takes no
    // edits.
    void DetachIntoSpread(DornelDoc& document, GlyphObject& glyph, Spread* spread, const CPoint& offset);
};
