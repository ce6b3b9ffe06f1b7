#pragma once

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

// Gives each selected bar another navigation kind with its custom tree,
// another style, or both. Do, Undo and Redo are the same exchange, so the
// command always holds the values not in place.
class ScriptNavBarCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ScriptNavBarCmd)

public:
    enum Parts
    {
        NavigationPart = 1,
        StylePart = 2
    };

    ScriptNavBarCmd();
    ~ScriptNavBarCmd() override;

    void SetNavTree(int kind, NavTreeDocAsset* tree);
    void SetStyle(NavBarStyleDocAsset* style);
    int GetParts() const { return m_nParts; }
    int GetKind() const { return m_nKind; }
    NavTreeDocAsset* GetNavTree() const { return m_pNavTree.get(); }
    NavBarStyleDocAsset* GetStyle() const { return m_pStyle.get(); }

    // "Edit Navigation Bar".
    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

private:
    int m_nParts = 0;
    int m_nKind = 0;
    Kernel::CPtr<NavTreeDocAsset> m_pNavTree;
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyle;
};
