#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The document's local publish: the folder it goes to and the files
// written there and left as placeholders.
class HtmlTempExportData
{
public:
    explicit HtmlTempExportData(const CString& folder) : m_strFolder(folder) {}

    const CString& GetFolder() const { return m_strFolder; }
    const std::vector<CString>& GetFiles() const { return m_files; }
    const std::vector<CString>& GetPlaceholders() const { return m_placeholders; }

private:
    CString m_strFolder;
    std::vector<CString> m_files;
    std::vector<CString> m_placeholders;
};
