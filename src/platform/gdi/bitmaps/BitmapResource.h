#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "platform/mfc/CPoint.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

class CExportCacheData;
class CLtBitmap;

// A raster picture: the file (embedded or linked) and the bitmap decoded
// from it on demand (delayed loading), with the size and resolution the
// picture had when it was imported. Pictures are decoded with Qt's image
// readers; the program's own pictures are Qt resources under
// ":/pictures/", named by resource number and type ("15204.gif").
//
// Stored forms: docs/formats.md "Bitmap resources".
class BitmapResource : public DocResource, public IMemoryClient
{
    DECLARE_SERIAL(BitmapResource)

public:
    static const AttributeTable<BitmapResource>& GetAttributeTable();

    BitmapResource();
    explicit BitmapResource(CGDIResourceManager* manager);
    BitmapResource(const BitmapResource& other);
    ~BitmapResource() override;

    BitmapResource& operator=(const DocResource& other) override;
    DocResource* Clone() const override;
    // The base comparison; a resource that holds neither bytes nor a link
    // compares its bitmap too.
    bool operator==(const DocResource& other) const override;

    // Pixel size and dots per inch of the picture as imported.
    CSize GetOriginalSize() const { return CSize(m_nOriginalWidth, m_nOriginalHeight); }
    CSize GetOriginalRes() const { return CSize(m_nOriginalXRes, m_nOriginalYRes); }

    // The decoded bitmap; with load set, a bitmap not yet decoded is
    // decoded first. Null when there is none.
    Kernel::CPtr<CBitmap> GetBitmap(bool load);
    // The bitmap drawn on screen (the sub-sampled one when a level is
    // chosen, the full one otherwise).
    Kernel::CPtr<CBitmap> GetDisplayBitmap();
    // Makes the resource hold the bitmap: with embed, the bitmap's pixels
    // become the resource's bytes (PNG).
    void Attach(Kernel::CPtr<CBitmap> bitmap, bool embed);
    // Loads one of the program's own pictures (the resource number and
    // its type text, "GIF" or "PNG"); the file name becomes the resource's.
    bool Load(int resourceNumber, const CString& resourceType, const CString& fileName);

    // Delayed loading: a resource read from a document decodes its bitmap
    // only when something asks for it.
    bool GetDelayLoad() const { return m_bDelayLoad; }
    bool DelayLoad(const tagImportInfo* info = nullptr);
    // The sub-sampling level drawn on screen (0 the full picture; level n
    // decodes at 1/2^n). With locked the level is held until as many
    // DecrementSubSampleLevelLock calls; while held, unlocked requests for
    // another level are refused (false).
    bool SetSubSamplingIndex(int level, bool locked, bool loadNow, bool notify);
    int GetSubSamplingIndex() const { return m_nSubSamplingIndex; }
    bool IsSubSampleLevelLocked() const { return m_nSubSampleLocks > 0; }
    void DecrementSubSampleLevelLock();
    // The deepest level: each level halves the sides, down to one pixel.
    static constexpr int MaxSubSamplingIndex = 15;

    // While locked (counted) the decoded bitmaps are never released.
    void LockBitmap() { ++m_nBitmapLocks; }
    void UnlockBitmap();
    bool IsBitmapLocked() const { return m_nBitmapLocks > 0; }
    qint64 GetMemoryUsage() const override;
    bool ReleaseMemory() override;

    // What a background thread needs to decode a level, taken on the UI
    // thread; decoding it touches nothing of the resource.
    struct SubsampleSource
    {
        QByteArray bytes;
        QString path;
        int selection = 0;
        bool IsEmpty() const { return bytes.isEmpty() && path.isEmpty(); }
    };
    SubsampleSource GetSubsampleSource() const;
    static Kernel::CPtr<CBitmap> DecodeSubsample(const SubsampleSource& source, int level);
    // Takes a level decoded in the background (UI thread); refused when the
    // image shown changed meanwhile or another level is held.
    bool TakeSubsample(int level, int selection, Kernel::CPtr<CBitmap> bitmap);
    // Takes the full picture decoded in the background (DecodeSubsample at
    // level 0) as the held bitmap, leaving the level drawn on screen as it
    // is; refused when a bitmap is held already or the image shown changed.
    bool TakeFullBitmap(int selection, Kernel::CPtr<CBitmap> bitmap);

    // Multi-image files (TIFF pages, icons, GIF frames): the image to show
    // when the picture is placed (the largest icon, else the first), or -1
    // for a file of one image.
    int GenerateBitmapSelectionIndex();
    int GetBitmapImageCount();
    // Shows that image of the file; false, nothing changed, for one that
    // does not exist.
    bool SetBitmapSelectionIndex(int index);
    int GetBitmapSelectionIndex() const { return m_nSelectionIndex; }

    // A screen drawing may show the pre-rendered export copy while the
    // picture itself is not decoded: true when the cache file was read
    // (the data allows it and its file lies inside its folder).
    bool LoadFromExportCache(CExportCacheData* data);

    // The clipping path stored in the file's image resources, read once.
    const V2DPolyCurve* GetClipArea() override;
    bool IsShowingExportCache() const { return m_bFromExportCache; }

    // Decoding from the held bytes or the linked file (a depth given in
    // the import information reduces the bitmap to it); FreeResource drops
    // the decoded bitmaps.
    bool LoadResource(const tagImportInfo* info) override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info) override;
    void FreeResource() override;

    // The schema, the base's part, then the rows: the original size and
    // resolution, and the bitmap itself when there are neither bytes nor a
    // link to decode.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    struct Decoded;
    // Decodes the held bytes, else the linked file, at the level.
    bool DecodeSource(int level, Decoded& decoded) const;
    QByteArray ReadSource() const;
    bool HasSource() const;
    bool TakeDecoded(const Decoded& decoded, const tagImportInfo* info);
    // The bitmap kept only in the stored forms (see Serialize).
    Kernel::CPtr<CLtBitmap> GetStoredBitmap() const;
    void SetStoredBitmap(Kernel::CPtr<CLtBitmap> bitmap);
    // What the held bitmap and the source decide: whether it decodes later.
    void SettleStoredBitmap();
    void SetOriginal(const CSize& size, const CSize& res);

    int m_nOriginalWidth = 0;
    int m_nOriginalHeight = 0;
    int m_nOriginalXRes = 0;
    int m_nOriginalYRes = 0;
    Kernel::CPtr<CBitmap> m_bitmap;
    // The bitmap of the chosen sub-sampling level, made when first drawn.
    Kernel::CPtr<CBitmap> m_displayBitmap;
    bool m_bDelayLoad = false;
    int m_nSubSamplingIndex = 0;
    int m_nSubSampleLocks = 0;
    int m_nBitmapLocks = 0;
    int m_nSelectionIndex = 0;
    bool m_bFromExportCache = false;
    // Read from the source on first use; reset with the source.
    std::unique_ptr<V2DPolyCurve> m_pClipArea;
    bool m_bClipAreaRead = false;
};

} // namespace VorelGDI
