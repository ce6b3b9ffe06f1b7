#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/mfc/Types.h"

// Clears, sets or toggles bits of the selected objects' two stickiness
// masks (which edges lie on guides, and which of them hold the object).
// Undo and Redo put the masks back as they were and as Do left them.
class AlterStickyCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(AlterStickyCmd)

public:
    enum Kind
    {
        Clear = 0,
        Set = 1,
        Toggle = 2,
    };

    AlterStickyCmd(int kind, BYTE possibleMask, BYTE stuckMask);
    ~AlterStickyCmd() override;

    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Do(Story::CSelection*) override {}
    void Undo() override;
    void Redo() override;
    bool CanRepeat(CObject*) const override { return false; }
    void Merge(VCCmd*) override {}

private:
    struct Masks
    {
        BYTE possible;
        BYTE stuck;
    };
    std::vector<Masks> Read() const;
    void Write(const std::vector<Masks>& masks);
    BYTE Altered(BYTE value, BYTE mask) const;

    int m_nKind;
    BYTE m_nPossibleMask;
    BYTE m_nStuckMask;
    std::vector<Masks> m_Before;
    std::vector<Masks> m_After;
};
