/*
 * Shows one content object bent through a mesh and otherwise stands in for that content: text,
 * links, anchors and merge fields are read from it, and changes to several of these are passed on
 * to it. The mesh works on a source box taken from the content, which is fitted again after
 * loading and before each drawing. RenderContent pushes the mesh on the context and lets the
 * content draw itself, while the bounds and outline curves are worked out from the same mesh.
 * After a change to the mesh InvalidateWarp must run, as it marks stale both this object's bounds
 * and the warped pictures inside.
 */
#include "model/shapes/WarpObject.h"

#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"

#include <algorithm>
#include <cmath>

#include "model/IDornelDoc.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/visitors/VisitorObject.h"
#include "model/visitors/WarpObjectInvalidationVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CResampler.h"

// MFC makes the object through the default constructor when it meets the class in an archive, so a
// warp object can exist without a mesh until Serialize or ExchangeProperties gives it one.
IMPLEMENT_SERIAL(WarpObject, DrawObject, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescriptionId = 6005;
constexpr UINT kExportPrefixId = 3319;
// The document's change notice naming one object.
constexpr LONG kHintObjectChanged = 8;
// Flattening and fitting of the bent wrap outline.
constexpr double kOutlineFlattening = 1.0;
constexpr double kOutlineBendTolerance = 10.0;
constexpr int kOutlineFitTolerance = 800;
// The fitter keeps to the points it is given, not to the lines between
// them: edges are sampled at least this densely (units), with at most
// kMaxFitPoints points to a polygon.
constexpr double kFitSpacing = 2000.0;
constexpr double kMaxFitPoints = 4096.0;

// The ring (count points from first) with points added along its edges,
// closing edge included, so that no two neighbours lie further apart than
// the spacing.
std::vector<CPoint> Densified(const CPoint* first, int count)
{
    // A square ring with sides of 10000 has a perimeter of 40000, so the spacing stays at 2000 and
    // each side is cut into five steps, which gives 20 points. Fewer than two points have no edge
    // and come back unchanged.
    std::vector<CPoint> out;
    if (count < 2)
        return std::vector<CPoint>(first, first + count);
    double perimeter = 0;
    for (int i = 0; i < count; ++i) {
        const CPoint& a = first[i];
        const CPoint& b = first[(i + 1) % count];
        perimeter += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    }
    // Long rings get a wider spacing to bound the points added: a perimeter of 16384000 gives 4000
    // instead of 2000.
    const double spacing = std::max(kFitSpacing, perimeter / kMaxFitPoints);
    for (int i = 0; i < count; ++i) {
        const CPoint& a = first[i];
        out.push_back(a);
        if (i == count - 1 && first[0] == a)
            break;
        const CPoint& b = first[(i + 1) % count];
        const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
        const int steps = static_cast<int>(std::min(length / spacing, kMaxFitPoints));
        for (int k = 1; k < steps; ++k) {
            const double t = double(k) / steps;
            out.emplace_back(static_cast<LONG>(std::lround(a.x + t * (double(b.x) - a.x))),
                             static_cast<LONG>(std::lround(a.y + t * (double(b.y) - a.y))));
        }
    }
    return out;
}

// A copy's own resampler, made like the one every warp's bitmaps use.
std::shared_ptr<VorelGDI::IBitmapResampler> NewResampler()
{
    return CResampler::Create(CResampler::Lanczos3, nullptr, CResampler::AlphaPremultiplied, CResampler::EdgeClamp,
                              nullptr);
}

// GetAnchorName and GetMergeField return references, so without content they need a string that
// outlives the call.
const CString& EmptyString()
{
    static const CString empty;
    return empty;
}
} // namespace

TESSARY_KIND_CAPABILITIES(WarpObject, .IsClosedShape = Yes, .ExportPrefixId = kExportPrefixId);

WarpObject::WarpObject() = default;

