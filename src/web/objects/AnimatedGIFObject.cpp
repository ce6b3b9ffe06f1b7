/*
 * Shows an animated GIF on the page as a still frame and keeps the file itself in a resource pair.
 * A picture arrives through SetAnimatedGIF, a copy, the archive or the property form, and each of
 * these routes marks the frame stale. Render then passes the frame and that mark to the warp cache
 * through UpdateFrameBitmap, which clears the mark, and falls back to drawing the resource flat in
 * its box. Fitting, scaling and bounds are left to BaseSquare. Code that changes the picture by
 * another route must set m_bFrameStale too, or the cache is not told that its bent frame is out of
 * date.
 */
#include "web/objects/AnimatedGIFObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/WebObjectResourceProperties.h"

IMPLEMENT_SERIAL(AnimatedGIFObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kEmbeddedDescription = 1937;
constexpr UINT kLinkedDescription = 1938;
constexpr UINT kTypeName = 3847;
constexpr UINT kExportPrefix = 3213;
// Turns GIF pixels into page units: a picture 88 by 31 pixels has a default size of 66000 by
// 23250.
constexpr int kUnitsPerPixel = 750;
constexpr int kNoFrameSize = 100;
} // namespace

TESSARY_KIND_CAPABILITIES(AnimatedGIFObject, .CanHaveLayerEffects = No, .HasLayerEffectsObject = Yes,
                          .SuitsFixedGraphic = No, .CanHaveFill = No, .CanHaveHyperlink = Yes,
                          .CanRotate = No, .CapabilityI = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(AnimatedGIFObject)

AnimatedGIFObject::AnimatedGIFObject()
{
    // The other two constructors delegate here, so they too start without a fill, in keeping with
    // CanHaveFill = No above.
    const VorelGDI::CFillNone none;
    SetBrushFill(&none);
}

AnimatedGIFObject::AnimatedGIFObject(AnimatedGIFResource* resource) : AnimatedGIFObject()
{
    SetAnimatedGIF(resource);
}

// Starts from the default constructor, not the base classes' copy constructors, so the warp cache
// begins fresh and the copy bends its own frame.
AnimatedGIFObject::AnimatedGIFObject(const AnimatedGIFObject& other) : AnimatedGIFObject()
{
    CopyAnimatedGIF(other);
}

AnimatedGIFObject::~AnimatedGIFObject() = default;

AnimatedGIFResource* AnimatedGIFObject::GetResource() const
{
    // The cast gives null for an empty pair and for a resource of another class. The raw pointer
    // carries no reference of its own.
    return dynamic_cast<AnimatedGIFResource*>(m_Picture.GetResource().get());
}

void AnimatedGIFObject::SetAnimatedGIF(AnimatedGIFResource* resource)
{
    m_Picture.SetResource(Kernel::CPtr<VorelGDI::DocResource>(resource));
    // The preview has to come before GetBitmap below, since a resource may not have a bitmap until
    // one is made.
    if (resource)
        CreateResourcePreview(resource);
    const Kernel::CPtr<VorelGDI::CBitmap> frame = resource ? resource->GetBitmap() : nullptr;
    // A frame implies a resource, so testing it first also keeps a null resource from being
    // dereferenced.
    if (frame && resource->GetWidth() > 0 && resource->GetHeight() > 0)
        SetSize(CSize(resource->GetWidth(), resource->GetHeight()));
    else
        SetSize(CSize(kNoFrameSize, kNoFrameSize));
    m_bFrameStale = true;
    InvalidateBounds(InvalidateDelay);
}

void AnimatedGIFObject::CopyAnimatedGIF(const AnimatedGIFObject& other)
{
    // Copying an object onto itself leaves its contents alone, but its frame is still marked stale
    // below.
    if (&other != this) {
        DrawObject::CopyFrom(&other);
        m_Picture = other.m_Picture;
    }
    m_bFrameStale = true;
}

const VorelGDI::CLtBitmap* AnimatedGIFObject::UpdateFrameBitmap(VorelGDI::CRenderContextStack* context)
{
    AnimatedGIFResource* gif = GetResource();
    const Kernel::CPtr<VorelGDI::CBitmap> frame = gif ? gif->GetBitmap() : nullptr;
    // A frame that is not a CLtBitmap becomes null in the cast, so the cache gets no bitmap to
    // bend.
    const VorelGDI::CLtBitmap* warped =
        GetWarpedBitmap(dynamic_cast<const VorelGDI::CLtBitmap*>(frame.get()), context, m_bFrameStale);
    // Cleared even when nothing came back: the mark says whether the cache has been told of the
    // change, not whether a bent frame exists.
    m_bFrameStale = false;
    return warped;
}

void AnimatedGIFObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CSize AnimatedGIFObject::GetDefaultSize() const
{
    const AnimatedGIFResource* gif = GetResource();
    // Needs just the stored dimensions, not a decoded frame. Without a picture, or with a zero
    // dimension, the general default size applies.
    if (gif && gif->GetWidth() > 0 && gif->GetHeight() > 0)
        return CSize(gif->GetWidth() * kUnitsPerPixel, gif->GetHeight() * kUnitsPerPixel);
    return DrawObject::GetDefaultSize();
}

CSize AnimatedGIFObject::GetNaturalSize() const
{
    return GetDefaultSize();
}

CString AnimatedGIFObject::GetDescription() const
{
    const AnimatedGIFResource* gif = GetResource();
    CString title = gif ? VCFileName::GetFileTitle(gif->GetFileName()) : CString();
    const int dot = title.ReverseFind(u'.');
    // Cuts the extension off: banner.gif becomes banner, and a.b.gif becomes a.b. A name whose
    // only dot comes first, such as .gif, stays whole.
    if (dot > 0)
        title = title.Left(dot);
    const UINT format = gif && !gif->IsEmbedded() ? kLinkedDescription : kEmbeddedDescription;
    return CString(FormatChecked(LoadResString(format).GetString(), {FormatArg(title)}));
}

bool AnimatedGIFObject::PrefersProportionalResize(CSize& size) const
{
    // The parameter is output only; whatever the caller passed in is overwritten.
    size = GetDefaultSize();
    return true;
}

CString AnimatedGIFObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

bool AnimatedGIFObject::TakeResource(VorelGDI::DocResource* resource)
{
    // Null and resources of other classes are refused with the object unchanged, so the picture
    // cannot be removed this way; SetAnimatedGIF with null does that.
    auto* gif = dynamic_cast<AnimatedGIFResource*>(resource);
    if (!gif)
        return false;
    SetAnimatedGIF(gif);
    return true;
}

DrawObject* AnimatedGIFObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    // Success returns this same object, as the picture is swapped in place and no new object is
    // created.
    return TakeResource(resource) ? this : nullptr;
}

