/*
 * Holds a reference to a PostScript resource and decides at draw time whether the output gets the
 * PostScript itself or a drawn preview. A resource comes in through SetEPSResource, which also
 * sets the Size and makes the preview, or through the stored forms, which hand the held pointer to
 * shared helpers and skip both steps. RenderPicture therefore asks for the preview again before it
 * draws one. Copies share the resource rather than duplicate it.
 */
#include "model/pictures/EPSObject.h"

#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(EPSObject, PictureObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(EPSObject)

namespace {

// Version of this class's own part of the archive, separate from the 10 given to IMPLEMENT_SERIAL.
constexpr int kSchema = 1;
constexpr UINT IdsDescription = 1948;
constexpr UINT IdsEpsType = 5065;
constexpr UINT IdsEpsPrefix = 3237;

} // namespace

const AttributeTable<EPSObject>& EPSObject::GetAttributeTable()
{
    using Self = EPSObject;
    static const AttributeTable<Self> table(RUNTIME_CLASS(EPSObject), &PictureObject::GetAttributeTable(),
                                            Attr::Step<Self>(u"Resource", 0, [](CArchive& ar, Self& picture, int) {
                                                PictureResourceParts::SerializeResource(ar, picture.m_pResource);
                                            }));
    return table;
}

TESSARY_KIND_CAPABILITIES(EPSObject, .ExportsAsGraphic = Yes, .CapabilityE = Yes,
                          .ExportPrefixId = IdsEpsPrefix);

EPSObject::EPSObject()
{
    PictureResourceParts::SetNoBrushFill(*this);
}

EPSObject::EPSObject(VorelGDI::EPSResource* resource) : EPSObject()
{
    SetEPSResource(resource);
}

EPSObject::EPSObject(const EPSObject& other) : PictureObject(other), m_pResource(other.m_pResource)
{
}

EPSObject::~EPSObject() = default;

DrawObject* EPSObject::Clone() const
{
    return new EPSObject(*this);
}

// The pointer is stored before the null test, so null drops the held resource but leaves the Size
// as it was.
void EPSObject::SetEPSResource(VorelGDI::EPSResource* resource)
{
    m_pResource = resource;
    if (!resource)
        return;
    // The box is in points; the Size is in document units.
    CSize size;
    // If no size can be read from the resource, the earlier Size stays and the preview is still
    // made.
    if (GetResourceSize(resource, false, size))
        SetSize(size);
    CreateResourcePreview(resource);
}

// The lambda runs SetEPSResource on the typed pointer, so a resource taken this way also sets the
// Size and makes the preview.
bool EPSObject::TakeResource(VorelGDI::DocResource* resource)
{
    return PictureResourceParts::TakeAs<VorelGDI::EPSResource>(
        resource, [this](VorelGDI::EPSResource* taken) { SetEPSResource(taken); });
}

VorelGDI::DocResource* EPSObject::GetResource() const
{
    return m_pResource.get();
}

// ---------------------------------------------------------------- stored forms

void EPSObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    // The table's step reads or writes the resource, so it must follow the picture part in both
    // directions.
    Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
}

bool EPSObject::ExchangeProperties(PropertyExchange& ex)
{
    return PictureResourceParts::ExchangePictureProperties(*this, ex, m_pResource);
}

// ---------------------------------------------------------------- kind

void EPSObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // Defaults go on before the mapping because InsetByHalfLine reads this object, and it must see
    // the state the defaults leave.
    if (applyDefaults)
        PictureResourceParts::ApplyDocumentDefaults(*this, rect);
    const CRect size(0, 0, GetSize().cx, GetSize().cy);
    PictureResourceParts::MapBoxOntoRect(*this, size, PictureResourceParts::InsetByHalfLine(*this, rect));
}

CSize EPSObject::GetDefaultSize() const
{
    return PictureResourceParts::NaturalSizeOr(m_pResource.get(), PictureObject::GetDefaultSize());
}

bool EPSObject::IsClosedShape(bool) const
{
    return false;
}

CString EPSObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

CString EPSObject::GetTypeName() const
{
    return LoadResString(IdsEpsType);
}

bool EPSObject::GetContentSize(CSize& size) const
{
    if (!m_pResource)
        return false;
    return GetResourceSize(m_pResource.get(), false, size);
}

// The caller's curve is left untouched, not emptied.
void EPSObject::GetCurves(V2DPolyCurve&)
{
}

// ---------------------------------------------------------------- drawing

int EPSObject::Render(VorelGDI::CRenderContextStack& context)
{
    RenderContent(context);
    RenderFrameGuide(context);
    RenderFormMarker(context);
    return 0;
}

// Tries three ways in order: the plain picture drawing when there is no resource, the PostScript
// itself when PassPostScript accepts it, and otherwise the preview.
void EPSObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    if (!m_pResource) {
        PictureObject::RenderPicture(context, rect);
        return;
    }
    VorelGDI::EPSResource& resource = *m_pResource;
    // True means the output has taken the PostScript, so drawing the preview as well would show
    // the picture twice.
    if (PictureResourceParts::PassPostScript(context, resource, resource.GetPostScriptOffset(),
                                             resource.GetPostScriptLength(), rect, resource.GetEPSBbox()))
        return;
    // A resource read from a document has made no preview yet.
    resource.CreatePreview();
    DrawResource(context, &resource, rect);
}
