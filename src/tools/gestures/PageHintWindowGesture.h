#pragma once

#include "tools/gestures/PageHintGesture.h"

// The open window moves by its caption; a click opens it.
class PageHintWindowGesture : public PageHintGesture
{
public:
    using PageHintGesture::PageHintGesture;

protected:
    void Prepare(CPageHint& hint) override;
    void Place(CPageHint& hint, const CPageHint& working, const CSize& offset) override;
    void Click(CPageHint& hint) override;
};
