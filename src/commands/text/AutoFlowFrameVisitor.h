#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

namespace Story {
class CLayout;
} // namespace Story

// The text frames of one page that text may flow on into: empty frames that
// start their own chain, of another story than the one flowed. It keeps the
// page it examined last, so that a flow can go on from there.
class AutoFlowFrameVisitor : public Visitor
{
public:
    AutoFlowFrameVisitor() = default;
    ~AutoFlowFrameVisitor() override = default;

    int VisitFrame(Frame* frame) override;
    // Clears the candidates, notes the spread, page and layout, and walks
    // the spread.
    virtual void VisitPage(Spread* spread, int pageIndex, Story::CLayout* layout);

    Story::CLayout* Layout = nullptr;
    // Some text frame, candidate or not, lies on the page.
    bool FoundFrame = false;
    // -1: the next page is examined afresh.
    int SpreadNumber = -1;
    int PageIndex = 0;
    std::vector<Frame*> Candidates;

private:
    Spread* m_pSpread = nullptr;
};
