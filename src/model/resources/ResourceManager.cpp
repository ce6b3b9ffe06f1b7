#include "model/resources/ResourceManager.h"

#include <QImageReader>

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFFStorage.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCFileName.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/FilterManager.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

using VorelGDI::DocResource;

namespace {

// The picture format the import filters read a file of this extension
// with; empty when no reader takes it.
CString ImportFilterForExtension(const CString& fileName)
{
    const QByteArray extension = VCFileName::GetExtension(fileName).ToQString().toLower().toUtf8();
    if (extension.isEmpty() || !QImageReader::supportedImageFormats().contains(extension))
        return CString();
    return CString(QString::fromUtf8(extension == "jpg" ? QByteArray("jpeg") : extension));
}

// Keeps a resource read from an archive alive as long as the archive: it
// may be dropped for an equal one of the manager while later references in
// the archive still point back at it.
class KeptResource : public CArchiveKeeper
{
public:
    explicit KeptResource(Kernel::CPtr<DocResource> resource) : m_resource(std::move(resource)) {}

private:
    Kernel::CPtr<DocResource> m_resource;
};

} // namespace

ResourceManager::ResourceManager(IDornelDoc* document)
    : m_pDocument(document)
{
}

ResourceManager::~ResourceManager()
{
    for (DocResource* resource : m_Resources)
        resource->AttachToManager(nullptr);
    m_Resources.clear();
    m_LoadingHold.clear();
}

DocResource* ResourceManager::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Resources[static_cast<std::size_t>(index)];
}

bool ResourceManager::AddResource(DocResource* resource)
{
    if (!resource || Contains(resource))
        return false;
    m_Resources.push_back(resource);
    resource->AttachToManager(this);
    return true;
}

bool ResourceManager::AddResource(IPropHandler* resource)
{
    return AddResource(dynamic_cast<DocResource*>(resource));
}

bool ResourceManager::RemoveResource(DocResource* resource)
{
    const auto found = std::find(m_Resources.begin(), m_Resources.end(), resource);
    if (found == m_Resources.end())
        return false;
    m_Resources.erase(found);
    return true;
}

bool ResourceManager::Contains(const DocResource* resource) const
{
    return resource && std::find(m_Resources.begin(), m_Resources.end(), resource) != m_Resources.end();
}

DocResource* ResourceManager::FindResourceW(const CString& fileName)
{
    for (DocResource* resource : m_Resources) {
        if (resource->GetFileName().CompareNoCase(fileName) == 0)
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindResource(const CString& fileName, bool embedded, const CRuntimeClass* cls,
                                           std::optional<qint64> timeStamp)
{
    if (!timeStamp) {
        qint64 time = 0;
        if (!VCFileName::GetModificationTime(fileName, time))
            return nullptr;
        timeStamp = time;
    }
    for (DocResource* resource : m_Resources) {
        if (resource->GetFileName().IsEmpty() || resource->GetFileName().CompareNoCase(fileName) != 0
            || resource->IsEmbedded() != embedded || (cls && resource->GetRuntimeClass() != cls))
            continue;
        if (!embedded) {
            if (resource->NeedUpdate())
                resource->UpdateLinked(nullptr);
            return resource;
        }
        if (resource->GetTimeStamp() == *timeStamp)
            return resource;
    }
    return nullptr;
}

Kernel::CPtr<DocResource> ResourceManager::FindOrImportResource(const CString& fileName, bool embed,
                                                                const CRuntimeClass* cls)
{
    if (DocResource* found = FindResource(fileName, embed, cls))
        return found;
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(DocResource)))
        return nullptr;
    Kernel::CPtr<DocResource> resource(dynamic_cast<DocResource*>(cls->CreateObject()));
    if (!resource)
        return nullptr;
    if (resource->GetImportFilter().IsEmpty())
        resource->SetImportFilter(ImportFilterForExtension(fileName));
    if (!resource->Create(fileName, embed, nullptr))
        return nullptr;
    AddResource(resource.get());
    return resource;
}

