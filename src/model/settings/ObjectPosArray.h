#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class ObjectPositions;

// The captured contents of several pages, one ObjectPositions each, shared
// by the undo records that move them.
class ObjectPosArray : public Kernel::CRefCount
{
public:
    ObjectPosArray();
    ~ObjectPosArray() override;

    void Add(ObjectPositions* positions);
    int GetCount() const { return static_cast<int>(m_Positions.size()); }
    // Null for an index out of range.
    ObjectPositions* GetAt(int index) const;
    // Drops the last record (deleting it unless shared elsewhere).
    void RemoveLast();
    void RemoveAll() { m_Positions.clear(); }

private:
    std::vector<Kernel::CPtr<ObjectPositions>> m_Positions;
};
