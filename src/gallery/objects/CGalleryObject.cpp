/*
 * Keeps a gallery's images, album slots and picture settings together with the export folder and
 * cache file that back them on disk. A set gets its folder and cache from Init, LoadProperties or
 * CopyFrom; all three set m_bInitialised, which turns a later Init into a no-op and tells the
 * destructor that there are files to hand over. Slow work goes to load, preview and embed threads
 * created on first use, which share the images and the cache with the set, so the destructor and
 * CloseCache stop them before touching the cache. Storing and loading follow one order: leading
 * table rows, folder name, images, cache name, remaining rows, album slots.
 */
#include "gallery/objects/CGalleryObject.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/gallery/CGalleryManager.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryIconPlaceholders.h"
#include "gallery/objects/CGalleryCacheEmbedThread.h"
#include "gallery/objects/CGalleryCacheLoadThread.h"
#include "gallery/objects/IGalleryImageList.h"
#include "gallery/objects/CGalleryCachePreviewThread.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/GalleryPropertyRows.h"
#include "gallery/objects/WriteGalleryExportFiles.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(CGalleryObject, VCObject, 0)

namespace {

// The rows before the export folder, the images and the cache name, and
// the album rows after them: the stored order.
constexpr std::size_t kRowsBeforeImages = 8;

// Files a gallery's players read, written into its export folder.
const char16_t* const kPlayerFiles[] = {u"images.xml", u"params.xml", u"params_silent.xml"};

// A folder's path ends with a separator; a marker or an empty text stays.
CString WithTrailingSeparator(const CString& folder)
{
    const QString& text = folder.ToQString();
    return text.isEmpty() || text.endsWith(u'/') ? folder : CString(text + u'/');
}

CString AlbumKey(int slot)
{
    // Slot 0 gives AlbumData_0. The same key is used for storing and loading, so changing it would
    // orphan the albums in documents already saved.
    return CString(QStringLiteral("AlbumData_%1").arg(slot));
}

CString RandomName(const QString& prefix, const QString& suffix)
{
    // The number is padded to eight hexadecimal digits: 0x1a2b with prefix G and suffix .tmp gives
    // G00001a2b.tmp. Nothing here checks that the name is free; the callers do that.
    return CString(prefix +
                   QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0') +
                   suffix);
}

} // namespace

// The row order matters, because StoreProperties and LoadProperties split the table by index: rows
// 0 to 7 (Embed to TwainExportDir) go before the folder name and images, rows 8 to 10 (the album
// numbers) after the cache name. A row added to the first group needs kRowsBeforeImages raised
// with it.
const AttributeTable<CGalleryObject>& CGalleryObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGalleryObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGalleryObject), nullptr,
        Accessor(&Self::IsEmbedded, &Self::SetEmbed, u"Embed", Bool{}, false, Property),
        Accessor(&Self::GetImageSize, &Self::SetImageSize, u"ImgSize", GalleryRows::AlwaysSize{}, CSize(),
                 Property),
        Accessor(&Self::GetBespokeImageSize, &Self::SetBespokeImageSize, u"BspkeImgSize", Size{}, CSize(),
                 Property),
        Accessor(&Self::GetDefaultImageSize, &Self::SetDefaultImageSize, u"DfaultImgSize",
                 GalleryRows::AlwaysSize{}, CSize(), Property),
        Accessor(&Self::GetThumbSize, &Self::SetThumbSize, u"TmbSize", GalleryRows::AlwaysSize{}, CSize(),
                 Property),
        Accessor(&Self::GetThumbAspect, &Self::SetThumbAspect, u"TmbAspect", GalleryRows::AlwaysBool{}, false,
                 Property),
        Accessor(&Self::GetImageQuality, &Self::SetImageQuality, u"ImgQuality", Int{}, Self::kDefaultQuality,
                 Property),
        Accessor(&Self::GetTwainExportDir, &Self::SetTwainExportDir, u"TwainExportDir", String{}, CString(),
                 Property),
        Accessor(&Self::GetEnableAlbumsValue, &Self::SetEnableAlbumsValue, u"EnableAlbums", Int{}, 0,
                 Property),
        Accessor(&Self::GetSupportsAlbumsValue, &Self::SetSupportsAlbumsValue, u"SupportsAlbums", Int{}, 0,
                 Property),
        Accessor(&Self::GetNumAlbums, &Self::SetNumAlbums, u"NumOfAlbums", Int{}, Self::kDefaultAlbums,
                 Property));
    return table;
}

