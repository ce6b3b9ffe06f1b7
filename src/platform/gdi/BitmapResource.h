#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/mfc/CPoint.h"

namespace VorelGDI {

class CLtBitmap;

// A raster picture: the file (embedded or linked) and the bitmap decoded
// from it on demand (delayed loading), with the size and resolution the
// picture had when it was imported.
class BitmapResource : public DocResource
{
    DECLARE_SERIAL(BitmapResource)

public:
    BitmapResource() = default;
    explicit BitmapResource(CGDIResourceManager* manager);
    BitmapResource(const BitmapResource& other);
    ~BitmapResource() override;

    BitmapResource& operator=(const DocResource& other) override;
    DocResource* Clone() const override;

    // Pixel size and dots per inch of the picture as imported.
    CSize GetOriginalSize() const { return m_originalSize; }
    CSize GetOriginalRes() const { return m_originalRes; }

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
    // The sub-sampling level drawn on screen (0 the full picture).
    void SetSubSamplingIndex(int level, bool locked, bool loadNow, bool notify);
    int GetSubSamplingIndex() const { return m_nSubSamplingIndex; }

private:
    CSize m_originalSize;
    CSize m_originalRes;
    Kernel::CPtr<CBitmap> m_bitmap;
    bool m_bDelayLoad = false;
    int m_nSubSamplingIndex = 0;
};

} // namespace VorelGDI
