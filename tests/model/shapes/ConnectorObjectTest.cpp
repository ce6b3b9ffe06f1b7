/*
 * Checks how a connector stores its type, takes default attributes and finds its path. The storing
 * tests write a connector in the current or an older form and read it into an object that, where
 * the type is missing or unknown, was first set to Elbow, so that Straight must come from the
 * reading itself. The routing tests call Route on a copy of the curve and look up exit directions
 * round a rectangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/NeighbourTestSupport.h"
#include "model/connect/ConnectorFixture.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/mfc/CArchive.h"

using namespace ConnectorTests;
using namespace NeighbourTest;
using ShapeTest::SetSolidBrush;

namespace {

// Spans 30000 by 20000, so that the halfway bend at x = 15000 is easy to tell from either end.
std::unique_ptr<ConnectorObject> Elbow()
{
    std::unique_ptr<ConnectorObject> connector(MakeConnector(CPoint(0, 0), CPoint(30000, 20000), ConnectorObject::Elbow));
    return connector;
}

TEST(ConnectorObjectStoring, TheCurrentSchemaKeepsTheTypeAndTheCurve)
{
    for (const int type : {int(ConnectorObject::Straight), int(ConnectorObject::Elbow)}) {
        std::unique_ptr<ConnectorObject> connector(MakeConnector(CPoint(0, 0), CPoint(30000, 20000), type));
        auto read = ArchiveObjectRoundTrip<ConnectorObject>(*connector);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetType(), type);
        EXPECT_EQ(read->GetPolyCurve(), connector->GetPolyCurve());
    }
}

TEST(ConnectorObjectStoring, SchemaZeroHasNoTypeAndReadsStraight)
{
    std::unique_ptr<ConnectorObject> connector = Elbow();
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Its ports name it, as inside the archive's object form.
        ar.MapObject(connector.get());
        // SerializeSchema takes its number by reference, hence the variable. The schema is part of
        // the connector's own data here, and the qualified Serialize that follows writes the curve
        // form with no type.
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        connector->PolyCurveObject::Serialize(ar);
    });
    ConnectorObject read;
    read.SetType(ConnectorObject::Elbow);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) {
                  // The reader is registered at the same point as the writer was, so that
                  // references by index in the archive resolve to this object.
                  ar.MapObject(&read);
                  read.Serialize(ar);
              }),
              0);
    EXPECT_EQ(read.GetType(), ConnectorObject::Straight);
    EXPECT_EQ(read.GetPolyCurve(), connector->GetPolyCurve());
}

TEST(ConnectorObjectStoring, TheTypePropertyIsLeftOutWhenStraightAndUnknownNamesReadStraight)
{
    struct Row {
        int type;
        bool writesAll;
        bool written;
    };
    // Straight is the default and is written only when all values are asked for; Elbow is written
    // either way.
    const Row rows[] = {{ConnectorObject::Straight, false, false},
                        {ConnectorObject::Straight, true, true},
                        {ConnectorObject::Elbow, false, true}};
    for (const Row& row : rows) {
        std::unique_ptr<ConnectorObject> connector(MakeConnector(CPoint(0, 0), CPoint(100, 100), row.type));
        Pass pass(row.writesAll);
        ASSERT_TRUE(connector->GetProperties(pass.Root()));
        EXPECT_EQ(HasValue(pass.Root(), u"Type"), row.written) << row.type << row.writesAll;
        if (row.written) {
            // This relies on Straight being zero and Elbow being nonzero.
            EXPECT_EQ(Str(StringValue(pass.Root(), u"Type")), row.type ? "Elbow" : "Straight");
        }
        auto read = PropertyRoundTrip<ConnectorObject>(*connector, row.writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetType(), row.type);
        EXPECT_EQ(read->GetPolyCurve(), connector->GetPolyCurve());
    }
    std::unique_ptr<ConnectorObject> connector = Elbow();
    Pass pass;
    connector->GetProperties(pass.Root());
    pass.Root()->SetValue(u"Type", CVariant(u"Curved"));
    Pass reading = pass.CopyForReading(false);
    ConnectorObject read;
    read.SetType(ConnectorObject::Elbow);
    read.SetProperties(reading.Root());
    EXPECT_EQ(read.GetType(), ConnectorObject::Straight);
}

TEST(ConnectorObjectAttributes, ANewConnectorIsStraightAndNeverFilled)
{
    ConnectorObject connector;
    EXPECT_EQ(connector.GetType(), ConnectorObject::Straight);
    // Defaults that fill open curves.
    PolyCurveObject source;
    // The defaults are taken from a filled square and filling of open curves is switched on, so
    // the open line would have every reason to be filled. The connector must still end up with a
    // fill object that is none, not with a null pointer.
    V2DCurve square;
    square.AddRect(CRect(0, 0, 72000, 72000));
    V2DPolyCurve squares;
    squares.AddCurve(square);
    source.SetCurve(squares);
    SetSolidBrush(source, 0xFF00);
    VCAttributesMgr attributes;
    source.StoreDefaultAttributes(&attributes);
    attributes.Set(u"DefaultFillOpenCurve", true);
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(1000, 1000));
    connector.SetCurve(line);
    connector.ApplyDefaultAttributes(&attributes, CRect(0, 0, 1000, 1000));
    ASSERT_NE(connector.GetBrushFill(), nullptr);
    EXPECT_TRUE(connector.GetBrushFill()->IsNone());
}

TEST(ConnectorObjectRouting, RoutingAStraightConnectorChangesNothing)
{
    std::unique_ptr<ConnectorObject> connector(MakeConnector(CPoint(0, 0), CPoint(30000, 20000), ConnectorObject::Straight));
    V2DCurve curve = connector->GetSubCurve(0);
    connector->Route(nullptr, curve, nullptr);
    EXPECT_EQ(curve, connector->GetSubCurve(0));
    std::unique_ptr<ConnectorObject> elbow = Elbow();
    curve = elbow->GetSubCurve(0);
    elbow->Route(nullptr, curve, nullptr);
    // The elbow leaves horizontally to half the width, 30000 / 2 = 15000, runs down the full 20000
    // there and goes on horizontally to the end.
    EXPECT_EQ(Points(curve), (std::vector<CPoint>{{0, 0}, {15000, 0}, {15000, 20000}, {30000, 20000}}));
}

TEST(ConnectorObjectRouting, ExitDirectionTable)
{
    // Size box and bounding box (0, 0)-(100000, 50000).
    std::unique_ptr<PolyCurveObject> rect(MakeRect(CRect(0, 0, 100000, 50000)));
    rect->SetSize(CSize(100000, 50000));
    struct Row {
        const char* name;
        CPoint point;
        CPoint direction;
    };
    // The nearest edge line decides, inside or out. At (130000, 25000) the right edge is 30000
    // away and the bottom 25000, so the exit is down; at (110000, 25000) the right edge is only
    // 10000 away and wins. Ties depend on the place: the corner (0, 0) leaves left, but (10000,
    // 10000), equally far from left and top, leaves up.
    const Row rows[] = {
        {"left edge", {0, 20000}, {-1, 0}},
        {"top left corner leaves left", {0, 0}, {-1, 0}},
        {"top edge", {40000, 0}, {0, -1}},
        {"top right corner leaves up", {100000, 0}, {0, -1}},
        {"right edge", {100000, 30000}, {1, 0}},
        {"bottom edge", {50000, 50000}, {0, 1}},
        {"inside, nearest the left", {10000, 25000}, {-1, 0}},
        {"inside, nearest the bottom", {50000, 45000}, {0, 1}},
        {"inside, a tie goes to the vertical sides' loss", {10000, 10000}, {0, -1}},
        {"outside, nearest the right", {110000, 25000}, {1, 0}},
        {"outside, farther right than down", {130000, 25000}, {0, 1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ConnectorObject::GetExitDirection(rect.get(), nullptr, row.point), row.direction) << row.name;
    std::unique_ptr<ConnectorObject> connector = Elbow();
    // A connector as the target has no exit side and gives the zero direction, which callers must
    // be ready for.
    EXPECT_EQ(ConnectorObject::GetExitDirection(connector.get(), nullptr, CPoint(0, 0)), CPoint(0, 0));
}

} // namespace
