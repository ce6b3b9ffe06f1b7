#pragma once

#include <memory>
#include <vector>

#include "document/templates/WizardCategoryEntry.h"
#include "platform/mfc/CString.h"

namespace Wizard {
class CWizardTemplatesPopulateVisitor;
}

// Loads every catalogue registered under a key of the installation's
// registry (values of "<key>\Files"), merges them by version (the oldest
// is the base and its templates win), and indexes the result by category.
// "<key>\Folders" names the folders that "%name%" paths stand for. It can
// also list the loose files of the user's templates folder.
class WizardCategoryHelper
{
public:
    WizardCategoryHelper(const CString& key, bool scanRegisteredFolder);
    ~WizardCategoryHelper();
    WizardCategoryHelper(const WizardCategoryHelper&) = delete;
    WizardCategoryHelper& operator=(const WizardCategoryHelper&) = delete;

    void Populate();

    // Valid until the helper is populated again or destroyed.
    const std::vector<std::unique_ptr<WizardCategoryEntry>>& GetRootEntries() const;
    const CString& GetRegisteredFolder() const { return m_strRegisteredFolder; }
    const std::vector<CString>& GetRegisteredFolderFiles() const { return m_registeredFolderFiles; }

private:
    void LoadCatalogues();
    void ScanRegisteredFolder();

    bool m_bScanRegisteredFolder;
    CString m_strKey;
    CString m_strRegisteredFolder;
    std::vector<CString> m_registeredFolderFiles;
    std::unique_ptr<Wizard::CWizardTemplatesPopulateVisitor> m_pIndex;
};
