#pragma once

#include <vector>

#include "commands/SelectionCmd.h"

// Locks or unlocks every selected object; Undo gives each object back its
// own earlier state.
class LockObjectsCmd : public SelectionCmd
{
public:
    explicit LockObjectsCmd(bool lock);
    ~LockObjectsCmd() override;

    // "Lock" or "Unlock".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    bool GetLock() const { return m_bLock; }

private:
    bool m_bLock;
    // Each selected object's flag before the last Do or Redo, in selection order.
    std::vector<bool> m_PreviousStates;
};
