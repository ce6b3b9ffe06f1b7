#pragma once

#include "platform/gdi/DocResource.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A picture resource whose bounds are stored with it, ahead of the base's
// part, so that it can be measured without its file being read again.
class BoundedResource : public DocResource
{
public:
    // The bounds' row, then the base's part as a step; no class of its own,
    // the kinds' tables chain to it.
    static const AttributeTable<BoundedResource>& GetAttributeTable();

    // A schema, the bounds, then the base's part.
    void Serialize(CArchive& ar) override;
    // The base's properties and "BBox".
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    BoundedResource() = default;
    explicit BoundedResource(CGDIResourceManager* manager) : DocResource(manager) {}
    BoundedResource(const BoundedResource& other) = default;

    CRect m_bbox;
};

} // namespace VorelGDI
