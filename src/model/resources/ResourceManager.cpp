/*
 * Keeps a document's resources in a list, finds them by name, file or content, and lets equal ones
 * be shared. The list holds plain pointers and does not keep its entries alive; a removed entry
 * leaves a null hole until Compact closes it. Each entry has a filing with its place and, once
 * hashed, its identity key. Entries without a key wait in m_Unkeyed, and FileUnkeyed has to run
 * before a search by key can see them. While a document loads, a separate hold keeps the read
 * resources alive until SetLoading(false), and ReadResourceRef replaces later references by equal
 * listed resources.
 */
#include "model/resources/ResourceManager.h"

#include <QImageReader>

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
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
    // Lower case because Qt lists its formats that way.
    const QByteArray extension = VCFileName::GetExtension(fileName).ToQString().toLower().toUtf8();
    if (extension.isEmpty() || !QImageReader::supportedImageFormats().contains(extension))
        return CString();
    // Both spellings lead to one filter name: Photo.JPG and photo.jpeg give jpeg.
    return CString(QString::fromUtf8(extension == "jpg" ? QByteArray("jpeg") : extension));
}

// Keeps a resource read from an archive alive as long as the archive: it
// may be dropped for an equal one of the manager while later references in
// the archive still point back at it.
class KeptResource : public CArchiveKeeper
{
public:
    // Only holds the reference; the archive destroys its keepers and so lets the resource go.
    explicit KeptResource(Kernel::CPtr<DocResource> resource) : m_resource(std::move(resource)) {}

private:
    Kernel::CPtr<DocResource> m_resource;
};

// Folds one more part into a hash. The shifted copies of the seed make the order of the parts
// count, so names with the same letters in another order normally hash apart.
std::size_t Mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A hash of what DocResource::operator== compares, so that equal resources
// hash alike: the kind (run-time class), the embedding, the name folded as
// the case-blind comparison folds it, and the bytes' checksum (embedded) or
// the file's time (linked). The kinds' own equality only narrows the base's.
std::size_t IdentityKey(const DocResource& resource)
{
    std::size_t key = Mix(std::hash<const void*>()(resource.GetRuntimeClass()), resource.IsEmbedded() ? 1 : 2);
    const QString& name = resource.GetFileName().ToQString();
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t unit = name.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            unit = QChar::surrogateToUcs4(name.at(i).unicode(), name.at(++i).unicode());
        key = Mix(key, QChar::toCaseFolded(unit));
    }
    // A linked resource is told apart by its file's time, so no file content has to be read for
    // the key.
    if (!resource.IsEmbedded())
        return Mix(key, static_cast<std::size_t>(resource.GetTimeStamp()));
    const Kernel::RefRawData* data = resource.GetResourceData().get();
    // A resource without bytes counts with a checksum of 0.
    return Mix(key, data ? VCCRC32::DataCRC32(data->GetData(), static_cast<std::size_t>(data->GetSize())) : 0);
}

} // namespace

ResourceManager::ResourceManager(IDornelDoc* document)
    : m_pDocument(document)
{
}

ResourceManager::~ResourceManager()
{
    // Resources can outlive the manager, so each is detached from it. This comes before the hold
    // is cleared, because that may destroy some of them while the list still points there.
    for (DocResource* resource : m_Resources)
        if (resource)
            resource->AttachToManager(nullptr);
    m_Resources.clear();
    m_Filings.clear();
    m_ByIdentity.clear();
    m_LoadingHold.clear();
}

DocResource* ResourceManager::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // Indexes count entries, not holes, so the holes are closed before the index is used as a
    // place.
    Compact();
    return m_Resources[static_cast<std::size_t>(index)];
}

// Closes the holes without changing the order of the entries. It moves elements of m_Resources, so
// it must not run while a loop walks that list.
void ResourceManager::Compact() const
{
    if (m_nHoles == 0)
        return;
    std::erase(m_Resources, nullptr);
    m_nHoles = 0;
    // The filings still hold the old places: when A, hole, B becomes A, B, the place of B goes
    // from 2 to 1. Without this RemoveResource would clear the wrong entry.
    for (std::size_t place = 0; place < m_Resources.size(); ++place)
        m_Filings.at(m_Resources[place]).place = place;
}

bool ResourceManager::AddResource(DocResource* resource)
{
    return Append(resource, std::nullopt);
}