void AnimatedGIFObject::CopyFrom(const DrawObject* other)
{
    // From another kind of object just the common drawable part is taken, and the present picture
    // stays.
    if (const auto* gif = dynamic_cast<const AnimatedGIFObject*>(other))
        CopyAnimatedGIF(*gif);
    else
        DrawObject::CopyFrom(other);
}

void AnimatedGIFObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

// The GIF itself cannot be warped, but a warp object around it bends its frame.
int AnimatedGIFObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    AnimatedGIFResource* gif = GetResource();
    // Loading does not ask for a preview as SetAnimatedGIF does, so the first drawing may have to.
    // The frame is then new to the warp cache and must be marked stale before UpdateFrameBitmap
    // runs.
    if (gif && !gif->GetBitmap()) {
        CreateResourcePreview(gif);
        m_bFrameStale = true;
    }
    if (!DrawWarpedBitmap(context, UpdateFrameBitmap(&context)))
        DrawResource(context, gif, box);
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* AnimatedGIFObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* AnimatedGIFObject::Clone() const
{
    return new AnimatedGIFObject(*this);
}

void AnimatedGIFObject::CreatePorts(PortArray& ports)
{
    AddDefaultPorts(ports);
}

void AnimatedGIFObject::RecalcBoundingBoxes()
{
    // The base goes first because its boxes are then replaced: all four become the mapped square,
    // with no extra margin for a line or an effect.
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

// The archive holds the picture in the form of its schema: up to schema 2
// the resource itself, at 3 a reference to it, from 4 the resource pair.
// The property form writes the pair by hand: it names the document's
// resource.
const AttributeTable<AnimatedGIFObject>& AnimatedGIFObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = AnimatedGIFObject;
    static constexpr ArchiveStepAttribute<Self>::Routine picture = [](CArchive& ar, Self& gif, int schema) {
        // Storing uses the pair whatever the schema number; the older branches below serve reading
        // alone.
        if (ar.IsStoring() || schema >= 4) {
            gif.m_Picture.Serialize(ar);
        } else if (schema <= 2) {
            Kernel::CPtr<AnimatedGIFResource> read(new AnimatedGIFResource(GetArchiveResourceManager(ar)));
            read->Serialize(ar);
            gif.m_Picture.SetResource(read);
            // This form holds no output half, so the one in the pair is reset to go with the
            // resource just read.
            gif.m_Picture.ResetOutput();
        } else {
            Kernel::CPtr<VorelGDI::DocResource> resource;
            ReadResourceRef(ar, resource, RUNTIME_CLASS(AnimatedGIFResource));
            gif.m_Picture.SetResource(resource);
            gif.m_Picture.ResetOutput();
        }
    };
    static const AttributeTable<Self> table(RUNTIME_CLASS(AnimatedGIFObject), &DrawObject::GetAttributeTable(),
                                            Step<Self>(u"Picture", 0, picture));
    return table;
}

void AnimatedGIFObject::Serialize(CArchive& ar)
{
    DrawObject::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // Empties the pair before reading, so that nothing of an earlier picture survives beside the
    // new one.
    if (ar.IsLoading())
        m_Picture.Reset();
    // Storing passes the current schema and loading the one just read, which selects the branch in
    // the picture step.
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    if (ar.IsStoring())
        return;
    m_bFrameStale = true;
    RecalcWrapOutline();
}

bool AnimatedGIFObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        return WebObjectResourceProperties::ExchangeResourcePair(ex, u"AnimatedGIFResource", m_Picture);
    }
    // A failed read returns before the frame, outline and ports are refreshed, so those steps can
    // rely on a complete pair.
    if (!WebObjectResourceProperties::ExchangeResourcePair(ex, u"AnimatedGIFResource", m_Picture))
        return false;
    m_bFrameStale = true;
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
