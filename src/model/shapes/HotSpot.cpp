/*
 * Keeps a polygon in object units and serves it for copying, transforming, storing, bounds and the
 * on-screen outline. The polygon's row in GetAttributeTable, with PolygonPoints behind it, does
 * the copying, transforming and storing, so those methods run the table beside the DrawObject
 * part. SetPolygon, FitToRect and a property read invalidate the bounds after a change, and
 * RecalcBoundingBoxes derives both boxes from the polygon and the scale. GetDescription wraps the
 * text that GetLinkText builds from the hyperlink.
 */
#include "model/shapes/HotSpot.h"

#include <QFileInfo>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/AttributeRows.h"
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
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

// The 10 is the schema given to the class macro; the body has a number of its own, kSchema, which
// Serialize writes and tests.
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

// The polygon in object units, as "x,y x,y ..." in the property form: a
// text not of that form refuses the read, a missing key keeps the polygon
// unless the read fills defaults. The archive reads whole or not at all.
struct PolygonPoints : Attr::PlainValue<V2DArrayPoint>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, V2DArrayPoint& value, const V2DArrayPoint&) const
    {
        std::vector<CPoint> points(value.GetData(), value.GetData() + value.GetSize());
        if (ex.IsStoring())
            return GeomFormat::ExchangePoints(ex, CString(key), points, !points.empty());
        CVariant stored;
        // Looked up before the read: with the key missing, points still holds the old polygon, so
        // the clearing below has to know of the absence separately.
        const bool present = ex.GetNode()->GetValue(key, stored);
        if (!GeomFormat::ExchangePoints(ex, CString(key), points, false))
            return false;
        if (!present && ex.GetNode()->FillsDefaults())
            points.clear();
        V2DArrayPoint polygon;
        for (const CPoint& p : points)
            polygon.Add(p);
        value = polygon;
        return true;
    }
    void Serialize(CArchive& ar, V2DArrayPoint& value) const
    {
        if (ar.IsStoring()) {
            value.Serialize(ar);
            return;
        }
        V2DArrayPoint polygon;
        polygon.Serialize(ar);
        value = polygon;
    }
    void Transform(V2DArrayPoint& value, const V2DLtGeneral& transform) const { transform.ApplyTo(value); }
    // The two legs vary with the seed: seed 5 gives (0,0), (1005,0) and (0,695).
    V2DArrayPoint Other(const V2DArrayPoint&, int seed) const
    {
        V2DArrayPoint triangle;
        triangle.Add(CPoint(0, 0));
        triangle.Add(CPoint(1000 + seed, 0));
        triangle.Add(CPoint(0, 700 - seed));
        return triangle;
    }
};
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

// The base is default-constructed and then filled by CopyHotSpot, so construction and CopyFrom
// copy along the same path.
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
    // The polygon is copied through its table row; a new field without a row would be left out
    // here.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void HotSpot::SetPolygon(const V2DArrayPoint& points)
{
    m_Polygon.RemoveAll();
    m_Polygon.Append(points);
    InvalidateBounds(InvalidateDelay);
}

// Shape and place are kept apart: the polygon starts at the origin and the transform carries the
// offset. A rect from (300,200) to (1300,900) gives a 1000 by 700 polygon at (0,0), a translation
// by (300,200) and a size of 1000 by 700.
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
        // Runs after the formatting, so colons inside the page name go as well.
        text.Remove(u':');
        return text;
    }
    case Hyperlink::Email:
        text = Formatted(kEmailFormat, link->GetEmail());
        break;
    case Hyperlink::File: {
        const VorelGDI::DocResource* file = link->GetLinkFile();
        // Drops the folders: "images/plan.pdf" gives "plan.pdf". Without a file the title is
        // empty.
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
    // Email, File and Anchor come down to here; the other kinds have returned. A text of the form
    // "Label: value" becomes "Label (value)": this line opens the bracket and the next one closes
    // it, so the two belong together.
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
    // For another kind of object the cast gives null; only the DrawObject part is taken then and
    // the polygon stays.
    if (auto* hotSpot = dynamic_cast<const HotSpot*>(other))
        CopyHotSpot(*hotSpot);
    else
        DrawObject::CopyFrom(other);
}

void HotSpot::Transform(const V2DLtGeneral& transform)
{
    Attributes::Transform(GetAttributeTable(), *this, transform);
    DrawObject::Transform(transform);
}

int HotSpot::Render(VorelGDI::CRenderContextStack& context)
{
    // Only the editor's own screen shows the area; pages, prints and
    // exported pictures never do.
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen || m_Polygon.IsEmpty())
        return 0;
    // Closing a copy leaves the stored polygon as it was set.
    V2DArrayPoint closed = m_Polygon;
    closed.Close();
    context.PushWorldTransform(GetScale());
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, kOutlineColour));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    context.Polyline(closed.GetData(), closed.GetSize());
    // The pops undo the pushes in reverse order. The form marker is drawn once the scale is gone,
    // so the scale does not stretch it.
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
    // Both boxes are equal because the outline's pen adds nothing to the bounds. Normalized puts
    // the edges in order again if a negative scale has swapped them.
    m_rcBBox = m_rcPathBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

// Schema 1 added the polygon; a hot spot of schema 0 has none.
const AttributeTable<HotSpot>& HotSpot::GetAttributeTable()
{
    // Built on the first call and shared by all hot spots. Stored(1) ties the row to schema 1; a
    // field stored later needs a row with the next number and a raised kSchema, so that older
    // archives are not read as if they held it.
    static const AttributeTable<HotSpot> table(
        RUNTIME_CLASS(HotSpot), &DrawObject::GetAttributeTable(),
        Attr::Field(&HotSpot::m_Polygon, u"Polygon", PolygonPoints{}, V2DArrayPoint(), Attr::Stored | Attr::Transformed)
            .Stored(1));
    return table;
}

void HotSpot::Serialize(CArchive& ar)
{
    // The schema number comes first, then the DrawObject part, then the rows, in both directions.
    // When reading, the rows get the number found in the archive and not kSchema.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    if (ar.IsStoring())
        return;
    // Schema 0 holds no polygon, so points the object already had must not survive the read.
    if (schema < 1)
        m_Polygon.RemoveAll();
    RecalcWrapOutline();
}

bool HotSpot::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex) || !Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    if (ex.IsStoring())
        return true;
    // Comes after the rows, since bounds, wrap outline and ports have to follow the values just
    // read. Storing and failed reads have returned before this.
    InvalidateBounds(InvalidateDelay);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