// Takes a key when the caller has already computed one, and files the resource at once. Otherwise
// the resource waits in m_Unkeyed, and its bytes are not hashed until someone searches for an
// equal. Null and resources already listed are refused.
bool ResourceManager::Append(DocResource* resource, std::optional<std::size_t> key)
{
    if (!resource || Contains(resource))
        return false;
    m_Resources.push_back(resource);
    // Remembered so that removal finds the entry without a search through the list.
    const std::size_t place = m_Resources.size() - 1;
    if (key) {
        m_Filings.emplace(resource, Filing{place, true, *key});
        m_ByIdentity.emplace(*key, resource);
    } else {
        m_Filings.emplace(resource, Filing{place});
        m_Unkeyed.push_back(resource);
        PruneUnkeyed();
    }
    // Done last, when the resource is fully listed, so a call back into the manager from here
    // would find it.
    resource->AttachToManager(this);
    return true;
}

bool ResourceManager::AddResource(IPropHandler* resource)
{
    // A handler that is no DocResource turns into null here and is refused like null.
    return AddResource(dynamic_cast<DocResource*>(resource));
}

// Works from the pointer and the stored filing alone and never looks into the resource. A pointer
// left in m_Unkeyed is sorted out later by FileUnkeyed or PruneUnkeyed.
bool ResourceManager::RemoveResource(DocResource* resource)
{
    const auto filing = m_Filings.find(resource);
    if (filing == m_Filings.end())
        return false;
    Unfile(resource, filing->second);
    // A hole instead of an erase keeps the places of all later entries right.
    m_Resources[filing->second.place] = nullptr;
    ++m_nHoles;
    m_Filings.erase(filing);
    // Waits until holes outnumber entries, so the cost of moving the list is spread over many
    // removals: 65 holes beside 64 entries are closed, 65 beside 100 are not.
    if (m_nHoles > 64 && m_nHoles > m_Filings.size())
        Compact();
    return true;
}

bool ResourceManager::Contains(const DocResource* resource) const
{
    return resource && m_Filings.find(resource) != m_Filings.end();
}

// To be called when something that IdentityKey reads has changed. The entry is taken out under its
// stored old key, since a newly computed one would no longer lead to it, and waits to be hashed
// again. The place in the list stays. An entry without a key is already waiting.
void ResourceManager::OnResourceIdentityChanged(DocResource* resource)
{
    const auto filing = m_Filings.find(resource);
    if (filing == m_Filings.end() || !filing->second.keyed)
        return;
    Unfile(resource, filing->second);
    m_Unkeyed.push_back(resource);
}

void ResourceManager::Unfile(DocResource* resource, Filing& filing)
{
    if (!filing.keyed)
        return;
    // Equal resources, and by chance different ones, can share a key, so the entry is picked by
    // its pointer.
    const auto [first, last] = m_ByIdentity.equal_range(filing.key);
    for (auto it = first; it != last; ++it) {
        if (it->second == resource) {
            m_ByIdentity.erase(it);
            break;
        }
    }
    // The resource is not put into m_Unkeyed here: OnResourceIdentityChanged does that, while
    // RemoveResource goes on to erase the filing.
    filing.keyed = false;
}

void ResourceManager::PruneUnkeyed()
{
    // Many additions and removals without a look-up between them leave
    // pointers that are no longer listed.
    if (m_Unkeyed.size() <= 2 * m_Filings.size() + 64)
        return;
    // Sorted because unique only drops neighbours that are the same.
    std::sort(m_Unkeyed.begin(), m_Unkeyed.end());
    m_Unkeyed.erase(std::unique(m_Unkeyed.begin(), m_Unkeyed.end()), m_Unkeyed.end());
    // The pointers are only looked up, not followed, as some may belong to resources that no
    // longer exist.
    std::erase_if(m_Unkeyed, [this](const DocResource* resource) {
        const auto filing = m_Filings.find(resource);
        return filing == m_Filings.end() || filing->second.keyed;
    });
}

void ResourceManager::FileUnkeyed()
{
    // A pointer here may have been removed since (and even listed again at
    // the same address): only listed, unkeyed ones are filed.
    std::vector<DocResource*> pending;
    // Swapped out first, so a pointer added to m_Unkeyed during the loop does not disturb the
    // vector being walked.
    pending.swap(m_Unkeyed);
    for (DocResource* resource : pending) {
        const auto filing = m_Filings.find(resource);
        // Also catches a pointer that is waiting twice: the first pass has given it a key, and the
        // second skips it.
        if (filing == m_Filings.end() || filing->second.keyed)
            continue;
        filing->second.keyed = true;
        filing->second.key = IdentityKey(*resource);
        m_ByIdentity.emplace(filing->second.key, resource);
    }
}

