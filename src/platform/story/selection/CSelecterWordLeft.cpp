#include "platform/story/selection/CSelecterWordLeft.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

CLogPos CSelecterWordLeft::Select(const CLogPos& from) const
{
    CStory* story = from.GetStory();
    if (!from.HasPosition())
        return from;
    int offset = story->ToOffset(from);
    // White space, then the word (or one other glyph, a paragraph end included).
    while (offset > 0 && story->GetState(offset - 1).IsWhiteSpace() &&
           !story->GetState(offset - 1).GetGlyph()->IsEop())
        --offset;
    if (offset > 0) {
        const CLogPos pos = story->ToLogPos(offset - 1);
        // The word the glyph belongs to; GetWordAt also answers the word
        // just before a glyph that is no part of one.
        const CLogRange word = CSelection::GetWordAt(pos);
        const bool inWord = !word.IsEmpty() && word.GetFrom() <= pos && pos < word.GetTo();
        offset = inWord ? story->ToOffset(word.GetFrom()) : offset - 1;
    }
    return story->ToLogPos(offset);
}

} // namespace Story
