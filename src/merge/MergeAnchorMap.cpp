/*
 * Records where each merged record's copy of an anchor went, keyed by the area's page and the
 * anchor name. Record looks an entry up through Find and creates it on first use, so a key has one
 * entry.
 */
#include "merge/MergeAnchorMap.h"

const MergeAnchorEntry* MergeAnchorMap::Find(int spreadNumber, const CString& name) const
{
    for (const auto& entry : m_entries)
        if (entry->spreadNumber == spreadNumber && entry->anchorName.CompareNoCase(name) == 0)
            return entry.get();
    return nullptr;
}

void MergeAnchorMap::Record(int spreadNumber, const CString& name, int recordCount, int record,
                            int newSpreadNumber, const CString& newName)
{
    // The cast is sound because the entry belongs to this map, which is not const here.
    auto* entry = const_cast<MergeAnchorEntry*>(Find(spreadNumber, name));
    if (!entry) {
        auto made = std::make_unique<MergeAnchorEntry>();
        made->spreadNumber = spreadNumber;
        made->anchorName = name;
        // The first call for a key fixes the number of slots; a page of 0 and an empty name stay
        // in those not yet noted.
        made->recordSpreads.assign(size_t(std::max(recordCount, 0)), 0);
        made->recordNames.assign(size_t(std::max(recordCount, 0)), CString());
        entry = made.get();
        m_entries.push_back(std::move(made));
    }
    if (record < 0 || record >= int(entry->recordSpreads.size()))
        return;
    entry->recordSpreads[size_t(record)] = newSpreadNumber;
    entry->recordNames[size_t(record)] = newName;
}
