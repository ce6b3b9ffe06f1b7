#pragma once

#include "platform/kernel/CRefCount.h"

#include <memory>
#include <vector>

class MasterPositions;

// The master records of the pages a page move touched, shared by the undo
// records that hold them; deletes its records with itself.
class MasterPosArray : public Kernel::CRefCount
{
public:
    MasterPosArray();
    ~MasterPosArray() override;

    // Takes the record.
    void Add(MasterPositions* positions);
    int GetCount() const { return static_cast<int>(m_Positions.size()); }
    // Null for an index out of range.
    MasterPositions* GetAt(int index) const;
    void RemoveLast();
    void RemoveAll() { m_Positions.clear(); }

private:
    std::vector<std::unique_ptr<MasterPositions>> m_Positions;
};
