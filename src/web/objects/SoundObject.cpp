/*
 * Shows a sound as a picture and keeps a link to its file. The picture is held in m_pResource,
 * while the sound is reached through the object's link by way of MediaObjectLink, so the two are
 * set, copied and stored separately. The display type decides whether the object counts as inline
 * and which built-in picture stands in when it has none of its own. Scaling and bounds are left to
 * BaseSquare, and the size comes from the picture where it has one. Serialize reads three archive
 * layouts, while the property form also carries the loop and URL settings.
 */
#include "web/objects/SoundObject.h"

#include <memory>

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(SoundObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1983;
constexpr UINT kExportPrefix = 3309;
constexpr int kPlayerPlacements[] = {9792, 9793, 9794, 9795};

Kernel::CPtr<VorelGDI::DocResource> BuiltInPicture(int displayType)
{
    return Kernel::CPtr<VorelGDI::DocResource>(GetSoundPlaceholderBitmap(displayType).get());
}

} // namespace

TESSARY_KIND_CAPABILITIES(SoundObject, .CanHaveLayerEffects = No, .HasLayerEffectsObject = Yes,
                          .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(SoundObject)

SoundObject::SoundObject()
{
    const VorelGDI::CFillNone none;
    SetBrushFill(&none);
    ResetSoundAnnotations();
}

// A null sound leaves the object without a link. The type is an icon even when a picture is
// passed, and Render still prefers that picture.
SoundObject::SoundObject(FileResource* sound, VorelGDI::DocResource* picture) : SoundObject()
{
    if (sound)
        MediaObjectLink::LinkToFile(*this, sound);
    SetIconResource(picture);
    m_nDisplayType = MediaIcon1;
}

// Starts from the default constructor so that the empty fill and the annotations are in place
// before the copy.
SoundObject::SoundObject(const SoundObject& other) : SoundObject()
{
    CopySound(other);
}

SoundObject::~SoundObject() = default;

// Adds the placements that are missing and leaves existing annotations alone, so it can be called
// after each copy.
void SoundObject::ResetSoundAnnotations()
{
    for (int placement : kPlayerPlacements)
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

void SoundObject::CopySound(const SoundObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    ResetSoundAnnotations();
    // The picture is not in the attribute table and is copied by hand; both objects then share one
    // resource.
    m_pResource = other.m_pResource;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<SoundObject>& SoundObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = SoundObject;
    // In the order of the property form; the archive holds the display type
    // alone, before the picture.
    constexpr unsigned kPropertyOnly = Property | Copied;
    // Filled in on each call, but just the first call's values reach the static table.
    Enum display;
    display.names = GetMediaDisplayTypeNames();
    display.missingIsDefault = true;
    display.form = Enum::AsWord;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SoundObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_nDisplayType, u"DisplayType", display, int(MediaIcon1), Stored),
        Field(&Self::m_bIsLoop, u"IsLoop", Bool{}, false, kPropertyOnly),
        Field(&Self::m_bIsSoundUrl, u"IsSoundUrl", Bool{}, false, kPropertyOnly),
        Field(&Self::m_strSoundUrl, u"SoundUrl", String{}, CString(), kPropertyOnly));
    return table;
}

// Null removes the picture; Render then falls back on the built-in one for the display type.
void SoundObject::SetIconResource(VorelGDI::DocResource* resource)
{
    m_pResource = Kernel::CPtr<VorelGDI::DocResource>(resource);
    if (resource)
        CreateResourcePreview(resource);
    InvalidateBounds(InvalidateDelay);
}

bool SoundObject::IsInline() const
{
    return m_nDisplayType == MediaInline || m_nDisplayType == MediaInlineStartOnLoad;
}

VorelGDI::DocResource* SoundObject::GetSoundFile() const
{
    return MediaObjectLink::GetLinkedFile(*this);
}

void SoundObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CSize SoundObject::GetDefaultSize() const
{
    CSize size;
    // A picture whose size cannot be read, or is zero in either direction, gives way to the base's
    // default size.
    if (m_pResource && GetResourceSize(m_pResource.get(), false, size) && size.cx > 0 && size.cy > 0)
        return size;
    return DrawObject::GetDefaultSize();
}

// Inline playback needs a live player on the page, so both inline display types answer no.
bool SoundObject::SuitsFixedGraphic() const
{
    return !IsInline();
}

bool SoundObject::CapabilityC() const
{
    return !IsInline();
}

