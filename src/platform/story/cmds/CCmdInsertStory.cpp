/*
 * Puts the text of a held story in place of every range of the selection. Change copies the
 * source's states and turns the ranges into offsets before it edits, works from the last range to
 * the first through Record(), and finally computes the caret from the lengths removed and added.
 * The ranges must come in text order, since both the editing order and the caret sum rest on it.
 */
#include "platform/story/cmds/CCmdInsertStory.h"

#include <vector>

#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdInsertStory, CCmdRecorded)

CCmdInsertStory::CCmdInsertStory(CStory* source) : m_pSource(source) {}

CCmdInsertStory::~CCmdInsertStory() = default;

CCmd* CCmdInsertStory::BaseClone() const
{
    return new CCmdInsertStory(m_pSource.get());
}

void CCmdInsertStory::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || !m_pSource)
        return;
    // Taken before any range changes, in case the source is the target.
    std::vector<CLogGlyphState> source;
    // The last state is left out: a source of size 4 gives offsets 0 to 2, and one of size 1 gives
    // none, so the ranges are only deleted.
    for (int offset = 0; offset + 1 < m_pSource->size(); ++offset)
        source.push_back(m_pSource->GetState(offset));
    struct Item
    {
        CStory* story;
        int from, to;
    };
    std::vector<Item> items;
    for (const CLogRange& range : selection->GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        items.push_back({story, story->ToOffset(range.GetFrom()), story->ToOffset(range.GetTo())});
    }
    const int count = int(source.size());
    // The last first, so that the offsets of earlier ranges hold.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->to > it->from)
            Record().Delete(it->story, it->from, it->to - it->from);
        // A glyph that changes in place stands at one position only: each
        // range takes its own copies.
        std::vector<CLogGlyphState> states;
        states.reserve(source.size());
        for (const CLogGlyphState& state : source) {
            Kernel::CPtr<const CGlyph> glyph(state.GetGlyph()->IsMutable() ? state.GetGlyph()->BaseClone().get()
                                                                           : state.GetGlyph());
            states.emplace_back(glyph, state.GetAttsPtr());
        }
        if (count > 0)
            Record().Insert(it->story, it->from, std::move(states));
    }
    const int current = selection->GetCurrentRangeIndex();
    if (current < 0 || current >= int(items.size()))
        return;
    const Item& item = items[size_t(current)];
    int end = item.from + count;
    // Earlier ranges in the same story shift the end by their net growth. With 3 new glyphs over
    // ranges 2-4 and 10-10, the second ends at 10 + 3 + (3 - 2) = 14.
    for (int r = 0; r < current; ++r)
        if (items[size_t(r)].story == item.story)
            end += count - (items[size_t(r)].to - items[size_t(r)].from);
    selection->SetCaret(item.story->ToLogPos(end));
}

} // namespace Story
