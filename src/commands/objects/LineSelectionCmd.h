#pragma once

#include <functional>
#include <memory>

#include "commands/objects/LineStateSnapshots.h"
#include "commands/SelectionCmd.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CFill;
}

// Gives the selected objects a new line fill (the line colour).
class LineSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(LineSelectionCmd)

public:
    // A non-empty reference rectangle is where the fill's geometry is
    // given. Without applyToAll groups are entered and objects without a
    // visible line are left alone.
    LineSelectionCmd(const VorelGDI::CFill* fill, const CRect& reference, bool applyToAll);
    ~LineSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The objects a line change reaches from the selected object: the
    // object itself with applyToAll; else the members of a group, each
    // only when it shows a line. Shared with the line style command.
    static void ForEachTarget(DrawObject& object, bool applyToAll, const std::function<void(DrawObject&)>& apply);

private:
    void Apply(DrawObject& object);

    LineStateSnapshots m_Saved;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    CRect m_rcReference;
    bool m_bApplyToAll;
};
