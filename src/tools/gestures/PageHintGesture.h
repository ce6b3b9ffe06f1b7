#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "tools/gestures/DragGesture.h"

class CPageHint;
class PageHintEditTool;

// What the drags of a page hint share: a copy of the hint as it was at the
// press; a release within a couple of units of the press is a click; a
// real drag records one "Move Page Hint" that puts a copy with the new
// place in the hint's spot; a cancel puts the hint back.
class PageHintGesture : public DragGesture
{
public:
    PageHintGesture(PageHintEditTool& tool, CPageHint& hint);
    ~PageHintGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    // The hint placed for the pointer now, from the copy.
    virtual void Place(CPageHint& hint, const CPageHint& working, const CSize& offset) = 0;
    // A click without a drag.
    virtual void Click(CPageHint& hint) = 0;
    // Whether the current hint is forgotten after the gesture.
    virtual bool ForgetsHint() const { return false; }
    virtual void Prepare(CPageHint& hint) = 0;

    PageHintEditTool& HintTool() const { return m_tool; }

private:
    CSize Offset() const;

    PageHintEditTool& m_tool;
    CPageHint* m_pHint;
    std::unique_ptr<CPageHint> m_pWorking;
};
