#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CFill;
}

// Gives the selected objects a new transparency (solid, gradient or
// bitmap).
class TransparencySelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(TransparencySelectionCmd)

public:
    // A non-empty reference rectangle is where the transparency's geometry
    // is given; it is mapped onto each object's box.
    TransparencySelectionCmd(const VorelGDI::CFill* transparency, const CRect& reference);
    ~TransparencySelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetSavedCount() const { return static_cast<int>(m_Saved.size()); }

private:
    // The selected objects spread by spread, each subtree with every child
    // before its parent.
    void Walk(const std::function<void(DrawObject&)>& visit) const;

    std::vector<std::unique_ptr<VorelGDI::CFill>> m_Saved;
    std::unique_ptr<VorelGDI::CFill> m_pTransparency;
    CRect m_rcReference;
    ObjectStyleDetacher m_Detacher;
};
