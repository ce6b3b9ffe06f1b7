#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/cmds/CChangeRecord.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdWithSelection.h"

namespace Story {

class CGlyph;
class CRoot;

// A text command that makes its change through a change record: Unapply
// and Reapply replay the record, and put the root's active selection
// (CRoot::GetActiveSelection) back to where it stood before, or after.
// Apply keeps a snapshot of the selection (SetOldSelection) and tells the
// root's event router through a change session.
class CCmdRecorded : public CCmdWithSelection
{
    DECLARE_DYNAMIC(CCmdRecorded)

public:
    ~CCmdRecorded() override;

    void Apply(CSelection* selection) override;
    void Unapply() override;
    void Reapply() override;
    // Repeatable where it can be copied, on a selection with a position.
    bool CanRepeat(CObject* target) const override;
    int GetSize() const override;

    // The selection as the command left it (a snapshot), or null.
    CSelection* GetNewSelection() const { return m_pNewSelection.get(); }

protected:
    CCmdRecorded() = default;
    // Makes the change through Record(); the selection is the target, which
    // the change moves as it likes (it may be null for root commands).
    virtual void Change(CSelection* selection) = 0;
    virtual int GetChangeType() const;
    CChangeRecord& Record() { return m_record; }
    // Takes the later command's change into this one.
    void TakeOver(CCmdRecorded& later);
    void SetRoot(CRoot* root) { m_pRoot = root; }
    CRoot* GetRoot() const { return m_pRoot; }

    // Helpers for the text commands. The glyphs of text, by the rules of
    // CStory::MakeStates, and the text of one character.
    static std::vector<Kernel::CPtr<const CGlyph>> MakeGlyphs(const CString& text);
    static CString CharText(char32_t c);
    // Deletes every range (the last first)
    // and leaves the selection empty at the start of the current range.
    void DeleteRanges(CSelection* selection);
    // Replaces each range with the states; perRange takes each range's own
    // first attributes instead of those the selection types with. Selects
    // the new text or puts the caret after the current range's.
    void ReplaceRanges(CSelection* selection, const std::vector<Kernel::CPtr<const CGlyph>>& glyphs,
                       bool perRange, bool selectNew);

private:
    void PutSelection(const std::shared_ptr<CSelection>& snapshot) const;

    CChangeRecord m_record;
    std::shared_ptr<CSelection> m_pNewSelection;
    CRoot* m_pRoot = nullptr;
    bool m_bApplied = false;
};

} // namespace Story
