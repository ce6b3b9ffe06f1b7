/*
 * Removes the matching glyphs from the selection or, if it finds none, inserts one. Change first
 * notes the offsets of the range ends and of the matches, then deletes, then rebuilds the
 * selection from the noted ends. Log positions are made again from corrected offsets, because the
 * deletions shift the text.
 */
#include "platform/story/cmds/CCmdToggleGlyph.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdToggleGlyph, CCmdRecorded)

CCmdToggleGlyph::CCmdToggleGlyph(Kernel::CPtr<const CGlyph> glyph) : m_glyph(std::move(glyph))
{
    // The same glyph object goes into the text on each insertion and is shared with clones, so one
    // that changes in place is refused.
    if (!m_glyph || m_glyph->IsMutable())
        throw std::invalid_argument("a shared glyph is needed");
}

CCmdToggleGlyph::CCmdToggleGlyph(char32_t c) : CCmdToggleGlyph(CGlyphFactory::GetInstance().GetChar(c))
{
}

CCmd* CCmdToggleGlyph::BaseClone() const
{
    return new CCmdToggleGlyph(m_glyph);
}

void CCmdToggleGlyph::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    auto is = [&](CStory* story, int offset) {
        // The bounds are tested before the state is read, since the caret case may ask for offset
        // -1. The story's last state is never a match. Glyphs compare by value, not by pointer.
        return offset >= 0 && offset < story->size() - 1 && *story->GetState(offset).GetGlyph() == *m_glyph;
    };
    // Every range, in whichever story it lies, and per story the offsets of
    // the glyphs to take out.
    struct Ends
    {
        CStory* story;
        int from, to;
    };
    std::vector<Ends> ends;
    std::map<CStory*, std::vector<int>> found;
    if (!selection->IsEmpty()) {
        for (const CLogRange& range : selection->GetRanges()) {
            CStory* story = range.GetFrom().GetStory();
            const int from = story->ToOffset(range.GetFrom());
            const int to = story->ToOffset(range.GetTo());
            ends.push_back({story, from, to});
            for (int o = from; o < to; ++o)
                if (is(story, o))
                    found[story].push_back(o);
        }
    } else {
        CStory* story = selection->GetStory();
        const int caret = story->ToOffset(selection->GetCaret());
        ends.push_back({story, caret, caret});
        // At most one glyph goes, and the one before the caret wins.
        if (is(story, caret - 1))
            found[story].push_back(caret - 1);
        else if (is(story, caret))
            found[story].push_back(caret);
    }
    if (found.empty()) {
        // Collapses the selection first, so that ReplaceRanges has no selected text to replace.
        selection->SetCaret(selection->GetCaret());
        ReplaceRanges(selection, {m_glyph}, false, false);
        return;
    }
    // Overlapping ranges can note an offset twice, so duplicates are dropped. Deleting from the
    // back keeps the smaller offsets valid.
    for (auto& [story, offsets] : found) {
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
            Record().Delete(story, *it, 1);
    }
    // Ends of the ranges move back by what went before them in their story.
    auto moved = [&](const Ends& range, int offset) {
        const auto it = found.find(range.story);
        if (it == found.end())
            return offset;
        const std::vector<int>& offsets = it->second;
        // Counts only deletions strictly before the offset: with 3 and 7 deleted, an end at 7
        // moves to 6, and one at 8 also to 6.
        return offset - int(std::lower_bound(offsets.begin(), offsets.end(), offset) - offsets.begin());
    };
    auto place = [&](const Ends& range) {
        return CLogRange(range.story->ToLogPos(moved(range, range.from)),
                         range.story->ToLogPos(moved(range, range.to)));
    };
    if (ends.size() == 1) {
        selection->SetRange(place(ends.front()));
        return;
    }
    // The range added last is the current one.
    const std::size_t current = std::size_t(selection->GetCurrentRangeIndex());
    selection->StartMultiRange();
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (i != current)
            selection->FastAddRange(place(ends[i]));
    // An index of -1 turns into a huge size_t: the loop then adds every range and this step is
    // skipped.
    if (current < ends.size())
        selection->FastAddRange(place(ends[current]));
    selection->CompleteMultiRange();
}

} // namespace Story