CGalleryObject::CGalleryObject()
{
    ResetAlbums();
}

// m_pDocument is still null when CopyFrom runs, so its AttachToDocument call enters the new set in
// the register whenever the source has a document.
CGalleryObject::CGalleryObject(const CGalleryObject& other) : VCObject(other), PropertyExchangeHandler(other)
{
    CopyFrom(other);
}

CGalleryObject::~CGalleryObject()
{
    // The thread works on the images and the cache: it goes first.
    StopCacheThreads();
    // The register drops the set first, but m_pDocument keeps its value, since the same manager
    // receives the files further down.
    if (m_pDocument)
        m_pDocument->GetGalleryManager().RemoveSet(this);
    // The path has to be read before the cache is reset, because GetCacheFile returns an empty
    // text without a container. The container in turn goes before its file is handed over, so the
    // file is no longer in use by this set.
    const CString cacheFile = GetCacheFile();
    m_pCache.reset();
    if (!m_bInitialised)
        return;
    const bool deleteFiles = DeletesCacheFiles();
    CGalleryManager* manager = m_pDocument ? &m_pDocument->GetGalleryManager() : nullptr;
    const QDir folder(m_strExportPath.ToQString());
    // Passes on an image's picture and thumbnail. Images that are not cached or have no export
    // name are passed over, just as ExportImages passes over them.
    const auto handOverImage = [&](const CGalleryImage& image, bool keep) {
        if (!image.IsCached() || image.HasNoExportName())
            return;
        HandOver(manager, CString(folder.filePath(image.GetExportFileName().ToQString())), keep);
        HandOver(manager, CString(folder.filePath(image.GetThumbFileName().ToQString())), keep);
    };
    // An image's files are kept when a document names them, either because the image was loaded
    // from one or because it was written into one. With DeleteCacheFiles off, an image loaded from
    // a document is kept even if this session never saves, while one added and never saved is
    // handed over for deletion.
    for (const auto& image : m_images)
        handOverImage(*image, !deleteFiles && (image->IsLoadedFromDocument() || image->IsSavedInDocument()));
    for (const auto& image : m_removedImages)
        handOverImage(*image, false);
    // The cache and player files belong to the set as a whole, so they follow the set's own two
    // flags rather than those of its images.
    const bool keep = !deleteFiles && (m_bSavedInDocument || m_bFilesOwnedByDocument);
    if (!cacheFile.IsEmpty())
        HandOver(manager, cacheFile, keep);
    if (!m_strExportPath.IsEmpty())
        for (const char16_t* name : kPlayerFiles)
            HandOver(manager, CString(folder.filePath(QString::fromUtf16(name))), keep);
}

void CGalleryObject::HandOver(CGalleryManager* manager, const CString& path, bool keep) const
{
    // With a manager the decision is only recorded there. Without one the file is deleted at once,
    // but only below the cache root, so a path pointing elsewhere is left alone; a file to keep
    // needs no action.
    if (manager)
        manager->RegisterFile(path, keep);
    else if (!keep && CacheFolder::IsInsideRoot(path))
        QFile::remove(path.ToQString());
}

void CGalleryObject::AttachToDocument(DornelDoc* document)
{
    // Returning early for the same document keeps the set from being removed from the register and
    // added again. Null is allowed and just takes the set out. SetDocument, by contrast, changes
    // the pointer without touching the register.
    if (document == m_pDocument)
        return;
    if (m_pDocument)
        m_pDocument->GetGalleryManager().RemoveSet(this);
    m_pDocument = document;
    if (m_pDocument)
        m_pDocument->GetGalleryManager().AddSet(this);
}

