#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCmdUI;

// The framework's list of recently used documents, most recent first. The
// base keeps its names in memory; an application replaces the storage and
// the ordering rules by deriving.
class CRecentFileList
{
public:
    // The commands of the recent-file items of a menu: one id per entry.
    static constexpr UINT kFirstCommand = 57616;
    static constexpr int kCommandCount = 16;

    CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size,
                    int maxDisplayLength = 30);
    virtual ~CRecentFileList() = default;
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    // How many entries are held, and the path of one (empty past the end).
    virtual int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    virtual CString GetName(int index) const;
    // The largest number of entries kept.
    int GetMaxSize() const { return m_nSize; }

    virtual void Remove(int index);
    // The path (made absolute) to the front; an entry of the same path in
    // other letter case goes.
    virtual void Add(const CString& path);
    // The entry's text for a menu: the file's name alone when it lies in
    // the current folder (which ends in a separator), else its path
    // shortened to the display length. False without a current folder or
    // for an index past the end.
    virtual bool GetDisplayName(CString& name, int index, const CString& currentFolder, int currentFolderLength,
                                bool atLeastName = true) const;
    // Rebuilds the recent-file items of the menu the update object is on.
    virtual void UpdateMenu(CCmdUI* ui);
    virtual void ReadList() {}
    virtual void WriteList() {}

    // The path cut to the length: a head (the root's first folder, or a
    // network path's server and share), "/..." and as many trailing folders
    // as fit before the name. Only the name when even that is too long;
    // empty then without atLeastName.
    static CString AbbreviatePath(const CString& path, int maxLength, bool atLeastName);

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    // The menu item's own text, shown while the list is empty.
    CString m_strOriginal;

protected:
    std::vector<CString> m_arrNames;
};
