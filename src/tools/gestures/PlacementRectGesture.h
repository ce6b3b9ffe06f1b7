#pragma once

#include "platform/mfc/CRect.h"
#include "tools/gestures/DragGesture.h"
#include "tools/place/ArtTextPreview.h"

class ArtTextTool;

// Dragging out the rectangle new artistic text is placed in: the letter
// "A" grows with the rectangle's height, and the release places the text
// at that size (a click at the default size).
class PlacementRectGesture : public DragGesture
{
public:
    explicit PlacementRectGesture(ArtTextTool& tool);

    void Start(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;
    // What the feedback covers for the rectangle (paper units).
    CRect GetFeedbackBounds(const CRect& rect) const;

private:
    ArtTextTool& m_text;
    ArtTextPreview m_preview;
};
