#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "document/gallery/CGalleryManager.h"
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/GuardedValue.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class CGalleryCacheLoadThread;
class CGalleryCacheEmbedThread;
class CGalleryCachePreviewThread;
class CGalleryImage;
class CImageTagList;
class IGalleryImageList;
class IImageTagList;
class QImage;
class CGalleryManager;
class DornelDoc;
class GalleryCacheContainer;

// The image set behind every photo gallery: its ordered images, 24 album
// slots, the sizes and quality of the exported pictures, and a private
// export folder below the gallery cache root where the exported pictures,
// their thumbnails and the set's cache file live between runs. Stored as
// named properties alone. Names read from a document become paths, so an
// export folder or cache name that is not one plain name is replaced by one
// of the set's own.
class CGalleryObject : public VCObject, public PropertyExchangeHandler, public IGallerySetOfDocument
{
    DECLARE_SERIAL(CGalleryObject)

public:
    static constexpr int kDefaultQuality = 90;
    static constexpr int kDefaultAlbums = 8;
    static const AttributeTable<CGalleryObject>& GetAttributeTable();

    CGalleryObject();
    // A copy shares the source's export folder, owns a copy of its cache
    // file and counts as set up.
    CGalleryObject(const CGalleryObject& other);
    CGalleryObject& operator=(const CGalleryObject&) = delete;
    // Hands the set's files to the document's gallery register, to keep
    // when a saved document still needs them, else to delete.
    ~CGalleryObject() override;
    CGalleryObject* Clone() const { return new CGalleryObject(*this); }
    void CopyFrom(const CGalleryObject& source);

    // The folder every export folder lies directly below.
    static CString GetGalleryCacheRoot();
    // Four hexadecimal digits from the tick count and the extension (".jpg"):
    // the first such name no file in the folder has.
    static CString MakeUniqueName(const CString& folder, const CString& extension);
    // Whether the user asked for the gallery files to go with the document.
    static bool DeletesCacheFiles();

