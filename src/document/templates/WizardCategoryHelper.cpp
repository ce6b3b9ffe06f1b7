/*
 * Builds the category index from the registered catalogues: LoadCatalogues reads the files named
 * in the registry, sorts and merges them into one tree, and walks that tree with the index
 * visitor. The visitor is kept as the source of GetRootEntries, while the catalogues are freed
 * when loading ends. The folder scan is separate and adds nothing to the index.
 */
#include "document/templates/WizardCategoryHelper.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "document/templates/CWizardTemplates.h"
#include "document/templates/CWizardTemplatesPopulateVisitor.h"
#include "document/templates/LoadWizardTemplates.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"

namespace {

constexpr int kInstallationRegistry = 2;
constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kTemplatesValue = 4997;

} // namespace

WizardCategoryHelper::WizardCategoryHelper(const CString& key, bool scanRegisteredFolder)
    : m_bScanRegisteredFolder(scanRegisteredFolder), m_strKey(key)
{
}

WizardCategoryHelper::~WizardCategoryHelper() = default;

const std::vector<std::unique_ptr<WizardCategoryEntry>>& WizardCategoryHelper::GetRootEntries() const
{
    // Gives callers a valid empty list to refer to before the first Populate.
    static const std::vector<std::unique_ptr<WizardCategoryEntry>> none;
    return m_pIndex ? m_pIndex->GetRootEntries() : none;
}

void WizardCategoryHelper::Populate()
{
    LoadCatalogues();
    if (m_bScanRegisteredFolder)
        ScanRegisteredFolder();
}

void WizardCategoryHelper::LoadCatalogues()
{
    // A new visitor each time, so entries do not pile up over repeated calls. The early returns
    // below leave an empty index.
    m_pIndex = std::make_unique<Wizard::CWizardTemplatesPopulateVisitor>(m_strKey);
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    if (!registry)
        return;
    const CString files = m_strKey + CString(u"\\Files");
    std::vector<std::unique_ptr<Wizard::CWizardTemplates>> catalogues;
    for (const CString& name : registry->GetValueNameList(files)) {
        const CString path = ResolveInstallRegistryPath(registry->GetString(files, name));
        // A registered file that is missing or cannot be loaded is skipped, and the others still
        // count.
        if (path.IsEmpty() || !QFileInfo(path.ToQString()).isFile())
            continue;
        if (auto catalogue = Wizard::LoadWizardTemplates(path))
            catalogues.push_back(std::move(catalogue));
    }
    if (catalogues.empty())
        return;
    // Stable, so catalogues of equal version keep the order in which the registry lists them.
    // Versions 2, 1, 1 give the first 1 as the base, then the other 1, then 2.
    std::stable_sort(catalogues.begin(), catalogues.end(),
                     [](const auto& a, const auto& b) { return a->GetVersion() < b->GetVersion(); });
    // Merging moves nodes out of the later catalogues into the front one, so only the front one is
    // walked.
    for (std::size_t i = 1; i < catalogues.size(); ++i)
        catalogues.front()->MergeFrom(catalogues[i].get());
    m_pIndex->Walk(*catalogues.front(), -1);
}

void WizardCategoryHelper::ScanRegisteredFolder()
{
    // Cleared before the folder is known, so a scan that finds no folder leaves no paths from an
    // earlier one.
    m_registeredFolderFiles.clear();
    m_strRegisteredFolder = VCAppUserFile::GetUserRegFolder(LoadResString(kDirectoriesSection),
                                                            LoadResString(kTemplatesValue), LoadResString(kTemplatesValue));
    const QString folder = m_strRegisteredFolder.ToQString();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // Lists the folder's own files in no set order, hidden and system ones included. Subfolders
    // are not entered.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        m_registeredFolderFiles.emplace_back(info.absoluteFilePath());
}