void CGalleryObject::CopyFrom(const CGalleryObject& source)
{
    AttachToDocument(source.m_pDocument);
    m_embed.Set(source.IsEmbedded());
    m_strExportPath = source.m_strExportPath;
    m_imageSize.Set(source.GetImageSize());
    m_bespokeImageSize = source.m_bespokeImageSize;
    m_defaultImageSize = source.m_defaultImageSize;
    m_thumbSize.Set(source.GetThumbSize());
    m_thumbAspect.Set(source.GetThumbAspect());
    m_nImageQuality = source.m_nImageQuality;
    // The copy starts with no claim on the files: no document has stored it yet, so these flags
    // must not come over from the source. StoreProperties raises m_bSavedInDocument again at the
    // next document save.
    m_bFilesOwnedByDocument = false;
    m_bSavedInDocument = false;
    m_exportDirty.Set(false);
    m_bPreviewLimited = false;
    m_bHasStockImages = false;
    m_twainExportDir.Set(source.GetTwainExportDir());
    m_images.clear();
    for (const auto& image : source.m_images) {
        // Each clone has to point at this set, not at the one it was cloned from.
        std::unique_ptr<CGalleryImage> copy(image->Clone());
        copy->SetGallery(this);
        m_images.push_back(std::move(copy));
    }
    m_nNumAlbums = source.m_nNumAlbums;
    m_nEnableAlbums = source.m_nEnableAlbums;
    m_nSupportsAlbums = source.m_nSupportsAlbums;
    m_albums = source.m_albums;
    // The copy keeps a cache file of its own beside the source's; a copy
    // that fails starts empty and has every image cached again.
    StopCacheThreads();
    m_pCache.reset();
    if (source.m_pCache) {
        // The source's records are made whole before they are copied.
        source.WaitForLoad();
        // The source's container is closed without compacting before the file is copied, so that
        // the copy is taken from a file nobody is writing to.
        source.m_pCache->Close(false);
        NewCacheFile();
        const QString target = GetCacheFile().ToQString();
        // QFile::copy refuses to overwrite an existing file, so the target is cleared first.
        QFile::remove(target);
        const bool copied = QFile::copy(source.GetCacheFile().ToQString(), target);
        // OpenOrCreate stands first in the condition so that it runs even when the copy failed;
        // the new set then still has an open, empty container for the records to be built into.
        // The flag is added to those the image already has.
        if (!m_pCache->OpenOrCreate() || !copied)
            for (const auto& image : m_images)
                image->SetRegenFlags(image->GetRegenFlags() | CGalleryImage::kBuildRecord);
    }
    // Nothing is left to set up: the copy has its folder and cache.
    m_bInitialised = true;
}

CString CGalleryObject::GetGalleryCacheRoot()
{
    return CString(CacheFolder::GetRoot().ToQString() + QStringLiteral("/GalleryCache"));
}

bool CGalleryObject::DeletesCacheFiles()
{
    // A missing user registry or a missing entry counts as false, so files are kept unless the
    // setting says otherwise.
    const VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    return user && user->GetBool(CString(u"Misc"), CString(u"DeleteCacheFiles"), false);
}

CString CGalleryObject::MakeExportFolder()
{
    const QString root = GetGalleryCacheRoot().ToQString();
    if (!QDir().mkpath(root))
        return CString();
    // mkdir fails when the folder already exists, so creating it is also the test for a free name,
    // with no gap between checking and taking it. After 100 failures, for instance in a root that
    // cannot be written to, the result is empty.
    for (int tries = 0; tries < 100; ++tries) {
        const CString name = RandomName(QStringLiteral("G"), QStringLiteral(".tmp"));
        if (QDir(root).mkdir(name.ToQString()))
            return CString(root + u'/' + name.ToQString());
    }
    return CString();
}

// Only picks a name and gives it to a new container; CopyFrom and LoadProperties call OpenOrCreate
// afterwards. The name must be free within the folder because a copied or pasted set can share its
// export folder with another set's cache file.
void CGalleryObject::NewCacheFile()
{
    m_pCache = std::make_unique<GalleryCacheContainer>();
    const QDir folder(m_strExportPath.ToQString());
    CString name;
    do
        name = RandomName(QStringLiteral("C"), QStringLiteral(".cache"));
    while (folder.exists(name.ToQString()));
    m_pCache->SetFile(CString(folder.filePath(name.ToQString())));
}

void CGalleryObject::Init(DornelDoc* document)
{
    // A set that was loaded or copied already counts as set up, so calling Init on it must not
    // replace its folder and cache.
    if (m_bInitialised)
        return;
    AttachToDocument(document);
    m_strExportPath = MakeExportFolder();
    // The cache is named after its folder: folder X12.tmp holds X12.tmp.cache.
    m_pCache = std::make_unique<GalleryCacheContainer>();
    const QFileInfo folder(m_strExportPath.ToQString());
    m_pCache->SetFile(CString(folder.filePath() + u'/' + folder.fileName() + QStringLiteral(".cache")));
    ResetAlbums();
    m_bInitialised = true;
}

void CGalleryObject::InsertImage(std::unique_ptr<CGalleryImage> image)
{
    image->SetGallery(this);
    m_images.push_back(std::move(image));
}

