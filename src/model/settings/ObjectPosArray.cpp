/*
 * Owns its snapshot sets in the order added and lends them out by index, each until it is removed.
 */
#include "model/settings/ObjectPosArray.h"

#include "model/settings/ObjectPositions.h"

ObjectPosArray::ObjectPosArray() = default;

ObjectPosArray::~ObjectPosArray() = default;

void ObjectPosArray::Add(ObjectPositions* positions)
{
    // A null pointer is ignored, so it takes up no index.
    if (positions)
        m_Positions.emplace_back(positions);
}

ObjectPositions* ObjectPosArray::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Positions[static_cast<std::size_t>(index)].get();
}

void ObjectPosArray::RemoveLast()
{
    if (!m_Positions.empty())
        m_Positions.pop_back();
}