WarpObject::WarpObject(const WarpObject& other) : ContentHolderObject(other)
{
    CopyFromWarp(&other);
}

// Defined here, where CWarpMesh is complete: the header only declares it, and unique_ptr needs the
// full type to delete the mesh.
WarpObject::~WarpObject() = default;

void WarpObject::CopyFromWarp(const WarpObject* other)
{
    if (!other || other == this)
        return;
    DrawObject::CopyFrom(other);
    // Each warp object owns its mesh, so a copy is made here; a source without a mesh clears the
    // one held.
    m_pMesh.reset(other->m_pMesh ? new VorelGDI::CWarpMesh(*other->m_pMesh) : nullptr);
    if (m_pMesh && other->m_pMesh->GetResampler())
        m_pMesh->SetResampler(NewResampler());
    m_bUsePathBBox = other->m_bUsePathBBox;
}

DrawObject* WarpObject::GetContentObject()
{
    // Only the first child counts as content, and only if it is a DrawObject, so callers must
    // expect null even when there are children.
    Tree* first = GetFirstChild();
    return first && first->IsKindOf(RUNTIME_CLASS(DrawObject)) ? static_cast<DrawObject*>(first) : nullptr;
}

const DrawObject* WarpObject::GetContentObject() const
{
    return const_cast<WarpObject*>(this)->GetContentObject();
}

VCRect WarpObject::GetContentBox()
{
    DrawObject* content = GetContentObject();
    if (!content)
        return VCRect(0, 0, 0, 0);
    return m_bUsePathBBox ? content->GetPathBBox(true) : content->GetBaseBBox(true);
}

void WarpObject::EnsureMesh()
{
    if (m_pMesh)
        return;
    m_pMesh = std::make_unique<VorelGDI::CWarpMesh>();
    m_pMesh->Create(1, 1, CRect(0, 0, 0, 0), false);
}

void WarpObject::FitMeshToContent()
{
    if (m_pMesh && GetContentObject())
        m_pMesh->SetSrcBBox(GetContentBox(), true);
}

void WarpObject::SetContentMergeField(const CString& field)
{
    if (DrawObject* content = GetContentObject())
        content->SetMergeField(field);
}

void WarpObject::CreateMesh(int columns, int rows)
{
    DrawObject* content = GetContentObject();
    m_pMesh = std::make_unique<VorelGDI::CWarpMesh>();
    // The box choice must be made before Create below, because GetContentBox goes by it.
    m_bUsePathBBox = content && DrawObject::IsKindOfNamed(content, "ArtTextObject");
    // This flag decides whether WarpCache bends pictures through the mesh.
    m_pMesh->SetBitmapWarp(content && content->HasLayerEffectsObject());
    m_pMesh->Create(columns, rows, GetContentBox(), true);
}

void WarpObject::SetMesh(const VorelGDI::CWarpMesh* mesh)
{
    if (!mesh)
        return;
    // An existing mesh is assigned to, not replaced, so pointers from GetMesh stay valid.
    EnsureMesh();
    *m_pMesh = *mesh;
    InvalidateWarp();
}

void WarpObject::ApplyEnvelopeStyle(UINT commandId)
{
    // Style numbers count from the reattach command: 38273 gives 1 and 38296 gives 24. Other
    // commands leave the mesh alone but still invalidate.
    if (commandId >= IdMeshWarpRectangle && commandId <= IdMeshWarpWaveInvert) {
        EnsureMesh();
        m_pMesh->SetFromV2DEnvelopeStyle(static_cast<int>(commandId - IdReattachMeshWarp));
    }
    InvalidateWarp();
}

void WarpObject::InvalidateWarp()
{
    InvalidateBounds(InvalidateDelay);
    // The bounds of the net feed RecalcBoundingBoxes, so a stale box there would give this object
    // wrong bounds.
    if (m_pMesh)
        m_pMesh->GetNet().InvalidateBBox();
    if (DrawObject* content = GetContentObject()) {
        WarpObjectInvalidationVisitor visitor;
        content->WalkVisitor(&visitor, true);
    }
}

