/*
 * Keeps the files of a transfer in a plain vector searched by exact path. AddFile appends without
 * looking for a duplicate, while AddWritten updates the entry it finds. ImportManifest replaces
 * the whole content with a list read back from a server.
 */
#include "platform/inet/CInetFileList.h"

#include <QFileInfo>

#include <algorithm>

#include "platform/inet/CSiteListFile.h"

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

bool CInetFileList::ImportManifest(const QByteArray& text, const CString& documentExtension)
{
    // Cleared before the check, so a text that is no list leaves this one empty.
    Clear();
    // The heading is what an empty list is written as, less its trailing white space.
    if (!text.startsWith(CSiteListFile::Write({}).trimmed()))
        return false;
    // The reader keeps only paths inside the site.
    for (const auto& [path, entry] : CSiteListFile::Read(text)) {
        m_entries.push_back({CString(path), 0, entry.size, 0, 0});
        // The first match wins. The extension is compared without a dot: for "abc", "home.ABC"
        // matches and "sub/home.abc" does not.
        if (m_documentFile.IsEmpty() && !path.contains(u'/') && !documentExtension.IsEmpty() &&
            QFileInfo(path).suffix().compare(documentExtension.ToQString(), Qt::CaseInsensitive) == 0)
            m_documentFile = CString(path);
    }
    return true;
}
