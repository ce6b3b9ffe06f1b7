#pragma once

#include <cstdint>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

// One document of the recent-file list and when it was last opened or
// saved (100-nanosecond ticks since 1601, UTC; 0 when not known).
class RecentFileItem : public VCObject, public Kernel::CRefCount
{
    DECLARE_DYNCREATE(RecentFileItem)

public:
    RecentFileItem() = default;
    RecentFileItem(const CString& fileName, std::int64_t fileTime) : m_strFileName(fileName), m_nFileTime(fileTime) {}

    const CString& GetFileName() const { return m_strFileName; }
    std::int64_t GetFileTime() const { return m_nFileTime; }

    // The time now in the item's form.
    static std::int64_t CurrentFileTime();

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CString m_strFileName;
    std::int64_t m_nFileTime = 0;
};
