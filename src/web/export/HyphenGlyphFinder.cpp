#include "web/export/HyphenGlyphFinder.h"

#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

bool HyphenGlyphFinder::StoryHolds(const Story::CStory& story)
{
    for (int p = 0; p < story.GetParagraphCount(); ++p)
        for (const Story::CLogGlyphState& state : *story.GetParagraph(p))
            if (IsHyphen(state))
                return true;
    return false;
}
