/*
 * Changes two bit masks on each selected object and keeps both sets of values, so undoing and
 * redoing are plain writes. Do stores the selection, reads the masks into m_Before, computes
 * m_After from that copy and writes it. Undo and Redo write one of the two lists back by index, so
 * entry i must still belong to object i of the stored selection.
 */
#include "commands/objects/AlterStickyCmd.h"

#include "model/DrawObject.h"
#include "model/Selection.h"

IMPLEMENT_DYNAMIC(AlterStickyCmd, SelectionCmd)

AlterStickyCmd::AlterStickyCmd(int kind, BYTE possibleMask, BYTE stuckMask)
    : m_nKind(kind), m_nPossibleMask(possibleMask), m_nStuckMask(stuckMask)
{
}

AlterStickyCmd::~AlterStickyCmd() = default;

// With value 0x05 and mask 0x04, Clear gives 0x01, Set leaves 0x05 and Toggle gives 0x01. An
// unknown kind returns the value unchanged.
BYTE AlterStickyCmd::Altered(BYTE value, BYTE mask) const
{
    switch (m_nKind) {
    case Clear:
        return BYTE(value & ~mask);
    case Set:
        return BYTE(value | mask);
    case Toggle:
        return BYTE(value ^ mask);
    default:
        return value;
    }
}

std::vector<AlterStickyCmd::Masks> AlterStickyCmd::Read() const
{
    std::vector<Masks> masks;
    const Selection* stored = GetSelection();
    for (int i = 0; stored && i < stored->GetCount(); ++i)
        masks.push_back({stored->GetAt(i)->GetPossStickiness(), stored->GetAt(i)->GetStickiness()});
    return masks;
}

void AlterStickyCmd::Write(const std::vector<Masks>& masks)
{
    const Selection* stored = GetSelection();
    for (int i = 0; stored && i < stored->GetCount() && i < int(masks.size()); ++i) {
        stored->GetAt(i)->SetPossStickiness(masks[std::size_t(i)].possible);
        stored->GetAt(i)->SetStickiness(masks[std::size_t(i)].stuck);
    }
}

void AlterStickyCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    m_Before = Read();
    m_After = m_Before;
    for (Masks& masks : m_After) {
        masks.possible = Altered(masks.possible, m_nPossibleMask);
        masks.stuck = Altered(masks.stuck, m_nStuckMask);
    }
    Write(m_After);
}

void AlterStickyCmd::Undo()
{
    Write(m_Before);
}

void AlterStickyCmd::Redo()
{
    Write(m_After);
}