void CGalleryObject::RemoveImage(CGalleryImage* image)
{
    const auto found =
        std::find_if(m_images.begin(), m_images.end(),
                     [image](const std::unique_ptr<CGalleryImage>& held) { return held.get() == image; });
    if (found == m_images.end())
        return;
    // The image leaves the load queue before its record is removed, so that a waiting request does
    // not write the record again.
    if (m_pLoadThread)
        m_pLoadThread->Dequeue(image);
    if (m_pCache && image->IsCached())
        m_pCache->RemoveRecord(image->GetCacheId());
    // The object is moved, not destroyed, so pointers to it held elsewhere stay valid until the
    // set ends, and the destructor can still find the names of its files. The erase below then
    // removes only the emptied slot.
    m_removedImages.push_back(std::move(*found));
    m_images.erase(found);
}

bool CGalleryObject::HasCachedImage() const
{
    return std::any_of(m_images.begin(), m_images.end(), [](const auto& image) { return image->IsCached(); });
}

bool CGalleryObject::EmbedStateMatches() const
{
    const bool embed = IsEmbedded();
    // Images that are not cached are ignored, so a set without cached images matches either
    // setting.
    return std::none_of(m_images.begin(), m_images.end(), [embed](const auto& image) {
        return image->IsCached() && (image->GetTicket() != nullptr) != embed;
    });
}

std::vector<CGalleryImage*> CGalleryObject::GetImagesInOrder() const
{
    // Three images at positions 1, 3 and 7 give the first, null and the second; position 7 lies
    // outside and is left out. If two images share a position, the one later in m_images takes the
    // slot. Callers must check for null.
    std::vector<CGalleryImage*> ordered(m_images.size(), nullptr);
    for (const auto& image : m_images) {
        const int position = image->GetPosition();
        if (position >= 1 && position <= int(ordered.size()))
            ordered[std::size_t(position - 1)] = image.get();
    }
    return ordered;
}

CSize CGalleryObject::GetEffectiveImageSize() const
{
    return m_bespokeImageSize == CSize() ? GetImageSize() : m_bespokeImageSize;
}

void CGalleryObject::SetTwainExportDir(const CString& folder)
{
    m_twainExportDir.Set(WithTrailingSeparator(folder));
}

CString CGalleryObject::GetExportFolder() const
{
    return m_strExportPath.IsEmpty() ? CString() : CString(m_strExportPath.ToQString() + u'/');
}

CString CGalleryObject::GetCacheFile() const
{
    return m_pCache ? m_pCache->GetFile() : CString();
}

int CGalleryObject::CountUsedAlbums() const
{
    if (!m_nEnableAlbums)
        return 0;
    // The album count is taken from the document unchecked, so it is clamped here to stay inside
    // the array: -1 counts no slots, and a number above kSlots counts them all.
    const int counted = std::clamp(m_nNumAlbums, 0, CGalleryAlbumData::kSlots);
    return int(std::count_if(m_albums.begin(), m_albums.begin() + counted,
                             [](const CGalleryAlbumData& album) { return !album.GetFile().IsEmpty(); }));
}

void CGalleryObject::ResetAlbums()
{
    for (int slot = 0; slot < CGalleryAlbumData::kSlots; ++slot)
        m_albums[std::size_t(slot)].ResetToDefault(slot);
}

bool CGalleryObject::ExchangeProperties(PropertyExchange& ex)
{
    return ex.IsStoring() ? StoreProperties(ex) : LoadProperties(ex);
}

bool CGalleryObject::IsDocumentSave(const PropertyExchange& ex)
{
    const VCClassPropertySession* session = ex.GetNode() ? ex.GetNode()->GetSession() : nullptr;
    // Starting from 1 means that only a stored status of 0 counts as a document save. A pass
    // without a node, a session or the value is treated as something else, and its files gain no
    // claim to be kept.
    int status = 1;
    return session && session->GetNamedValue(CString(u"AutoSaveStatus"), status) && status == 0;
}

