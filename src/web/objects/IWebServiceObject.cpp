/*
 * Holds a frame for a hosted service page whose shape text, such as "200,ANY", can fix its width,
 * its height or both. ApplyTransform keeps a fixed side from being scaled, and RecalcBoundingBoxes
 * sets that side from the shape again, while a free side follows the frame's box. UpdatePreview
 * has the target page rendered at the size of the box, and Render draws that picture or a blue box
 * with the name. One attribute table serves copying, the archive and the property form, with the
 * preview handled beside it.
 */
#include "web/objects/IWebServiceObject.h"

#include <QString>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/ModelClock.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(IWebServiceObject, IFrameObject, VERSIONABLE_SCHEMA | 1)

namespace {
// The rows the archive holds before the preview.
constexpr std::size_t kRowsBeforePreview = 3;
constexpr UINT kDescription = 2000;
constexpr UINT kExportPrefix = 6658;
// Converts both ways here: pixels of the shape to page units for the box, and the box back to
// pixels for the preview.
constexpr int kUnitsPerPixel = 750;
const CString kAny(u"ANY");
// One switch for the whole process, read at the end of both loading paths. It has to be set before
// a document is loaded to have an effect on it.
bool g_bTemplateAuthoring = false;

// "200" is fixed; "ANY" and an empty part are free.
bool IsFixed(const CString& part)
{
    return !part.IsEmpty() && part != kAny;
}

long Pixels(const CString& part)
{
    // Trimming lets a height written after a comma and a space count: " 100" gives 100. Text that
    // is no whole number gives 0.
    return QString::fromUtf16(part.GetString()).trimmed().toLong();
}
} // namespace

