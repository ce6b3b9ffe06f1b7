#pragma once

#include <mutex>
#include <vector>

#include "platform/mfc/CString.h"

// The site's page file names and folders in page order, worked out once by
// the document and kept until the pages' names or order may have changed:
// the document forgets them on the hints that rename, add or move pages,
// and names kept at another edit version, spread count or page extension
// are not current. The export's page writers read them from their threads,
// so everything but Forget is used under Lock.
class KeptPageFileNames
{
public:
    // What the names were worked out at.
    struct Key
    {
        long editVersion = 0;
        int spreadCount = 0;
        CString extension;

        bool operator==(const Key& other) const = default;
    };

    [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(m_Mutex); }
    bool IsCurrent(const Key& key) const { return m_bKept && m_Key == key; }
    void Keep(const Key& key, std::vector<CString> names, std::vector<CString> folders);
    // Takes the lock itself.
    void Forget();

    const std::vector<CString>& GetNames() const { return m_Names; }
    const std::vector<CString>& GetFolders() const { return m_Folders; }

private:
    mutable std::mutex m_Mutex;
    bool m_bKept = false;
    Key m_Key;
    std::vector<CString> m_Names;
    std::vector<CString> m_Folders;
};
