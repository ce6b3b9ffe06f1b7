#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/gdi/MetafileContent.h"

namespace VorelGDI {

// A vector picture in the program's own metafile format, which may also wrap
// an EPS file with its preview. Its bounds are stored with it, so that it can
// be measured before (or without) its metafile being decoded.
class SMetaFileResource : public DocResource
{
    DECLARE_SERIAL(SMetaFileResource)

public:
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

    bool LoadResource(const tagImportInfo* info) override;
    void FreeResource() override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info) override;

    // The base comparison and the same bounds.
    bool operator==(const DocResource& other) const override;

    // A schema, the bounds, then the base's part.
    void Serialize(CArchive& ar) override;
    // The base's properties and "BBox".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool TakeLoaded(bool loaded);

    CRect m_bbox;
    MetafileContent m_content;
};

} // namespace VorelGDI
