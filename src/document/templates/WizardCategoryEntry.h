#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// One category of the template index, with parallel lists: index i of
// each list belongs to the category's i-th template.
struct WizardCategoryEntry
{
    // The category's effective Logo value is 1.
    bool m_bLogo = true;
    CString m_strName;
    std::vector<CString> m_templateNames;
    std::vector<CString> m_files;
    std::vector<CString> m_guids;
    // The key of a symbolic "%key%" path, and the folder it named (empty
    // when the key is not registered).
    std::vector<CString> m_folderKeys;
    std::vector<CString> m_folderPaths;
};