void WarpObject::TakeContentAttributes()
{
    DrawObject* content = GetContentObject();
    if (!content)
        return;
    const WrapOutline& wrap = content->GetWrapOutline();
    m_WrapOutline.SetWrapStyle(wrap.GetWrapStyle());
    m_WrapOutline.SetWrapToSide(wrap.GetWrapToSide());
    m_WrapOutline.SetBorders(wrap.GetBorders());
    // The DrawObject:: calls skip virtual dispatch and so store the values on this object,
    // whatever a class in between overrides.
    DrawObject::SetPenFill(&content->GetEffectiveLineFill());
    DrawObject::SetPenTransparency(content->GetPenTransparency());
    DrawObject::SetBrushFill(content->GetBrushFill());
    DrawObject::SetBrushTransparency(content->GetBrushTransparency());
    DrawObject::SetLineStyle(&content->GetEffectiveLineStyle());
    DrawObject::SetBorder(content->GetBorder());
    SetObjectStyle(content->GetObjectStyle());
    SetAttachedToBottom(content->IsAttachedToBottom());
    const WebExportInfo* info = content->GetWebExportInfo(false);
    // Cloned, so that the two objects do not share one web export info.
    SetWebExportInfo(info ? info->Clone() : nullptr, true);
    CopyWebFormSettingsFrom(content, true, true);
}

// ---------------------------------------------------------------- stored forms

void WarpObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    DrawObject::Serialize(ar);
    if (ar.IsLoading()) {
        EnsureMesh();
        m_pMesh->Serialize(ar);
    } else if (m_pMesh) {
        m_pMesh->Serialize(ar);
    } else {
        // The form always holds a mesh: one without stores the mesh it
        // reads back with.
        VorelGDI::CWarpMesh none;
        none.Create(1, 1, CRect(0, 0, 0, 0), false);
        none.Serialize(ar);
    }
    // Only the property form keeps it.
    m_bUsePathBBox = false;
    // The flag is cleared before the fit because GetContentBox goes by it: a mesh read from an
    // archive is laid over the base box.
    if (ar.IsLoading())
        FitMeshToContent();
}

bool WarpObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // A missing mesh is simply not written; reading then finds none and keeps the mesh that
        // EnsureMesh provides.
        if (m_pMesh)
            Kernel::Props::WriteObject(node, CString(u"WarpMesh"), m_pMesh.get());
        Kernel::Props::WriteBool(node, CString(u"UsePathBBox"), m_bUsePathBBox, false);
        return true;
    }
    EnsureMesh();
    bool found = false;
    const auto read = Kernel::Props::ReadOwnedObject<VorelGDI::CWarpMesh>(node, CString(u"WarpMesh"), found);
    // Only a mesh that is present but unreadable fails the load here.
    if (found && !read)
        return false;
    if (read)
        *m_pMesh = *read;
    bool usePath = false;
    if (!Kernel::Props::ReadBool(node, CString(u"UsePathBBox"), usePath, false))
        return false;
    m_bUsePathBBox = usePath;
    // Both the mesh and the flag must be in place before the fit, since the flag selects the box
    // the mesh is laid over.
    FitMeshToContent();
    RebuildPorts();
    return true;
}

// ---------------------------------------------------------------- queries

CString WarpObject::GetText() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetText() : CString();
}

Hyperlink* WarpObject::GetHyperlink() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetHyperlink() : nullptr;
}

bool WarpObject::CanHaveHyperlink() const
{
    const DrawObject* content = GetContentObject();
    return content && content->CanHaveHyperlink();
}

const CString& WarpObject::GetAnchorName() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetAnchorName() : EmptyString();
}

AnchorInfo* WarpObject::GetAnchorInfo() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetAnchorInfo() : nullptr;
}

