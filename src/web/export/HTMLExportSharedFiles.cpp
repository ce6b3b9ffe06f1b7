#include "web/export/HTMLExportSharedFiles.h"

HTMLExportSharedFiles::NameUse HTMLExportSharedFiles::FindName(const CString& relativePath, std::uint32_t checksum,
                                                               CString& name) const
{
    const auto it = m_names.find(relativePath);
    if (it == m_names.end())
        return NameUse::New;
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
    m_names[relativePath].emplace_back(checksum, name);
}

bool HTMLExportSharedFiles::ClaimCssBlock(const CString& name)
{
    std::lock_guard lock(m_blocksMutex);
    return m_cssBlocks.insert(name).second;
}
