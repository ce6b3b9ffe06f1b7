#pragma once

#include "tools/gestures/PageHintGesture.h"

// The icon follows the pointer; a click opens or closes the hint.
class PageHintIconGesture : public PageHintGesture
{
public:
    using PageHintGesture::PageHintGesture;

protected:
    void Prepare(CPageHint& hint) override;
    void Place(CPageHint& hint, const CPageHint& working, const CSize& offset) override;
    void Click(CPageHint& hint) override;
    bool ForgetsHint() const override { return true; }
};
