/*
 * Turns a character range of one paragraph into a selection over its story, runs a glyph command
 * that sets the hyperlink attribute there, and then has the story's composed layouts updated.
 */
#include "merge/ApplyRunLink.h"

#include "model/text/HyperLinkAttProxy.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

void ApplyRunLink(Story::CParagraph& paragraph, int first, int last,
                  const Kernel::CPtr<HyperLinkAttProxy>& link)
{
    Story::CStory* story = paragraph.GetStory();
    if (!story || !link || last <= first)
        return;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    // The range counts from the paragraph's start, the selection from the story's: if first 3 maps
    // to offset 103, last 8 becomes 108.
    const int start = story->ToOffset(Story::CLogPos(story, story->GetParagraphIndex(&paragraph), first));
    Story::CSelection selection(story->ToLogPos(start), story->ToLogPos(start + (last - first)));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
    StoryLayoutList::UpdateComposedLayouts(story);
}
