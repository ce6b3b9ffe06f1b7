/*
 * Maps template folder keys to folders, reading the user's own folder from the user registry and
 * other folders from the installation's entries. GetTemplatePath splits the document's stored text
 * and resolves its key through GetTemplateFolder.
 */
#include "document/templates/TemplateFolders.h"

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"

#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"

namespace {

constexpr int kUserRegistry = 0;
constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kTemplatesValue = 4997;

} // namespace

CString TemplateFolders::GetTemplateFolder(const CString& key)
{
    if (key.ToQString() == QLatin1String("USER_TEMPL")) {
        const VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
        return user ? user->GetString(LoadResString(kDirectoriesSection), LoadResString(kTemplatesValue)) : CString();
    }
    return GetInstallRegistryPath(CString(u"StartupPageWizard\\Folders"), key);
}

CString TemplateFolders::GetTemplatePath(DornelDoc& document)
{
    const QString stored = document.GetKeyValues().m_strLastInitTemplate.ToQString();
    const qsizetype mark = stored.indexOf(QLatin1Char('%'));
    // Rejects text without a mark (-1) as well as an empty key (0). In "USER_TEMPL%a" the mark is
    // at 10 and the rest starts at 11.
    if (stored.isEmpty() || mark <= 0)
        return CString();
    const CString folder = GetTemplateFolder(CString(stored.left(mark)));
    if (folder.IsEmpty())
        return CString();
    // Nothing is put between the two, so any separator must come from the folder or the rest.
    return folder + CString(stored.mid(mark + 1));
}
