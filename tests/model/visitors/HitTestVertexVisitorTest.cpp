/*
 * Checks that HitTestVertexVisitor turns a paper point into spread coordinates and finds the
 * frontmost vertex near it, passing over a selection of excluded objects. The fixture sets spread
 * 3 at 100000 units across, with a line and a shape that share one vertex; Run walks that spread
 * once and returns the visitor, whose results the table compares. The last test asks an object
 * without vertices directly.
 */
#include "VisitTestDocument.h"

#include <gtest/gtest.h>

#include <map>

#include "model/ITileEngine.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/visitors/hittest/HitTestVertexVisitor.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"

namespace {

// Spreads laid out side by side on the paper.
class TestTileEngine : public ITileEngine
{
public:
    V2DLtGeneral GetSpreadTransformByNumber(int spreadNumber) const override
    {
        // A spread number without an entry gets the default transform and so no offset.
        const auto it = m_Offsets.find(spreadNumber);
        return it == m_Offsets.end() ? V2DLtGeneral() : V2DLtGeneral(V2DLtTranslate(it->second, 0));
    }
    std::map<int, LONG> m_Offsets;
};

// The curve has two vertices, index 0 at from and index 1 at to. The caller has to hand the new
// object to a spread.
PolyCurveObject* Line(CPoint from, CPoint to)
{
    auto* curve = new PolyCurveObject;
    V2DCurve line;
    line.StartCurve(from);
    line.AddLine(to);
    V2DPolyCurve curves;
    curves.AddCurve(line);
    curve->SetCurve(curves);
    return curve;
}

class HitTestVertexVisitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSpread = m_Doc.AddPageSpread();
        // The number must be the key used in m_Offsets on the next line, or the spread would not
        // be shifted.
        m_pSpread->SetSpreadNumber(3);
        m_Tiles.m_Offsets[3] = 100000;
        // Two objects share the vertex (5000, 5000); the shape in front is
        // moved so that its corner (0, 0) lies there too.
        m_pBack = Line(CPoint(0, 0), CPoint(5000, 5000));
        m_pFront = new QuickShape;
        m_pFront->SetSize(CSize(4000, 4000));
        m_pFront->SetTransform(V2DLtGeneral(V2DLtTranslate(5000, 5000)));
        m_pPlain = new DrawObject;
        // Objects added later lie further in front. The plain object comes last, on top of both,
        // and must not hide their vertices.
        m_pSpread->AddObject(m_pBack, true);
        m_pSpread->AddObject(m_pFront, true);
        m_pSpread->AddObject(m_pPlain, true);
    }
    HitTestVertexVisitor Run(int x, int y, const Selection* exclude, int tolerance = 100)
    {
        HitTestVertexVisitor visitor(&m_Tiles, x, y, exclude, tolerance);
        visitor.VisitSpread(m_pSpread);
        return visitor;
    }

    VisitTestDocument m_Doc;
    TestTileEngine m_Tiles;
    Spread* m_pSpread = nullptr;
    PolyCurveObject* m_pBack = nullptr;
    QuickShape* m_pFront = nullptr;
    DrawObject* m_pPlain = nullptr;
};

} // namespace

TEST_F(HitTestVertexVisitorTest, TheFrontmostVertexWinsAndExcludedObjectsAreSkipped)
{
    Selection excludeFront(&m_Doc);
    excludeFront.AddObject(m_pFront, true);
    Selection excludeBoth(&m_Doc);
    excludeBoth.AddObject(m_pFront, true);
    excludeBoth.AddObject(m_pBack, true);
    struct Case
    {
        const char* name;
        CPoint paper;
        const Selection* exclude;
        DrawObject* hit;
        int index;
        // On a hit this is the vertex in the object's own coordinates, so the front shape gives
        // (0, 0) though its corner lies at (5000, 5000) on the spread. On a miss the point passed
        // in remains.
        CPoint vertex;
    };
    // Paper x 105040 less 100000 is 5040, 40 units from the shared vertex and within the tolerance
    // of 100. The point (102500, 2400) becomes (2500, 2400), close to the middle of the line but
    // far from both its ends, and only vertices count.
    const Case cases[] = {
        // Paper coordinates: the spread stands 100000 units to the right.
        {"shared vertex, front wins", {105040, 5000}, nullptr, m_pFront, 0, {0, 0}},
        {"shared vertex, front left out", {105040, 5000}, &excludeFront, m_pBack, 1, {5000, 5000}},
        {"both left out", {105040, 5000}, &excludeBoth, nullptr, 0, {105040, 5000}},
        {"back alone", {100030, 20}, nullptr, m_pBack, 0, {0, 0}},
        {"too far", {102500, 2400}, nullptr, nullptr, 0, {102500, 2400}},
        // Without the spread's place the point would be on the back vertex.
        {"spread coordinates are not paper", {0, 0}, nullptr, nullptr, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HitTestVertexVisitor visitor = Run(c.paper.x, c.paper.y, c.exclude);
        EXPECT_EQ(visitor.HitObject, c.hit);
        EXPECT_EQ(visitor.VertexIndex, c.index);
        EXPECT_EQ(visitor.VertexPoint, c.vertex);
    }
}

TEST_F(HitTestVertexVisitorTest, KindsWithoutVerticesAnswerNothing)
{
    // Marker values: a false answer must leave both outputs as they were, even with a tolerance of
    // 1000.
    int index = 7;
    CPoint vertex(1, 2);
    EXPECT_FALSE(m_pPlain->HitTestVertex(CPoint(0, 0), 1000, index, vertex));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(vertex, CPoint(1, 2));
}