bool CGalleryObject::StoreProperties(PropertyExchange& ex)
{
    // The marks are set before anything is written and are not cleared here by a later autosave or
    // clipboard pass, because the saved document goes on naming the files. The destructor reads
    // them to decide what to keep.
    if (IsDocumentSave(ex)) {
        m_bSavedInDocument = true;
        for (const auto& image : m_images)
            image->SetSavedInDocument(true);
    }
    const auto& table = GetAttributeTable();
    bool ok = Attributes::Exchange(table, ex, *this, 0, kRowsBeforeImages);
    IClassProperty* node = ex.GetNode();
    // The folder is stored by its name below the cache root, the cache file
    // by its name inside the folder.
    CString folderName(QFileInfo(m_strExportPath.ToQString()).fileName());
    ::Exchange(ex, u"ExportPath", folderName);
    // An empty set writes no Images child, and LoadProperties reads a missing child as no images.
    if (!m_images.empty()) {
        IClassProperty* images = node->AddChild(u"Images");
        for (const auto& image : m_images)
            Kernel::Props::WriteObject(images, u"_item", image.get());
    }
    CString cacheName(QFileInfo(GetCacheFile().ToQString()).fileName());
    ::ExchangeAlways(ex, u"CacheName", cacheName, CString());
    // The exchange is called before ok is tested, so the remaining rows are written even after an
    // earlier failure, while the failure is still reported.
    ok = Attributes::Exchange(table, ex, *this, kRowsBeforeImages, table.Rows().size()) && ok;
    for (int slot = 0; slot < CGalleryAlbumData::kSlots; ++slot) {
        // Slots still at their default are not stored; loading resets every slot before it looks
        // for the key, which brings those defaults back.
        if (m_albums[std::size_t(slot)].IsDefault(slot))
            continue;
        const CString key = AlbumKey(slot);
        // The pointer is valid for the whole call, since key and any temporary made from it last
        // until the full expression ends.
        ok = ExchangeEmbedded(ex, reinterpret_cast<const char16_t*>(key.ToQString().utf16()),
                              &m_albums[std::size_t(slot)]) &&
             ok;
    }
    return ok;
}

bool CGalleryObject::LoadProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    // A paste makes a set of its own: a cache of its own, files that no
    // saved document needs.
    int clipboard = 0;
    if (VCClassPropertySession* session = node->GetSession()) {
        // Attaching comes early so that the register lists the set before its images and cache are
        // read.
        if (auto* document = dynamic_cast<DornelDoc*>(session->GetDocument()))
            AttachToDocument(document);
        session->GetNamedValue(CString(u"ClipboardSession"), clipboard);
    }
    const auto& table = GetAttributeTable();
    bool ok = Attributes::Exchange(table, ex, *this, 0, kRowsBeforeImages);

    // The folder's name comes from the document: only a plain name below
    // the root is taken, anything else gets a folder of the set's own.
    CString folderName;
    ::Exchange(ex, u"ExportPath", folderName);
    if (CacheFolder::IsPlainName(folderName)) {
        m_strExportPath = CString(GetGalleryCacheRoot().ToQString() + u'/' + folderName.ToQString());
        // A folder that has disappeared since the save is made again empty; the images then show
        // up as stale below and are queued.
        QDir().mkpath(m_strExportPath.ToQString());
    } else {
        m_strExportPath = MakeExportFolder();
    }

    m_images.clear();
    if (IClassProperty* images = node->FindChild(u"Images")) {
        QVector<IClassProperty*> items;
        images->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            // TakeObject hands over ownership: an image passes into a unique_ptr held by the set,
            // and an object of another class must be given back through DiscardObject. An item
            // that yields no object is skipped without failing the load.
            IPropHandler* handler = nullptr;
            if (!item->TakeObject(handler, RUNTIME_CLASS(CGalleryImage)) || !handler)
                continue;
            // Objects of other classes in the list are dropped.
            if (auto* image = dynamic_cast<CGalleryImage*>(handler)) {
                // A pasted image is not marked as loaded, so its files are kept at the end only if
                // the new set is itself saved in a document.
                image->SetLoadedFromDocument(clipboard == 0);
                InsertImage(std::unique_ptr<CGalleryImage>(image));
            } else {
                item->DiscardObject(handler);
            }
        }
    }

    CString cacheName;
    ::ExchangeAlways(ex, u"CacheName", cacheName, CString());
    // A paste must not open the cache named in the data, because that file still belongs to the
    // set it was copied from. A name that is not plain is refused for the same reason as the
    // folder's.
    if (clipboard == 0 && CacheFolder::IsPlainName(cacheName)) {
        m_pCache = std::make_unique<GalleryCacheContainer>();
        m_pCache->SetFile(CString(QDir(m_strExportPath.ToQString()).filePath(cacheName.ToQString())));
    } else {
        NewCacheFile();
    }
    m_bFilesOwnedByDocument = clipboard == 0;
    const bool existed = m_pCache->OpenOrCreate();
    for (const auto& image : m_images) {
        // A cache that did not exist before has no records, so all images need theirs built. With
        // such a cache and only the thumbnail stale, the flags are kBuildRecord and
        // kRegenerateThumb together.
        int flags = existed ? 0 : CGalleryImage::kBuildRecord;
        if (image->IsExportStale(GetExportFolder(), false))
            flags |= CGalleryImage::kRegenerateExport;
        if (image->IsExportStale(GetExportFolder(), true))
            flags |= CGalleryImage::kRegenerateThumb;
        // Only picture files to be rewritten make the export dirty; a missing cache record alone
        // does not change what is published.
        if (flags & (CGalleryImage::kRegenerateExport | CGalleryImage::kRegenerateThumb))
            m_exportDirty.Set(true);
        if (flags) {
            // The flags are set before the image is queued, because the load thread may take it up
            // at once.
            image->SetRegenFlags(flags);
            EnqueueLoad(image.get(), true);
        }
    }

    ok = Attributes::Exchange(table, ex, *this, kRowsBeforeImages, table.Rows().size()) && ok;
    for (int slot = 0; slot < CGalleryAlbumData::kSlots; ++slot) {
        CGalleryAlbumData& album = m_albums[std::size_t(slot)];
        // Resetting first clears whatever the slot held, so a slot the document does not mention
        // ends up at its default.
        album.ResetToDefault(slot);
        const CString key = AlbumKey(slot);
        if (node->FindChild(key))
            ok = ExchangeEmbedded(ex, reinterpret_cast<const char16_t*>(key.ToQString().utf16()), &album) &&
                 ok;
    }
    m_bInitialised = true;
    return ok;
}