AnchorInfo* WarpObject::GetAnchorInfo(bool create)
{
    DrawObject* content = GetContentObject();
    return content ? content->GetAnchorInfo(create) : nullptr;
}

bool WarpObject::IsMergeField() const
{
    const DrawObject* content = GetContentObject();
    return content && content->IsMergeField();
}

const CString& WarpObject::GetMergeField() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetMergeField() : EmptyString();
}

CString WarpObject::GetDescription() const
{
    return LoadResString(kDescriptionId);
}

DrawObject* WarpObject::Clone() const
{
    return new WarpObject(*this);
}

int WarpObject::Accept(VisitorObject* visitor)
{
    // Answers 2 for a missing visitor and 0, without a visit, for a warp object that has no
    // content.
    if (!visitor)
        return 2;
    return GetContentObject() ? visitor->VisitWarpObject(this) : 0;
}

// ---------------------------------------------------------------- changes passed to the content

void WarpObject::OnContentTextSet()
{
    InvalidateWarp();
}

void WarpObject::SetIsMergeField(bool isMergeField)
{
    if (DrawObject* content = GetContentObject())
        content->SetIsMergeField(isMergeField);
}

DrawObject* WarpObject::ApplyMergeRecord(bool notify)
{
    IDornelDoc* document = GetDocument();
    DrawObject* content = GetContentObject();
    if (content && IsMergeField() && document && document->IsMergeDataActive()) {
        // The content's answer serves only as a yes or no. The views are told about the warp
        // object, not the content inside it, and the result is this object in either case.
        if (content->ApplyMergeRecord(notify))
            document->UpdateAllViews(nullptr, kHintObjectChanged, this);
    }
    return this;
}

void WarpObject::CopyFrom(const DrawObject* other)
{
    if (const auto* warp = dynamic_cast<const WarpObject*>(other))
        CopyFromWarp(warp);
    else
        DrawObject::CopyFrom(other);
}

DrawObject* WarpObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    // Builds a replacement for this object. When the content answers with an object, this warp
    // object loses its content: it either moves into the copy or, when another object took its
    // place, is unlinked and deleted. The caller must go on with the returned copy.
    auto* copy = new WarpObject(*this);
    DrawObject* content = GetContentObject();
    DrawObject* answer = content ? content->ReplaceResource(resource) : nullptr;
    if (answer) {
        // The content may answer itself: it then moves into the copy.
        if (answer->GetParent())
            answer->Unlink();
        copy->AppendChild(answer);
        copy->InvalidateWarp();
        if (answer != content) {
            content->Unlink();
            delete content;
        }
    }
    copy->SetObjectID(GetObjectID());
    return copy;
}

void WarpObject::SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide)
{
    if (DrawObject* content = GetContentObject())
        content->SetWrapOutlineRect(rect, wrapStyle, wrapToSide);
    DrawObject::SetWrapOutlineRect(rect, wrapStyle, wrapToSide);
}

void WarpObject::SetAnchorName(const CString& name)
{
    if (DrawObject* content = GetContentObject())
        content->SetAnchorName(name);
    DrawObject::SetAnchorName(name);
}

AnchorInfo* WarpObject::SetAnchorInfo(AnchorInfo* info, bool deleteOld)
{
    DrawObject* content = GetContentObject();
    // The info goes to one object only: setting the same pointer on both would leave it with two
    // holders.
    AnchorInfo* result = content ? content->SetAnchorInfo(info, deleteOld) : DrawObject::SetAnchorInfo(info, deleteOld);
    InvalidatePreview(0);
    return result;
}

// ---------------------------------------------------------------- geometry and drawing