TESSARY_KIND_CAPABILITIES(IWebServiceObject, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(IWebServiceObject)

IWebServiceObject::IWebServiceObject()
{
    SetTransparent(true);
    SetBorder(false);
}

IWebServiceObject::IWebServiceObject(const IWebServiceObject& other) : IWebServiceObject()
{
    CopyWebService(other);
}

IWebServiceObject::~IWebServiceObject() = default;

void IWebServiceObject::SetTemplateAuthoring(bool on)
{
    g_bTemplateAuthoring = on;
}

CString IWebServiceObject::GetShapeWidth() const
{
    // For "200,100" the comma is at 3, so the width is "200" and the height, from position 4, is
    // "100". Without a comma the whole text is the width.
    const int comma = m_strShape.Find(u',');
    return comma < 0 ? m_strShape : m_strShape.Left(comma);
}

CString IWebServiceObject::GetShapeHeight() const
{
    const int comma = m_strShape.Find(u',');
    // With no comma there is no height part, and an empty part counts as free.
    return comma < 0 ? CString() : m_strShape.Mid(comma + 1);
}

CString IWebServiceObject::BuildSchemeString(const ColourScheme* scheme)
{
    QStringList parts;
    for (UINT index : {0u, 1u, 2u, 5u}) {
        const VorelGDI::CColour* colour = scheme ? scheme->GetColour(index) : nullptr;
        // A null scheme goes the same way as a missing colour, giving "ffffff" four times.
        const DWORD rgb = colour ? colour->GetRGB() : 0xFFFFFF;
        // Puts red in the highest byte so that the hex digits read red, green, blue: 255, 152, 0
        // becomes "ff9800".
        const unsigned hex = (unsigned(VorelGDI::GetRedOf(rgb)) << 16) | (unsigned(VorelGDI::GetGreenOf(rgb)) << 8) |
                             VorelGDI::GetBlueOf(rgb);
        parts << QStringLiteral("%1").arg(hex, 6, 16, QLatin1Char('0'));
    }
    return CString(parts.join(u','));
}

void IWebServiceObject::CopyWebService(const IWebServiceObject& other)
{
    if (&other == this)
        return;
    // Named in full to reach the frame's own version. The override in this class calls
    // CopyWebService, and a plain call would go round in circles.
    IFrameObject::CopyIFrame(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// The first three rows are the ones kRowsBeforePreview counts. A row added among them, or moved
// across that line, shifts where Serialize expects the preview.
const AttributeTable<IWebServiceObject>& IWebServiceObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = IWebServiceObject;
    // In the order of both forms; the archive puts the preview before the
    // last row.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(IWebServiceObject), &IFrameObject::GetAttributeTable(),
        Field(&Self::m_strTarget, u"Target", String{}, CString(), Stored),
        Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
        Field(&Self::m_strShape, u"Shape", String{}, CString(), Stored),
        Field(&Self::m_bNeedsReplacement, u"NeedsReplacement", Always<bool>{}, false, Stored));
    return table;
}

void IWebServiceObject::CopyIFrame(const IFrameObject& other)
{
    if (const auto* service = dynamic_cast<const IWebServiceObject*>(&other))
        CopyWebService(*service);
    else
        IFrameObject::CopyIFrame(other);
}

void IWebServiceObject::CopyFrom(const DrawObject* other)
{
    // Any drawable may be the source; only another service object brings its target, name and
    // shape along.
    if (const auto* service = dynamic_cast<const IWebServiceObject*>(other))
        CopyWebService(*service);
    else
        IFrameObject::CopyFrom(other);
}

CString IWebServiceObject::GetDescription() const
{
    return LoadResString(kDescription);
}

CString IWebServiceObject::GetTypeName() const
{
    return m_strName;
}

void IWebServiceObject::InvalidatePreview(int delay)
{
    // Without this UpdatePreview would find a picture in place and make no new one.
    m_pPreview = nullptr;
    IFrameObject::InvalidatePreview(delay);
}

DrawObject* IWebServiceObject::UpdatePreview(int resolution, bool force)
{
    const std::uint64_t notBefore = GetPreviewNotBefore();
    const bool due = force || notBefore == 0 || ModelClock::Now() >= notBefore;
    // The forced case skips only the time check; the other three conditions hold for it too.
    if (due && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() && !m_pPreview) {
        const VCRect box = GetBaseBBox(true);
        // The service page in its shape's size in pixels.
        m_pPreview = HostedPreviews::Render(m_strTarget.ToQString(), box.Width() / kUnitsPerPixel,
                                            box.Height() / kUnitsPerPixel, true);
        // On failure nothing is redrawn, and the null pointer lets a later call try again.
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return IFrameObject::UpdatePreview(resolution, force);
}

// True for a width that is free to vary. The shape "200,ANY" gives false here and true from
// HasHeight.
bool IWebServiceObject::HasWidth()
{
    return !IsFixed(GetShapeWidth());
}

bool IWebServiceObject::HasHeight()
{
    return !IsFixed(GetShapeHeight());
}

void IWebServiceObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    V2DLtBase::Matrix m = transform.GetMatrix();
    // A plain move has a scale of 1 and passes through unchanged. Scaling brings an offset with
    // it: doubling about x = 100 has dx = -100, which would shift the object once the scale is
    // back at 1, so a non-zero flags drops it too.
    if (IsFixed(GetShapeWidth()) && m.m11 != 1) {
        m.m11 = 1;
        if (flags)
            m.dx = 0;
    }
    if (IsFixed(GetShapeHeight()) && m.m22 != 1) {
        m.m22 = 1;
        if (flags)
            m.dy = 0;
    }
    // The matrix above is a local copy, so the altered values need a transform of their own.
    const V2DLtGeneral fixed(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
    IFrameObject::ApplyTransform(fixed, flags);
}

int IWebServiceObject::Render(VorelGDI::CRenderContextStack& context)
{
    // Unlike the feed reader, this object also needs a document before it shows its picture;
    // outside one it draws the box.
    if (m_pPreview && GetDocument() && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
    } else {
        const DWORD blue = VorelGDI::MakeColourWord(0, 152, 255);
        WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, blue, blue, m_strName);
    }
    RenderFormMarker(context);
    return 0;
}

DrawObject* IWebServiceObject::Clone() const
{
    return new IWebServiceObject(*this);
}

void IWebServiceObject::RecalcBoundingBoxes()
{
    // The frame's result is the starting point. "200,ANY" then keeps its left edge and height, and
    // its right edge becomes left + 200 * 750 = left + 150000.
    IFrameObject::RecalcBoundingBoxes();
    VCRect box = m_rcBBox;
    if (IsFixed(GetShapeWidth()))
        box.right = box.left + static_cast<LONG>(Pixels(GetShapeWidth()) * kUnitsPerPixel);
    if (IsFixed(GetShapeHeight()))
        box.bottom = box.top + static_cast<LONG>(Pixels(GetShapeHeight()) * kUnitsPerPixel);
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = box;
    m_bBoundsValid = true;
}

void IWebServiceObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    SerializeFrame(ar);
    const AttributeTable<IWebServiceObject>& table = GetAttributeTable();
    if (ar.IsLoading()) {
        // An older archive ends before the later rows, so they must already hold their defaults.
        Attributes::Reset(table, *this);
        m_pPreview = nullptr;
    }
    // Each schema adds to the end: 1 has the first three rows, 2 the preview and 3 the remaining
    // row. A schema 2 archive thus loads with NeedsReplacement at its default, false.
    if (schema >= 1)
        Attributes::Serialize(table, ar, *this, 0, kRowsBeforePreview);
    if (schema >= 2) {
        if (ar.IsStoring()) {
            ar.WriteObject(m_pPreview.get());
        } else {
            CObject* read = ar.ReadObject(RUNTIME_CLASS(VorelGDI::BitmapResource));
            m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(dynamic_cast<VorelGDI::BitmapResource*>(read));
        }
    }
    if (schema >= 3)
        Attributes::Serialize(table, ar, *this, kRowsBeforePreview, table.GetCount());
    // Comes after the last row, which would otherwise set the mark again.
    if (ar.IsLoading() && g_bTemplateAuthoring)
        m_bNeedsReplacement = false;
}

bool IWebServiceObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!IFrameObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    const AttributeTable<IWebServiceObject>& table = GetAttributeTable();
    // Gives a property the node lacks its default instead of the value this object had before.
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    if (ex.IsStoring()) {
        if (m_pPreview)
            WriteObjectProperty(node, u"Preview", m_pPreview.get());
        return true;
    }
    // Dropped first, so a node without a preview does not leave the former picture.
    m_pPreview = nullptr;
    VorelGDI::BitmapResource* preview = nullptr;
    if (ReadObjectProperty(node, u"Preview", preview) && preview)
        m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(preview);
    if (g_bTemplateAuthoring)
        m_bNeedsReplacement = false;
    return true;
}
