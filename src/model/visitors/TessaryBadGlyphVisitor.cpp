/*
 * Switches optical justification off in each story visited, with one delta applied to the whole
 * story. MakeDelta is separate so that the same change can be obtained without applying it here.
 */
#include "model/visitors/TessaryBadGlyphVisitor.h"

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"

int TessaryBadGlyphVisitor::VisitStory(Story::CStory* story)
{
    if (story) {
        TessaryBadGlyphLogicalVisitor logical;
        logical.VisitStory(*story);
    }
    return 0;
}

Story::CGlyphAttsDelta TessaryBadGlyphLogicalVisitor::MakeDelta()
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphBool::OpticalJustification, false);
    return delta;
}

void TessaryBadGlyphLogicalVisitor::VisitStory(Story::CStory& story)
{
    story.ApplyDelta(MakeDelta());
}
