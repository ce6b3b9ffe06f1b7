#include "platform/inet/CInetFileList.h"

#include <algorithm>

void CInetFileList::Add(const QString& path, qint64 lastWrite)
{
    for (Entry& entry : m_entries)
        if (entry.path == path) {
            entry.lastWrite = lastWrite;
            return;
        }
    m_entries.push_back({path, lastWrite});
}

bool CInetFileList::Remove(const QString& path)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&path](const Entry& e) { return e.path == path; });
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

bool CInetFileList::Contains(const QString& path) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&path](const Entry& e) { return e.path == path; });
}
