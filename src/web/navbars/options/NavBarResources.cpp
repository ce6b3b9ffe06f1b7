/*
 * Finds files in the installation's navigation-bar types folder and turns them into document
 * resources. The folder is looked up again on each call, so no path is cached here. Loading joins
 * the folder and a relative name, imports the file when it is on disk, and otherwise may fall back
 * to a resource the caller already holds. Refreshing starts from an embedded resource instead and
 * replaces its content with the folder's copy.
 */
#include "web/navbars/options/NavBarResources.h"

#include <QDir>
#include <QFileInfo>

#include "model/IDornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/DocResource.h"
#include "web/navbars/options/NavBarScriptText.h"

namespace {
constexpr int kInstallationRegistry = 2;

CString WithSeparator(const CString& folder)
{
    // An empty folder stays empty so that callers can still test for it; a separator would turn it
    // into "/", the root.
    if (folder.IsEmpty() || folder.ToQString().endsWith(u'/') || folder.ToQString().endsWith(u'\\'))
        return folder;
    return folder + u"/";
}
// The file a missing resource names may be gone from the disk too, so the
// names count as well as the files.
bool NamesSameFile(const CString& held, const CString& fileName, const CString& path)
{
    // Cleaning makes spellings such as "a/./b.js" and "a/b.js" equal without asking the disk.
    const QString name = QDir::cleanPath(held.ToQString());
    return name == QDir::cleanPath(fileName.ToQString()) || name == QDir::cleanPath(path.ToQString()) ||
           VCFileName::IsSameFile(held, fileName) || VCFileName::IsSameFile(held, path);
}
} // namespace

CString GetNavBarTypesFolder()
{
    VCAppRegistry* registry = VCAppRegistry::Instance();
    const VCRegistry* install = registry ? registry->GetRegistry(kInstallationRegistry) : nullptr;
    if (!install)
        return CString();
    const QString value = install->GetString(u"Directories", u"ScriptNavBarDir").ToQString();
    if (value.isEmpty())
        return CString();
    // A relative folder lies beside the installation's registry file.
    const QString folder = QDir::isAbsolutePath(value)
                               ? QDir::cleanPath(value)
                               : QDir::cleanPath(QFileInfo(install->GetPath()).absoluteDir().filePath(value));
    // cleanPath drops a trailing slash, so it is put back here; callers append a file name
    // directly.
    return WithSeparator(CString(folder));
}

void RefreshNavBarResource(VorelGDI::DocResource* resource)
{
    if (!resource || !resource->IsEmbedded())
        return;
    const CString types = GetNavBarTypesFolder();
    if (types.IsEmpty())
        return;
    const CString fileName = resource->GetFileName();
    // Ends in a separator so that it can be compared with the types folder, which ends in one too.
    const CString folder = WithSeparator(VCFileName::GetFolder(fileName));
    if (!folder.IsEmpty() && folder != types)
        return;
    const CString title = VCFileName::GetFileTitle(fileName);
    const CString current = types + title;
    // With an empty title, current would be the folder itself, so that case is ruled out before
    // the disk is asked.
    if (title.IsEmpty() || !VCFileName::Exists(current))
        return;
    resource->EmbedFile(current, nullptr);
    // The bare name is set after embedding, so a later refresh still finds no folder and looks in
    // the types folder.
    if (folder.IsEmpty())
        resource->SetFileName(title);
}

Kernel::CPtr<VorelGDI::DocResource> LoadNavBarResource(ResourceManager* manager, const CString& fileName,
                                                        VorelGDI::DocResource* existing, bool warn)
{
    const CString path = GetNavBarTypesFolder() + fileName;
    Kernel::CPtr<VorelGDI::DocResource> result;
    if (!fileName.IsEmpty() && VCFileName::Exists(path)) {
        if (manager) {
            result = manager->FindOrImportResource(path, true, RUNTIME_CLASS(FileResource));
        } else {
            Kernel::CPtr<FileResource> file(new FileResource);
            if (file->Create(path, true, nullptr))
                result = Kernel::CPtr<VorelGDI::DocResource>(file.get());
        }
    } else if (existing && NamesSameFile(existing->GetFileName(), fileName, path)) {
        // Reached only when the name is empty or the file is missing; a file that exists but fails
        // to import does not fall back to the held resource.
        result = Kernel::CPtr<VorelGDI::DocResource>(existing);
    }
    if (!result && warn)
        if (IModelUIServices* ui = ModelServices::GetUIServices())
            ui->ShowWarning(0, FormatNavBarText(u"Could not load resource %s", path));
    return result;
}

Kernel::CPtr<VorelGDI::DocResource> LoadNavBarResource(IDornelDoc* document, const CString& fileName,
                                                        VorelGDI::DocResource* existing, bool warn)
{
    // A null document becomes a null manager, which gives a new resource that belongs to no
    // document's manager.
    return LoadNavBarResource(document ? document->GetResourceManager() : nullptr, fileName, existing, warn);
}
