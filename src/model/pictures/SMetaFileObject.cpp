/*
 * Draws a picture from a metafile resource, choosing at each drawing between raw PostScript, a
 * preview and the metafile itself. A resource given by a constructor or TakeResource goes through
 * SetSMetafileResource, which resets the preview settings and takes the size from the resource's
 * box. The archive and property readers fill m_pResource directly instead, so they deal with
 * m_pPreview themselves. That bitmap belongs to one resource at one resolution: the setters drop
 * it when either changes, and RenderPicture makes it again when it is needed.
 */
#include "model/pictures/SMetaFileObject.h"

#include "model/ModelServices.h"
#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(SMetaFileObject, PictureObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(SMetaFileObject, .ExportsAsGraphic = No, .HasLayerEffectsObject = Yes,
                          .CapabilityE = Yes);

TESSARY_VISIT_ACCEPT(SMetaFileObject)

namespace {

// The schema of this class's own part of the archive, separate from the 10 given to
// IMPLEMENT_SERIAL.
constexpr int kSchema = 1;
// Text quality of smooth screen drawing, where previews stand in.
constexpr int kPreviewTextQuality = 2;

// GetDescription picks from these: a pair for a wrapped EPS file, a pair for other content, and
// one string for a picture without a resource.
constexpr UINT IdsEmbeddedEps = 2327;
constexpr UINT IdsLinkedEps = 2328;
constexpr UINT IdsEmbeddedOwn = 5484;
constexpr UINT IdsLinkedOwn = 5485;
constexpr UINT IdsPicture = 1971;

// These names are stored in documents; after a rename, values written under the old name would no
// longer be found.
const CString kPreviewModeKey(u"PreviewMode");
const CString kPreviewDpiKey(u"PreviewDPI");
const CString kPreviewKey(u"Preview");

// A resolution below 1 cannot be drawn at: it reads as the default.
int UsableDpi(int dpi)
{
    return dpi < 1 ? SMetaFileObject::DefaultPreviewDpi : dpi;
}

} // namespace

const AttributeTable<SMetaFileObject>& SMetaFileObject::GetAttributeTable()
{
    using Self = SMetaFileObject;
    // A read preview is made again from the drawing.
    static const AttributeTable<Self> table(RUNTIME_CLASS(SMetaFileObject), &PictureObject::GetAttributeTable(),
                                            Attr::Step<Self>(u"Resource", 0, [](CArchive& ar, Self& picture, int) {
                                                PictureResourceParts::SerializeResource(ar, picture.m_pResource);
                                                if (ar.IsLoading())
                                                    picture.m_pPreview = nullptr;
                                            }));
    return table;
}

SMetaFileObject::SMetaFileObject()
{
    PictureResourceParts::SetNoBrushFill(*this);
}

// Delegating first means that the brush fill is already off when the resource is set.
SMetaFileObject::SMetaFileObject(VorelGDI::SMetaFileResource* resource) : SMetaFileObject()
{
    SetSMetafileResource(resource);
}

SMetaFileObject::SMetaFileObject(const SMetaFileObject& other)
    : m_bPreviewMode(other.m_bPreviewMode), m_nPreviewDpi(other.m_nPreviewDpi)
{
    // The base part starts from its defaults and is filled here. In a constructor the virtual call
    // runs this class's version, even when a derived object is being built.
    CopyFromSMetaFile(&other);
}

SMetaFileObject::~SMetaFileObject() = default;

void SMetaFileObject::CopyFromSMetaFile(const SMetaFileObject* source)
{
    if (!source || source == this)
        return;
    CopyMetafilePicture(*source);
}

void SMetaFileObject::CopyFrom(const DrawObject* other)
{
    // Null and drawables of other classes both fail the cast and take the second branch, which
    // copies no more than PictureObject does.
    if (const auto* metafile = dynamic_cast<const SMetaFileObject*>(other))
        CopyFromSMetaFile(metafile);
    else
        PictureObject::CopyFrom(other);
}

DrawObject* SMetaFileObject::Clone() const
{
    return new SMetaFileObject(*this);
}

// Turning the mode on makes nothing yet; RenderPicture builds the bitmap when it first needs one.
void SMetaFileObject::SetPreviewMode(bool on)
{
    m_bPreviewMode = on;
    if (!on)
        m_pPreview = nullptr;
}

void SMetaFileObject::SetPreviewDpi(int dpi)
{
    // Setting the same resolution again keeps the bitmap. The value is stored as given: 0 is drawn
    // at 96, while GetPreviewDpi still answers 0.
    if (dpi == m_nPreviewDpi)
        return;
    m_nPreviewDpi = dpi;
    m_pPreview = nullptr;
}

void SMetaFileObject::SetSMetafileResource(VorelGDI::SMetaFileResource* resource)
{
    m_pResource = resource;
    // The resets come before the null test, so that taking the resource away also drops its
    // preview. The preview mode and the Size then stay as they were.
    m_nPreviewDpi = DefaultPreviewDpi;
    m_pPreview = nullptr;
    if (!resource)
        return;
    if (resource->HoldsEPS()) {
        // On and 96 are in place before the settings are asked, and they hold when there is no
        // settings object. A resolution setting of 0 becomes 96; 150 stays 150.
        m_bPreviewMode = true;
        if (VCAttributesMgr* settings = ModelServices::GetAppAttributes()) {
            settings->Get(CString(u"EPS Preview Enable"), m_bPreviewMode);
            settings->Get(CString(u"EPS Preview DPI"), m_nPreviewDpi);
            m_nPreviewDpi = UsableDpi(m_nPreviewDpi);
        }
    } else {
        m_bPreviewMode = false;
    }
    SetSize(PictureResourceParts::SizeOf(resource->GetBBox()));
    CreateResourcePreview(resource);
}

