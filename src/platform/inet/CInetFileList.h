#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The files one transfer sends, in the order added.
class CInetFileList
{
public:
    struct Entry
    {
        CString path;
        int flags = 0;
        // The size when known; all ones for "read it from the file".
        long long size = -1;
        int tag = 0;
    };

    void AddFile(const CString& path, int flags, long long size, int tag);
    // Removes the first entry with the path; false when there is none.
    bool RemoveFile(const CString& path);
    int GetCount() const { return int(m_entries.size()); }
    const Entry& GetAt(int index) const { return m_entries.at(std::size_t(index)); }

private:
    std::vector<Entry> m_entries;
};
