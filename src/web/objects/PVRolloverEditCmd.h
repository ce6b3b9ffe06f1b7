#pragma once

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class FileResource;

// Gives the selected imported rollover another file in place of the one at
// an index of its list ("Edit Penvale Rollover"). Do, Undo and Redo are one
// exchange of that file with the one kept; an index outside the list, or a
// selection that is not one imported rollover, changes nothing.
class PVRolloverEditCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(PVRolloverEditCmd)

public:
    PVRolloverEditCmd(int index, Kernel::CPtr<FileResource> resource);
    ~PVRolloverEditCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void Swap();

    int m_nIndex;
    Kernel::CPtr<FileResource> m_pResource;
};
