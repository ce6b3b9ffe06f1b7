/*
 * Keeps a metafile picture together with bounds that are compared, archived and exchanged as
 * properties, while the decoded form in m_content takes no part in those. Both ways of loading end
 * in TakeLoaded, which brings the bounds and the loaded flag into line with the decode. Copies
 * carry bounds and content alike.
 */
#include "platform/gdi/SMetaFileResource.h"

#include "platform/common/VCFF.h"
#include "platform/kernel/PropertyExchange.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(SMetaFileResource, DocResource, 1)

namespace {

constexpr int kSchema = 0;

} // namespace

SMetaFileResource::SMetaFileResource(CGDIResourceManager* manager)
    : DocResource(manager)
{
}

SMetaFileResource::SMetaFileResource(const SMetaFileResource& other)
    : DocResource(other)
    , m_bbox(other.m_bbox)
    , m_content(other.m_content)
{
    SetLoaded(m_content.Get() != nullptr);
}

SMetaFileResource::~SMetaFileResource() = default;

SMetaFileResource& SMetaFileResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    // A resource of another kind, or this same object, leaves the bounds and content as they are;
    // only the base's assignment has run.
    if (const auto* metafile = dynamic_cast<const SMetaFileResource*>(&other); metafile && metafile != this) {
        m_bbox = metafile->m_bbox;
        m_content = metafile->m_content;
        SetLoaded(m_content.Get() != nullptr);
    }
    return *this;
}

DocResource* SMetaFileResource::Clone() const
{
    return new SMetaFileResource(*this);
}

CGDIMetafile* SMetaFileResource::GetMetafile()
{
    return m_content.GetLoaded(*this);
}

bool SMetaFileResource::TakeLoaded(bool loaded)
{
    // A failed decode keeps the earlier bounds, so a picture read from an archive can still be
    // measured with its stored box.
    if (loaded)
        m_bbox = m_content.GetBounds();
    SetLoaded(loaded);
    return loaded;
}

bool SMetaFileResource::LoadResource(const tagImportInfo*)
{
    return TakeLoaded(m_content.LoadFrom(*this));
}

void SMetaFileResource::FreeResource()
{
    m_content.Free();
    DocResource::FreeResource();
}

bool SMetaFileResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    return TakeLoaded(m_content.LoadFromBuffer(buffer, size, GetPreferredFileExtension()));
}

bool SMetaFileResource::operator==(const DocResource& other) const
{
    if (!DocResource::operator==(other))
        return false;
    const auto* metafile = dynamic_cast<const SMetaFileResource*>(&other);
    // The cast gives null for another kind of resource, which makes the two unequal. The decoded
    // metafiles are not compared here.
    return metafile && m_bbox == metafile->m_bbox;
}

void SMetaFileResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    SerializeWithBounds(ar, m_bbox);
}

bool SMetaFileResource::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeWithBounds(ex, m_bbox);
}

bool SMetaFileResource::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeWithBounds(ex, m_bbox);
}

} // namespace VorelGDI