DocResource* ResourceManager::FindLinkedResource(const CString& fileName, const CRuntimeClass* cls)
{
    qint64 time = 0;
    if (!cls || !VCFileName::Exists(fileName) || !VCFileName::GetModificationTime(fileName, time))
        return nullptr;
    for (DocResource* resource : m_Resources) {
        if (!resource->IsEmbedded() && resource->GetRuntimeClass() == cls
            && VCFileName::IsSameFile(resource->GetFileName(), fileName) && resource->GetTimeStamp() == time)
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindEqualResource(const DocResource* resource)
{
    if (!resource)
        return nullptr;
    for (DocResource* listed : m_Resources) {
        if (*listed == *resource)
            return listed;
    }
    return nullptr;
}

IPropHandler* ResourceManager::FindEqualResource(IPropHandler* resource)
{
    return FindEqualResource(static_cast<const DocResource*>(dynamic_cast<DocResource*>(resource)));
}

DocResource* ResourceManager::FindBitmapResource(const VorelGDI::CBitmap* bitmap)
{
    if (!bitmap)
        return nullptr;
    for (DocResource* resource : m_Resources) {
        auto* picture = dynamic_cast<VorelGDI::BitmapResource*>(resource);
        if (!picture || !picture->IsLoaded() || !picture->IsEmbedded())
            continue;
        const Kernel::CPtr<VorelGDI::CBitmap> held = picture->GetBitmap(true);
        if (held && *held == *bitmap)
            return resource;
    }
    return nullptr;
}

bool ResourceManager::IsFileNameUnused(const CString& name) const
{
    return std::none_of(m_Resources.begin(), m_Resources.end(), [&name](const DocResource* resource) {
        return resource->GetFileName().CompareNoCase(name) == 0;
    });
}

void ResourceManager::MakeUniqueFileName(CString& name, const CString& base, int& counter,
                                         const CString& extension) const
{
    do {
        ++counter;
        name.Format(u"%s %d.%s", base, counter, extension);
    } while (!IsFileNameUnused(name));
}

void ResourceManager::MakeUniqueFileName(CString& name, const CString& base, int& counter,
                                         const DocResource* resource) const
{
    MakeUniqueFileName(name, base, counter, resource ? resource->GetPreferredFileExtension() : CString());
}

bool ResourceManager::HasLinkedResources() const
{
    return std::any_of(m_Resources.begin(), m_Resources.end(),
                       [](const DocResource* resource) { return !resource->IsEmbedded(); });
}

void ResourceManager::LocateMissingResources(bool ask)
{
    // Locating asks the user, who may take any time; the list is walked as
    // it stood.
    const std::vector<DocResource*> resources = m_Resources;
    for (DocResource* resource : resources) {
        if (Contains(resource) && !resource->IsEmbedded() && !resource->ValidateLink(false))
            resource->LocateResource(GetDocumentPath(), ask);
    }
}

bool ResourceManager::UpdateChangedLinks()
{
    bool reloaded = false;
    for (DocResource* resource : m_Resources) {
        qint64 time = 0;
        if (resource->IsEmbedded() || !VCFileName::Exists(resource->GetFileName())
            || !VCFileName::GetModificationTime(resource->GetFileName(), time) || time == resource->GetTimeStamp())
            continue;
        resource->FreeResource();
        resource->LoadResource(nullptr);
        resource->SetTimeStamp(time);
        reloaded = true;
    }
    return reloaded;
}

bool ResourceManager::AskToLocate(const CString& message)
{
    switch (GetPromptState()) {
    case PromptLocateAll:
        return true;
    case PromptSkipAll:
        return false;
    default:
        break;
    }
    // A box closed without an answer skips this file.
    int state = PromptSkip;
    switch (IResourcePrompts::Show(IdsCannotFindLinkedFile, message, kLocateStyle | MB_ICONQUESTION)) {
    case IDYES:
        state = PromptLocate;
        break;
    case IDYESTOALL:
        state = PromptLocateAll;
        break;
    case IDNOTOALL:
        state = PromptSkipAll;
        break;
    default:
        break;
    }
    SetPromptState(state);
    return state == PromptLocate || state == PromptLocateAll;
}

bool ResourceManager::BrowseForFile(const CString& missingFile, CString& chosenFile)
{
    CString message;
    try {
        message.Format(LoadResString(IdsCannotFindLinkedFile), missingFile);
    } catch (const CFormatException&) {
        // A translated text that does not take the name is shown as it is.
        message = LoadResString(IdsCannotFindLinkedFile);
    }
    if (!AskToLocate(message))
        return false;
    const CString extension = VCFileName::GetExtension(missingFile);
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    VCFileDialog dialog(true, extension, VCFileName::GetFileTitle(missingFile), kFileMustExist,
                        filters ? filters->GetImportFilter(extension) : CString());
    dialog.SetTitle(LoadResString(IdsSelectFileName));
    CString folder = VCFileName::GetFolder(missingFile);
    if (!folder.IsEmpty() && !folder.ToQString().endsWith(u'/'))
        folder += u'/';
    dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return false;
    chosenFile = dialog.GetPathName();
    return true;
}

VCFFStorage* ResourceManager::GetResourceStorage()
{
    // Asked of the current root each time: the root changes when the
    // document is saved to a new compound file.
    VCFFStorage* root = m_pDocument ? m_pDocument->GetRootStorage() : nullptr;
    return root ? root->OpenStorage(u"ResourceStorage", true) : nullptr;
}

bool ResourceManager::SetLoading(bool loading)
{
    const bool previous = m_bLoadingFromList;
    m_bLoadingFromList = loading;
    if (!loading) {
        std::vector<Kernel::CPtr<DocResource>> held;
        held.swap(m_LoadingHold);
    }
    return previous;
}

void ResourceManager::MapObjects(CArchive& ar)
{
    if (!ar.IsLoading() || !m_bLoadingFromList)
        return;
    for (DocResource* resource : m_Resources)
        ar.MapObject(resource);
}

void ResourceManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    m_bLoadingFromList = true;
    // Each element is at least an object tag.
    const ULONGLONG count = ar.ReadCount(2);
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<DocResource> resource(static_cast<DocResource*>(ar.ReadObject(RUNTIME_CLASS(DocResource))));
        if (!resource)
            continue;
        m_LoadingHold.push_back(resource);
        AddResource(resource.get());
    }
}

ResourceManager* GetArchiveResourceManager(const CArchive& ar)
{
    auto* document = dynamic_cast<IDornelDoc*>(ar.m_pDocument);
    return document ? document->GetResourceManager() : nullptr;
}

void ReadResourceRef(CArchive& ar, Kernel::CPtr<DocResource>& resource, const CRuntimeClass* requested)
{
    Kernel::CPtr<DocResource> read(
        static_cast<DocResource*>(ar.ReadObject(requested ? requested : RUNTIME_CLASS(DocResource))));
    if (read)
        ar.Keep(std::make_unique<KeptResource>(read));
    ResourceManager* manager = GetArchiveResourceManager(ar);
    if (!manager || !read || manager->IsLoading() || manager->Contains(read.get())) {
        resource = std::move(read);
        return;
    }
    if (DocResource* equal = manager->FindEqualResource(static_cast<const DocResource*>(read.get()))) {
        resource = equal;
        return;
    }
    manager->AddResource(read.get());
    resource = std::move(read);
}
