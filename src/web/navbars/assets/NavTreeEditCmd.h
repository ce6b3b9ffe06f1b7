#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class NavTree;
class NavTreeDocAsset;

// Replaces a navigation tree asset's tree, undoably; each step swaps the
// held tree with the asset's and tells the asset's users.
class NavTreeEditCmd : public DocumentCmd
{
public:
    // Takes the replacement tree.
    NavTreeEditCmd(NavTreeDocAsset* asset, NavTree* replacement);
    ~NavTreeEditCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    Kernel::CPtr<NavTreeDocAsset> m_pAsset;
    std::unique_ptr<NavTree> m_pTree;
};
