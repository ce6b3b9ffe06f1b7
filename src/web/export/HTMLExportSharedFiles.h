#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <QString>

#include "platform/common/files/DeferredFileSync.h"
#include "platform/mfc/CString.h"

// The files one export shares between the writers of its pages, which may
// run at once: the names resources were written under and the named CSS
// blocks already written.
class HTMLExportSharedFiles
{
public:
    // Held while a resource's name is chosen and its file written, so two
    // pages never pick the same name for different files.
    std::unique_lock<std::recursive_mutex> LockNames() const { return std::unique_lock(m_namesMutex); }

    enum class NameUse
    {
        New,      // the name was not used before in this export
        Same,     // the name holds the same content (the name given back)
        Different // the name holds other content
    };

    // With LockNames held: looks the relative output path up, without case
    // (two names that differ by case alone are one file on many hosts). On
    // a hit with the same non-zero checksum, name is set to the name that
    // content was written under.
    NameUse FindName(const CString& relativePath, std::uint32_t checksum, CString& name) const;
    // With LockNames held: records that the content went out under the name for that path.
    void AddName(const CString& relativePath, std::uint32_t checksum, const CString& name);
    // With LockNames held: the path as this export first wrote it and the
    // content written there, found without case; false when it wrote none.
    bool FindWritten(const CString& relativePath, CString& written, std::uint32_t& checksum) const;
    // With LockNames held: the first content written under the path is kept.
    void AddWritten(const CString& relativePath, std::uint32_t checksum);

    // True the first time a block name is claimed in this export.
    bool ClaimCssBlock(const CString& name);

    // A file some page writer is writing outside the drawing lock: until it
    // ends, whoever looks at that path on disk waits, so every page sees
    // the file whole, as when pages were written one after another.
    void BeginWrite(const CString& path);
    void EndWrite(const CString& path);
    void WaitForWrite(const CString& path) const;

    // The new files the export's copies made, synced once at its end.
    DeferredFileSync& GetDeferredSync() { return m_deferredSync; }

private:
    DeferredFileSync m_deferredSync;
    mutable std::recursive_mutex m_namesMutex;
    mutable std::mutex m_blocksMutex;
    std::map<QString, std::vector<std::pair<std::uint32_t, CString>>> m_names;
    std::map<QString, std::pair<CString, std::uint32_t>> m_written;
    std::set<CString> m_cssBlocks;
    mutable std::mutex m_writesMutex;
    mutable std::condition_variable m_writeEnded;
    std::multiset<QString> m_pendingWrites;
};
