/*
 * Keeps owned records in the order they were added; a pointer from GetAt is good only until its
 * record is removed.
 */
#include "model/settings/MasterPosArray.h"

#include "model/settings/MasterPositions.h"

MasterPosArray::MasterPosArray() = default;

MasterPosArray::~MasterPosArray() = default;

void MasterPosArray::Add(MasterPositions* positions)
{
    // Null adds no entry, so the count stays.
    if (positions)
        m_Positions.emplace_back(positions);
}

MasterPositions* MasterPosArray::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Positions[static_cast<std::size_t>(index)].get();
}

void MasterPosArray::RemoveLast()
{
    if (!m_Positions.empty())
        m_Positions.pop_back();
}
