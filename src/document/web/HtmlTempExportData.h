#pragma once

#include <algorithm>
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
    // Each path once.
    void AddPlaceholder(const CString& path)
    {
        if (std::find(m_placeholders.begin(), m_placeholders.end(), path) == m_placeholders.end())
            m_placeholders.push_back(path);
    }
    void RemovePlaceholder(const CString& path)
    {
        m_placeholders.erase(std::remove(m_placeholders.begin(), m_placeholders.end(), path), m_placeholders.end());
    }
    // Forgets what the folder holds (it is out of date).
    void Reset()
    {
        m_files.clear();
        m_placeholders.clear();
    }

private:
    CString m_strFolder;
    std::vector<CString> m_files;
    std::vector<CString> m_placeholders;
};
