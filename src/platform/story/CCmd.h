#pragma once

#include <memory>

#include "platform/common/VCCmd.h"

namespace Story {

class CParagraph;
class CSelection;

// Base of the text engine's commands and of the program's own: BaseDo
// hands the target to Do as a text selection.
class CCmd : public VCCmd
{
    DECLARE_DYNAMIC(CCmd)

public:
    CCmd() = default;
    ~CCmd() override;

    // A text selection or no target; a command acting on another object
    // overrides both.
    bool CanBaseDo(CObject* target) const override;
    void BaseDo(CObject* target) override;
    VCCmd* CloneForRepeat() const override;

    // A copy of the command for Repeat, or null.
    virtual CCmd* BaseClone() const;
    virtual void Do(CSelection* selection);
};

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
