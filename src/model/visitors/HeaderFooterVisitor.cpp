#include "model/visitors/HeaderFooterVisitor.h"

#include "model/Page.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// Case matters: a frame labelled "header" is ordinary text.
const CString kHeaderLabel(u"Header");
const CString kFooterLabel(u"Footer");

// The frame keeps its height; it takes the margins' left edge and width and
// sits on (above) or under (below) the margin box.
void FitFrame(Frame& frame, const CRect& margins, bool above)
{
    const CRect current = frame.GetWorldBBox();
    const int height = current.Height();
    CRect goal(margins.left, 0, margins.right, 0);
    if (above) {
        goal.bottom = margins.top;
        goal.top = margins.top - height;
    } else {
        goal.top = margins.bottom;
        goal.bottom = margins.bottom + height;
    }
    if (goal != current)
        frame.ApplyTransform(V2DLtGeneral(goal, current), 0);
}

} // namespace

int HeaderFooterVisitor::VisitMasterSpread(Spread* spread)
{
    Master = spread;
    return VisitSpread(spread);
}

int HeaderFooterVisitor::VisitFrame(Frame* frame)
{
    if (frame) {
        if (frame->GetLabel() == kHeaderLabel)
            Headers.push_back(frame);
        else if (frame->GetLabel() == kFooterLabel)
            Footers.push_back(frame);
    }
    return StoryVisitor::VisitFrame(frame);
}

void HeaderFooterVisitor::FitToPages()
{
    if (!Master)
        return;
    const int pages = Master->GetPageCount();
    for (size_t i = 0; i < Headers.size() && int(i) < pages; ++i)
        if (Page* page = Master->GetPage(int(i)))
            FitFrame(*Headers[i], page->GetMarginRect(), true);
    for (size_t i = 0; i < Footers.size() && int(i) < pages; ++i)
        if (Page* page = Master->GetPage(int(i)))
            FitFrame(*Footers[i], page->GetMarginRect(), false);
}
