#pragma once

#include "platform/mfc/CRect.h"
#include "tools/gestures/DragGesture.h"

class BitmapObject;

// A drag over a picture's eyes: a focus rectangle follows the pointer;
// the tool treats the area when the button comes up. The tool-update
// bracket stays open from the start to the end.
class RedEyeRectGesture : public DragGesture
{
public:
    using DragGesture::DragGesture;
    ~RedEyeRectGesture() override;

    void Start(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

    // The paper rectangle (a click gives an empty one at the point) in
    // the bitmap's own pixels.
    static CRect ToPixels(BitmapObject& bitmap, const CRect& paper);

private:
    void CloseBracket();

    bool m_bBracketOpen = false;
};
