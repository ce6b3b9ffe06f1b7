#include "model/text/PointSizeScaleChecker.h"

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {
// The least size, in units of 1000 per point, scaled text may keep.
constexpr double kSmallestSize = 10.0;
} // namespace

bool PointSizeScaleChecker::Check(Story::CStory& story, double scaleFactor)
{
    factor = scaleFactor;
    success = true;
    // Every run, the last paragraph end too: the scaler scales it as well.
    VisitStory(story);
    return success;
}

void PointSizeScaleChecker::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    // Each run is asked once: its states share one attribute set.
    for (int run = first; run < last;) {
        const int end = std::min(paragraph.GetRunEnd(run), last);
        const int size = paragraph[run].GetAtts()->Get(Story::GlyphInt::Size);
        if (size * factor <= kSmallestSize)
            success = false;
        run = end;
    }
}
