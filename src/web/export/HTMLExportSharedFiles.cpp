/*
 * Keeps the records that page writers of one export share while they run at once. Three groups of
 * state have separate mutexes: the name and written-file maps, the claimed CSS blocks, and the
 * paths still being written. The map methods take no lock themselves, so the caller holds
 * LockNames from lookup to record; the others lock on their own. Paths are lower-cased before use
 * as keys.
 */
#include "web/export/HTMLExportSharedFiles.h"

HTMLExportSharedFiles::NameUse HTMLExportSharedFiles::FindName(const CString& relativePath, std::uint32_t checksum,
                                                               CString& name) const
{
    const auto it = m_names.find(relativePath.ToQString().toLower());
    if (it == m_names.end())
        return NameUse::New;
    // Zero never counts as a match: a known path asked for with checksum 0 gives Different, even
    // if it was recorded with 0.
    if (checksum != 0)
    {
        for (const auto& [written, writtenName] : it->second)
        {
            if (written == checksum)
            {
                name = writtenName;
                return NameUse::Same;
            }
        }
    }
    return NameUse::Different;
}

void HTMLExportSharedFiles::AddName(const CString& relativePath, std::uint32_t checksum, const CString& name)
{
    // One path can gather several pairs, one for each content written under a name derived from
    // it.
    m_names[relativePath.ToQString().toLower()].emplace_back(checksum, name);
}

bool HTMLExportSharedFiles::FindWritten(const CString& relativePath, CString& written,
                                        std::uint32_t& checksum) const
{
    const auto it = m_written.find(relativePath.ToQString().toLower());
    if (it == m_written.end())
        return false;
    written = it->second.first;
    checksum = it->second.second;
    return true;
}

void HTMLExportSharedFiles::AddWritten(const CString& relativePath, std::uint32_t checksum)
{
    // try_emplace leaves an existing entry alone: after "Img/a.png", adding "img/A.png" changes
    // neither spelling nor checksum.
    m_written.try_emplace(relativePath.ToQString().toLower(), relativePath, checksum);
}

bool HTMLExportSharedFiles::ClaimCssBlock(const CString& name)
{
    std::lock_guard lock(m_blocksMutex);
    return m_cssBlocks.insert(name).second;
}

namespace {
// Paths compare as the written-file list does: without case.
QString WriteKey(const CString& path)
{
    return path.ToQString().toLower();
}
} // namespace

void HTMLExportSharedFiles::BeginWrite(const CString& path)
{
    std::lock_guard lock(m_writesMutex);
    // A multiset counts overlapping writes: two begun on one path need two EndWrite calls before
    // waiters go on.
    m_pendingWrites.insert(WriteKey(path));
}

void HTMLExportSharedFiles::EndWrite(const CString& path)
{
    {
        std::lock_guard lock(m_writesMutex);
        // Erasing through the iterator removes a single entry; erasing by key would also end the
        // other writers' claims.
        const auto found = m_pendingWrites.find(WriteKey(path));
        if (found != m_pendingWrites.end())
            m_pendingWrites.erase(found);
    }
    // Waiters may want different paths, so all are woken and each checks its own key again.
    m_writeEnded.notify_all();
}

void HTMLExportSharedFiles::WaitForWrite(const CString& path) const
{
    const QString key = WriteKey(path);
    std::unique_lock lock(m_writesMutex);
    // Returns at once when nothing is pending for the path. A thread that waits between its own
    // BeginWrite and EndWrite would block itself.
    m_writeEnded.wait(lock, [&] { return m_pendingWrites.find(key) == m_pendingWrites.end(); });
}
