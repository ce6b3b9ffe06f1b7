/*
 * Checks a shape picked by number from a catalogue and fitted to a size, with parameters that vary
 * its form. Type, size and parameters determine the outline, and the tests follow that outline
 * into boxes, hit tests, vertices, ports and a parent's gathered outline. The storing tests send
 * shapes through an archive and through properties, and also cover stored data whose type number
 * or class does not fit. Most tests begin with a shape from one small helper and compare it with
 * worked coordinates or with the catalogue shape it holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "support/RoundTrip.h"
#include "ShapeTestSupport.h"
#include "model/Border.h"
#include "model/connect/Port.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

using namespace ShapeTest;

namespace {

// An index into the same catalogue that the loops below walk from 0 to Count - 1; index 0 is the
// rectangle.
constexpr int kEllipse = 1;

// The shape comes back without a brush, which the unfilled hit-test cases rely on. The caller owns
// it until it releases the pointer, as the parent test does.
std::unique_ptr<QuickShape> MakeShape(int type, CSize size)
{
    auto shape = std::make_unique<QuickShape>();
    shape->SetShapeType(type);
    shape->SetSize(size);
    return shape;
}

} // namespace

TEST(QuickShapeTest, ANewShapeIsAPlainRectangleWithoutBrush)
{
    QuickShape shape;
    EXPECT_EQ(shape.GetShapeType(), 0);
    EXPECT_TRUE(shape.GetBrushFill()->IsNone());
    ASSERT_TRUE(shape.GetBrushTransparency());
    EXPECT_TRUE(shape.GetBrushTransparency()->IsNone());
    EXPECT_TRUE(shape.IsPlainRectangle());
    EXPECT_TRUE(shape.IsClosedShape(false));
    EXPECT_EQ(shape.GetClassLabel(), CString(u"Quickshape"));
    EXPECT_EQ(shape.GetDescription(), CString(u"Quick ") + shape.GetQuickShape()->GetName());

    // A parameter is fetched, changed and put back with SetParam. Type 0 with a value of 100 here
    // is no longer a plain rectangle, so that answer depends on the parameters as well as on the
    // type.
    V2DQuickShapeParam rounded = shape.GetParam(0);
    rounded.SetValue(100);
    shape.SetParam(0, rounded);
    EXPECT_FALSE(shape.IsPlainRectangle());
    shape.SetShapeType(kEllipse);
    EXPECT_FALSE(shape.IsPlainRectangle());
}

TEST(QuickShapeTest, ThePieCannotBeAFormLabelOrAnImageButton)
{
    for (int type : {0, kEllipse, QuickShape::PieShapeType}) {
        SCOPED_TRACE(type);
        auto shape = MakeShape(type, CSize(1000, 1000));
        // Every type in the list except the pie is expected to be usable as an image button.
        EXPECT_EQ(shape->CanBeImageButton(), type != QuickShape::PieShapeType);
        // Outside a form nothing is a form label; the pie never is.
        if (type == QuickShape::PieShapeType)
            EXPECT_FALSE(shape->CanBeFormLabel());
    }
}

TEST(QuickShapeTest, OutlineFollowsTypeSizeAndTransform)
{
    auto shape = MakeShape(kEllipse, CSize(8000, 4000));
    ASSERT_FALSE(shape->GetShapeOutline().IsEmpty());
    EXPECT_EQ(shape->GetShapeOutline().GetBBox(), CRect(0, 0, 8000, 4000));
    V2DQuickShapeParam param = shape->GetQuickShape()->GetParamCount() > 0 ? shape->GetParam(0)
                                                                              : V2DQuickShapeParam();
    // The scale goes into the size: 8000 * 0.5 is 4000 and 4000 * 2 is 8000. The outline must
    // follow the new size, while the parameter value stays as it was.
    shape->Transform(V2DLtGeneral(V2DLtScale(0.5, 2)));
    EXPECT_EQ(shape->GetSize(), CSize(4000, 8000));
    EXPECT_EQ(shape->GetShapeOutline().GetBBox(), CRect(0, 0, 4000, 8000));
    // Some catalogue shapes may have no parameters, so both the read before the transform and this
    // comparison ask for the count first.
    if (shape->GetParamCount() > 0)
        EXPECT_EQ(shape->GetParam(0).GetValue(), param.GetValue());

    SetNoLine(*shape);
    // The line has just been changed, so the bounds are marked invalid before each new question;
    // otherwise a box for the previous line might be returned.
    shape->InvalidateBounds(0);
    EXPECT_EQ(shape->GetBBox(true), CRect(0, 0, 4000, 8000));
    SetLine(*shape, 0, 1000);
    shape->InvalidateBounds(0);
    EXPECT_EQ(shape->GetPathBBox(true), CRect(0, 0, 4000, 8000));
    // Half the width beyond the ellipse, give or take the mitred joins of
    // its flattened rim.
    const CRect lined = shape->GetBBox(true);
    EXPECT_NEAR(lined.left, -500, 10);
    EXPECT_NEAR(lined.top, -500, 10);
    EXPECT_NEAR(lined.right, 4500, 10);
    EXPECT_NEAR(lined.bottom, 8500, 10);

    // No area: no outline, the base boxes, and nothing drawn.
    auto flat = MakeShape(0, CSize(0, 5000));
    EXPECT_TRUE(flat->GetShapeOutline().IsEmpty());
    // A width of 0 is enough to empty the whole box, and the height of 5000 does not show in it.
    EXPECT_EQ(flat->GetBBox(true), CRect(0, 0, 0, 0));

    V2DPolyPolyCurve outline;
    // The line is still 1000 wide here, yet the outline has the bare size of the shape: GetOutline
    // leaves the line out, unlike GetBBox.
    shape->GetOutline(outline);
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_EQ(outline.GetBBox(), CRect(0, 0, 4000, 8000));
}

TEST(QuickShapeTest, AParentGathersItsChildrensOutlinesWhereTheyStand)
{
    DrawObject parent;
    // The pointer is released because the child is handed to the parent, and the test deletes
    // neither child itself.
    auto* shape = MakeShape(0, CSize(1000, 2000)).release();
    // The child's outline is expected in the parent's coordinates: 0 to 1000 across moves to 5000
    // to 6000, and 0 to 2000 down moves to 7000 to 9000.
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(5000, 7000)));
    parent.AppendChild(shape);
    // A plain child has no outline to give, so the count below stays at one.
    parent.AppendChild(new DrawObject);
    V2DPolyPolyCurve outline;
    parent.GetOutline(outline);
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_EQ(outline.GetBBox(), CRect(5000, 7000, 6000, 9000));
}

TEST(QuickShapeTest, FitToRectPlacesTheShapeInsideItsLine)
{
    QuickShape shape;
    // The line has to be set before fitting, as it takes part in the size. Half of 2000 is lost on
    // each side, so a rectangle of 20000 by 10000 leaves 18000 by 8000, and with its line the
    // shape fills the rectangle exactly.
    SetLine(shape, 0, 2000);
    shape.FitToRect(CRect(10000, 20000, 30000, 30000), false);
    EXPECT_EQ(shape.GetSize(), CSize(18000, 8000));
    EXPECT_EQ(shape.GetWorldBBox(), CRect(10000, 20000, 30000, 30000));
}

TEST(QuickShapeTest, HitTestsGrowByTheWholeLineWidth)
{
    struct Case
    {
        const char* name;
        bool filled;
        CPoint point;
        int flags;
        bool hit;
    };
    // A 10000-unit square with a line 1000 wide: the whole width counts.
    const Case cases[] = {
        {"inside, filled", true, {5000, 5000}, 1, true},
        {"inside, unfilled, line only", false, {5000, 5000}, 1, false},
        {"inside, unfilled, interior counts", false, {5000, 5000}, 0, true},
        {"just inside the whole width", false, {10900, 5000}, 1, true},
        {"beyond the whole width", false, {11100, 5000}, 1, false},
        {"near the inner side", false, {9100, 5000}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = MakeShape(0, CSize(10000, 10000));
        SetLine(*shape, 0, 1000);
        // A new shape has no brush, so the unfilled cases need no call of their own.
        if (c.filled)
            SetSolidBrush(*shape, 0xFF);
        EXPECT_EQ(shape->HitTest(c.point, 0, c.flags), c.hit);
    }
}

TEST(QuickShapeTest, VerticesAreTheOutlineCorners)
{
    auto shape = MakeShape(0, CSize(10000, 5000));
    int index = -1;
    CPoint vertex;
    // The point is 50 and 100 off the corner, about 112 in all, which is within the tolerance of
    // 200.
    ASSERT_TRUE(shape->HitTestVertex(CPoint(9950, 4900), 200, index, vertex));
    EXPECT_EQ(vertex, CPoint(10000, 5000));
    V2DPolyCurve curves;
    shape->GetCurves(curves);
    // Counts the points before the first one equal to the vertex, which is the index the hit test
    // should report. If no point matched, the number would end up as the point count.
    int number = 0;
    for (int i = 0; i < curves.GetCurve(0).GetPointCount(); ++i) {
        if (curves.GetCurve(0).GetPoint(i) == vertex)
            break;
        ++number;
    }
    EXPECT_EQ(index, number);
    // The centre is 2500 from the nearest edge, far beyond the tolerance.
    EXPECT_FALSE(shape->HitTestVertex(CPoint(5000, 2500), 200, index, vertex));
}

TEST(QuickShapeTest, PortsAreTheShapesConnectionPoints)
{
    auto shape = MakeShape(kEllipse, CSize(8000, 4000));
    PortArray ports;
    shape->CreatePorts(ports);
    V2DArrayPoint points;
    // The rectangle has to match the shape's own size, because the ports are compared point by
    // point and in the same order.
    shape->GetQuickShape()->GetConnectionPoints(points, CRect(0, 0, 8000, 4000));
    ASSERT_EQ(ports.size(), points.GetSize());
    for (int i = 0; i < points.GetSize(); ++i)
        EXPECT_EQ(ports[i]->GetPosition(), points[i]);
    qDeleteAll(ports);
}

TEST(QuickShapeTest, BothStoredFormsKeepEveryCatalogueShape)
{
    for (int type = 0; type < V2DQuickShapesLibrary::Count; ++type) {
        SCOPED_TRACE(type);
        auto shape = MakeShape(type, CSize(9000, 6000));
        // The first parameter is pushed to its maximum so that the test does not depend on the
        // values a shape starts with.
        if (shape->GetParamCount() > 0) {
            V2DQuickShapeParam param = shape->GetParam(0);
            param.SetValue(param.GetMaximum());
            shape->SetParam(0, param);
        }
        auto archived = ArchiveObjectRoundTrip<QuickShape>(*shape);
        ASSERT_TRUE(archived);
        EXPECT_EQ(archived->GetShapeType(), type);
        // The pointers are dereferenced to compare the contents; the two objects hold different
        // instances.
        EXPECT_EQ(*archived->GetQuickShape(), *shape->GetQuickShape());
        EXPECT_EQ(archived->GetShapeOutline(), shape->GetShapeOutline());
        auto properties = PropertyRoundTrip<QuickShape>(*shape, false);
        ASSERT_TRUE(properties);
        EXPECT_EQ(properties->GetShapeType(), type);
        EXPECT_EQ(*properties->GetQuickShape(), *shape->GetQuickShape());
        EXPECT_EQ(properties->GetShapeOutline(), shape->GetShapeOutline());
    }
}

TEST(QuickShapeTest, ATypeOutsideTheCatalogueGivesTheRectangleAndParametersStayInRange)
{
    for (int type = 0; type < V2DQuickShapesLibrary::Count; ++type) {
        SCOPED_TRACE(type);
        auto shape = MakeShape(type, CSize(6000, 3000));
        for (int i = 0; i < shape->GetParamCount(); ++i) {
            // The extremes of int must be brought back into the parameter's own range, and the
            // outline must then still lie inside the size.
            for (int value : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
                V2DQuickShapeParam param = shape->GetParam(i);
                param.SetValue(value);
                shape->SetParam(i, param);
                EXPECT_GE(shape->GetParam(i).GetValue(), shape->GetParam(i).GetMinimum());
                EXPECT_LE(shape->GetParam(i).GetValue(), shape->GetParam(i).GetMaximum());
                const CRect box = shape->GetShapeOutline().GetBBox();
                // PtInRect leaves out the right and bottom edges, so it suits the top left corner.
                // The far corner may lie exactly on 6000 or 3000 and is therefore compared with
                // the limits directly.
                EXPECT_TRUE(CRect(0, 0, 6000, 3000).PtInRect(box.TopLeft()));
                EXPECT_LE(box.right, 6000);
                EXPECT_LE(box.bottom, 3000);
            }
        }
    }

    QuickShape shape;
    // Numbers above and below the catalogue both fall back to type 0.
    shape.SetShapeType(V2DQuickShapesLibrary::Count + 5);
    EXPECT_EQ(shape.GetShapeType(), 0);
    shape.SetShapeType(-1);
    EXPECT_EQ(shape.GetShapeType(), 0);

    // A stored type outside the catalogue follows the stored shape.
    auto ellipse = MakeShape(kEllipse, CSize(1000, 1000));
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(ellipse.get()); });
    // The type is the last 32-bit value of the form.
    const LONG outside = 9999;
    ASSERT_GE(bytes.size(), 4);
    // Overwrites the stored type in place and leaves the stored shape alone, so the two disagree.
    // The reader has to find the ellipse from the shape.
    std::memcpy(bytes.data() + bytes.size() - 4, &outside, 4);
    auto read = ArchiveReadObject<QuickShape>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetShapeType(), kEllipse);
}

// The type is not taken from the target object: it starts as type 5 and must end as the ellipse
// that was stored. A node that holds something other than a quick shape is still read successfully
// and changes neither shape nor type.
TEST(QuickShapeTest, PropertiesRecomputeTheTypeAndKeepTheShapeForAnotherClass)
{
    auto ellipse = MakeShape(kEllipse, CSize(4000, 4000));
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"shape");
    ASSERT_TRUE(ellipse->GetProperties(node));

    // Whatever type the object had, the type comes from the shape read.
    auto read = MakeShape(5, CSize(4000, 4000));
    ASSERT_TRUE(read->SetProperties(node));
    EXPECT_EQ(read->GetShapeType(), kEllipse);

    // "Qs" naming another class: the current shape and type stay.
    VCClassPropertySession other(nullptr, false, false);
    IClassProperty* wrong = other.GetRoot()->AddChild(u"shape");
    PropertyExchange baseOnly(wrong, PropertyExchange::Store);
    // Writes the base part only, so that "Qs" can be added by hand below with an object of a
    // different class in it.
    ellipse->DrawObject::ExchangeProperties(baseOnly);
    Border border;
    wrong->AddChild(u"Qs")->PutObject("Border", &border);
    auto kept = MakeShape(3, CSize(4000, 4000));
    ASSERT_TRUE(kept->SetProperties(wrong));
    EXPECT_EQ(kept->GetShapeType(), 3);
    EXPECT_EQ(kept->GetQuickShape()->GetType(), 3);
}

TEST(QuickShapeTest, DefaultsApplyABrushAndEvenANoneLine)
{
    auto source = MakeShape(0, CSize(72000, 72000));
    SetSolidBrush(*source, 0xFF);
    SetNoLine(*source);
    VCAttributesMgr attributes;
    source->StoreDefaultAttributes(&attributes);
    // The fill-open-curve default belongs to curve objects; a quick shape must not put it into the
    // store.
    EXPECT_FALSE(attributes.Contains(u"DefaultFillOpenCurve"));

    // The target starts as the opposite of the source, with a line and without a brush, so both
    // checks below need a real change. The line shows that a none line replaces a visible one
    // instead of being skipped.
    auto target = MakeShape(kEllipse, CSize(1000, 1000));
    SetLine(*target, 0, 750);
    target->ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_FALSE(target->GetBrushFill()->IsNone());
    EXPECT_TRUE(target->GetEffectiveLineStyle().IsNone());
}
