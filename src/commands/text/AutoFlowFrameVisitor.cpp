/*
 * Collects the empty text frames of one page by walking the page's spread and filtering the frames
 * met there.
 */
#include "commands/text/AutoFlowFrameVisitor.h"

#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"

void AutoFlowFrameVisitor::VisitPage(Spread* spread, int pageIndex, Story::CLayout* layout)
{
    Candidates.clear();
    FoundFrame = false;
    m_pSpread = spread;
    SpreadNumber = spread ? spread->GetSpreadNumber() : -1;
    PageIndex = pageIndex;
    Layout = layout;
    if (spread)
        VisitSpread(spread);
}

int AutoFlowFrameVisitor::VisitFrame(Frame* frame)
{
    // A spread can hold several pages, so a frame lying on another page is passed over before
    // FoundFrame is touched.
    if (!frame || !m_pSpread || m_pSpread->GetPageIndexOfObject(frame, false) != PageIndex)
        return 0;
    FoundFrame = true;
    FrameLayout* layout = frame->GetFrameLayout();
    Story::CStory* story = frame->GetStory(0);
    // Testing for the chain's first frame enters a linked chain once.
    if (layout && layout->GetFrameCount() > 0 && layout->GetFrame(0) == frame &&
        static_cast<Story::CLayout*>(layout) != Layout && story && story->IsClientEmpty())
        Candidates.push_back(frame);
    return 0;
}