void WarpObject::RecalcBoundingBoxes()
{
    DrawObject* content = GetContentObject();
    if (!m_pMesh || !content) {
        m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = VCRect(0, 0, 0, 0);
        return;
    }
    // The net's bounds are in units of the content box, 0 to 1 across it. A box from 0 to 200 with
    // unit bounds of -0.25 to 1.5 becomes -50 to 300: the left edge moves by 200 * -0.25, the
    // right by 200 * 0.5.
    const V2DDblRect& unit = m_pMesh->GetNet().GetBBox();
    const VCRect box = GetContentBox();
    const double w = box.Width(), h = box.Height();
    // Each product truncated toward zero, kept in the 32-bit range.
    const auto offset = [](double v) {
        // The clamp comes before the cast because converting a double outside the range of LONG is
        // undefined.
        return static_cast<LONG>(std::trunc(std::clamp(v, -2147483648.0, 2147483647.0)));
    };
    VCRect base = box;
    base.left += offset(w * unit.left);
    base.right += offset(w * (unit.right - 1));
    base.top += offset(h * unit.top);
    base.bottom += offset(h * (unit.bottom - 1));
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = base;
    m_bBoundsValid = true;
    m_rcVisibleBBox = GetEffectBounds(m_rcBBox);
}

void WarpObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    curves.DeleteAll();
    DrawObject* content = GetContentObject();
    if (!content)
        return;
    content->GetOutlineCurves(curves);
    V2DPolyPolygon polygons;
    // The mesh is applied to points, so the outline is flattened, bent, given extra points and
    // then fitted with curves again.
    curves.ExpandAdaptive(polygons, kOutlineFlattening);
    std::vector<CPoint> points = polygons.GetPoints();
    std::vector<int> counts = polygons.GetCounts();
    // Must be read before the curves are deleted below. The first curve decides for all of them,
    // and an outline without curves counts as closed.
    const bool closed = curves.GetCount() == 0 || curves.GetCurve(0).IsClosed();
    if (m_pMesh)
        m_pMesh->ApplyTo(points, &counts, kOutlineBendTolerance);
    curves.DeleteAll();
    std::size_t start = 0;
    // The counts went in by address above because bending may add points; start adds up the bent
    // counts to find each polygon in the flat point list.
    for (int count : counts) {
        V2DCurve curve;
        const std::vector<CPoint> dense = Densified(points.data() + start, count);
        V2DGeometry::FitCurve(curve, dense.data(), static_cast<int>(dense.size()), closed, kOutlineFitTolerance, 0, 0,
                              -1, 1, 1000);
        curves.AddCurve(curve);
        start += static_cast<std::size_t>(count);
    }
}

int WarpObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The content is drawn plainly only when RenderEffects answers 0; the form marker follows in
    // either case.
    if (RenderEffects(context) == 0)
        RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

int WarpObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    DrawObject* content = GetContentObject();
    if (!content || !m_pMesh)
        return 0;
    const int drawMode = context.GetDrawMode();
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    // Read before SetIsForCurrentScreen and put back on both ways out, so later drawing finds the
    // quality it had.
    const int textQuality = context.GetTextQuality();
    context.SetIsForCurrentScreen(false);
    // The content box may have changed since the last drawing. The context is given a bare
    // pointer, so the mesh must not be replaced while the content draws.
    m_pMesh->SetSrcBBox(GetContentBox(), true);
    context.PushMesh(m_pMesh.get());
    int result = 0;
    try {
        result = content->Render(context);
    } catch (...) {
        // A throw must not leave the mesh pushed, or later drawing through this context would be
        // bent as well.
        context.PopMesh();
        context.SetDrawMode(drawMode);
        context.SetTextQuality(textQuality);
        throw;
    }
    context.PopMesh();
    context.SetDrawMode(drawMode);
    context.SetTextQuality(textQuality);
    return result;
}

bool WarpObject::DrawFeedbackOutline(VorelGDI::CRenderContextStack&)
{
    return true;
}

const CRuntimeClass* WarpObject::GetEditToolClass() const
{
    // Null until the tool class is registered.
    return ToolClasses::Find(ToolClasses::WarpEditTool);
}