// The key only narrows the choice; the comparison decides, because different resources can hash
// alike. Entries still waiting for a key are not seen, so callers run FileUnkeyed first.
DocResource* ResourceManager::FindEqual(const DocResource& resource, std::size_t key) const
{
    const auto [first, last] = m_ByIdentity.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (*it->second == resource)
            return it->second;
    }
    return nullptr;
}

// Goes by the name alone, ignoring case, and returns the first match in list order whatever its
// kind or embedding.
DocResource* ResourceManager::FindResourceW(const CString& fileName)
{
    for (DocResource* resource : m_Resources) {
        if (resource && resource->GetFileName().CompareNoCase(fileName) == 0)
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindResource(const CString& fileName, bool embedded, const CRuntimeClass* cls,
                                           std::optional<qint64> timeStamp)
{
    if (!timeStamp) {
        qint64 time = 0;
        // Without a given time the file has to be there to supply one, even when an embedded copy
        // is wanted.
        if (!VCFileName::GetModificationTime(fileName, time))
            return nullptr;
        timeStamp = time;
    }
    for (DocResource* resource : m_Resources) {
        if (!resource || resource->GetFileName().IsEmpty() || resource->GetFileName().CompareNoCase(fileName) != 0
            || resource->IsEmbedded() != embedded || (cls && resource->GetRuntimeClass() != cls))
            continue;
        // For a linked resource the name is enough: it is brought up to date with its file instead
        // of being compared by time.
        if (!embedded) {
            if (resource->NeedUpdate())
                resource->UpdateLinked(nullptr);
            return resource;
        }
        // An embedded copy only counts when it was taken from the file at this time; after a
        // change on disk the search goes on and may end with null.
        if (resource->GetTimeStamp() == *timeStamp)
            return resource;
    }
    return nullptr;
}

Kernel::CPtr<DocResource> ResourceManager::FindOrImportResource(const CString& fileName, bool embed,
                                                                const CRuntimeClass* cls)
{
    // Comes before the class is tested: a null class accepts a listed resource of any class, but
    // cannot create a new one.
    if (DocResource* found = FindResource(fileName, embed, cls))
        return found;
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(DocResource)))
        return nullptr;
    Kernel::CPtr<DocResource> resource(dynamic_cast<DocResource*>(cls->CreateObject()));
    if (!resource)
        return nullptr;
    // A filter that the class sets itself is kept.
    if (resource->GetImportFilter().IsEmpty())
        resource->SetImportFilter(ImportFilterForExtension(fileName));
    if (!resource->Create(fileName, embed, nullptr))
        return nullptr;
    // Listed only after Create has succeeded, so a failed import leaves no entry. The returned
    // pointer is what keeps the new resource alive.
    AddResource(resource.get());
    return resource;
}

// Stricter than FindResource: it wants a class, compares files instead of the text of names,
// requires the same time and never updates what it finds.
DocResource* ResourceManager::FindLinkedResource(const CString& fileName, const CRuntimeClass* cls)
{
    qint64 time = 0;
    if (!cls || !VCFileName::Exists(fileName) || !VCFileName::GetModificationTime(fileName, time))
        return nullptr;
    for (DocResource* resource : m_Resources) {
        if (resource && !resource->IsEmbedded() && resource->GetRuntimeClass() == cls
            && VCFileName::IsSameFile(resource->GetFileName(), fileName) && resource->GetTimeStamp() == time)
            return resource;
    }
    return nullptr;
}

DocResource* ResourceManager::FindEqualResource(const DocResource* resource)
{
    if (!resource)
        return nullptr;
    // A listed resource is its own answer, which saves hashing it.
    if (Contains(resource))
        return const_cast<DocResource*>(resource);
    FileUnkeyed();
    return FindEqual(*resource, IdentityKey(*resource));
}

// The result may be another object than the one passed in, so the caller has to go on with what is
// returned.
IPropHandler* ResourceManager::ShareResource(IPropHandler* resource)
{
    auto* read = dynamic_cast<DocResource*>(resource);
    return read ? FindEqualOrAdd(read) : nullptr;
}

DocResource* ResourceManager::FindEqualOrAdd(DocResource* resource)
{
    if (!resource || Contains(resource))
        return resource;
    FileUnkeyed();
    // Computed once and used for both the search and the new entry.
    const std::size_t key = IdentityKey(*resource);
    if (DocResource* equal = FindEqual(*resource, key))
        return equal;
    Append(resource, key);
    return resource;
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
        // Pictures that are not loaded are passed over, so the search does not load them just to
        // compare. A hole gives a null picture and is skipped here too.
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
        return resource && resource->GetFileName().CompareNoCase(name) == 0;
    });
}