CString SoundObject::GetDescription() const
{
    return CString(FormatChecked(LoadResString(kDescription).GetString(),
                                 {FormatArg(MediaObjectLink::GetLinkTitle(*this))}));
}

// A bitmap becomes the picture and a file becomes the linked sound. Anything else, null included,
// fails both casts and changes nothing.
bool SoundObject::TakeResource(VorelGDI::DocResource* resource)
{
    if (dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        SetIconResource(resource);
        return true;
    }
    if (dynamic_cast<FileResource*>(resource)) {
        MediaObjectLink::LinkToFile(*this, resource);
        return true;
    }
    return false;
}

// Returns this object when it took the resource, or null when it did not.
DrawObject* SoundObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    if (TakeResource(resource))
        return this;
    InvalidatePreview(0);
    return nullptr;
}

void SoundObject::CopyFrom(const DrawObject* other)
{
    if (const auto* sound = dynamic_cast<const SoundObject*>(other))
        CopySound(*sound);
    else
        DrawObject::CopyFrom(other);
}

void SoundObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int SoundObject::Render(VorelGDI::CRenderContextStack& context)
{
    VorelGDI::DocResource* picture = m_pResource.get();
    // Declared outside the branch so that it holds the built-in bitmap until DrawPicture has
    // finished with the raw pointer.
    Kernel::CPtr<VorelGDI::DocResource> builtIn;
    // MediaPicture has no built-in picture to fall back on here, so DrawPicture is then given
    // null.
    if (!picture && m_nDisplayType != MediaPicture) {
        builtIn = BuiltInPicture(m_nDisplayType);
        picture = builtIn.get();
    }
    MediaObjectLink::DrawPicture(context, *this, picture);
    return 0;
}

const CRuntimeClass* SoundObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* SoundObject::Clone() const
{
    return new SoundObject(*this);
}

void SoundObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // Replaces the boxes the base has just worked out, so it must follow the base call.
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void SoundObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The base data comes before the display type and the picture; reading and writing share this
    // order.
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    if (ar.IsStoring()) {
        MediaObjectLink::DropLeadingHash(m_pResource.get());
        ar.WriteObject(m_pResource.get());
        return;
    }
    // Clears the old picture first, so that none survives the load if the archive brings none.
    m_pResource = nullptr;
    // Schema 2 and later hold one reference here, the picture.
    if (schema >= 2) {
        ReadResourceRef(ar, m_pResource);
    } else if (schema == 1) {
        // Schema 1 has a sound reference before the picture. The sound is turned into a link, and
        // the picture must be read even when the sound is null.
        Kernel::CPtr<VorelGDI::DocResource> sound;
        ReadResourceRef(ar, sound, RUNTIME_CLASS(FileResource));
        if (sound)
            MediaObjectLink::LinkToFile(*this, sound.get());
        ReadResourceRef(ar, m_pResource);
    } else {
        // Schema 0 holds both resources in full, sound first, instead of references, so each is
        // created here and reads its own data in that order.
        Kernel::CPtr<FileResource> sound(new FileResource(GetArchiveResourceManager(ar)));
        sound->Serialize(ar);
        MediaObjectLink::LinkToFile(*this, sound.get());
        Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource(GetArchiveResourceManager(ar)));
        picture->Serialize(ar);
        // The member takes its own hold on the picture, which outlives the local pointer.
        m_pResource = Kernel::CPtr<VorelGDI::DocResource>(picture.get());
    }
    MediaObjectLink::DropLeadingHash(m_pResource.get());
    // Comes last because the default size depends on the picture just read.
    RecalcWrapOutline();
}

bool SoundObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    const AttributeTable<SoundObject>& table = GetAttributeTable();
    // Settings that the form leaves out then take their defaults instead of keeping old values.
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    if (ex.IsStoring()) {
        // A picture is written for MediaPicture alone; for the other types loading can supply the
        // built-in one from the display type.
        if (m_nDisplayType == MediaPicture && m_pResource)
            WriteResourceProperty(node, u"Resource", m_pResource.get());
        return true;
    }
    // Read into a local pointer so that a failed read leaves the member untouched. A stored
    // picture wins, then the built-in one; MediaPicture with nothing readable keeps the picture it
    // had.
    Kernel::CPtr<VorelGDI::DocResource> read;
    if (node->FindChild(u"Resource") && ReadResourceProperty(node, u"Resource", read))
        m_pResource = read;
    else if (m_nDisplayType != MediaPicture)
        m_pResource = BuiltInPicture(m_nDisplayType);
    RebuildPorts();
    return true;
}
