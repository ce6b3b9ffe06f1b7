#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/mfc/CString.h"

class DrawObject;

// Replaces the whole content of one object by that of an edited copy, and
// back. The target itself stays in the document (pointers to it remain
// valid and it keeps its place in the stacking order); only its state is
// swapped with the copy's.
class EditObjectCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(EditObjectCmd)

public:
    // Takes ownership of the copy, which must be in no tree. A null copy or
    // target, or a copy that is the target, throws CInvalidArgException.
    EditObjectCmd(DrawObject* copy, DrawObject* target, UINT descriptionId);
    EditObjectCmd(DrawObject* copy, DrawObject* target, const CString& description);
    ~EditObjectCmd() override;

    CString GetDescription(int maxLength) const override;
    // Swap back; nothing when not swapped.
    void Undo() override;
    // Swap; nothing when already swapped.
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    DrawObject* GetTarget() const { return m_pTarget; }
    // The state the next swap puts into the target.
    const DrawObject* GetCopy() const { return m_pCopy.get(); }
    bool IsSwapped() const { return m_bSwapped; }

private:
    void Swap();

    std::unique_ptr<DrawObject> m_pCopy;
    DrawObject* m_pTarget;
    bool m_bSwapped = false;
    CString m_strDescription;
};
