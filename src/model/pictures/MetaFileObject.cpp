/*
 * Plays a shared metafile resource as a picture and reads its older stored forms.
 * SetMetafileResource sets the Size and makes the preview, while loading fills the resource
 * pointer through the attribute table, whose steps depend on the schema read from the archive.
 * Copying goes through CopyFromMetaFile, which shares the resource. Drawing plays the metafile
 * itself when the resource can give one and otherwise falls back to drawing the resource.
 */
#include "model/pictures/MetaFileObject.h"

#include <cstdlib>

#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

// The base named here is PictureObject, not the template in between, because MetafilePictureObject
// declares no runtime class of its own. The attribute table chains to PictureObject for the same
// reason.
IMPLEMENT_SERIAL(MetaFileObject, PictureObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(MetaFileObject, .ExportsAsGraphic = Yes, .CapabilityE = Yes);

TESSARY_VISIT_ACCEPT(MetaFileObject)

namespace {

constexpr int kSchema = 3;
// Schemas below 2 stored a colour mapper of their own ahead of the
// resource; below 3 a white solid fill stood for "no fill".
constexpr int kOwnMapperBefore = 2;
constexpr int kWhiteMeansNoneBefore = 3;
constexpr DWORD kWhite = 0x00FFFFFF;

constexpr UINT IdsEmbeddedMetafile = 3765;
constexpr UINT IdsLinkedMetafile = 3768;
constexpr UINT IdsEmbeddedEnhanced = 2321;
constexpr UINT IdsLinkedEnhanced = 2322;
constexpr UINT IdsPicture = 1971;

} // namespace

// The steps run in the order of the stored data, so they must not be reordered. A schema 1 picture
// reads a mapper, then the resource, then has its white fill converted; schema 2 skips the mapper;
// schema 3 has the resource step alone.
const AttributeTable<MetaFileObject>& MetaFileObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = MetaFileObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(MetaFileObject), &PictureObject::GetAttributeTable(),
        // Older pictures carried a colour mapper of their own.
        Step<Self>(u"ColourMapper", 0, kOwnMapperBefore,
                   [](CArchive& ar, Self& picture, int) {
                       VorelGDI::CColourMapper* read = nullptr;
                       ar >> read;
                       // The archive creates the mapper and this pointer owns it. It is deleted
                       // when the step ends, so the picture cannot go on using the same object
                       // afterwards.
                       const std::unique_ptr<VorelGDI::CColourMapper> mapper(read);
                       picture.SetColourMapper(mapper.get());
                   }),
        Step<Self>(u"Resource", 0,
                   [](CArchive& ar, Self& picture, int) {
                       PictureResourceParts::SerializeResource(ar, picture.m_pResource);
                   }),
        // In older pictures a white brush meant none.
        Step<Self>(u"WhiteMeansNone", 0, kWhiteMeansNoneBefore, [](CArchive&, Self& picture, int) {
            const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(picture.GetBrushFill());
            // The mask drops the top byte, so 0xFFFFFFFF and 0x00FFFFFF both count as white. A
            // fill that is not solid, or no fill at all, gives a null cast and is left alone.
            if (solid && (solid->GetColour().GetRGB() & 0x00FFFFFF) == kWhite)
                PictureResourceParts::SetNoBrushFill(picture);
        }));
    return table;
}

MetaFileObject::MetaFileObject()
{
    PictureResourceParts::SetNoBrushFill(*this);
}

MetaFileObject::MetaFileObject(VorelGDI::MetafileResource* resource) : MetaFileObject()
{
    SetMetafileResource(resource);
}

// During construction the virtual call reaches this class's CopyFromMetaFile, so an override in a
// derived class does not run here.
MetaFileObject::MetaFileObject(const MetaFileObject& other)
{
    CopyFromMetaFile(&other);
}

MetaFileObject::~MetaFileObject() = default;

void MetaFileObject::CopyFromMetaFile(const MetaFileObject* source)
{
    if (!source || source == this)
        return;
    CopyMetafilePicture(*source);
}

// Another metafile picture also hands over its resource. Any other kind, and null, goes to
// PictureObject's copy.
void MetaFileObject::CopyFrom(const DrawObject* other)
{
    if (const auto* metafile = dynamic_cast<const MetaFileObject*>(other))
        CopyFromMetaFile(metafile);
    else
        PictureObject::CopyFrom(other);
}