void CGalleryObject::EnqueueLoad(CGalleryImage* image, bool manageFile)
{
    // The thread object is made on first use, and again after StopCacheThreads has dropped it, so
    // callers need not check whether loading has been started.
    if (!m_pLoadThread)
        m_pLoadThread = std::make_unique<CGalleryCacheLoadThread>(this);
    m_pLoadThread->EnqueueA(image, manageFile);
}

void CGalleryObject::EnqueueExport(CGalleryImage* image)
{
    if (!m_pLoadThread)
        m_pLoadThread = std::make_unique<CGalleryCacheLoadThread>(this);
    m_pLoadThread->EnqueueB(image);
}

int CGalleryObject::GetLoadPending() const
{
    return m_pLoadThread ? m_pLoadThread->GetPending() : 0;
}

void CGalleryObject::WaitForLoad() const
{
    if (m_pLoadThread)
        m_pLoadThread->WaitUntilFinished();
}

void CGalleryObject::RegenerateImages(bool main, bool thumbs, bool wait)
{
    if (!main && !thumbs)
        return;
    const int raised = (main ? CGalleryImage::kRegenerateExport : 0) | (thumbs ? CGalleryImage::kRegenerateThumb : 0);
    for (const auto& image : m_images) {
        image->SetRegenFlags(image->GetRegenFlags() | raised);
        // All images are queued, cached or not; the new flags are added to the old ones so that a
        // record still waiting to be built is not forgotten.
        EnqueueExport(image.get());
    }
    if (wait) {
        // The limit to the first images is lifted because the wait below ends only when the whole
        // set has been worked through.
        m_bPreviewLimited = false;
        WaitForLoad();
    }
}

void CGalleryObject::MoveImages(std::vector<CGalleryImage*> selection, int target, bool renumberSelection)
{
    // Positions are compared as unsigned, so a negative one sorts behind the others. The loop
    // below relies on this order to stop at the first selected position beyond the image's own.
    std::stable_sort(selection.begin(), selection.end(), [](const CGalleryImage* a, const CGalleryImage* b) {
        return unsigned(a->GetPosition()) < unsigned(b->GetPosition());
    });
    const unsigned n = unsigned(selection.size());
    for (const auto& image : m_images) {
        if (std::find(selection.begin(), selection.end(), image.get()) != selection.end())
            continue;
        const unsigned position = unsigned(image->GetPosition());
        // Counts the selected images in front of this one, which is how far it closes up. With
        // positions 1 to 5, 2 and 4 selected and target 1, images 1, 3 and 5 close up to 1, 2 and
        // 3, then move by two to 3, 4 and 5; the selection takes 1 and 2.
        unsigned skip = 0;
        for (unsigned i = 0; i < n; ++i) {
            const unsigned selected = unsigned(selection[i]->GetPosition());
            if (selected > position)
                break;
            if (position > selected)
                skip = i + 1;
        }
        const unsigned moved = position - skip;
        image->SetPosition(int(moved < unsigned(target) ? moved : moved + n));
    }
    // The selection is renumbered last, since the loop above still needs its old positions.
    if (renumberSelection)
        for (unsigned i = 0; i < n; ++i)
            selection[i]->SetPosition(target + int(i));
}

