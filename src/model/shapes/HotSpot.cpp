#include "model/shapes/HotSpot.h"

#include <QFileInfo>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ILinkDocument.h"
#include "model/shapes/HotSpotPosition.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(HotSpot, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr int kLineWidth = 1000;
constexpr UINT kDescriptionFormat = 1961;
constexpr UINT kNoLink = 3973;
constexpr UINT kPageFormat = 3350;
constexpr UINT kEmailFormat = 3347;
constexpr UINT kFileFormat = 3348;
constexpr UINT kTypeName = 3858;
constexpr UINT kExportPrefixId = 3260;
constexpr DWORD kOutlineColour = 0x00C000; // red 0, green 192, blue 0

CString Formatted(UINT format, const CString& value)
{
    CString text;
    text.Format(LoadResString(format), value);
    return text;
}
} // namespace

TESSARY_KIND_CAPABILITIES(HotSpot, .CanHaveFill = No, .CanHaveHyperlink = Yes, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .ExportPrefixId = kExportPrefixId);

TESSARY_VISIT_ACCEPT(HotSpot)

HotSpot::HotSpot()
{
    const VorelGDI::CLineStyleSolid line(kLineWidth);
    SetLineStyle(&line);
}

HotSpot::HotSpot(const HotSpot& other) : DrawObject()
{
    CopyHotSpot(other);
}

HotSpot::~HotSpot() = default;

void HotSpot::CopyHotSpot(const HotSpot& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_Polygon = other.m_Polygon;
}

void HotSpot::SetPolygon(const V2DArrayPoint& points)
{
    m_Polygon.RemoveAll();
    m_Polygon.Append(points);
    InvalidateBounds(InvalidateDelay);
}

void HotSpot::FitToRect(const CRect& rect, bool)
{
    m_Polygon.RemoveAll();
    m_Polygon.AppendRect(CRect(0, 0, rect.Width(), rect.Height()), 0);
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    SetSize(CSize(rect.Width(), rect.Height()));
    InvalidateBounds(InvalidateDelay);
}

CString HotSpot::GetLinkText() const
{
    const Hyperlink* link = GetHyperlink();
    if (!link || link->GetType() == Hyperlink::NoLink)
        return LoadResString(kNoLink);
    CString text;
    switch (link->GetType()) {
    case Hyperlink::InternetPage:
    case Hyperlink::SmartObject:
        return link->GetURL();
    case Hyperlink::SitePage: {
        auto* document = const_cast<HotSpot*>(this)->GetDocument();
        text = Formatted(kPageFormat, document ? document->GetPageName(link->GetLinkPage()) : CString());
        text.Remove(u':');
        return text;
    }
    case Hyperlink::Email:
        text = Formatted(kEmailFormat, link->GetEmail());
        break;
    case Hyperlink::File: {
        const VorelGDI::DocResource* file = link->GetLinkFile();
        const CString title = file ? CString(QFileInfo(file->GetFileName().ToQString()).fileName()) : CString();
        text = Formatted(kFileFormat, title);
        break;
    }
    case Hyperlink::Anchor:
        link->GetDescription(text, dynamic_cast<const ILinkDocument*>(GetDocument()), false);
        break;
    default:
        return CString();
    }
    text.Replace(CString(u": "), CString(u" ("));
    text += u')';
    return text;
}

CString HotSpot::GetDescription() const
{
    return Formatted(kDescriptionFormat, GetLinkText());
}

CString HotSpot::GetTypeName() const
{
    return LoadResString(kTypeName);
}

void HotSpot::CopyFrom(const DrawObject* other)
{
    if (auto* hotSpot = dynamic_cast<const HotSpot*>(other))
        CopyHotSpot(*hotSpot);
    else
        DrawObject::CopyFrom(other);
}

void HotSpot::Transform(const V2DLtGeneral& transform)
{
    transform.ApplyTo(m_Polygon);
    DrawObject::Transform(transform);
}

int HotSpot::Render(VorelGDI::CRenderContextStack& context)
{
    // Only the editor's own screen shows the area; pages, prints and
    // exported pictures never do.
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen || m_Polygon.IsEmpty())
        return 0;
    V2DArrayPoint closed = m_Polygon;
    closed.Close();
    context.PushWorldTransform(GetScale());
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, kOutlineColour));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    context.Polyline(closed.GetData(), closed.GetSize());
    context.PopBrush();
    context.PopPen();
    context.PopWorldTransform();
    RenderFormMarker(context);
    return 0;
}

ObjectPosition* HotSpot::CreatePosition(int mode)
{
    return new HotSpotPosition(this, mode != 0);
}

const CRuntimeClass* HotSpot::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::HotSpotEditTool);
}

DrawObject* HotSpot::Clone() const
{
    return new HotSpot(*this);
}

void HotSpot::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    RECT box = m_Polygon.GetBBox();
    GetScale().ApplyTo(box);
    m_rcBBox = m_rcPathBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

void HotSpot::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        m_Polygon.Serialize(ar);
        return;
    }
    V2DArrayPoint polygon;
    if (schema >= 1)
        polygon.Serialize(ar);
    m_Polygon = polygon;
    RecalcWrapOutline();
}

bool HotSpot::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        std::vector<CPoint> points(m_Polygon.GetData(), m_Polygon.GetData() + m_Polygon.GetSize());
        return GeomFormat::ExchangePoints(ex, CString(u"Polygon"), points, !points.empty());
    }
    std::vector<CPoint> points(m_Polygon.GetData(), m_Polygon.GetData() + m_Polygon.GetSize());
    CVariant stored;
    const bool present = node->GetValue(u"Polygon", stored);
    if (!GeomFormat::ExchangePoints(ex, CString(u"Polygon"), points, false))
        return false;
    if (!present && node->FillsDefaults())
        points.clear();
    V2DArrayPoint polygon;
    for (const CPoint& p : points)
        polygon.Add(p);
    m_Polygon = polygon;
    InvalidateBounds(InvalidateDelay);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
