#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/MetafileContent.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A vector picture in the WMF format: the file (embedded or linked) and the
// metafile decoded from it when first asked for (delayed loading).
class MetafileResource : public DocResource
{
    DECLARE_SERIAL(MetafileResource)

public:
    // No rows of its own: a schema, then the library's part.
    static const AttributeTable<MetafileResource>& GetAttributeTable();

    MetafileResource() = default;
    explicit MetafileResource(CGDIResourceManager* manager);
    // A copy holds a copy of the decoded metafile.
    MetafileResource(const MetafileResource& other);
    ~MetafileResource() override;

    MetafileResource& operator=(const DocResource& other) override;
    MetafileResource& operator=(const MetafileResource& other)
    {
        return operator=(static_cast<const DocResource&>(other));
    }
    DocResource* Clone() const override;

    // The decoded metafile, decoded first when it has not been tried since
    // the content last changed; null when it cannot be decoded.
    CGDIMetafile* GetMetafile();
    // The frame in document units; empty without a decoded metafile.
    CRect GetBBox();

    bool LoadResource(const tagImportInfo* info) override;
    void FreeResource() override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info) override;

    // A schema, then the base's part; the metafile is decoded again from the
    // bytes or the file.
    void Serialize(CArchive& ar) override;

private:
    MetafileContent m_content;
};

} // namespace VorelGDI
