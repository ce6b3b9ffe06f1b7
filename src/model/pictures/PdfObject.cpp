/*
 * Keeps a shared PDF resource in a picture object, giving it size, description and storage but no
 * drawn content. SetPdfResource sets the Size from the page box and makes the preview; the stored
 * forms work on the held pointer directly and skip both steps. GetContentSize is the one test for
 * a usable page box, and GetDefaultSize builds on it. Copies go through CopyFromPdf and share the
 * resource.
 */
#include "model/pictures/PdfObject.h"

#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PdfObject, PictureObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(PdfObject)

namespace {

constexpr int kSchema = 1;
constexpr UINT IdsEmbeddedPdf = 4488;
constexpr UINT IdsLinkedPdf = 4508;
constexpr UINT IdsPicture = 1971;
constexpr UINT IdsPdfType = 5088;
constexpr UINT IdsMetaPrefix = 3269;

} // namespace

// One step, for the resource, follows the rows of PictureObject. The static table is built on the
// first call and reused afterwards.
const AttributeTable<PdfObject>& PdfObject::GetAttributeTable()
{
    using Self = PdfObject;
    static const AttributeTable<Self> table(RUNTIME_CLASS(PdfObject), &PictureObject::GetAttributeTable(),
                                            Attr::Step<Self>(u"Resource", 0, [](CArchive& ar, Self& picture, int) {
                                                PictureResourceParts::SerializeResource(ar, picture.m_pResource);
                                            }));
    return table;
}

TESSARY_KIND_CAPABILITIES(PdfObject, .ExportsAsGraphic = Yes, .CapabilityE = Yes,
                          .ExportPrefixId = IdsMetaPrefix);

PdfObject::PdfObject()
{
    PictureResourceParts::SetNoBrushFill(*this);
}

PdfObject::PdfObject(PdfResource* resource) : PdfObject()
{
    SetPdfResource(resource);
}

// Starts from an empty picture and lets CopyFromPdf fill in both the picture part and the
// resource. The call reaches this class's version even when a derived object is being built.
PdfObject::PdfObject(const PdfObject& other) : PictureObject()
{
    CopyFromPdf(&other);
}

PdfObject::~PdfObject() = default;

void PdfObject::CopyFromPdf(const PdfObject* source)
{
    if (!source || source == this)
        return;
    CopyFromPicture(source);
    m_pResource = source->m_pResource;
}

// The cast decides how much is copied: a PDF picture brings its resource along, while other kinds
// and null go to PictureObject's copy.
void PdfObject::CopyFrom(const DrawObject* other)
{
    if (const auto* pdf = dynamic_cast<const PdfObject*>(other))
        CopyFromPdf(pdf);
    else
        PictureObject::CopyFrom(other);
}

DrawObject* PdfObject::Clone() const
{
    return new PdfObject(*this);
}

// Null releases this picture's hold on the resource and returns early, so the Size keeps its last
// value and no preview is made.
void PdfObject::SetPdfResource(PdfResource* resource)
{
    m_pResource = resource;
    if (!resource)
        return;
    SetSize(PictureResourceParts::SizeOf(resource->GetBBox()));
    CreateResourcePreview(resource);
}

// Routes the typed resource through SetPdfResource, so the Size and the preview follow it.
bool PdfObject::TakeResource(VorelGDI::DocResource* resource)
{
    return PictureResourceParts::TakeAs<PdfResource>(resource,
                                                     [this](PdfResource* taken) { SetPdfResource(taken); });
}

VorelGDI::DocResource* PdfObject::GetResource() const
{
    return m_pResource.get();
}

// ---------------------------------------------------------------- stored forms

void PdfObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    // The resource step comes after the picture part, and loading relies on the same order as
    // storing.
    Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
}

bool PdfObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PictureResourceParts::ExchangePictureProperties(*this, ex, m_pResource))
        return false;
    // Ports are rebuilt only on loading, and only after the exchange has succeeded, when the
    // loaded properties are in place.
    if (ex.IsLoading())
        RebuildPorts();
    return true;
}

// ---------------------------------------------------------------- kind

void PdfObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // Uses the page box with its own corner, or the current Size at the origin when there is no
    // resource. The defaults are applied after the mapping.
    const CRect box = m_pResource ? m_pResource->GetBBox() : CRect(0, 0, GetSize().cx, GetSize().cy);
    PictureResourceParts::MapBoxOntoRect(*this, box, rect);
    if (applyDefaults)
        PictureResourceParts::ApplyDocumentDefaults(*this, rect);
}

// Falls back to the picture's default both when there is no resource and when its page box is
// empty.
CSize PdfObject::GetDefaultSize() const
{
    CSize size;
    if (GetContentSize(size))
        return size;
    return PictureObject::GetDefaultSize();
}

CString PdfObject::GetDescription() const
{
    if (!m_pResource)
        return LoadResString(IdsPicture);
    return PictureResourceParts::Describe(*m_pResource, IdsEmbeddedPdf, IdsLinkedPdf);
}

CString PdfObject::GetTypeName() const
{
    return LoadResString(IdsPdfType);
}

// The page box is the PDF file's natural size.
bool PdfObject::GetContentSize(CSize& size) const
{
    if (!m_pResource)
        return false;
    const CRect box = m_pResource->GetBBox();
    // A box without area, such as one 0 wide and 500 high, counts as no size. Callers get false
    // and size stays unchanged.
    if (box.IsRectEmpty())
        return false;
    size = PictureResourceParts::SizeOf(box);
    return true;
}

// False tells the caller that no colours were added; the mapper is left as it came.
bool PdfObject::FillColourMapper(VorelGDI::CColourMapper&)
{
    return false;
}

// ---------------------------------------------------------------- drawing

int PdfObject::Render(VorelGDI::CRenderContextStack& context)
{
    return PictureResourceParts::RenderContentThenGuide(*this, context);
}

// Render still runs the shared content and guide sequence; only this step, the picture inside it,
// is empty.
void PdfObject::RenderPicture(VorelGDI::CRenderContextStack&, const CRect&)
{
}
