/*
 * Ties a resource's picture file to the metafile decoded from it and keeps the base class's loaded
 * flag in step with the outcome. Getters go through GetMetafile, which decodes on demand, while
 * loading, copying and assigning set the flag from the content. The archive gets a schema and the
 * base part; m_content is not written.
 */
#include "platform/gdi/metafiles/MetafileResource.h"

#include "platform/kernel/AttributeTable.h"
#include "platform/common/files/VCFF.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(MetafileResource, DocResource, 1)

const AttributeTable<MetafileResource>& MetafileResource::GetAttributeTable()
{
    static const AttributeTable<MetafileResource> table(RUNTIME_CLASS(MetafileResource), &DocResource::GetAttributeTable());
    return table;
}

namespace {

constexpr int kSchema = 0;

} // namespace

MetafileResource::MetafileResource(CGDIResourceManager* manager)
    : DocResource(manager)
{
}

MetafileResource::MetafileResource(const MetafileResource& other)
    : DocResource(other)
    , m_content(other.m_content)
{
    // The flag follows the copied content, so copying an undecoded source gives a copy that is not
    // loaded.
    SetLoaded(m_content.Get() != nullptr);
}

MetafileResource::~MetafileResource() = default;

MetafileResource& MetafileResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    // A source of another class passes on only its base part; self-assignment leaves m_content and
    // the flag alone.
    if (const auto* metafile = dynamic_cast<const MetafileResource*>(&other); metafile && metafile != this) {
        m_content = metafile->m_content;
        SetLoaded(m_content.Get() != nullptr);
    }
    return *this;
}

DocResource* MetafileResource::Clone() const
{
    return new MetafileResource(*this);
}

CGDIMetafile* MetafileResource::GetMetafile()
{
    return m_content.GetLoaded(*this);
}

CRect MetafileResource::GetBBox()
{
    // Called for its effect: the bounds come from the decoded content, so decoding has to be tried
    // first.
    GetMetafile();
    return m_content.GetBounds();
}

bool MetafileResource::LoadResource(const tagImportInfo*)
{
    SetLoaded(m_content.LoadFrom(*this));
    return IsLoaded();
}

void MetafileResource::FreeResource()
{
    m_content.Free();
    DocResource::FreeResource();
}

bool MetafileResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    SetLoaded(m_content.LoadFromBuffer(buffer, size, GetPreferredFileExtension()));
    return IsLoaded();
}

void MetafileResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    DocResource::Serialize(ar);
}

} // namespace VorelGDI
