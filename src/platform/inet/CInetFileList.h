#pragma once

#include <QtGlobal>

#include <vector>

#include "platform/mfc/CString.h"

// Files for a transfer, in the order added: the support files the user
// chose (full paths, with flags, size and tag), or what an export wrote
// into its folder (paths inside the folder, '/' between folders, with
// their last-write time in milliseconds since 1970, UTC).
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
        qint64 lastWrite = 0;
    };

    void AddFile(const CString& path, int flags, long long size, int tag);
    // A written file: listed once, a second write updates its time.
    void AddWritten(const CString& path, qint64 lastWrite);
    // Removes the first entry with the path; false when there is none.
    bool RemoveFile(const CString& path);
    bool Contains(const CString& path) const;
    void Clear() { m_entries.clear(); }
    int GetCount() const { return int(m_entries.size()); }
    const Entry& GetAt(int index) const { return m_entries.at(std::size_t(index)); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
