#pragma once

#include <memory>

#include "platform/common/VCCmd.h"
#include "platform/story/cmds/CCmd.h"

namespace Story {

class CParagraph;
class CSelection;

// Text command that keeps the text selection from before it ran; Do, Undo
// and Redo go to Apply, Unapply and Reapply.
class CCmdWithSelection : public CCmd
{
    DECLARE_DYNAMIC(CCmdWithSelection)

public:
    CCmdWithSelection() = default;
    ~CCmdWithSelection() override;

    void Do(CSelection* selection) override;
    void Undo() override;
    void Redo() override;

    virtual void Apply(CSelection* selection) = 0;
    virtual void Unapply() = 0;
    // Applies again after Unapply; by default Apply on the old selection.
    virtual void Reapply();
    // Gives glyph states [first, last) of the paragraph their new
    // attributes; attribute commands call it once per paragraph stretch
    // they change, so that a subclass may treat runs its own way. By
    // default nothing.
    virtual void MergeAtts(CParagraph& paragraph, int first, int last);

    // The selection is shared: the text engine owns how it is copied.
    void SetOldSelection(std::shared_ptr<CSelection> selection) { m_pOldSelection = std::move(selection); }
    CSelection* GetOldSelection() const { return m_pOldSelection.get(); }

private:
    std::shared_ptr<CSelection> m_pOldSelection;
};

} // namespace Story
