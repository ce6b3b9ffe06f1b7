/*
 * Collects the outlines of the walked objects into m_Outline and turns them into the clip area of
 * one new picture frame. VisitObjectArray must run first: it stores the selection and its bounds,
 * which AddOutline needs to shift each outline and CreateFrame needs to size and place the frame.
 * The visits differ only in how they obtain an object's curves; AddOutline does the merging.
 */
#include "commands/shapes/ConvertToPictureFrameVisitor.h"

#include <algorithm>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/settings/DornelVectorRC.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/mfc/CException.h"

namespace {
// The command's string; its tip names the step.
constexpr UINT IDS_CONVERT_TO_PICTURE_FRAME = 34116;
constexpr int kUnion = 3;
// Outlines are flattened to within a unit before they are united.
constexpr double kFlattening = 1.0;
// The fit of a large contour: tolerance, shortest run, corner angle, any
// number of segments, one Newton step, at most 1000 rounds.
constexpr int kFitTolerance = 250;
constexpr int kFitMinSegment = 1;
constexpr int kFitCornerAngle = 0;
constexpr int kFitMaxSegments = -1;
constexpr int kFitNewtonSteps = 1;
constexpr int kFitIterations = 1000;
// Contours with fewer on-curve points are dropped.
constexpr int kLeastNodes = 3;

// Edges count as inside, so boxes that merely touch, such as one ending at 10 and one starting at
// 10, also go on to be united.
bool Intersect(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The union's ring as a curve: smoothed when large, else a polyline;
// empty when it has too few distinct points.
V2DCurve CurveOfRing(const std::vector<CPoint>& ring)
{
    V2DArrayPoint points;
    for (const CPoint& p : ring)
        if (points.IsEmpty() || points[points.GetSize() - 1] != p)
            points.Add(p);
    // Rings repeat their first point at the end.
    if (points.GetSize() > 1 && points[0] == points[points.GetSize() - 1])
        points.RemoveAt(points.GetSize() - 1);
    V2DCurve curve;
    // Counted after repeats are removed: a ring A, B, B, A has only two points left and gives an
    // empty curve, which the caller drops.
    if (points.GetSize() < kLeastNodes)
        return curve;
    const CRect box = points.GetBBox();
    if (box.Width() > ConvertToPictureFrameVisitor::kSmoothLimit ||
        box.Height() > ConvertToPictureFrameVisitor::kSmoothLimit) {
        V2DGeometry::FitCurve(curve, points, true, kFitTolerance, kFitMinSegment, kFitCornerAngle, kFitMaxSegments,
                              kFitNewtonSteps, kFitIterations);
        // A fit that leaves fewer than three nodes encloses no usable area, so it is discarded for
        // the plain polyline.
        if (curve.GetOnCurveCount() >= kLeastNodes)
            return curve;
        // The failed fit has already written into the curve, so it starts empty again.
        curve = V2DCurve();
    }
    curve.AddPolyline(points);
    curve.AddClose();
    return curve;
}
} // namespace

// Both selections exist from the start, so assigning the source and calling GetResult before
// CreateFrame have an object to work on.
ConvertToPictureFrameVisitor::ConvertToPictureFrameVisitor(DornelDoc* document)
    : m_pDocument(document), m_pSource(std::make_unique<Selection>(document)),
      m_pResult(std::make_unique<Selection>(document))
{
}

ConvertToPictureFrameVisitor::~ConvertToPictureFrameVisitor() = default;

int ConvertToPictureFrameVisitor::VisitObjectArray(Selection* selection)
{
    if (!selection)
        return 0;
    *m_pSource = *selection;
    // Has to precede the walk, because AddOutline subtracts the top left corner of these bounds.
    m_Bounds = m_pSource->GetBounds();
    for (int i = 0; i < m_pSource->GetCount(); ++i) {
        DrawObject* object = m_pSource->GetAt(i);
        if (const int result = object ? object->WalkVisitor(this, true) : 1)
            return result;
    }
    return 0;
}

// The curves are taken by value because they are transformed in place.
void ConvertToPictureFrameVisitor::AddOutline(const DrawObject& object, V2DPolyCurve curves)
{
    if (!curves.HasPoints())
        return;
    // First into spread coordinates, then relative to the bounds: with bounds starting at (100,
    // 200), a spread point (150, 260) becomes (50, 60).
    curves.Transform(Selection::GetTransformToAncestor(&object, object.GetSpread()) +
                     V2DLtTranslate(-double(m_Bounds.left), -double(m_Bounds.top)));
    // An outline clear of everything gathered so far is added as it is and keeps its exact curves.
    if (!m_Outline.HasPoints() || !Intersect(curves.GetBBox(), m_Outline.GetBBox())) {
        m_Outline.AddCurves(curves);
        return;
    }
    V2DPolyPolygon area;
    V2DPolyPolygon added;
    m_Outline.ExpandAdaptive(area, kFlattening);
    curves.ExpandAdaptive(added, kFlattening);
    // When the union yields 0, the new curves are added beside the old ones, so no outline is
    // lost.
    if (V2DShapeMan::GpcPolygonClip(area, added, area, kUnion) == 0) {
        m_Outline.AddCurves(curves);
        return;
    }
    V2DPolyCurve united;
    std::size_t start = 0;
    for (int i = 0; i < area.GetCount(); ++i) {
        // The points of all rings lie in one array, one ring after another. With sizes 4 and 5,
        // the first ring takes points 0 to 3 and the second 4 to 8.
        const auto first = area.GetPoints().begin() + static_cast<std::ptrdiff_t>(start);
        const std::vector<CPoint> ring(first, first + area.GetPolygonSize(i));
        start += static_cast<std::size_t>(area.GetPolygonSize(i));
        V2DCurve curve = CurveOfRing(ring);
        if (curve.GetPointCount() > 0)
            united.AddCurve(curve);
    }
    // The whole outline is replaced, so earlier parts that did not overlap are now flattened or
    // refitted too.
    m_Outline = united;
}

int ConvertToPictureFrameVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    DornelVectorRC recorder(m_pDocument);
    object->Render(recorder);
    V2DPolyCurve curves;
    for (const VorelGDI::CVectorRC::Shape& shape : recorder.GetShapes())
        curves.AddCurves(shape.curves);
    AddOutline(*object, curves);
    // Rendering has covered the object's content, so its children are not gathered a second time.
    return SkipChildren;
}

