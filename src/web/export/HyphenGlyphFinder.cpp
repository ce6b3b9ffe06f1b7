/*
 * Walks the paragraphs of a story in order and asks IsHyphen about each glyph state, stopping at
 * the first hyphen; a story without paragraphs holds none.
 */
#include "web/export/HyphenGlyphFinder.h"

#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

HyphenGlyphFinder::HyphenGlyphFinder() : m_pHyphen(Story::CGlyphFactory::GetInstance().GetChar(U'-'))
{
}

bool HyphenGlyphFinder::StoryHolds(const Story::CStory& story) const
{
    for (int p = 0; p < story.GetParagraphCount(); ++p)
        for (const Story::CLogGlyphState& state : *story.GetParagraph(p))
            if (IsHyphen(state))
                return true;
    return false;
}
