#pragma once

#include <vector>

#include "commands/pages/PageCmd.h"
#include "platform/kernel/CPtr.h"

class AnchorUpdateHyperlinkCmd;

// Removes master spreads: every page that shows one loses it first (as
// steps of a nested transaction), and links to anchors on them go.
class DeleteMasterPageCmd : public PageCmd
{
public:
    DeleteMasterPageCmd(DornelDoc* document, int first, int count, bool cleanUpAnchors);
    ~DeleteMasterPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    bool m_bCleanUpAnchors;
    std::vector<Kernel::CPtr<AnchorUpdateHyperlinkCmd>> m_AnchorCmds;
    bool m_bRestored = false;
};
