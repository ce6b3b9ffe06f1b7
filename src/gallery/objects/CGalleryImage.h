#pragma once

#include <cstdint>
#include <utility>

#include "gallery/objects/GuardedValue.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class CGalleryObject;
class IImageTagList;
class QImage;

// One image of a gallery's set: its source file, its place, caption, turn
// and adjustments, its record in the gallery cache and the names and sizes
// of the picture and thumbnail exported from it. The worker threads read
// and write it while the user edits, so each field group has its own lock.
class CGalleryImage : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGalleryImage)

public:
    static constexpr std::uint32_t kNotCached = 99999;
    static constexpr std::uint32_t kLoadFailed = 99998;
    // Work asked of the load thread.
    enum RegenFlags
    {
        kBuildRecord = 1,
        kRegenerateExport = 2,
        kRegenerateThumb = 4
    };
    // How an edited caption joins the old one.
    enum CaptionMode
    {
        kCaptionPrefix = 0,
        kCaptionAppend = 1,
        kCaptionReplace = 2
    };

    static const AttributeTable<CGalleryImage>& GetAttributeTable();

    CGalleryImage() = default;
    CGalleryImage(CGalleryObject* gallery, const CString& fileName, int position, int runtimeId);
    // Every stored field and the runtime id; no gallery, not a stock image,
    // neither loaded nor saved, no work asked.
    CGalleryImage(const CGalleryImage& other);
    // The same fields, keeping this image's gallery; the pending caption,
    // the stock, loaded and saved marks and the work asked are cleared.
    CGalleryImage& operator=(const CGalleryImage& other);
    ~CGalleryImage() override = default;
    // Place, identity, record, turn, sizes, names, caption, adjustments and
    // album.
    bool operator==(const CGalleryImage& other) const;
    CGalleryImage* Clone() const { return new CGalleryImage(*this); }

    CGalleryObject* GetGallery() const { return m_pGallery; }
    void SetGallery(CGalleryObject* gallery) { m_pGallery = gallery; }

    CString GetFileName() const { return m_fileName.Get(); }
    void SetFileName(const CString& fileName) { m_fileName.Set(fileName); }
    std::uint32_t GetCacheId() const { return m_cacheId.Get(); }
    void SetCacheId(std::uint32_t id) { m_cacheId.Set(id); }
    bool IsCached() const { return GetCacheId() < kLoadFailed; }
    bool HasCacheId() const { return GetCacheId() != kNotCached; }

    CString GetCaption() const { return m_caption.Get(); }
    void SetCaption(const CString& caption) { m_caption.Set(caption); }
    bool IsCaptionPending() const { return m_captionPending.Get(); }
    int GetCaptionMode() const { return m_captionMode.Get(); }
    // Joins the text to the caption by the mode (other modes leave it); with
    // expand the tag placeholders wait for the image's metadata.
    void EditCaption(const CString& text, int mode, bool expand);
    // While a caption waits: its placeholders become the tags' values.
    void ExpandCaptionTags(IImageTagList* tags);

    int GetRotation() const { return m_rotation.Get(); }
    // Quarter turns clockwise; a value outside 0 to 3 is no turn.
    void SetRotation(int quarterTurns);
    // 9000, 18000 and 27000 hundredths of a degree are one to three turns;
    // any other angle none.
    void SetRotationAngle(int hundredths);
    void RotateClockwise() { SetRotation((GetRotation() + 1) % 4); }
    // Brightness and contrast, each -100 to 100, applied to the exports.
    int GetBrightness() const { return m_adjustments.Get().first; }
    int GetContrast() const { return m_adjustments.Get().second; }
    // Values outside -100 to 100 are held to that range.
    void SetAdjustments(int brightness, int contrast);

    // Brightness and contrast when either is set, then the quarter turns.
    void ApplyAdjustments(QImage& image) const;

    CString GetExportName() const { return m_exportName.Get(); }
    // Only a lower-case hexadecimal name is an export name: the exported
    // files are written and deleted by it, and it comes from documents.
    void SetExportName(const CString& name);
    static bool IsExportName(const CString& name);
    bool HasNoExportName() const { return GetExportName().IsEmpty(); }
    CString GetExportFileName() const { return GetExportName() + u".jpg"; }
    CString GetThumbFileName() const { return GetExportName() + u"t.jpg"; }

    int GetPosition() const { return m_position.Get(); }
    void SetPosition(int position) { m_position.Set(position); }
    int GetAlbumId() const { return m_albumId.Get(); }
    void SetAlbumId(int album) { m_albumId.Set(album); }
    int GetRuntimeId() const { return m_runtimeId.Get(); }
    void SetRuntimeId(int id) { m_runtimeId.Set(id); }

    CSize GetOriginalSize() const { return m_originalSize.Get(); }
    void SetOriginalSize(const CSize& size) { m_originalSize.Set(size); }
    CSize GetExportSize() const { return m_exportSize.Get(); }
    void SetExportSize(const CSize& size) { m_exportSize.Set(size); }
    CSize GetThumbExportSize() const { return m_thumbExportSize.Get(); }
    void SetThumbExportSize(const CSize& size) { m_thumbExportSize.Set(size); }

    // Seconds since 1970 of the exported files when they were written.
    std::int64_t GetImageModTime() const { return m_imageModTime.Get(); }
    void SetImageModTime(std::int64_t time) { m_imageModTime.Set(time); }
    std::int64_t GetThumbModTime() const { return m_thumbModTime.Get(); }
    void SetThumbModTime(std::int64_t time) { m_thumbModTime.Set(time); }

    // Whether the exported picture (or thumbnail) in the gallery's export
    // folder must be written again: it is missing, cannot be read, or was
    // changed since it was written (its time differs from the recorded one
    // by any amount). Never for an image that is not cached; always without
    // a folder.
    bool IsExportStale(const CString& exportFolder, bool thumb) const;
    // Records the file's time as that of its writing (none when it cannot
    // be read).
    void RecordExportTime(const CString& exportFolder, bool thumb);

    // The picture's data kept in the document (embedded); null when the
    // image links to its file. Shared by copies.
    VCCloakroom::TicketPtr GetTicket() const { return m_ticket.Get(); }
    void SetTicket(const VCCloakroom::TicketPtr& ticket) { m_ticket.Set(ticket); }

    bool IsStockImage() const { return m_bStockImage; }
    bool IsLoadedFromDocument() const { return m_loadedFromDocument.Get(); }
    void SetLoadedFromDocument(bool loaded) { m_loadedFromDocument.Set(loaded); }
    bool IsSavedInDocument() const { return m_savedInDocument.Get(); }
    void SetSavedInDocument(bool saved) { m_savedInDocument.Set(saved); }
    int GetRegenFlags() const { return m_regenFlags.Get(); }
    void SetRegenFlags(int flags) { m_regenFlags.Set(flags); }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The stored rows reach the fields through these.
    int GetCacheIdValue() const { return int(GetCacheId()); }
    void SetCacheIdValue(int id) { SetCacheId(std::uint32_t(id)); }
    CString GetImageModText() const;
    void SetImageModText(const CString& text);
    CString GetThumbModText() const;
    void SetThumbModText(const CString& text);
    bool ExchangeAdjustments(PropertyExchange& ex);
    // The ticket through the cloakroom of the pass's document.
    void ExchangeTicket(PropertyExchange& ex);
    CString ExportFilePath(const CString& exportFolder, bool thumb) const;

    CGalleryObject* m_pGallery = nullptr;
    GuardedValue<VCCloakroom::TicketPtr> m_ticket;
    GuardedValue<int> m_position{0};
    GuardedValue<int> m_albumId{0};
    bool m_bStockImage = false;
    GuardedValue<CString> m_fileName;
    GuardedValue<std::uint32_t> m_cacheId{kNotCached};
    GuardedValue<CString> m_caption;
    GuardedValue<bool> m_captionPending{false};
    GuardedValue<int> m_captionMode{kCaptionPrefix};
    GuardedValue<int> m_rotation{0};
    GuardedValue<std::pair<int, int>> m_adjustments;
    GuardedValue<CString> m_exportName;
    GuardedValue<int> m_runtimeId{0};
    GuardedValue<CSize> m_originalSize;
    GuardedValue<CSize> m_exportSize;
    GuardedValue<CSize> m_thumbExportSize;
    GuardedValue<bool> m_loadedFromDocument{false};
    GuardedValue<bool> m_savedInDocument{false};
    GuardedValue<std::int64_t> m_imageModTime{0};
    GuardedValue<std::int64_t> m_thumbModTime{0};
    GuardedValue<int> m_regenFlags{0};
};
