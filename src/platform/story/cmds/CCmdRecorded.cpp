/*
 * Runs a text change once and replays it afterwards. Apply settles the root, takes a snapshot of
 * the selection, opens a change session and lets the derived Change fill m_record; Unapply and
 * Reapply then replay that record in sessions of their own and put the active selection back.
 * ReplaceRanges is the edit the text commands share, and it works on offsets because each edit
 * moves the text behind it.
 */
#include "platform/story/cmds/CCmdRecorded.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdRecorded, CCmdWithSelection)

namespace {

// Picks the attributes that replacement text takes from its surroundings. A range with content, or
// a caret at the start of a paragraph, uses the glyph at from; any other caret uses the glyph
// before it, so a caret at index 3 reads glyph 2.
Kernel::CPtr<const CGlyphAtts> FirstAtts(CStory* story, int from, int to)
{
    const CLogPos pos = story->ToLogPos(from);
    const CParagraph& paragraph = *pos.GetParagraph();
    if (from < to || pos.GetIGlyph() == 0)
        return paragraph[pos.GetIGlyph()].GetAttsPtr();
    return paragraph[pos.GetIGlyph() - 1].GetAttsPtr();
}

} // namespace

CCmdRecorded::~CCmdRecorded() = default;

int CCmdRecorded::GetChangeType() const
{
    return ChangeType::Content;
}

void CCmdRecorded::Apply(CSelection* selection)
{
    // A root given earlier through SetRoot wins; otherwise the selection's own root is tried, then
    // that of its story.
    if (!m_pRoot && selection)
        m_pRoot = selection->GetRoot() ? selection->GetRoot()
                                       : (selection->GetStory() ? selection->GetStory()->GetRoot() : nullptr);
    if (selection && selection->HasPosition())
        SetOldSelection(std::make_shared<CSelection>(*selection, false));
    std::unique_ptr<CChangeSession> session =
        selection ? std::make_unique<CChangeSession>(selection, GetChangeType())
                  : std::make_unique<CChangeSession>(m_pRoot, GetChangeType());
    try {
        // Recording lasts for this block only: it ends before the new selection is stored and
        // before the session completes.
        CChangeRecord::CRecording recording(m_record, session.get());
        Change(selection);
    } catch (...) {
        // What was made stays recorded, so that abandoning takes it back.
        m_bApplied = true;
        throw;
    }
    m_pNewSelection =
        selection && selection->HasPosition() ? std::make_shared<CSelection>(*selection, false) : nullptr;
    m_bApplied = true;
    // Reached only when Change returned normally; after a throw the session goes out of scope
    // without Complete.
    session->Complete();
}

void CCmdRecorded::PutSelection(const std::shared_ptr<CSelection>& snapshot) const
{
    CSelection* active = m_pRoot ? m_pRoot->GetActiveSelection() : nullptr;
    if (!active)
        return;
    try {
        if (snapshot)
            *active = *snapshot;
        else
            active->SetNoPosition();
    } catch (const std::out_of_range&) {
        // The text was changed outside the stack: the selection stays.
    }
}

void CCmdRecorded::Unapply()
{
    CChangeSession session(m_pRoot, GetChangeType());
    // The text goes back first, because the positions in the old selection belong to the text as
    // it was before the change.
    m_record.Undo(&session);
    if (GetOldSelection())
        PutSelection(std::make_shared<CSelection>(*GetOldSelection(), false));
    session.Complete();
}

void CCmdRecorded::Reapply()
{
    // With nothing applied yet there is no record to replay, so the base class handles it.
    if (!m_bApplied) {
        CCmdWithSelection::Reapply();
        return;
    }
    CChangeSession session(m_pRoot, GetChangeType());
    m_record.Redo(&session);
    if (m_pNewSelection)
        PutSelection(m_pNewSelection);
    session.Complete();
}

bool CCmdRecorded::CanRepeat(CObject* target) const
{
    auto* selection = dynamic_cast<CSelection*>(target);
    return CanClone() && selection && selection->HasPosition();
}

int CCmdRecorded::GetSize() const
{
    return int(sizeof(*this)) + m_record.GetSize();
}

void CCmdRecorded::TakeOver(CCmdRecorded& later)
{
    // The later record is moved out, so that command must not be undone on its own afterwards. The
    // merged step keeps this command's old selection and ends with the later one's new selection.
    m_record.Append(std::move(later.m_record));
    m_pNewSelection = later.m_pNewSelection;
}

std::vector<Kernel::CPtr<const CGlyph>> CCmdRecorded::MakeGlyphs(const CString& text)
{
    std::vector<Kernel::CPtr<const CGlyph>> glyphs;
    for (const CLogGlyphState& state : CStory::MakeStates(text, nullptr))
        glyphs.push_back(state.GetGlyphPtr());
    return glyphs;
}

CString CCmdRecorded::CharText(char32_t c)
{
    return CString(QString::fromUcs4(&c, 1));
}

void CCmdRecorded::DeleteRanges(CSelection* selection)
{
    ReplaceRanges(selection, {}, false, false);
}

void CCmdRecorded::ReplaceRanges(CSelection* selection, const std::vector<Kernel::CPtr<const CGlyph>>& glyphs,
                                 bool perRange, bool selectNew)
{
    if (!selection || !selection->HasPosition())
        return;
    struct Item
    {
        CStory* story;
        int from, to;
        Kernel::CPtr<const CGlyphAtts> atts;
    };
    // Read before the first edit, as are the attributes of each range below, so that deleting text
    // cannot alter what the new text takes.
    const Kernel::CPtr<const CGlyphAtts> typing = selection->GetGlyphAtts();
    std::vector<Item> items;
    for (const CLogRange& range : selection->GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
        items.push_back({story, from, to, perRange ? FirstAtts(story, from, to) : typing});
    }
    const int current = selection->GetCurrentRangeIndex();
    const int n = int(glyphs.size());
    // The last first, so that the offsets of earlier ranges hold.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Record().Delete(it->story, it->from, it->to - it->from);
        std::vector<CLogGlyphState> states;
        states.reserve(glyphs.size());
        for (const auto& glyph : glyphs)
            states.emplace_back(glyph, it->atts);
        Record().Insert(it->story, it->from, std::move(states));
    }
    // Where the new text stands now.
    std::vector<CLogRange> placed;
    for (size_t i = 0; i < items.size(); ++i) {
        int shift = 0;
        // Each earlier range in the same story moves this one by its net growth. With 2 new glyphs
        // over ranges 3-6 and 10-11, the second starts at 10 + (2 - 3) = 9 and ends at 11. The
        // ranges have to be in text order for this sum.
        for (size_t j = 0; j < i; ++j)
            if (items[j].story == items[i].story)
                shift += n - (items[j].to - items[j].from);
        const int from = items[i].from + shift;
        placed.emplace_back(items[i].story->ToLogPos(from), items[i].story->ToLogPos(from + n));
    }
    if (!selectNew) {
        selection->SetCaret(placed[size_t(current)].GetTo());
    } else if (placed.size() == 1) {
        selection->SetRange(placed[0]);
    } else {
        selection->StartMultiRange();
        for (const CLogRange& range : placed)
            selection->FastAddRange(range);
        selection->CompleteMultiRange();
    }
}

} // namespace Story
