#pragma once

#include "platform/gdi/metafiles/MetafileResource.h"

namespace VorelGDI {

// A vector picture in the EMF format; a metafile resource.
class EnhMetafileResource : public MetafileResource
{
    DECLARE_SERIAL(EnhMetafileResource)

public:
    // No rows of its own: a schema, then the metafile resource's part.
    static const AttributeTable<EnhMetafileResource>& GetAttributeTable();

    EnhMetafileResource() = default;
    explicit EnhMetafileResource(CGDIResourceManager* manager);
    EnhMetafileResource(const EnhMetafileResource& other) = default;
    ~EnhMetafileResource() override;

    using MetafileResource::operator=;
    EnhMetafileResource& operator=(const EnhMetafileResource& other)
    {
        MetafileResource::operator=(other);
        return *this;
    }
    DocResource* Clone() const override;

    // A schema of its own, then the metafile resource's part.
    void Serialize(CArchive& ar) override;
};

} // namespace VorelGDI
