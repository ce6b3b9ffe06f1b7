/*
 * Implements the part common to the metafile picture kinds as template code over the resource
 * type. The derived kinds fill the held resource, and the methods here answer size, colour and
 * play mode questions from it, mostly through PictureResourceParts. The bodies live in this source
 * file, so they exist only for the resource types instantiated at its end.
 */
#include "model/pictures/MetafilePictureObject.h"

#include "model/pictures/PictureResourceParts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

namespace {

constexpr UINT IdsMetafileType = 5086;
constexpr UINT IdsMetaPrefix = 3269;

} // namespace

template <typename Resource> MetafilePictureObject<Resource>::MetafilePictureObject() = default;

template <typename Resource> MetafilePictureObject<Resource>::~MetafilePictureObject() = default;

// Takes a reference and does not test for self-copying; MetaFileObject makes that test before it
// calls. The resource is shared, not duplicated.
template <typename Resource> void MetafilePictureObject<Resource>::CopyMetafilePicture(const MetafilePictureObject& source)
{
    CopyFromPicture(&source);
    m_pResource = source.m_pResource;
}

template <typename Resource> VorelGDI::DocResource* MetafilePictureObject<Resource>::GetResource() const
{
    return m_pResource.get();
}

template <typename Resource> CSize MetafilePictureObject<Resource>::GetDefaultSize() const
{
    return PictureResourceParts::NaturalSizeOr(m_pResource.get(), PictureObject::GetDefaultSize());
}

template <typename Resource> bool MetafilePictureObject<Resource>::IsClosedShape(bool) const
{
    return false;
}

template <typename Resource> CString MetafilePictureObject<Resource>::GetTypeName() const
{
    return LoadResString(IdsMetafileType);
}

template <typename Resource> UINT MetafilePictureObject<Resource>::GetExportPrefixId() const
{
    return IdsMetaPrefix;
}

template <typename Resource> bool MetafilePictureObject<Resource>::FillColourMapper(VorelGDI::CColourMapper& mapper)
{
    // Without a resource the helper is handed a null metafile, so its result covers that case too.
    return PictureResourceParts::FillMapperFromMetafile(m_pResource ? m_pResource->GetMetafile() : nullptr, mapper);
}

template <typename Resource> int MetafilePictureObject<Resource>::GetPlayMetafileAs() const
{
    return PictureResourceParts::ResolvePlayMode(*this, GetPlayMetafileAsOverride());
}

template <typename Resource> int MetafilePictureObject<Resource>::Render(VorelGDI::CRenderContextStack& context)
{
    return PictureResourceParts::RenderContentThenGuide(*this, context);
}

// A picture kind with another resource type needs its own line here, or its calls to these methods
// will not link.
template class MetafilePictureObject<VorelGDI::MetafileResource>;
template class MetafilePictureObject<VorelGDI::SMetaFileResource>;
