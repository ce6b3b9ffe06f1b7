#pragma once

#include "platform/story/visitors/CVisitorLogical.h"

namespace Story {
class CStory;
}

// Whether scaling every text size of a story by a factor keeps each above
// a hundredth of a point (10 units).
class PointSizeScaleChecker : public Story::CVisitorLogical
{
public:
    // Whether every run of the story passes.
    bool Check(Story::CStory& story, double factor);

    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitParagraph;

private:
    double factor = 1.0;
    bool success = true;
};
