/*
 * Find resets the results and walks the range; VisitChar counts the characters, and
 * VisitParagraph, which knows the position of each glyph, turns the counts into the start and end
 * positions.
 */
#include "model/text/fields/RangeIndexFinder.h"

#include <algorithm>

#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

bool RangeIndexFinder::Find(const Story::CLogPos& start, const Story::CLogPos& end, int startIndex, int count)
{
    CharIndex = -1;
    Matched = 0;
    Done = false;
    StartIndex = startIndex;
    Count = count;
    StartPos = Story::CLogPos();
    EndPos = Story::CLogPos();
    // A count of 0 would equal Matched at the first character and end the search with a false
    // success.
    if (count > 0)
        VisitRange(start, end);
    return Done;
}

void RangeIndexFinder::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    if (Done)
        return;
    Story::CStory* story = paragraph.GetStory();
    const int index = story ? story->GetParagraphIndex(&paragraph) : -1;
    const int end = std::min(last, paragraph.size());
    for (int i = std::max(first, 0); i < end; ++i) {
        // A tab after the start character leaves CharIndex equal to StartIndex; the old value
        // shows that nothing was counted, so StartPos stays.
        const int before = CharIndex;
        paragraph[i].Accept(*this, false);
        const Story::CLogPos position(story, index, i);
        // Only the character that reached the start index takes the start.
        if (CharIndex == StartIndex && before != CharIndex)
            StartPos = position;
        if (Done) {
            EndPos = position;
            return;
        }
    }
}

void RangeIndexFinder::VisitChar(const Story::CGlyphChar&, const Story::CLogGlyphState&)
{
    // With start index 2 and count 3, Matched goes up at characters 2, 3 and 4, and Done is set at
    // 4.
    ++CharIndex;
    if (CharIndex >= StartIndex)
        ++Matched;
    if (Matched == Count)
        Done = true;
}
