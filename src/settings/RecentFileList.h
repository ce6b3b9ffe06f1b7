#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRecentFileList.h"
#include "settings/RecentFileItem.h"

// The sites opened or saved most recently, with the time of each use, kept
// in "recent.dat" in the user's "Recent" folder instead of the registry.
// A path is one entry exactly as given (letter case counts); a stored list
// is ordered by time when read.
class RecentFileList : public CRecentFileList, public VCObject
{
    DECLARE_DYNCREATE(RecentFileList)

public:
    RecentFileList();
    RecentFileList(UINT start, const CString& section, const CString& entryFormat, int size, int maxDisplayLength);

    int GetCount() const override { return static_cast<int>(m_items.size()); }
    CString GetName(int index) const override;
    const RecentFileItem* GetItem(int index) const;

    // Throws CFileException(badPath) for an empty path, one of the
    // platform's path length or more, or one that cannot be made absolute.
    void Add(const CString& path) override;
    void Remove(int index) override;
    // Every entry out; the file is written.
    void Clear();
    void ReadList() override;
    void WriteList() override;

    // The store; its folder is made when the list is first written.
    static CString GetStorePath();

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    // Drops entries from the end past the maximum.
    void Trim();

    std::vector<Kernel::CPtr<RecentFileItem>> m_items;
};