void ResourceManager::MakeUniqueFileName(CString& name, const CString& base, int& counter,
                                         const CString& extension) const
{
    do {
        // Counts before the first try: from 0 with the base Picture and png the first name is
        // Picture 1.png. If that is taken it becomes Picture 2.png, and the counter stays at 2, so
        // the next call starts with 3.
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
                       [](const DocResource* resource) { return resource && !resource->IsEmbedded(); });
}

void ResourceManager::LocateMissingResources(bool ask)
{
    // Locating asks the user, who may take any time; the list is walked as
    // it stood.
    Compact();
    const std::vector<DocResource*> resources = m_Resources;
    for (DocResource* resource : resources) {
        // Contains comes first because it only compares the pointer: an entry of the copy may have
        // been removed or destroyed while an earlier question was open.
        if (Contains(resource) && !resource->IsEmbedded() && !resource->ValidateLink(false))
            resource->LocateResource(GetDocumentPath(), ask);
    }
}

bool ResourceManager::UpdateChangedLinks()
{
    bool reloaded = false;
    for (DocResource* resource : m_Resources) {
        qint64 time = 0;
        // A link whose file is missing is left as it is, with the content it has.
        if (!resource || resource->IsEmbedded() || !VCFileName::Exists(resource->GetFileName())
            || !VCFileName::GetModificationTime(resource->GetFileName(), time) || time == resource->GetTimeStamp())
            continue;
        resource->FreeResource();
        resource->LoadResource(nullptr);
        // This time was read before the load. If the file changes during the load, its new time
        // differs from the stored one, and the next call reloads it.
        resource->SetTimeStamp(time);
        reloaded = true;
    }
    return reloaded;
}

// The two answers for all files are remembered and settle later calls without a box. The answers
// for a single file are stored as well, but fall into the default above, so the next file is asked
// about again.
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
    // From here on, each way out with false leaves chosenFile as the caller passed it.
    if (!AskToLocate(message))
        return false;
    const CString extension = VCFileName::GetExtension(missingFile);
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    VCFileDialog dialog(true, extension, VCFileName::GetFileTitle(missingFile), kFileMustExist,
                        filters ? filters->GetImportFilter(extension) : CString());
    dialog.SetTitle(LoadResString(IdsSelectFileName));
    CString folder = VCFileName::GetFolder(missingFile);
    // Ends the folder with a slash, so /home/a is handed to the dialog as /home/a/.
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

// Returns the previous state so that a caller can restore it. Turning loading off also lets go of
// the resources that Serialize held; one that nothing else refers to by then ends here.
bool ResourceManager::SetLoading(bool loading)
{
    const bool previous = m_bLoadingFromList;
    m_bLoadingFromList = loading;
    if (!loading) {
        std::vector<Kernel::CPtr<DocResource>> held;
        // Moved to a local first, so that resources which end with it find the flag and the hold
        // already in their final state if they call back.
        held.swap(m_LoadingHold);
    }
    return previous;
}

// Gives the listed resources numbers in the archive, so that references in it can point to them.
// The archive numbers objects in the order they are mapped, so the list order matters.
void ResourceManager::MapObjects(CArchive& ar)
{
    if (!ar.IsLoading() || !m_bLoadingFromList)
        return;
    for (DocResource* resource : m_Resources)
        if (resource)
            ar.MapObject(resource);
}

void ResourceManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    // Stays on after this method returns; SetLoading(false) ends it and releases the hold.
    m_bLoadingFromList = true;
    // Each element is at least an object tag.
    const ULONGLONG count = ar.ReadCount(2);
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<DocResource> resource(static_cast<DocResource*>(ar.ReadObject(RUNTIME_CLASS(DocResource))));
        if (!resource)
            continue;
        // The list does not keep the resource alive, and the local pointer ends with this pass, so
        // the hold has to.
        m_LoadingHold.push_back(resource);
        // Added without a search for an equal, so each resource read gets its own entry in the
        // order of the archive.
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
    // Done before the exchange below, which may leave this as the last reference to the object
    // that was read.
    if (read)
        ar.Keep(std::make_unique<KeptResource>(read));
    ResourceManager* manager = GetArchiveResourceManager(ar);
    // The object is taken as read without a manager, while the list itself is loading, or when it
    // is already listed. A null reference is passed on as null.
    if (!manager || !read || manager->IsLoading() || manager->Contains(read.get())) {
        resource = std::move(read);
        return;
    }
    // Either an equal listed resource replaces the one read, or that one joins the list.
    resource = manager->FindEqualOrAdd(read.get());
}
