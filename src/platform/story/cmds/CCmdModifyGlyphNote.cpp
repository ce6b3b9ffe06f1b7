/*
 * Edits a note glyph in place, without deleting or inserting text. Change finds the note at the
 * current range, fills in whatever was not set from the note's present values, applies the result
 * and records a pair of closures for undo and redo.
 */
#include "platform/story/cmds/CCmdModifyGlyphNote.h"

#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CNoteMark.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdModifyGlyphNote, CCmdRecorded)

void CCmdModifyGlyphNote::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || (!m_bType && !m_bMark))
        return;
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* story = range.GetFrom().GetStory();
    const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
    const CGlyphNote* found = nullptr;
    Kernel::CPtr<const CGlyph> held;
    std::vector<int> candidates;
    // A range of two or more glyphs leaves no candidates, so nothing happens. For a caret at 7,
    // glyph 7 is tried before glyph 6.
    if (to - from == 1)
        candidates = {from};
    else if (from == to)
        candidates = {from, from - 1};
    for (int o : candidates) {
        if (o < 0)
            continue;
        held = story->GetState(o).GetGlyphPtr();
        if ((found = dynamic_cast<const CGlyphNote*>(held.get())))
            break;
    }
    if (!found)
        return;
    auto* note = const_cast<CGlyphNote*>(found);
    const int oldType = note->GetType(), newType = m_bType ? m_nType : oldType;
    const CString oldMark = note->GetCustomMark(), newMark = m_bMark ? m_strMark : oldMark;
    // The story's marks follow: this one and the numbers after it.
    const auto set = [held, note](int type, const CString& mark) {
        // The closure captures held by value, so the note behind the raw pointer stays alive as
        // long as the record keeps the closures.
        note->SetType(type);
        note->SetCustomMark(mark);
        if (CStory* owner = note->GetOwnerStory())
            CNoteMark::TouchMarks(*owner);
    };
    set(newType, newMark);
    Record().Custom([set, oldType, oldMark] { set(oldType, oldMark); },
                    [set, newType, newMark] { set(newType, newMark); });
}

} // namespace Story
