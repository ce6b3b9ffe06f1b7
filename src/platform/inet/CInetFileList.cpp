#include "platform/inet/CInetFileList.h"

#include <algorithm>

void CInetFileList::AddFile(const CString& path, int flags, long long size, int tag)
{
    m_entries.push_back({path, flags, size, tag, 0});
}

void CInetFileList::AddWritten(const CString& path, qint64 lastWrite)
{
    for (Entry& entry : m_entries)
        if (entry.path == path) {
            entry.lastWrite = lastWrite;
            return;
        }
    m_entries.push_back({path, 0, -1, 0, lastWrite});
}

bool CInetFileList::RemoveFile(const CString& path)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

bool CInetFileList::Contains(const CString& path) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
}
