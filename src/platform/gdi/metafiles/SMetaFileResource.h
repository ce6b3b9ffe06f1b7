#pragma once

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/BoundedResource.h"
#include "platform/gdi/metafiles/MetafileContent.h"

namespace VorelGDI {

class SMetaFile;

// A vector picture in the program's own metafile format, which may also wrap
// an EPS file with its preview. Its bounds are stored with it, so that it can
// be measured before (or without) its metafile being decoded.
class SMetaFileResource : public BoundedResource
{
    DECLARE_SERIAL(SMetaFileResource)

public:
    // No rows of its own: the bounded resource's.
    static const AttributeTable<SMetaFileResource>& GetAttributeTable();

    SMetaFileResource() = default;
    explicit SMetaFileResource(CGDIResourceManager* manager);
    // A copy holds a copy of the decoded metafile.
    SMetaFileResource(const SMetaFileResource& other);
    ~SMetaFileResource() override;

    SMetaFileResource& operator=(const DocResource& other) override;
    SMetaFileResource& operator=(const SMetaFileResource& other)
    {
        return operator=(static_cast<const DocResource&>(other));
    }
    DocResource* Clone() const override;

    // The bounds in document units; decoding the metafile sets them to its
    // frame.
    const CRect& GetBBox() const { return m_bbox; }
    void SetBBox(const CRect& bbox) { m_bbox = bbox; }

    // The decoded metafile, decoded first when it has not been tried since
    // the content last changed; null when it cannot be decoded.
    CGDIMetafile* GetMetafile();
    // The same when it is a program metafile (a resource may hold another
    // picture file); null otherwise.
    SMetaFile* GetSMetafile();

    // Whether the content wraps an EPS file, and where its PostScript lies
    // in the content's bytes (a length of 0 when there is none to pass on).
    bool HoldsEPS();
    quint32 GetPostScriptOffset();
    quint32 GetPostScriptLength();
    // The WMF preview of the wrapped EPS file; null without one.
    CGDIMetafile* GetPreviewMetafile();
    // The content (a wrapped EPS without vectors: its WMF preview) drawn
    // into a bitmap of the bounds at the resolution (one below 1 reads as
    // 96), scaled down to stay within MaxPreviewPixels; null without
    // content or bounds.
    Kernel::CPtr<CLtBitmap> GetPreviewImage(int dpi);
    static constexpr long long MaxPreviewPixels = 1LL << 24;
    static constexpr int DefaultPreviewDpi = 96;
    // Prepares for drawing at a raster resolution: the content is decoded
    // (vectors need nothing more for any resolution or colour model).
    void ReloadForRC(int xDpi, int yDpi, bool cmyk);

    bool LoadResource(const tagImportInfo* info) override;
    void FreeResource() override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info) override;

    // The base comparison and the same bounds.
    bool operator==(const DocResource& other) const override;


private:
    bool TakeLoaded(bool loaded);

    MetafileContent m_content;
    MetafileContent m_preview;
};

} // namespace VorelGDI
