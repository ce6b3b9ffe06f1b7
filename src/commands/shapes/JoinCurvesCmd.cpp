/*
 * Flattens the outlines of the selected objects to polygons, clips them one after another against
 * a running area, and turns the rings that remain back into curves on a new object. BuildResult
 * does this geometry alone, inserting and deleting nothing. Do works on a copy of the selection:
 * it inserts the result before the first object, then deletes the sources through a second
 * command. Undo and Redo replay just those two commands, in opposite orders, and do nothing when
 * Do left them empty.
 */
#include "commands/shapes/JoinCurvesCmd.h"

#include <cmath>
#include <vector>

#include "commands/shapes/CurveResultAttributes.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/visitors/CreateCurvesVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DMapCurves.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(JoinCurvesCmd, SelectionCmd)

namespace {
constexpr UINT IDS_COMBINE_CURVES = 1557;
// The outlines are flattened to within a unit before clipping.
constexpr double kFlattening = 1.0;
// How far a clipped point may lie from a source curve and still map onto it.
constexpr int kMapTolerance = 4;
// Rings wider or taller than this become smooth fitted curves.
constexpr int kFitLimit = 7200;
constexpr int kFitSmoothness = 8;

V2DPolyCurve CurvesOf(DrawObject& object)
{
    CreateCurvesVisitor visitor(object.GetDocument());
    object.Accept(&visitor);
    return visitor.GetAllCurves();
}

// The first leaf of a group, the object itself otherwise.
const DrawObject& AttributeSource(const DrawObject& first)
{
    // Goes down through nested groups, taking the first child that is a DrawObject at each level.
    // A group without such a child ends the walk and is itself the source.
    const DrawObject* source = &first;
    while (dynamic_cast<const GroupObject*>(source)) {
        const DrawObject* child = nullptr;
        for (const Tree* node = source->GetFirstChild(); node && !child; node = node->GetNextSibling())
            child = dynamic_cast<const DrawObject*>(node);
        if (!child)
            break;
        source = child;
    }
    return *source;
}

// The line style every selected object draws, or none when they differ.
void TakeCommonLineStyle(const Selection& selection, DrawObject& result)
{
    // The selection must not be empty here; BuildResult has returned before this for an empty one.
    // One object alone skips the loop and gives its own style.
    const VorelGDI::CLineStyle& common = selection.GetAt(0)->GetEffectiveLineStyle();
    for (int i = 1; i < selection.GetCount(); ++i) {
        if (!(selection.GetAt(i)->GetEffectiveLineStyle() == common)) {
            const VorelGDI::CLineStyleNone none;
            result.SetLineStyle(&none);
            return;
        }
    }
    result.SetLineStyle(&common);
}

// The points of all rings lie one after another in a single array, so start must be the sum of the
// sizes of the rings before this one. Rings of 5 and 4 points start at 0 and 5, and a third would
// start at 9.
std::vector<CPoint> RingPoints(const V2DPolyPolygon& rings, int index, std::size_t start)
{
    const auto first = rings.GetPoints().begin() + static_cast<std::ptrdiff_t>(start);
    return std::vector<CPoint>(first, first + rings.GetPolygonSize(index));
}

// A smooth curve through a large ring, a polyline through a small one.
V2DCurve CurveOfRing(std::vector<CPoint> points)
{
    V2DCurve curve;
    if (points.empty())
        return curve;
    CRect box(points.front(), points.front());
    for (const CPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    if (box.Width() > kFitLimit || box.Height() > kFitLimit) {
        constexpr double s = kFitSmoothness;
        // With the smoothness of 8 the factor is 0.01 * 8 / 50 = 0.0016. A ring 8000 wide and 6000
        // high has a diagonal of 10000 and so is fitted with a tolerance of 16.
        const double factor = s < 50 ? 0.01 * s / 50 : 0.01 + 0.09 * (s - 50) / 50;
        const double tolerance = factor * std::hypot(double(box.Width()), double(box.Height()));
        V2DCurve fitted;
        V2DGeometry::FitCurve(fitted, points.data(), static_cast<int>(points.size()), true,
                              static_cast<int>(std::floor(tolerance + 0.5)), 0, 0, -1, 1, 1000);
        // A fit that yields no points falls through to the polyline, so a large ring is not lost.
        if (fitted.GetPointCount() > 0)
            return fitted;
    }
    // Drops points equal to the one just before them. The last point is not compared with the
    // first, and AddClose closes the curve in either case.
    std::vector<CPoint> distinct;
    for (const CPoint& p : points)
        if (distinct.empty() || distinct.back() != p)
            distinct.push_back(p);
    curve.AddPolyline(distinct.data(), static_cast<int>(distinct.size()));
    curve.AddClose();
    return curve;
}

// Whether the ring's edges before its closing one add up to no more than
// the speck length, each edge counted in whole units.
bool IsSpeck(const std::vector<CPoint>& ring)
{
    long long sum = 0;
    // The bound leaves out the step between the last two points: a ring of 5 points adds three
    // lengths. Lengths of 300 make 900, a speck; lengths of 400 make 1200, which is kept. Rings of
    // two points or fewer add nothing and count as specks.
    for (std::size_t i = 0; i + 2 < ring.size(); ++i) {
        sum += static_cast<long long>(
            std::hypot(double(ring[i + 1].x) - ring[i].x, double(ring[i + 1].y) - ring[i].y));
        if (sum > JoinCurvesCmd::SpeckLength)
            return false;
    }
    return true;
}

// The clipped rings as curves: mapped back onto the source curves, or
// fitted when they cannot be; then without the specks.
V2DPolyCurve CurvesOfRings(const V2DPolyPolygon& rings, const std::vector<V2DPolyCurve>& sources,
                           const std::vector<V2DPolyPolygon>& flattened)
{
    V2DPolyCurve curves;
    // A result other than 0 means the mapping failed; whatever it had put in curves is cleared
    // before every ring is converted on its own.
    if (V2DMapCurves::MapExpandedCurves(rings, sources, flattened, kMapTolerance, curves) != 0) {
        curves.DeleteAll();
        std::size_t start = 0;
        for (int i = 0; i < rings.GetCount(); ++i) {
            curves.AddCurve(CurveOfRing(RingPoints(rings, i, start)));
            start += static_cast<std::size_t>(rings.GetPolygonSize(i));
        }
    }
    // The speck test below judges curve i by ring i, which holds only while both counts agree.
    // Otherwise the curves are returned unfiltered.
    if (curves.GetCount() != rings.GetCount())
        return curves;
    V2DPolyCurve kept;
    std::size_t start = 0;
    for (int i = 0; i < rings.GetCount(); ++i) {
        if (!IsSpeck(RingPoints(rings, i, start)))
            kept.AddCurve(curves.GetCurve(i));
        start += static_cast<std::size_t>(rings.GetPolygonSize(i));
    }
    return kept;
}
} // namespace

JoinCurvesCmd::JoinCurvesCmd(int operation) : m_nOperation(operation)
{
}

JoinCurvesCmd::~JoinCurvesCmd() = default;

CString JoinCurvesCmd::GetDescription(int) const
{
    return LoadResString(IDS_COMBINE_CURVES);
}

PolyCurveObject* JoinCurvesCmd::BuildResult(Selection& selection, int operation)
{
    DrawObject* first = selection.IsEmpty() ? nullptr : selection.GetAt(0);
    if (!first)
        return nullptr;
    auto result = std::make_unique<PolyCurveObject>();
    result->SetTransform(first->GetTransform());
    const DrawObject& source = AttributeSource(*first);
    CurveResultAttributes::TakeWrapAndBorder(source, *result);
    CurveResultAttributes::TakeFillsAndLine(source, *result);
    // Set after the source's attributes, so that the shared line style, or none, has the last
    // word.
    TakeCommonLineStyle(selection, *result);

    // Both vectors grow together: entry i of each belongs to object i of the selection, and the
    // mapping back onto curves gets them as such pairs.
    std::vector<V2DPolyCurve> sources;
    std::vector<V2DPolyPolygon> flattened;
    sources.push_back(CurvesOf(*first));
    flattened.emplace_back();
    sources.back().ExpandAdaptive(flattened.back(), kFlattening);
    V2DPolyPolygon area = flattened.back();
    const V2DLtGeneral intoResult = result->GetLocalTransform().GetInverse();
    bool clipped = true;
    for (int i = 1; i < selection.GetCount() && clipped; ++i) {
        DrawObject* object = selection.GetAt(i);
        V2DPolyCurve curves = CurvesOf(*object);
        // Clipping needs one coordinate system, that of the result, which took the first object's
        // transform. With plain moves of 500 for this object and 200 for the result, x 10 becomes
        // 510 and then 310.
        curves.Transform(object->GetLocalTransform() + intoResult);
        sources.push_back(curves);
        flattened.emplace_back();
        curves.ExpandAdaptive(flattened.back(), kFlattening);
        // The area is both input and output, so each object acts on what the earlier ones left:
        // Subtract gives the first less the second less the third. A return of 0 ends the loop.
        clipped = V2DShapeMan::GpcPolygonClip(area, flattened.back(), area, operation) != 0;
    }
    V2DPolyCurve curves;
    if (clipped)
        curves = CurvesOfRings(area, sources, flattened);
    else
        curves.AddCurves(area, true);
    // The unique_ptr frees the unused object here; only release below hands it to the caller.
    if (curves.GetCount() == 0)
        return nullptr;
    result->SetCurve(curves);
    return result.release();
}

void JoinCurvesCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // SetSelection puts the result in place of the sources further down, while the deletion still
    // needs them; this copy keeps them listed.
    Selection stored = *GetSelection();
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    DrawObject* first = stored.IsEmpty() ? nullptr : stored.GetAt(0);
    if (first && first->GetAnchorPlaceHolder())
        throw CInvalidArgException(u"objects anchored in text cannot be joined");
    m_pResult = first ? BuildResult(stored, m_nOperation) : nullptr;
    if (!m_pResult) {
        UpdateViews(SelectionHint::Select);
        UpdateViews(SelectionHint::AfterChange);
        return;
    }
    // The insertion owns the result from here on, placed or not.
    m_pInsert = Kernel::CPtr<InsertObject>(new InsertObject(m_pResult, first, InsertObject::BeforeTarget, false));
    // Must run before the deletion, because the insertion uses the first object as its target.
    m_pInsert->Do();
    m_pDelete = Kernel::CPtr<DeleteCmd>(new DeleteCmd(true));
    m_pDelete->Do(&stored);
    Selection result(stored.GetDocument(), m_pResult);
    SetSelection(result);
    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
}

void JoinCurvesCmd::Undo()
{
    if (m_pDelete)
        m_pDelete->Undo();
    if (m_pInsert)
        m_pInsert->Undo();
}

void JoinCurvesCmd::Redo()
{
    if (m_pInsert)
        m_pInsert->Redo();
    if (m_pDelete)
        m_pDelete->Redo();
}
