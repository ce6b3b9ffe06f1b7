#include "model/text/PointSizeScaler.h"

#include <cmath>

#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

int PointSizeScaler::ScaleCoordinate(int value, double scaleFactor)
{
    const double x = value * scaleFactor;
    // The mean of the nearest-even roundings of x and x + 1 is x rounded
    // with halves upwards (2.5 gives 3, -2.5 gives -2).
    const long long sum = (long long)std::nearbyint(x) + (long long)std::nearbyint(x + 1);
    return int(sum >> 1);
}

void PointSizeScaler::Scale(ArtTextObject& object)
{
    Story::CColumn* column = object.GetArtColumn();
    Story::CStory* story = object.GetArtStory();
    if (!column || !story)
        return;
    const CPoint origin = column->GetArtisticOrigin();
    object.Uncompose();
    // The whole-paragraph visit: every run and the paragraph's own set.
    VisitStory(*story);
    column->Compose(true);
    object.SetOrigin(CPoint(ScaleCoordinate(origin.x, factor), ScaleCoordinate(origin.y, factor)));
}

void PointSizeScaler::VisitParagraph(Story::CParagraph& paragraph)
{
    for (int run = 0; run < paragraph.size();) {
        const int end = paragraph.GetRunEnd(run);
        paragraph.SetGlyphAtts(run, end, paragraph[run].GetAtts()->MakeScaled(factor, factor));
        run = end;
    }
    paragraph.SetAtts(paragraph.GetAtts()->MakeScaled(factor, factor));
}
