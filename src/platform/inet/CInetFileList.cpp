#include "platform/inet/CInetFileList.h"

#include <algorithm>

void CInetFileList::AddFile(const CString& path, int flags, long long size, int tag)
{
    m_entries.push_back({path, flags, size, tag});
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
