#include "web/export/visitors/HyphenGlyphFinder.h"

#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

HyphenGlyphFinder::HyphenGlyphFinder() : m_pHyphen(Story::CGlyphFactory::GetInstance().GetChar(U'-'))
{
}

bool HyphenGlyphFinder::StoryHolds(const Story::CStory& story) const
{
    // The paragraphs' kept readings: text read once, by the links' walk or
    // an earlier test, is not read again.
    for (int p = 0; p < story.GetParagraphCount(); ++p)
        if (story.GetParagraph(p)->GetRuns()->holdsHyphen)
            return true;
    return false;
}
