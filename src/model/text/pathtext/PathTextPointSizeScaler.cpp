/*
 * Scales the text of a path text object curve by curve, uncomposing each before its story is
 * visited and composing it afterwards; objects of another kind are left as they are.
 */
#include "model/text/pathtext/PathTextPointSizeScaler.h"

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/story/text/CStory.h"

void PathTextPointSizeScaler::Scale(ArtTextObject& object)
{
    auto* path = dynamic_cast<PathTextObject*>(&object);
    if (!path)
        return;
    for (int i = 0; i < path->GetCurveCount(); ++i) {
        PathTextCurve* curve = path->GetCurve(i);
        if (!curve->GetStory() || !curve->GetFirstLayout())
            continue;
        curve->UncomposeText();
        VisitStory(*curve->GetStory());
        curve->ComposeText(true);
    }
}