void CGalleryObject::Normalize()
{
    const CString folder = GetExportFolder();
    for (const auto& image : m_images) {
        // Images that are not cached are left alone here; their files are not checked until they
        // have a record.
        if (!image->IsCached())
            continue;
        int raised = 0;
        if (image->IsExportStale(folder, false))
            raised |= CGalleryImage::kRegenerateExport;
        if (image->IsExportStale(folder, true))
            raised |= CGalleryImage::kRegenerateThumb;
        if (!raised)
            continue;
        image->SetRegenFlags(image->GetRegenFlags() | raised);
        EnqueueExport(image.get());
    }
}

void CGalleryObject::StartPreview()
{
    // The load thread must exist first, because the preview thread is given a plain pointer to it.
    // StopCacheThreads takes them down in the reverse order for the same reason.
    if (!m_pLoadThread)
        m_pLoadThread = std::make_unique<CGalleryCacheLoadThread>(this);
    if (!m_pPreviewThread)
        m_pPreviewThread = std::make_unique<CGalleryCachePreviewThread>(this, m_pLoadThread.get());
    m_pPreviewThread->Start();
}

int CGalleryObject::GetPreviewPending() const
{
    return m_pPreviewThread ? m_pPreviewThread->GetPending() : 0;
}

void CGalleryObject::WaitForPreview() const
{
    if (m_pPreviewThread)
        m_pPreviewThread->WaitUntilFinished();
}

void CGalleryObject::StartEmbedChange()
{
    if (!m_pEmbedThread)
        m_pEmbedThread = std::make_unique<CGalleryCacheEmbedThread>(this);
    m_pEmbedThread->Start();
}

int CGalleryObject::GetEmbedPending() const
{
    return m_pEmbedThread ? m_pEmbedThread->GetPending() : 0;
}

void CGalleryObject::WaitForEmbed() const
{
    if (m_pEmbedThread)
        m_pEmbedThread->WaitUntilFinished();
}

void CGalleryObject::SetUnembedFolder(const CString& folder)
{
    m_unembedFolder.Set(WithTrailingSeparator(folder));
}

void CGalleryObject::StopCacheThreads()
{
    // The embed work waits for the others, and the preview restarts the
    // load thread as it ends: they go first.
    m_pEmbedThread.reset();
    m_pPreviewThread.reset();
    m_pLoadThread.reset();
}

void CGalleryObject::OpenCache()
{
    if (m_pCache && !m_pCache->IsOpen())
        m_pCache->OpenFile();
}

void CGalleryObject::CloseCache(bool compact)
{
    // The threads write to the container, so they have to end before it is closed; requests still
    // queued are dropped with them.
    StopCacheThreads();
    if (m_pCache)
        m_pCache->Close(compact);
}

void CGalleryObject::ExportImages(const CString& outputFolder,
                                  const std::function<void(const CString&)>& written)
{
    const QDir output(outputFolder.ToQString());
    QDir().mkpath(output.path());
    const QDir local(m_strExportPath.ToQString());
    // Copies one file if it exists. An older copy is removed first because QFile::copy does not
    // overwrite, and written, which may be empty, is told only about copies that succeeded.
    const auto copy = [&](const CString& name) {
        const QString from = local.filePath(name.ToQString());
        const QString to = output.filePath(name.ToQString());
        if (!QFileInfo::exists(from))
            return;
        QFile::remove(to);
        if (QFile::copy(from, to) && written)
            written(CString(to));
    };
    for (const auto& held : m_images) {
        CGalleryImage& image = *held;
        if (!image.IsCached() || image.HasNoExportName())
            continue;
        // A file that cannot be made again is copied as it is.
        Kernel::CPtr<VorelGDI::CLtBitmap> loaded;
        if (image.IsExportStale(m_strExportPath, false)) {
            loaded = LoadGalleryBitmap(image, GetImageSize());
            if (loaded)
                WriteGalleryExportPicture(*this, image, *loaded);
        }
        copy(image.GetExportFileName());
        if (image.IsExportStale(m_strExportPath, true)) {
            // A picture already loaded for the main export is used again for the thumbnail. When
            // only the thumbnail is stale, or the first load failed, it is loaded here with the
            // smaller thumbnail size.
            if (!loaded)
                loaded = LoadGalleryBitmap(image, GetThumbSize());
            if (loaded)
                WriteGalleryThumbnail(*this, image, *loaded);
        }
        copy(image.GetThumbFileName());
    }
    SetExportDirty(false);
}