bool SMetaFileObject::TakeResource(VorelGDI::DocResource* resource)
{
    // Null or a resource of another class answers false and leaves the current resource in place.
    return PictureResourceParts::TakeAs<VorelGDI::SMetaFileResource>(
        resource, [this](VorelGDI::SMetaFileResource* taken) { SetSMetafileResource(taken); });
}

VorelGDI::CGDIMetafile* SMetaFileObject::GetSMetafile()
{
    return m_pResource ? m_pResource->GetMetafile() : nullptr;
}

// ---------------------------------------------------------------- stored forms

void SMetaFileObject::Serialize(CArchive& ar)
{
    // Schema, picture part, own rows: loading reads in the order storing wrote, so moving one of
    // these calls would make stored documents unreadable.
    VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
}

bool SMetaFileObject::ExchangeProperties(PropertyExchange& ex)
{
    // When the picture's part fails, the preview settings and the kept bitmap are left untouched.
    if (!PictureResourceParts::ExchangePictureProperties(*this, ex, m_pResource))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // The default here is true, although a new picture starts with the mode off. The reader
        // below must use the same value, or a key that was left out would come back wrong.
        Kernel::Props::WriteBool(node, kPreviewModeKey, m_bPreviewMode, true);
        Kernel::Props::WriteInt(node, kPreviewDpiKey, m_nPreviewDpi, DefaultPreviewDpi);
        const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
        // Storing does not make a preview; the key is written only when a bitmap already exists.
        if (m_pPreview && filters)
            filters->AddImageProperty(node, kPreviewKey, *m_pPreview, VorelGDI::CLtBitmap::PngContainerFormat,
                                      32);
        return true;
    }
    // Left out when they hold their defaults.
    m_bPreviewMode = true;
    m_nPreviewDpi = DefaultPreviewDpi;
    Kernel::Props::ReadBool(node, kPreviewModeKey, m_bPreviewMode, true);
    Kernel::Props::ReadInt(node, kPreviewDpiKey, m_nPreviewDpi, DefaultPreviewDpi);
    // A stored 0 becomes 96 here, so the member itself is usable after a read.
    m_nPreviewDpi = UsableDpi(m_nPreviewDpi);
    // Dropped before the read, so that without a filter manager no bitmap of the former resource
    // remains.
    m_pPreview = nullptr;
    if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
        m_pPreview = filters->GetImageProperty(node, kPreviewKey);
    return true;
}

// ---------------------------------------------------------------- kind

void SMetaFileObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // The defaults go in first because they may set the line, whose width decides the inset below.
    if (applyDefaults)
        PictureResourceParts::ApplyDocumentDefaults(*this, rect);
    const CRect box = m_pResource ? m_pResource->GetBBox() : CRect(0, 0, GetSize().cx, GetSize().cy);
    PictureResourceParts::MapBoxOntoRect(*this, box, PictureResourceParts::InsetByHalfLine(*this, rect));
}

CString SMetaFileObject::GetDescription() const
{
    if (!m_pResource)
        return LoadResString(IdsPicture);
    if (m_pResource->HoldsEPS())
        return PictureResourceParts::Describe(*m_pResource, IdsEmbeddedEps, IdsLinkedEps);
    return PictureResourceParts::Describe(*m_pResource, IdsEmbeddedOwn, IdsLinkedOwn);
}

bool SMetaFileObject::GetContentSize(CSize& size) const
{
    // The caller's size is written only on success.
    if (!m_pResource || !m_pResource->GetMetafile())
        return false;
    size = PictureResourceParts::SizeOf(m_pResource->GetBBox());
    return true;
}

// ---------------------------------------------------------------- drawing

void SMetaFileObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    // The ways of drawing are tried in order, and the first that works ends the call: placeholder,
    // PostScript, preview, metafile, then DrawResource.
    if (!m_pResource) {
        PictureObject::RenderPicture(context, rect);
        return;
    }
    VorelGDI::SMetaFileResource& resource = *m_pResource;
    if (resource.HoldsEPS() &&
        PictureResourceParts::PassPostScript(context, resource, resource.GetPostScriptOffset(),
                                             resource.GetPostScriptLength(), rect, resource.GetBBox()))
        return;

    // This must stay a named variable: a temporary would restore the old mode at the end of this
    // statement. As it is, it covers each return below.
    const PictureResourceParts::PicModeScope mode(context, GetPlayMetafileAs());
    // Done before the preview or the metafile is fetched, so that the pointers used below are
    // those the reload left.
    if (context.HasRasterDpi())
        resource.ReloadForRC(context.GetRasterDpi(), context.GetRasterDpi(), false);
    if (m_bPreviewMode && context.GetTextQuality() == kPreviewTextQuality) {
        // A preview metafile goes before the bitmap and is asked for at each drawing; only the
        // bitmap is kept.
        if (const VorelGDI::CGDIMetafile* preview = resource.GetPreviewMetafile()) {
            PictureResourceParts::PlayThroughColourPasses(context, *preview, rect);
            return;
        }
        // When no image can be made the pointer stays null: the vectors are drawn this time and
        // the image is asked for again at the next drawing.
        if (!m_pPreview)
            m_pPreview = resource.GetPreviewImage(UsableDpi(m_nPreviewDpi));
        if (m_pPreview) {
            context.DrawBitmap(*m_pPreview, rect);
            return;
        }
    }
    if (const VorelGDI::CGDIMetafile* metafile = resource.GetMetafile())
        PictureResourceParts::PlayThroughColourPasses(context, *metafile, rect);
    else
        DrawResource(context, &resource, rect);
}
