/*
 * Gives sounds a runtime class of their own, while the inherited code does the copying and
 * serializing.
 */
#include "model/resources/SoundResource.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(SoundResource, FileResource, 1)

const AttributeTable<SoundResource>& SoundResource::GetAttributeTable()
{
    // Built on first use and chained to the base table.
    static const AttributeTable<SoundResource> table(RUNTIME_CLASS(SoundResource), &FileResource::GetAttributeTable());
    return table;
}

SoundResource& SoundResource::operator=(const SoundResource& other)
{
    FileResource::operator=(other);
    return *this;
}

void SoundResource::Serialize(CArchive& ar)
{
    SerializeKind(ar, 1);
}