void CGalleryObject::OnImageCached(CGalleryImage& image, std::uint32_t cacheId, IImageTagList* tags)
{
    image.SetCacheId(cacheId);
    image.ExpandCaptionTags(tags);
    // The caption is expanded first because the list receives it. The lock is held during the
    // call, so SetImageList cannot return while the old list is still being told; OnImageReady
    // must therefore not call SetImageList or GetImageList on the same thread, as the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(m_imageListLock);
    if (m_pImageList)
        m_pImageList->OnImageReady(image.GetRuntimeId(), image.GetCaption());
}

CGalleryImage* CGalleryObject::AddImage(std::unique_ptr<CGalleryImage> image, bool manageFile)
{
    // The plain pointer is taken before ownership moves into the set, as the unique_ptr is empty
    // afterwards.
    CGalleryImage* added = image.get();
    InsertImage(std::move(image));
    EnqueueLoad(added, manageFile);
    return added;
}

void CGalleryObject::SetImageList(IGalleryImageList* list)
{
    std::lock_guard<std::mutex> lock(m_imageListLock);
    m_pImageList = list;
}

IGalleryImageList* CGalleryObject::GetImageList() const
{
    std::lock_guard<std::mutex> lock(m_imageListLock);
    return m_pImageList;
}

QImage CGalleryObject::GetImageIcon(CGalleryImage& image)
{
    const std::uint32_t id = image.GetCacheId();
    // A failed load keeps its own placeholder and raises no flag, so asking for the icon does not
    // start another attempt.
    if (id == CGalleryImage::kLoadFailed)
        return GalleryIconPlaceholders::Failed();
    if (id == CGalleryImage::kNotCached || !m_pCache)
        return GalleryIconPlaceholders::NotCached();
    QByteArray bytes;
    const auto read = m_pCache->ReadRecord(id, &bytes, nullptr);
    // A record missing (or a container closed) leaves the image as it is.
    if (read == GalleryCacheContainer::Read::Missing)
        return GalleryIconPlaceholders::NotCached();
    if (read == GalleryCacheContainer::Read::Found) {
        const QImage icon = QImage::fromData(bytes, "JPEG");
        if (!icon.isNull())
            return icon;
        // The record was read but its bytes do not decode as JPEG. It is removed, and the code
        // below treats it like one the container discarded itself: the image loses its number and
        // is flagged for a new record, though not queued here.
        m_pCache->RemoveRecord(id);
    }
    // The record did not read and is gone: the image is cached again.
    image.SetCacheId(CGalleryImage::kNotCached);
    image.SetRegenFlags(image.GetRegenFlags() | CGalleryImage::kBuildRecord);
    return GalleryIconPlaceholders::NotCached();
}

void CGalleryObject::GetImageTags(CGalleryImage& image, CImageTagList& tags)
{
    if (!image.IsCached() || !m_pCache)
        return;
    // Only a discarded record resets the image; a missing one leaves the number and the list as
    // they are, as in GetImageIcon.
    if (m_pCache->ReadRecord(image.GetCacheId(), nullptr, &tags) == GalleryCacheContainer::Read::Discarded) {
        image.SetCacheId(CGalleryImage::kNotCached);
        image.SetRegenFlags(image.GetRegenFlags() | CGalleryImage::kBuildRecord);
    }
}

CString CGalleryObject::MakeUniqueName(const CString& folder, const CString& extension)
{
    const QDir dir(folder.ToQString());
    const unsigned start = unsigned(QDateTime::currentMSecsSinceEpoch());
    // Tries all 65536 four-digit names once, starting from the low 16 bits of the clock and
    // wrapping round: after ffff.jpg comes 0000.jpg. The result is empty when every name is taken.
    // The name is not reserved, so the caller should create the file before asking for another.
    for (unsigned step = 0; step <= 0xFFFF; ++step) {
        const QString name =
            QStringLiteral("%1").arg((start + step) & 0xFFFF, 4, 16, QLatin1Char('0')) + extension.ToQString();
        if (!dir.exists(name))
            return CString(name);
    }
    return CString();
}
