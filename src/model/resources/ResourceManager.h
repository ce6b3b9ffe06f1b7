#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gdi/render/CGDIResourceManager.h"
#include "platform/gdi/render/IResManager.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/DialogResults.h"

class CArchive;
class IDornelDoc;
class VCFFStorage;

namespace VorelGDI {
class CBitmap;
class DocResource;
} // namespace VorelGDI

// The register of a document's resources: pictures, sounds, videos, applets
// and linked or embedded files that objects, links and site settings use.
// The list does not own its resources (their users share them by counted
// references); a resource leaves the list when it is destroyed. A resource
// stands at most once in the list.
class ResourceManager : public CObject, public VorelGDI::CGDIResourceManager, public VorelGDI::IResManager
{
public:
    // The prompt text of a missing linked file, and the file dialog's title.
    static constexpr UINT IdsCannotFindLinkedFile = 1426;
    static constexpr UINT IdsSelectFileName = 2528;
    // The dialog's option: the chosen file must exist.
    static constexpr DWORD kFileMustExist = 4096;
    // The message-box type of the question: yes locates the file, no skips
    // it, and the "to all" answers do so for every further one.
    static constexpr UINT kLocateStyle = MB_YESNOTOALL;

    explicit ResourceManager(IDornelDoc* document);
    ~ResourceManager() override;

    IDornelDoc* GetDocument() const { return m_pDocument; }

    // --- the list
    int GetCount() const { return static_cast<int>(m_Filings.size()); }
    VorelGDI::DocResource* GetAt(int index) const;
    // False for null or for a resource already listed; otherwise appends it
    // and attaches it to this manager.
    bool AddResource(VorelGDI::DocResource* resource) override;
    // The handler cast to a resource, then as above.
    bool AddResource(IPropHandler* resource) override;
    // True when it was listed.
    bool RemoveResource(VorelGDI::DocResource* resource) override;
    bool Contains(const VorelGDI::DocResource* resource) const;

    // --- look-ups
    VorelGDI::DocResource* FindResourceW(const CString& fileName) override;
    VorelGDI::DocResource* FindResource(const CString& fileName, bool embedded, const CRuntimeClass* cls,
                                        std::optional<qint64> timeStamp = std::nullopt) override;
    // The listed resource when there is one; otherwise a new resource of the
    // class, created from the file and added. Null when the class makes no
    // resource or the file cannot be taken.
    Kernel::CPtr<VorelGDI::DocResource> FindOrImportResource(const CString& fileName, bool embed,
                                                             const CRuntimeClass* cls);
    // The first linked resource of exactly the class whose file is the same
    // file on disk and whose stored time is the file's.
    VorelGDI::DocResource* FindLinkedResource(const CString& fileName, const CRuntimeClass* cls);
    // A listed resource equal to the given one (operator==), found by a
    // hash of what equality compares; null for none.
    VorelGDI::DocResource* FindEqualResource(const VorelGDI::DocResource* resource);
    IPropHandler* FindEqualResource(IPropHandler* resource) override;
    // The listed resource equal to the given one; when none is, the given
    // one, added.
    VorelGDI::DocResource* FindEqualOrAdd(VorelGDI::DocResource* resource);
    IPropHandler* ShareResource(IPropHandler* resource) override;
    // Files a listed resource again under its new identity.
    void OnResourceIdentityChanged(VorelGDI::DocResource* resource) override;
    // The first loaded, embedded bitmap resource whose bitmap has the same
    // pixels as the given one.
    VorelGDI::DocResource* FindBitmapResource(const VorelGDI::CBitmap* bitmap);

    // --- file names
    // True when no resource's file name equals the name ignoring case.
    bool IsFileNameUnused(const CString& name) const;
    // "base counter.extension" with the counter raised until no resource
    // uses the name; the counter keeps the number used.
    void MakeUniqueFileName(CString& name, const CString& base, int& counter, const CString& extension) const;
    void MakeUniqueFileName(CString& name, const CString& base, int& counter,
                            const VorelGDI::DocResource* resource) const;

    // --- linked files
    bool HasLinkedResources() const;
    // Looks for every linked file that is missing; with ask set the user is
    // asked where files went that are not found beside the document.
    void LocateMissingResources(bool ask);
    // Reloads every linked resource whose file changed on disk; true when
    // one was reloaded.
    bool UpdateChangedLinks();
    bool AskToLocate(const CString& message) override;
    bool BrowseForFile(const CString& missingFile, CString& chosenFile) override;

    // The document's "ResourceStorage" sub-storage; null while the document
    // keeps no compound storage of its own.
    VCFFStorage* GetResourceStorage();

    // --- reading
    // Set while a document is read whose resource list came first; answers
    // the previous value. Clearing it lets go of the list's own hold on what
    // it read: resources no object took then leave.
    bool SetLoading(bool loading);
    bool IsLoading() const { return m_bLoadingFromList; }
    // While reading a list-first document: registers the listed resources in
    // the archive's object map, so object references resolve to them.
    void MapObjects(CArchive& ar);
    // Reading: the count and one resource object each, added to the list;
    // the loading flag is set. Writing stores nothing (users carry their
    // resources).
    void Serialize(CArchive& ar) override;

private:
    // Where a listed resource is filed by identity: not yet (keyed false)
    // until a look-up needs it, so that adding costs no checksum.
    struct Filing
    {
        // Its place in m_Resources.
        std::size_t place = 0;
        bool keyed = false;
        std::size_t key = 0;
    };
    void FileUnkeyed();
    void PruneUnkeyed();
    void Unfile(VorelGDI::DocResource* resource, Filing& filing);
    VorelGDI::DocResource* FindEqual(const VorelGDI::DocResource& resource, std::size_t key) const;
    bool Append(VorelGDI::DocResource* resource, std::optional<std::size_t> key);
    // Closes the holes removals left in m_Resources.
    void Compact() const;

    IDornelDoc* m_pDocument;
    // In the order they were added; a removal leaves a null hole, so that
    // taking every resource out one by one costs no shift of the rest.
    mutable std::vector<VorelGDI::DocResource*> m_Resources;
    mutable std::size_t m_nHoles = 0;
    mutable std::unordered_map<const VorelGDI::DocResource*, Filing> m_Filings;
    std::unordered_multimap<std::size_t, VorelGDI::DocResource*> m_ByIdentity;
    // Listed, or listed once and removed since: filed at the next look-up.
    std::vector<VorelGDI::DocResource*> m_Unkeyed;
    // Resources read from the list, held until loading ends.
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> m_LoadingHold;
    bool m_bLoadingFromList = false;
};

// Reads a resource reference of the document archive into the reference: a
// resource met before is the same object; one equal to a resource of the
// reading document's manager becomes that resource; any other joins the
// manager. While the manager reads a list-first document, or without a
// document, the resource stays as read. The stored class must be the
// requested one or derived from it.
void ReadResourceRef(CArchive& ar, Kernel::CPtr<VorelGDI::DocResource>& resource,
                     const CRuntimeClass* requested = nullptr);
// The reading document's manager, or null.
ResourceManager* GetArchiveResourceManager(const CArchive& ar);
