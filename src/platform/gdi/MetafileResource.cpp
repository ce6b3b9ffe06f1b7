/*
 * Keeps a metafile picture whose decoded form lives in m_content, made on demand from the
 * resource's own bytes or straight from a caller's buffer. Loads, copies and assignments each set
 * the loaded flag from the outcome, so the flag follows the content. Freeing drops the decoded
 * form before the base frees its part.
 */
#include "platform/gdi/MetafileResource.h"

#include "platform/common/VCFF.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(MetafileResource, DocResource, 1)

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
    SetLoaded(m_content.Get() != nullptr);
}

MetafileResource::~MetafileResource() = default;

MetafileResource& MetafileResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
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
    // Once a decode has been tried its outcome stands, so a failure gives null here rather than
    // another attempt.
    if (!m_content.Get() && !m_content.WasTried())
        LoadResource(nullptr);
    return m_content.Get();
}

CRect MetafileResource::GetBBox()
{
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
    // fromRawData does not copy, so the buffer must stay valid until LoadFromBytes returns; a null
    // buffer or a size of 0 or less becomes an empty array.
    const QByteArray bytes =
        buffer && size > 0 ? QByteArray::fromRawData(static_cast<const char*>(buffer), static_cast<qsizetype>(size))
                           : QByteArray();
    SetLoaded(m_content.LoadFromBytes(bytes, GetPreferredFileExtension()));
    return IsLoaded();
}

void MetafileResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    DocResource::Serialize(ar);
}

} // namespace VorelGDI
