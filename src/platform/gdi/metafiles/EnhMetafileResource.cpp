/*
 * Gives the EMF picture resource its serialization identity, cloning and attribute table, while
 * loading and drawing behaviour is left to the MetafileResource base.
 */
#include "platform/gdi/metafiles/EnhMetafileResource.h"

#include "platform/kernel/AttributeTable.h"
#include "platform/common/files/VCFF.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(EnhMetafileResource, MetafileResource, 1)

const AttributeTable<EnhMetafileResource>& EnhMetafileResource::GetAttributeTable()
{
    static const AttributeTable<EnhMetafileResource> table(RUNTIME_CLASS(EnhMetafileResource), &MetafileResource::GetAttributeTable());
    return table;
}

namespace {

constexpr int kSchema = 0;

} // namespace

EnhMetafileResource::EnhMetafileResource(CGDIResourceManager* manager)
    : MetafileResource(manager)
{
}

EnhMetafileResource::~EnhMetafileResource() = default;

DocResource* EnhMetafileResource::Clone() const
{
    return new EnhMetafileResource(*this);
}

void EnhMetafileResource::Serialize(CArchive& ar)
{
    // The schema goes ahead of the base part for both storing and loading, so swapping these calls
    // would misread existing archives.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    MetafileResource::Serialize(ar);
}

} // namespace VorelGDI