    // First set-up, once: a new export folder with a new cache file.
    void Init(DornelDoc* document);
    bool IsInitialised() const { return m_bInitialised; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // The document's gallery register lists the set while it names it.
    void AttachToDocument(DornelDoc* document);
    void SetDocument(DornelDoc* document) override { m_pDocument = document; }

    void InsertImage(std::unique_ptr<CGalleryImage> image);
    // Inserts the image and queues it for caching; the image as held.
    CGalleryImage* AddImage(std::unique_ptr<CGalleryImage> image, bool manageFile);
    // The list told as images become ready; null for none. Once it is
    // cleared no call to the old list is under way.
    void SetImageList(IGalleryImageList* list);
    IGalleryImageList* GetImageList() const;
    // Moves the image to the removed ones; its files go with the set.
    void RemoveImage(CGalleryImage* image);
    int GetImageCount() const { return int(m_images.size()); }
    CGalleryImage* GetImage(int index) const { return m_images[std::size_t(index)].get(); }
    // By position: index Position - 1; positions outside the set leave
    // their slot null.
    std::vector<CGalleryImage*> GetImagesInOrder() const;
    // Some image is cached: a preview can show it.
    bool HasCachedImage() const;
    // Every cached image is kept in the document when Embed is on, and
    // none when it is off.
    bool EmbedStateMatches() const;
    // Moves the selected images to the place target: the others close up
    // round them (positions below target stay, those from it on make room
    // for the selection), and with renumberSelection the selection, in its
    // order of position, takes target, target + 1 and on.
    void MoveImages(std::vector<CGalleryImage*> selection, int target, bool renumberSelection);
    bool HasStockImages() const { return m_bHasStockImages; }

    CSize GetImageSize() const { return m_imageSize.Get(); }
    void SetImageSize(const CSize& size) { m_imageSize.Set(size); }
    CSize GetBespokeImageSize() const { return m_bespokeImageSize; }
    void SetBespokeImageSize(const CSize& size) { m_bespokeImageSize = size; }
    CSize GetDefaultImageSize() const { return m_defaultImageSize; }
    void SetDefaultImageSize(const CSize& size) { m_defaultImageSize = size; }
    // The bespoke size unless it is 0 x 0, else the image size.
    CSize GetEffectiveImageSize() const;
    CSize GetThumbSize() const { return m_thumbSize.Get(); }
    void SetThumbSize(const CSize& size) { m_thumbSize.Set(size); }
    void ResetThumbSize() { SetThumbSize(CSize(100, 100)); }
    bool GetThumbAspect() const { return m_thumbAspect.Get(); }
    void SetThumbAspect(bool keep) { m_thumbAspect.Set(keep); }
    int GetImageQuality() const { return m_nImageQuality; }
    void SetImageQuality(int quality) { m_nImageQuality = quality; }
    bool IsEmbedded() const { return m_embed.Get(); }
    void SetEmbed(bool embed) { m_embed.Set(embed); }
    CString GetTwainExportDir() const { return m_twainExportDir.Get(); }
    // A folder ends with a separator.
    void SetTwainExportDir(const CString& folder);
    bool IsExportDirty() const { return m_exportDirty.Get(); }
    void SetExportDirty(bool dirty) { m_exportDirty.Set(dirty); }
    // While the editor previews a large set before all of it is ready, the
    // gallery's files list only its first ten images.
    bool IsPreviewLimited() const { return m_bPreviewLimited; }
    void SetPreviewLimited(bool limited) { m_bPreviewLimited = limited; }

    // The export folder without and with its trailing separator.
    CString GetExportPath() const { return m_strExportPath; }
    CString GetExportFolder() const;
    CString GetCacheFile() const;
    GalleryCacheContainer* GetCache() const { return m_pCache.get(); }

    CGalleryAlbumData& GetAlbum(int slot) { return m_albums[std::size_t(slot)]; }
    const CGalleryAlbumData& GetAlbum(int slot) const { return m_albums[std::size_t(slot)]; }
    int GetNumAlbums() const { return m_nNumAlbums; }
    void SetNumAlbums(int count) { m_nNumAlbums = count; }
    bool AreAlbumsEnabled() const { return m_nEnableAlbums != 0; }
    void EnableAlbums(bool on) { m_nEnableAlbums = on ? 1 : 0; }
    bool SupportsAlbums() const { return m_nSupportsAlbums != 0; }
    void SetSupportsAlbums(bool on) { m_nSupportsAlbums = on ? 1 : 0; }
    // 0 unless albums are on; else the slots below the album count that
    // name a file.
    int CountUsedAlbums() const;
    void ResetAlbums();

    // Queues the image for a cache record (queue A; with manageFile the
    // thread opens and closes the cache itself) or for its export files
    // (queue B); the load thread starts when it is not running.
    void EnqueueLoad(CGalleryImage* image, bool manageFile);
    void EnqueueExport(CGalleryImage* image);
    // Images queued and in work.
    int GetLoadPending() const;
    // Waits, without limit, until the load thread has no work left.
    void WaitForLoad() const;
    // Marks every image's exported picture (main) and/or thumbnail to be
    // written again and queues it for the load thread; with wait, returns
    // once the thread is done.
    void RegenerateImages(bool main, bool thumbs, bool wait);
    // Before the site's files are gathered: each cached image whose
    // exported picture or thumbnail is stale is marked and queued to be
    // written again.
    void Normalize();
    // Makes the first ten images ready for a preview before the rest; the
    // work left, 12 while it starts.
    void StartPreview();
    int GetPreviewPending() const;
    void WaitForPreview() const;
    // Moves the images' pictures into or out of the document, by the Embed
    // setting and the un-embed folder, once loading is done.
    void StartEmbedChange();
    int GetEmbedPending() const;
    void WaitForEmbed() const;
    // The folder (ending with a separator) or marker the pictures go to
    // when they leave the document.
    CString GetUnembedFolder() const { return m_unembedFolder.Get(); }
    void SetUnembedFolder(const CString& folder);
    // Stops the preview and load threads and waits for them.
    void StopCacheThreads();
    // Opens the cache's container and leaves it open: the load thread writes
    // the records of images added without managing the file into it.
    void OpenCache();
    // Stops the threads and closes the cache, compacting it when asked.
    void CloseCache(bool compact);
    // Publishing: brings each cached image's export picture and thumbnail
    // up to date (only what is stale is written) and copies both into the
    // output folder, which is made; each copy's path is passed to written.
    // The set's files count as exported afterwards.
    void ExportImages(const CString& outputFolder, const std::function<void(const CString&)>& written);

    // The image's record is written: it takes the record's number and its
    // pending caption expands with the picture's tags.
    void OnImageCached(CGalleryImage& image, std::uint32_t cacheId, IImageTagList* tags);
    // The image's icon from its cache record, or a placeholder: the grey one
    // while the image is not cached (a record that does not read is deleted
    // and the image asked to be cached again), the failed one when its
    // picture cannot be loaded.
    QImage GetImageIcon(CGalleryImage& image);
    // The tags of the image's record, added to the list (none while it is
    // not cached).
    void GetImageTags(CGalleryImage& image, CImageTagList& tags);

    // Whether the pass writes the document itself (not an automatic save,
    // a copy or a clipboard transfer): then the files it names must stay.
    static bool IsDocumentSave(const PropertyExchange& ex);
    bool IsSavedInDocument() const { return m_bSavedInDocument; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The album switches as their stored numbers.
    int GetEnableAlbumsValue() const { return m_nEnableAlbums; }
    void SetEnableAlbumsValue(int on) { m_nEnableAlbums = on; }
    int GetSupportsAlbumsValue() const { return m_nSupportsAlbums; }
    void SetSupportsAlbumsValue(int on) { m_nSupportsAlbums = on; }
    bool StoreProperties(PropertyExchange& ex);
    bool LoadProperties(PropertyExchange& ex);
    // A new folder directly below the root; empty when none can be made.
    static CString MakeExportFolder();
    void NewCacheFile();
    void HandOver(CGalleryManager* manager, const CString& path, bool keep) const;

    DornelDoc* m_pDocument = nullptr;
    std::unique_ptr<GalleryCacheContainer> m_pCache;
    std::unique_ptr<CGalleryCacheLoadThread> m_pLoadThread;
    std::unique_ptr<CGalleryCachePreviewThread> m_pPreviewThread;
    std::unique_ptr<CGalleryCacheEmbedThread> m_pEmbedThread;
    GuardedValue<CString> m_unembedFolder;
    std::vector<std::unique_ptr<CGalleryImage>> m_images;
    std::vector<std::unique_ptr<CGalleryImage>> m_removedImages;
    GuardedValue<bool> m_embed{false};
    std::array<CGalleryAlbumData, CGalleryAlbumData::kSlots> m_albums;
    int m_nNumAlbums = kDefaultAlbums;
    int m_nEnableAlbums = 0;
    int m_nSupportsAlbums = 0;
    CString m_strExportPath;
    GuardedValue<CSize> m_imageSize{CSize(720, 540)};
    CSize m_bespokeImageSize;
    CSize m_defaultImageSize{720, 540};
    GuardedValue<CSize> m_thumbSize{CSize(100, 100)};
    GuardedValue<bool> m_thumbAspect{false};
    int m_nImageQuality = kDefaultQuality;
    bool m_bInitialised = false;
    GuardedValue<CString> m_twainExportDir;
    bool m_bFilesOwnedByDocument = false;
    bool m_bSavedInDocument = false;
    GuardedValue<bool> m_exportDirty{false};
    bool m_bPreviewLimited = false;
    bool m_bHasStockImages = false;
    mutable std::mutex m_imageListLock;
    IGalleryImageList* m_pImageList = nullptr;
};