int ConvertToPictureFrameVisitor::VisitQuickShape(QuickShape* shape)
{
    if (!shape)
        return 0;
    V2DPolyCurve outline;
    shape->GetOutlineCurves(outline);
    AddOutline(*shape, outline);
    return SkipChildren;
}

int ConvertToPictureFrameVisitor::VisitPolyCurveObject(PolyCurveObject* curve)
{
    if (!curve)
        return 0;
    AddOutline(*curve, curve->GetPolyCurve());
    return SkipChildren;
}

const Selection& ConvertToPictureFrameVisitor::CreateFrame()
{
    // The first object supplies the line, the parent and the insertion point of the frame.
    DrawObject* first = m_pSource->GetAt(0);
    if (!first || !m_pDocument)
        throw CInvalidArgException(u"nothing to convert to a picture frame");
    CString description = LoadResString(IDS_CONVERT_TO_PICTURE_FRAME);
    // Only what follows the line break is used: "Long text\nTip" gives "Tip". A string without a
    // break is used whole.
    if (const int tip = description.Find(u'\n'); tip >= 0)
        description = description.Mid(tip + 1);
    CmdTransaction transaction(m_pDocument, description);
    auto* frame = new PictureObject;
    frame->SetIsFrameObject(true);
    frame->SetPenFill(first->GetPenFill());
    frame->SetPenTransparency(first->GetPenTransparency());
    frame->SetLineStyle(first->GetLineStyle());
    frame->SetSize(m_Bounds.Size());
    // Placed in the first object's parent, whose coordinates may not be
    // the spread's.
    V2DLtGeneral place(V2DLtTranslate(m_Bounds.left, m_Bounds.top));
    if (const DrawObject* parent = first->GetParentDrawObject()) {
        // If the parent is shifted by (30, 40) and the bounds start at (100, 200), the frame is
        // placed at (70, 160). A parent transform without an inverse leaves the spread position
        // unchanged.
        const V2DLtGeneral toSpread = Selection::GetTransformToAncestor(parent, first->GetSpread());
        if (toSpread.IsInvertible())
            place += toSpread.GetInverse();
    }
    frame->SetTransform(place);
    // The outline is already relative to the corner of the bounds, which is the frame's own
    // origin, so it needs no further mapping.
    frame->SetClipArea(m_Outline, false);
    // The first object is the insertion target and must still be in the tree here; the deletion
    // follows.
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(frame, first, InsertObject::AfterTarget, false)));
    // The deletion works on a copy, so m_pSource itself is not handed to the command.
    Selection doomed(*m_pSource);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &doomed);
    m_pResult = std::make_unique<Selection>(m_pDocument, frame);
    // The reference is good until the next CreateFrame replaces the selection or the visitor goes.
    return *m_pResult;
}
