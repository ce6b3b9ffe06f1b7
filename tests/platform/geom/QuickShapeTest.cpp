/*
 * Checks the parametric shapes the library creates by index: their geometry, their parameters and
 * how they are stored. Make hands each test its own shape, so changed parameters don't leak from
 * one test to the next. The catalogue tests run over the whole index range, and the geometry one
 * sends each shape through SetAll and CheckGeometry, which measures ports with DistanceToOutline.
 * The rectangle test pins exact lengths for rounded corners. The last two write shapes to archives
 * and properties, read them back, and feed in hand-built archives with bad values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/common/VCUnit.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {

std::unique_ptr<V2DQuickShape> Make(int index)
{
    // CreateQuickShape returns a raw pointer that the caller must delete; the unique_ptr takes it
    // over here.
    return std::unique_ptr<V2DQuickShape>(V2DQuickShapesLibrary::Instance()->CreateQuickShape(index));
}

// Distance from a point to the nearest edge of the outline's polygons.
double DistanceToOutline(const V2DOutline& outline, const CPoint& p)
{
    // An outline without edges leaves this infinite, so an upper bound on the distance fails
    // instead of passing by accident.
    double best = INFINITY;
    for (int set = 0; set < outline.GetCount(); ++set) {
        const V2DPolyPolygon& polygons = outline.GetPolygons(set);
        for (int i = 0; i < polygons.GetCount(); ++i) {
            const V2DArrayPoint poly = polygons.GetPolygon(i);
            // Edges join consecutive points only. The closing edge is measured because a closed
            // polygon repeats its first point at the end.
            for (int k = 0; k + 1 < poly.GetSize(); ++k) {
                const double ax = poly[k].x, ay = poly[k].y, bx = poly[k + 1].x, by = poly[k + 1].y;
                const double dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
                // len is the squared length, so t is the foot of the perpendicular as a fraction
                // of the edge, clamped to its ends. For the edge (0,0)-(10,0) and the point
                // (15,0), t is 1.5, clamped to 1, and the distance is 5. An edge of zero length
                // would divide by zero, so it counts as its start point.
                const double t = len > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len, 0.0, 1.0) : 0;
                best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
            }
        }
    }
    return best;
}

// Every parameter at its minimum, its maximum or its default.
void SetAll(V2DQuickShape& shape, int which)
{
    for (int i = 0; i < shape.GetParamCount(); ++i) {
        V2DQuickShapeParam p = shape.GetParam(i);
        // Zero writes back the current value, which is the default only while the shape is still
        // fresh.
        p.SetValue(which < 0 ? p.GetMinimum() : which > 0 ? p.GetMaximum() : p.GetValue());
        shape.SetParam(i, p);
    }
}

void CheckGeometry(const V2DQuickShape& shape, const CRect& rect, const std::string& label)
{
    SCOPED_TRACE(label);
    V2DOutline outline;
    shape.GetOutline(outline, rect);
    // A box a few units wide may round a thin shape away entirely.
    if (rect.Width() < 10 && outline.IsEmpty())
        return;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next box.
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_TRUE(outline.IsClosed(0));
    const V2DPolyPolygon& polygons = outline.GetPolygons(0);
    ASSERT_GT(polygons.GetCount(), 0);
    for (int i = 0; i < polygons.GetCount(); ++i) {
        const V2DArrayPoint poly = polygons.GetPolygon(i);
        // The smallest closed polygon is a triangle: three corners and the first one repeated.
        ASSERT_GE(poly.GetSize(), 4);
        EXPECT_TRUE(poly.IsClosed());
    }
    const CRect box = outline.GetBBox();
    EXPECT_GE(box.left, rect.left);
    EXPECT_GE(box.top, rect.top);
    EXPECT_LE(box.right, rect.right);
    EXPECT_LE(box.bottom, rect.bottom);

    V2DArrayPoint ports;
    shape.GetConnectionPoints(ports, rect);
    // Ports have integer coordinates while edges may slant between them, hence the tolerance of
    // one unit below.
    ASSERT_EQ(ports.GetSize(), 4);
    for (int i = 0; i < ports.GetSize(); ++i)
        EXPECT_LE(DistanceToOutline(outline, ports[i]), 1.0);

    V2DPolyCurve curves;
    shape.GetOutline(curves, rect);
    // The curve form must have one curve for each polygon of the flattened form.
    EXPECT_EQ(curves.GetCount(), polygons.GetCount());
    EXPECT_TRUE(curves.IsClosed());
}

} // namespace

TEST(QuickShapeCatalogue, EveryShapeIsClosedInsideItsBoxWithPortsOnTheOutline)
{
    // A square, a wide and a tall box with origins off zero, and one of 7 by 5 units where
    // rounding dominates.
    const CRect rects[] = {{0, 0, 10000, 10000}, {100, -200, 30100, 4800}, {-50, 0, 2950, 20000}, {0, 0, 7, 5}};
    for (int index = 0; index < V2DQuickShapesLibrary::Count; ++index) {
        auto shape = Make(index);
        EXPECT_EQ(shape->GetType(), index);
        EXPECT_EQ(V2DQuickShapesLibrary::Instance()->GetIndex(shape.get()), index);
        EXPECT_LE(shape->GetParamCount(), V2DQuickShape::MaxParams);
        EXPECT_FALSE(shape->GetName().IsEmpty()) << index;
        // The defaults must come first: after the minimum or maximum pass the shape no longer
        // holds them.
        for (int which : {0, -1, 1}) {
            SetAll(*shape, which);
            for (const CRect& rect : rects)
                CheckGeometry(*shape, rect,
                              "shape " + std::to_string(index) + " extreme " + std::to_string(which) + " width " +
                                  std::to_string(rect.Width()));
        }
    }
}

TEST(QuickShapeCatalogue, ParametersCarryTextsRangesAndClampedUnitValues)
{
    for (int index = 0; index < V2DQuickShapesLibrary::Count; ++index) {
        auto shape = Make(index);
        for (int i = 0; i < shape->GetParamCount(); ++i) {
            // Shape 12, parameter 3 is traced as 123.
            SCOPED_TRACE(index * 10 + i);
            CString hint, desc;
            EXPECT_TRUE(shape->GetHint(i, hint));
            EXPECT_TRUE(shape->GetShortDesc(i, desc));
            EXPECT_FALSE(hint.IsEmpty());
            EXPECT_FALSE(desc.IsEmpty());
            VCUnit lo, hi, initial, value;
            ASSERT_TRUE(shape->GetUnitRange(i, lo, hi, initial));
            ASSERT_TRUE(shape->GetUnitValue(i, value));
            // Holds only before the SetUnitValue calls below change the value.
            EXPECT_EQ(value.GetValue(), initial.GetValue());
            // The added 100 keeps the value above the range even when hi is 0. Going beyond the
            // range still returns true, and the value stops at the limit.
            EXPECT_TRUE(shape->SetUnitValue(i, VCUnit(hi.GetValue() * 10 + 100, VCUnit::DocumentUnits)));
            EXPECT_EQ(shape->GetParam(i).GetValue(), shape->GetParam(i).GetMaximum());
            EXPECT_TRUE(shape->SetUnitValue(i, VCUnit(lo.GetValue() - 1000, VCUnit::DocumentUnits)));
            EXPECT_EQ(shape->GetParam(i).GetValue(), shape->GetParam(i).GetMinimum());
            // NaN has no nearest limit to clamp to, so it is refused.
            EXPECT_FALSE(shape->SetUnitValue(i, VCUnit(NAN, VCUnit::DocumentUnits)));
            const int side = shape->GetParam(i).GetTrackSide();
            EXPECT_TRUE(side >= 0 && side <= 3);
        }
        CString text;
        EXPECT_FALSE(shape->GetHint(shape->GetParamCount(), text));
        EXPECT_FALSE(shape->GetHint(-1, text));
        VCUnit unit;
        EXPECT_FALSE(shape->SetUnitValue(4, unit));
        shape->ResetParameters();
        // The loop left the parameters at their minimum, so equality with a fresh shape shows that
        // the reset restored them.
        EXPECT_EQ(*shape, *Make(index));
    }
}

TEST(QuickShapeCatalogue, OutsideIndexesAndEmptyBoxesAreDefined)
{
    for (int index : {-1, 38, 1000000}) {
        auto shape = Make(index);
        // An index outside the catalogue gives a shape of type 0, not null.
        EXPECT_EQ(shape->GetType(), 0);
        EXPECT_EQ(V2DQuickShapesLibrary::Instance()->GetIndex(shape.get()), 0);
    }
    EXPECT_EQ(V2DQuickShapesLibrary::Instance()->GetIndex(nullptr), 0);
    for (int index = 0; index < V2DQuickShapesLibrary::Count; ++index) {
        auto shape = Make(index);
        // No area at all, no width, and no height: each one alone must leave both outline and
        // ports empty.
        for (const CRect& rect : {CRect(0, 0, 0, 0), CRect(5, 5, 5, 900), CRect(0, 0, 900, 0)}) {
            V2DOutline outline;
            shape->GetOutline(outline, rect);
            EXPECT_TRUE(outline.IsEmpty());
            V2DArrayPoint ports;
            shape->GetConnectionPoints(ports, rect);
            EXPECT_TRUE(ports.IsEmpty());
        }
        // A box given right to left is the same box.
        V2DOutline forward, backward;
        shape->GetOutline(forward, CRect(0, 0, 4000, 3000));
        shape->GetOutline(backward, CRect(4000, 3000, 0, 0));
        EXPECT_EQ(forward.GetBBox(), backward.GetBBox()) << index;
    }
    // The limits 10 and 0 come out ordered as 0 to 10, the value 50 is clamped to 10, and the
    // track side 9 to 3.
    V2DQuickShapeParam param(10, 0, 50, 9);
    EXPECT_EQ(param.GetMinimum(), 0);
    EXPECT_EQ(param.GetMaximum(), 10);
    EXPECT_EQ(param.GetValue(), 10);
    EXPECT_EQ(param.GetTrackSide(), 3);
}

TEST(QuickShapeRectangle, CornersRoundWithTheFirstParameterAndLockKeepsTheirLength)
{
    auto shape = Make(0);
    const CRect rect(0, 0, 10000, 4000);
    V2DOutline outline;
    shape->GetOutline(outline, rect);
    // Square: just the four corners.
    EXPECT_EQ(outline.GetPolygons(0).GetTotalPointCount(), 5);
    EXPECT_EQ(DistanceToOutline(outline, CPoint(0, 0)), 0);

    V2DQuickShapeParam p = shape->GetParam(0);
    p.SetValue(250); // a quarter of the shorter side: 1000
    shape->SetParam(0, p);
    shape->GetOutline(outline, rect);
    // An arc of radius 1000 passes 1000(sqrt 2 - 1), about 414, from the corner. This also needs
    // GetOutline to replace the old contents: a leftover square would give 0.
    EXPECT_GT(DistanceToOutline(outline, CPoint(0, 0)), 250);
    EXPECT_LE(DistanceToOutline(outline, CPoint(1000, 0)), 1);
    EXPECT_LE(DistanceToOutline(outline, CPoint(0, 1000)), 1);
    // The corner arc passes r(1 - 1/sqrt 2) from each side.
    EXPECT_LE(DistanceToOutline(outline, CPoint(293, 293)), 2);

    ASSERT_TRUE(shape->CanLockRadii());
    // The box turns the share into a length: 250 thousandths of the shorter side, 4000, is 1000.
    shape->SetLockRadii(true, rect);
    EXPECT_TRUE(shape->IsParamLocked(0));
    // In a box twice as big the radius stays 1000.
    shape->GetOutline(outline, CRect(0, 0, 20000, 8000));
    EXPECT_LE(DistanceToOutline(outline, CPoint(1000, 0)), 1);
    shape->SetLockRadii(false, CRect(0, 0, 20000, 8000));
    // Unlocking turns the length back into a share of the box given: 1000 of 8000 is 125
    // thousandths.
    EXPECT_EQ(shape->GetParam(0).GetValue(), 125);
    EXPECT_FALSE(Make(1)->CanLockRadii());
}

TEST(QuickShapeForms, ArchiveAndPropertiesRoundTrip)
{
    auto shape = Make(19);
    for (int i = 0; i < shape->GetParamCount(); ++i) {
        V2DQuickShapeParam p = shape->GetParam(i);
        // Offsets of 7, 14 and so on from the minimum differ for each parameter, so values stored
        // in the wrong order are likely to show.
        p.SetValue(p.GetMinimum() + 7 * (i + 1));
        shape->SetParam(i, p);
    }
    shape->SetLockRadii(true, CRect(0, 0, 3000, 2000));
    auto read = ArchiveObjectRoundTrip<V2DQuickShape>(*shape);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *shape);
    for (bool all : {false, true}) {
        auto back = PropertyRoundTrip<V2DQuickShape>(*shape, all);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, *shape);
    }
    auto plain = Make(36);
    auto back = PropertyRoundTrip<V2DQuickShape>(*plain, false);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *plain);
    std::unique_ptr<V2DQuickShape> clone(shape->Clone());
    EXPECT_EQ(*clone, *shape);
}

TEST(QuickShapeForms, BadArchivesAreRefusedOrClamped)
{
    // Writes the fields in the order Serialize reads them. The count is passed apart from the
    // pairs so that the two can disagree.
    auto write = [](LONG type, LONG count, std::vector<LONG> pairs) {
        return ArchiveBytes([&](CArchive& ar) {
            ar << LONG(0) << type;
            ar.WriteCount(DWORD(count));
            for (LONG v : pairs)
                ar << v;
            ar << false;
        });
    };
    V2DQuickShape shape;
    // An unknown type is the rectangle; values beyond its range are clamped.
    ArchiveLoad(write(99, 1, {123456, 0}), [&](CArchive& ar) { shape.Serialize(ar); });
    EXPECT_EQ(shape.GetType(), 0);
    EXPECT_EQ(shape.GetParam(0).GetValue(), 500);
    ArchiveLoad(write(2, 2, {-5, 0, 99999, 0}), [&](CArchive& ar) { shape.Serialize(ar); });
    EXPECT_EQ(shape.GetType(), 2);
    // The first number of each pair is the value: -5 rises to this parameter's minimum, 3, and
    // 99999 falls to the next one's maximum, 1000.
    EXPECT_EQ(shape.GetParam(0).GetValue(), 3);
    EXPECT_EQ(shape.GetParam(1).GetValue(), 1000);
    // Counts beyond four, or beyond what the archive holds, are refused.
    EXPECT_NE(ArchiveLoadCause(write(2, 5, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}), [&](CArchive& ar) { shape.Serialize(ar); }),
              CArchiveException::none);
    EXPECT_NE(ArchiveLoadCause(write(2, 0x7fffffff, {}), [&](CArchive& ar) { shape.Serialize(ar); }),
              CArchiveException::none);
    EXPECT_EQ(shape.GetType(), 2);
}
