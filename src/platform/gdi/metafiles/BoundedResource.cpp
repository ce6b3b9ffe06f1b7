#include "platform/gdi/metafiles/BoundedResource.h"

#include "platform/common/files/VCFF.h"

namespace VorelGDI {

namespace {

constexpr int kSchema = 0;

} // namespace

void BoundedResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    SerializeWithBounds(ar, m_bbox);
}

bool BoundedResource::ExchangeProperties(PropertyExchange& ex)
{
    return ExchangeWithBounds(ex, m_bbox);
}

} // namespace VorelGDI
