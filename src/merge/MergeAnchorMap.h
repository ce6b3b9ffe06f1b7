#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

// One anchor name of a merged area: the page that held the area, and for
// each record the page that received the record's copy and the copy's name.
struct MergeAnchorEntry
{
    int spreadNumber = 0;
    CString anchorName;
    std::vector<int> recordSpreads;
    std::vector<CString> recordNames;
};

// The anchors of the merged areas, filled while the copies are made and
// read when the links are pointed at them.
class MergeAnchorMap
{
public:
    // The entry of the area's page and name (any case); null for none.
    const MergeAnchorEntry* Find(int spreadNumber, const CString& name) const;
    // Notes the copy of a record; a new entry has room for every record.
    // A record outside that room is not noted.
    void Record(int spreadNumber, const CString& name, int recordCount, int record, int newSpreadNumber,
                const CString& newName);
    const std::vector<std::unique_ptr<MergeAnchorEntry>>& GetEntries() const { return m_entries; }

private:
    std::vector<std::unique_ptr<MergeAnchorEntry>> m_entries;
};
