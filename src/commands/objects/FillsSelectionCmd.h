#pragma once

#include <memory>
#include <vector>

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"
#include "platform/kernel/CowPtr.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CFill;
}

// Gives the selected objects a brush fill, or changes the shade of the fill
// each has. Shade changes of one selection merge into one step.
class FillsSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(FillsSelectionCmd)

public:
    // Fill mode. A non-empty reference rectangle is where the fill's
    // geometry is given; each object gets it mapped onto its own box. Without
    // applyToAll groups are entered and unfilled objects keep no fill.
    FillsSelectionCmd(const VorelGDI::CFill* fill, const CRect& reference, bool applyToAll);
    // Shade mode.
    explicit FillsSelectionCmd(int shade);
    ~FillsSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    bool IsFillMode() const { return m_bFillMode; }
    int GetShade() const { return m_nShade; }

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    void Apply(DrawObject& object, const CRect& box);
    // Whether some object goes from a fill to none or back.
    bool FillPresenceChanged() const;
    void SendAfterHints();

    // Shared with the objects until either side writes: undo keeps them
    // without a clone.
    std::vector<Kernel::CowPtr<VorelGDI::CFill>> m_SavedFills;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    int m_nShade = 0;
    CRect m_rcReference;
    bool m_bFillMode;
    bool m_bApplyToAll;
    ObjectStyleDetacher m_Detacher;
};
