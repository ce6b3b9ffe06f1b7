/*
 * Shows the resource of an inner picture that a merge record can replace, while the outer object
 * keeps its own place and fitting settings. The inner picture is owned here, created with the
 * field and stored after the outer part. ApplyMergeRecord swaps it for one built on the record's
 * resource. RenderPicture then takes the resource from the inner picture, fits it by the outer
 * object's settings and clips it to the rectangle.
 */
#include "model/pictures/PictureFieldObject.h"

#include <cmath>

#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PictureFieldObject, PictureObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 2;
// Schema 2 maps the inner picture in the archive before its part.
constexpr int kMappedInnerSchema = 2;
// The update hint of an object that changed.
constexpr LONG kHintObjectChanged = 8;
constexpr UINT IdsPicturePrefix = 3218;

const CString kInnerKey(u"PictureObject");

} // namespace

TESSARY_KIND_CAPABILITIES(PictureFieldObject, .ExportsAsGraphic = Yes, .ExportPrefixId = IdsPicturePrefix);

PictureFieldObject::PictureFieldObject() : m_pInner(std::make_unique<PictureObject>())
{
}

PictureFieldObject::PictureFieldObject(const PictureFieldObject& other)
    : PictureObject(), m_pInner(std::make_unique<PictureObject>())
{
    CopyField(other);
}

PictureFieldObject::~PictureFieldObject() = default;

// Unlike a resource, the inner picture is not shared: each field gets its own, so a merge in one
// does not change the other.
void PictureFieldObject::CopyField(const PictureFieldObject& source)
{
    if (&source == this)
        return;
    m_pInner = source.m_pInner ? std::make_unique<PictureObject>(*source.m_pInner)
                               : std::make_unique<PictureObject>();
    CopyFromPicture(&source);
}

DrawObject* PictureFieldObject::Clone() const
{
    return new PictureFieldObject(*this);
}

bool PictureFieldObject::IsClosedShape(bool) const
{
    return false;
}

// ---------------------------------------------------------------- stored forms

void PictureFieldObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Mapping gives the inner picture a place in the archive's object numbering. Loading must
        // map at the same point, or later object references would resolve to the wrong objects.
        ar.MapObject(m_pInner.get());
        // The qualified call bypasses overrides and writes the PictureObject layout alone, which
        // is what loading reads back into a plain PictureObject.
        m_pInner->PictureObject::Serialize(ar);
        return;
    }
    // Schema 0 has no inner part, so the inner picture already held stays.
    if (schema < 1)
        return;
    // Read into a new picture, so a damaged archive leaves the old one.
    auto inner = std::make_unique<PictureObject>();
    // Schema 1 stored the inner picture unmapped, so mapping it here would shift the numbering of
    // what follows.
    if (schema >= kMappedInnerSchema)
        ar.MapObject(inner.get());
    inner->PictureObject::Serialize(ar);
    m_pInner = std::move(inner);
}

bool PictureFieldObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PictureObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        Kernel::Props::WriteObject(node, kInnerKey, m_pInner.get());
        return true;
    }
    bool found = false;
    // An inner picture that cannot be read is no failure: the current one stays and the exchange
    // still succeeds.
    if (auto inner = Kernel::Props::ReadOwnedObject<PictureObject>(node, kInnerKey, found))
        m_pInner = std::move(inner);
    return true;
}

// ---------------------------------------------------------------- merge

DrawObject* PictureFieldObject::ApplyMergeRecord(bool notify)
{
    Kernel::CPtr<VorelGDI::DocResource> resource;
    if (!GetMergeRecordPicture(resource))
        return this;
    // The unique_ptr owns the result until its type is known, so a replacement that is not a
    // PictureObject is deleted and the old inner picture stays.
    std::unique_ptr<DrawObject> replacement(m_pInner->ReplaceResource(resource.get()));
    if (auto* picture = dynamic_cast<PictureObject*>(replacement.get())) {
        replacement.release();
        // The ID must be copied before the reset, which deletes the old inner picture it is read
        // from.
        picture->SetObjectID(m_pInner->GetObjectID());
        m_pInner.reset(picture);
    }
    // The null sender means no view is left out of the update. The object must belong to a
    // document by this point.
    GetDocument()->UpdateAllViews(nullptr, kHintObjectChanged, this);
    if (notify)
        InvalidatePreview(0);
    return this;
}

// ---------------------------------------------------------------- drawing

CRect PictureFieldObject::FitContent(const CSize& natural, const CRect& rect, bool stretch, bool fitMin,
                                     bool fitMax, int alignment)
{
    CRect content(0, 0, natural.cx, natural.cy);
    if (fitMin || fitMax) {
        const double r = double(natural.cx) / double(natural.cy);
        const double s = double(rect.Width()) / double(rect.Height());
        // fitMax covers the rectangle and wins if both flags are set; fitMin alone keeps the
        // content inside. For 200 by 100 content in a 100 by 100 rectangle, r is 2 and s is 1:
        // fitMin scales by width to 100 by 50, fitMax by height to 200 by 100.
        const bool byHeight = std::fabs(s) < std::fabs(r) ? fitMax : !fitMax;
        LONG width = rect.Width();
        LONG height = rect.Height();
        if (byHeight)
            width = LONG(double(height) / natural.cy * natural.cx);
        else
            height = LONG(double(width) / natural.cx * natural.cy);
        content = CRect(rect.left, rect.top, rect.left + width, rect.top + height);
    } else if (stretch) {
        content = rect;
    }
    const LONG w = content.Width();
    const LONG h = content.Height();
    LONG x = 0;
    LONG y = 0;
    // The remainder picks the column and the quotient the row, so 0 is top left, 4 the centre and
    // 5 the middle of the right edge.
    if (alignment >= 0 && alignment <= 8) {
        switch (alignment % 3) {
        case 0:
            x = rect.left;
            break;
        case 1:
            // The offset goes negative when the content is wider: 200 in a width of 100 starts 50
            // left of the rectangle and overhangs equally on both sides.
            x = rect.left + (rect.Width() - w) / 2;
            break;
        default:
            x = rect.right - w;
            break;
        }
        switch (alignment / 3) {
        case 0:
            y = rect.top;
            break;
        case 1:
            y = rect.top + (rect.Height() - h) / 2;
            break;
        default:
            y = rect.bottom - h;
            break;
        }
    }
    return CRect(x, y, x + w, y + h);
}

void PictureFieldObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    VorelGDI::DocResource* resource = m_pInner->GetResource();
    if (!resource) {
        PictureObject::RenderPicture(context, rect);
        return;
    }
    CSize natural;
    // A zero side draws nothing, which also keeps FitContent's divisions valid.
    if (!GetResourceSize(resource, false, natural) || natural.cx == 0 || natural.cy == 0 ||
        rect.Width() == 0 || rect.Height() == 0)
        return;
    const CRect content = FitContent(natural, rect, GetStretchToFit(), GetScaleToFitMin(), GetScaleToFitMax(),
                                     GetFrameAlignment());
    // Covering or unscaled content can be larger than the rectangle, and the clip cuts off the
    // overhang. It must be popped again so that later drawing is not clipped.
    context.PushClipArea(rect);
    DrawResource(context, resource, content);
    context.PopClipArea();
}