DrawObject* MetaFileObject::Clone() const
{
    return new MetaFileObject(*this);
}

// Null clears the resource and keeps the current Size; otherwise the Size follows the resource's
// box before the preview is made.
void MetaFileObject::SetMetafileResource(VorelGDI::MetafileResource* resource)
{
    m_pResource = resource;
    if (!resource)
        return;
    SetSize(PictureResourceParts::SizeOf(resource->GetBBox()));
    CreateResourcePreview(resource);
}

bool MetaFileObject::TakeResource(VorelGDI::DocResource* resource)
{
    return PictureResourceParts::TakeAs<VorelGDI::MetafileResource>(
        resource, [this](VorelGDI::MetafileResource* taken) { SetMetafileResource(taken); });
}

VorelGDI::CGDIMetafile* MetaFileObject::GetMetafile()
{
    return m_pResource ? m_pResource->GetMetafile() : nullptr;
}

// ---------------------------------------------------------------- stored forms

void MetaFileObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    // Passes on the schema read from the archive, not kSchema, because the table uses it to pick
    // the steps for older pictures.
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool MetaFileObject::ExchangeProperties(PropertyExchange& ex)
{
    return PictureResourceParts::ExchangePictureProperties(*this, ex, m_pResource);
}

// ---------------------------------------------------------------- kind

void MetaFileObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // The resource's own box is mapped, wherever its corner lies. Without a resource, a box at the
    // origin with the current Size stands in for it.
    const CRect box = m_pResource ? m_pResource->GetBBox() : CRect(0, 0, GetSize().cx, GetSize().cy);
    PictureResourceParts::MapBoxOntoRect(*this, box, rect);
    if (applyDefaults)
        PictureResourceParts::ApplyDocumentDefaults(*this, rect);
}

CString MetaFileObject::GetDescription() const
{
    if (!m_pResource)
        return LoadResString(IdsPicture);
    const VorelGDI::CGDIMetafile* metafile = m_pResource->GetMetafile();
    // A resource that cannot give its metafile is described as linked, since there is nothing to
    // tell a plain metafile from an enhanced one.
    if (!metafile)
        return PictureResourceParts::DescribeAs(*m_pResource, IdsLinkedMetafile);
    if (dynamic_cast<const VorelGDI::CMetafile*>(metafile))
        return PictureResourceParts::Describe(*m_pResource, IdsEmbeddedMetafile, IdsLinkedMetafile);
    return PictureResourceParts::Describe(*m_pResource, IdsEmbeddedEnhanced, IdsLinkedEnhanced);
}

bool MetaFileObject::GetContentSize(CSize& size) const
{
    const VorelGDI::CGDIMetafile* metafile = m_pResource ? m_pResource->GetMetafile() : nullptr;
    if (!metafile)
        return false;
    const RECT frame = metafile->GetFrame();
    // The frame's corners may come in either order, so the differences are taken without sign: a
    // top of 500 and a bottom of 100 give a height of 400. When the function returns false, size
    // is not touched.
    size = CSize(std::abs(frame.right - frame.left), std::abs(frame.bottom - frame.top));
    return true;
}

// ---------------------------------------------------------------- drawing

void MetaFileObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    // The scope object lasts to the end of the function, so the picture mode covers both ways of
    // drawing and ends only after the transform is popped.
    const PictureResourceParts::PicModeScope mode(context, GetPlayMetafileAs());
    // The translation carries the rectangle's corner; the picture is drawn
    // at the origin under it.
    context.PushWorldTransform(V2DLtTranslate(rect.left, rect.top));
    // A rectangle from (100, 50) to (300, 150) becomes (0, 0) to (200, 100) here. Passing rect
    // itself would apply the corner twice.
    const CRect origin(0, 0, rect.Width(), rect.Height());
    if (const VorelGDI::CGDIMetafile* metafile = GetMetafile())
        PictureResourceParts::PlayThroughColourPasses(context, *metafile, origin);
    else
        DrawResource(context, m_pResource.get(), origin);
    context.PopWorldTransform();
}
