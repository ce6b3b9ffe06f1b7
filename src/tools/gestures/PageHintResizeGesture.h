#pragma once

#include "tools/gestures/PageHintGesture.h"

// An edge or corner of the open window resizes it, never below 75 pixels.
class PageHintResizeGesture : public PageHintGesture
{
public:
    PageHintResizeGesture(PageHintEditTool& tool, CPageHint& hint, int handle);

protected:
    void Prepare(CPageHint& hint) override;
    void Place(CPageHint& hint, const CPageHint& working, const CSize& offset) override;
    void Click(CPageHint& hint) override;

private:
    int m_nHandle;
};
