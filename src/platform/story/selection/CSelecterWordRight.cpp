/*
 * Steps from a position to the end of its word, or over one glyph when it stands in none, then
 * over white space but not over a paragraph end.
 */
#include "platform/story/selection/CSelecterWordRight.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

CLogPos CSelecterWordRight::Select(const CLogPos& from) const
{
    CStory* story = from.GetStory();
    if (!from.HasPosition())
        return from;
    const int end = story->size() - 1;
    int offset = story->ToOffset(from);
    if (offset < end) {
        const CLogRange word = CSelection::GetWordAt(from);
        // GetWordAt also answers a word that ends at from; taking its end would not move at all.
        if (!word.IsEmpty() && word.GetFrom() <= from && from < word.GetTo())
            offset = story->ToOffset(word.GetTo());
        else
            offset += 1;
    }
    while (offset < end && story->GetState(offset).IsWhiteSpace() &&
           !story->GetState(offset).GetGlyph()->IsEop())
        ++offset;
    return story->ToLogPos(offset);
}

} // namespace Story
