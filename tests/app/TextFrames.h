#pragma once

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"

// A one-column text frame over the rectangle on the spread's printing
// layer, composed with the fonts; it joins the chain when one is given,
// else starts a story of its own.
inline Frame* AddTextFrame(DornelDoc& document, int spread, const CRect& rect, Story::FixedMetricsFontProvider& fonts,
                           FrameLayout* chain = nullptr)
{
    auto* frame = new Frame;
    frame->FitToRect(rect, false);
    frame->AttachStoryLayout(&document.GetTextRoot(), chain);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    document.GetSpread(spread)->GetNextLayer()->AddObject(frame, true);
    return frame;
}
