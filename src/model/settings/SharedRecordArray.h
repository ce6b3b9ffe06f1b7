#pragma once

#include "platform/kernel/CRefCount.h"

#include <utility>
#include <vector>

// A reference-counted list of undo records, each held by Holder (an owning
// or a counted pointer), shared by the records of one page move.
template <typename Holder> class SharedRecordArray : public Kernel::CRefCount
{
public:
    using Record = std::remove_pointer_t<decltype(std::declval<Holder>().get())>;

    // Takes (or shares) the record; null is ignored.
    void Add(Record* record)
    {
        if (record)
            m_Records.emplace_back(record);
    }
    int GetCount() const { return static_cast<int>(m_Records.size()); }
    // Null for an index out of range.
    Record* GetAt(int index) const
    {
        return index < 0 || index >= GetCount() ? nullptr : m_Records[static_cast<std::size_t>(index)].get();
    }
    void RemoveLast()
    {
        if (!m_Records.empty())
            m_Records.pop_back();
    }
    void RemoveAll() { m_Records.clear(); }

private:
    std::vector<Holder> m_Records;
};
