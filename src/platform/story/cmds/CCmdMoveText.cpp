/*
 * Moves or copies the current range to a fixed destination. Change collects the glyph states
 * first, checks that a move does not land in itself, deletes the source when moving, then inserts
 * and selects the text. These checks come before the first recorded edit, so a refused move leaves
 * the text as it was.
 */
#include "platform/story/cmds/CCmdMoveText.h"

#include <algorithm>
#include <stdexcept>

#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdMoveText, CCmdRecorded)

CCmdMoveText::CCmdMoveText(const CLogPos& destination, bool copy) : m_destination(destination), m_bCopy(copy)
{
}

void CCmdMoveText::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || selection->IsEmpty())
        return;
    if (!m_destination.HasPosition())
        throw std::out_of_range("destination outside its story");
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* source = range.GetFrom().GetStory();
    CStory* target = m_destination.GetStory();
    const int from = source->ToOffset(range.GetFrom()), to = source->ToOffset(range.GetTo());
    int at = target->ToOffset(m_destination);
    // Both ends count as inside, since moving a range to its own edge changes nothing; a copy may
    // land there, even within the range.
    if (!m_bCopy && source == target && from <= at && at <= to)
        return;
    std::vector<CLogGlyphState> states;
    std::vector<const CGlyph*> notes;
    for (int o = from; o < to; ++o) {
        const CLogGlyphState& state = source->GetState(o);
        if (dynamic_cast<const CGlyphNote*>(state.GetGlyph()))
            notes.push_back(state.GetGlyph());
        if (m_bCopy && state.GetGlyph()->IsMutable())
            states.emplace_back(Kernel::CPtr<const CGlyph>(state.GetGlyph()->BaseClone()),
                                state.GetAttsPtr());
        else
            states.push_back(state);
    }
    // Into the body of a note that moves along is into the range itself:
    // the note would hold itself and leave the document.
    if (!m_bCopy)
        for (CStory* s = target; s && s->IsNote(); s = s->GetOwnerNote()->GetOwnerStory())
            if (std::find(notes.begin(), notes.end(), s->GetOwnerNote()) != notes.end())
                return;
    // Deleting first shifts a destination behind the range: moving 2-5 to 9 removes 3 glyphs, so
    // the text goes in at 6 and ends up selected as 6-9.
    if (!m_bCopy) {
        Record().Delete(source, from, to - from);
        if (source == target && at > from)
            at -= to - from;
    }
    const int n = int(states.size());
    Record().Insert(target, at, std::move(states));
    selection->SetRange(target->ToLogPos(at), target->ToLogPos(at + n));
}

} // namespace Story
