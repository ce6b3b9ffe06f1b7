/*
 * Checks that links between connectors and shapes stay consistent while objects move, change
 * ports, get grouped or are loaded. A link has two halves, one held by the connector and one by
 * the shape, and most tests change one side and then look at both. Moving goes through
 * ApplyTransform followed by ValidateLinks, which carries the attached end along and updates the
 * points in both halves. The last tests cover port rebuilding across threads and the visitor that
 * links ports and connector ends lying on the same point.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/connect/ConnectorFixture.h"
#include "model/connect/Port.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/ConnectorValidateVisitor.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

using namespace ConnectorTests;

namespace {

// A new fixture is built for each test, so a test is free to move, regroup or unlink the two
// rectangles.
class LinkFollowingTest : public ::testing::Test, public ConnectorFixture
{
};

TEST_F(LinkFollowingTest, PortsAreFoundByPointerAndPositionAndLinkedOnesAreKnown)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    ASSERT_GE(m_left->GetPortCount(), 4);
    Port* corner = m_left->GetPort(1);
    EXPECT_EQ(corner->GetPosition(), CPoint(200000, 100000));
    EXPECT_EQ(m_left->FindPort(corner), 1);
    // A port of another object is not found, even though that object has a port of the same
    // number.
    EXPECT_EQ(m_left->FindPort(m_right->GetPort(1)), -1);
    EXPECT_EQ(m_left->FindPortAt(CPoint(200000, 100000)), 1);
    EXPECT_EQ(m_left->FindPortAt(CPoint(150000, 150000)), -1);
    EXPECT_TRUE(m_left->IsDefaultPort(corner));
    EXPECT_TRUE(m_left->IsPortLinked(corner));
    EXPECT_FALSE(m_left->IsPortLinked(m_left->GetPort(2)));

    // A user port is found under the number AddUserPort returned, but does not count as a default
    // port.
    auto* user = new Port(m_left, CPoint(150000, 100000));
    const int index = m_left->AddUserPort(user);
    EXPECT_EQ(m_left->FindPort(user), index);
    EXPECT_FALSE(m_left->IsDefaultPort(user));
    // The connector's own ports are its ends.
    ASSERT_EQ(connector->GetPortCount(), 2);
    EXPECT_EQ(connector->GetPort(0)->GetPosition(), CPoint(200000, 100000));
    EXPECT_EQ(connector->GetPort(1)->GetPosition(), CPoint(400000, 300000));
}

TEST_F(LinkFollowingTest, PortBoundsHitTestWithZeroAndOnePorts)
{
    struct Row {
        const char* name;
        std::vector<CPoint> ports;
        CPoint point;
        int tolerance;
        bool hit;
    };
    // Without ports the bounds are (0, 0, 0, 0), and the point (0, 0) would lie within a tolerance
    // of 100; the first row makes sure that this is no hit. With tolerance 3, (53, 57) is 3 away
    // on both axes and hits, while (55, 60) is 5 away in x and misses.
    const Row rows[] = {
        {"no ports hit nothing", {}, {0, 0}, 100, false},
        {"the one port", {{50, 60}}, {50, 60}, 0, true},
        {"beside the one port without tolerance", {{50, 60}}, {51, 60}, 0, false},
        {"beside the one port within tolerance", {{50, 60}}, {53, 57}, 3, true},
        {"outside the tolerance", {{50, 60}}, {55, 60}, 3, false},
    };
    for (const Row& row : rows) {
        DrawObject object;
        for (const CPoint& p : row.ports)
            object.AddUserPort(new Port(&object, p));
        EXPECT_EQ(object.HitPortBounds(row.point, row.tolerance), row.hit) << row.name;
    }
}

TEST_F(LinkFollowingTest, RemovingAnUnlinkedUserPortRenumbersLaterLinksOnBothSides)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    const int defaults = m_right->GetDefaultPortCount();
    auto* first = new Port(m_right, CPoint(450000, 300000));
    auto* second = new Port(m_right, CPoint(500000, 350000));
    m_right->AddUserPort(first);
    const int secondIndex = m_right->AddUserPort(second);
    // With n default ports the first user port is number n and the second n + 1.
    ASSERT_EQ(secondIndex, defaults + 1);
    // Re-attach the end to the second user port.
    connector->DeleteLinks();
    m_right->DeleteLinks();
    Join(connector, 1, m_right, secondIndex, CPoint(500000, 350000));
    Join(connector, 0, m_left, 1, CPoint(200000, 100000));
    // No entry is null, so the list stays as it is; the last check of the test still finds the
    // link.
    m_left->RemoveLink(nullptr);

    // A linked port stays.
    EXPECT_EQ(m_right->RemoveUserPort(second), -1);
    EXPECT_EQ(m_right->GetUserPortCount(), 2);

    // The result is the index among the user ports, 0 here, whereas AddUserPort counts the default
    // ports too. Removal hands the port back to the caller, who has to delete it.
    EXPECT_EQ(m_right->RemoveUserPort(first), 0);
    delete first;
    // The second user port has moved down from n + 1 to n. Both halves must be renumbered, or the
    // connector would point at a number that no longer names its port.
    EXPECT_EQ(m_right->GetLink(0)->GetPort(), defaults);
    ASSERT_NE(connector->GetEndLink(), nullptr);
    EXPECT_EQ(connector->GetEndLink()->GetOtherPort(), defaults);
    EXPECT_EQ(m_right->GetPort(connector->GetEndLink()->GetOtherPort()), second);
    // The other end's link is untouched.
    EXPECT_EQ(connector->GetStartLink()->GetOtherPort(), 1);
    EXPECT_EQ(m_left->GetLink(0)->GetPort(), 1);
}

TEST_F(LinkFollowingTest, RemoveLinkTakesEveryEntryOfThePointerWithoutDeletingIt)
{
    auto* link = new Link(m_left, 0, m_right, 0, CPoint());
    m_left->AddLink(link);
    m_left->AddLink(new Link(m_left, 1, m_right, 0, CPoint()));
    m_left->RemoveLink(link);
    ASSERT_EQ(m_left->GetLinkCount(), 1);
    EXPECT_EQ(m_left->GetLink(0)->GetPort(), 1);
    // The link is read after its removal, which works only because RemoveLink leaves it alive;
    // from then on the test owns it.
    EXPECT_EQ(link->GetPort(), 0);
    delete link;
}

TEST_F(LinkFollowingTest, MovingAnObjectDragsTheAttachedEndAndReroutesAnElbow)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Elbow);
    // The right rectangle's port 0 goes from (400000, 300000) to (450000, 320000), and the
    // connector's end has to go with it while the start stays.
    Move(m_right, 50000, 20000);
    EXPECT_EQ(connector->GetStartPoint(), CPoint(200000, 100000));
    EXPECT_EQ(connector->GetEndPoint(), CPoint(450000, 320000));
    const V2DCurve& route = connector->GetSubCurve(0);
    // The ends differ in both x and y, so a route of horizontal and vertical segments needs at
    // least one bend, which makes three points or more.
    ASSERT_GT(route.GetPointCount(), 2);
    for (int i = 1; i < route.GetPointCount(); ++i) {
        const CPoint a = route.GetPoint(i - 1);
        const CPoint b = route.GetPoint(i);
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << i;
    }
    // Both links of the end follow the move.
    EXPECT_EQ(connector->GetEndLink()->GetPoint(), CPoint(450000, 320000));
    EXPECT_EQ(m_right->GetLink(0)->GetPoint(), CPoint(450000, 320000));
    EXPECT_FALSE(m_document.m_areas.empty());
}

TEST_F(LinkFollowingTest, MovingAnEndToWhereItIsChangesNothing)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Elbow);
    const std::vector<CPoint> before = Points(connector->GetSubCurve(0));
    // A move by zero must leave the stored route alone, point for point.
    connector->MoveEnd(connector->GetEndPoint());
    EXPECT_EQ(Points(connector->GetSubCurve(0)), before);
}

TEST_F(LinkFollowingTest, AStraightConnectorKeepsItsLineWhenAnEndMoves)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    Move(m_left, -10000, 0);
    // Only the start follows, from x 200000 to 190000; no bend is added between the two points.
    EXPECT_EQ(Points(connector->GetSubCurve(0)), (std::vector<CPoint>{{190000, 100000}, {400000, 300000}}));
}

TEST_F(LinkFollowingTest, ALinkToAConnectorOnAnotherSpreadIsDropped)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    LayerTests::RedrawDocument otherDocument;
    // Declared after its document, so the spread is destroyed first.
    std::unique_ptr<Spread> other = LayerTests::MakeSpread(&otherDocument, 1);
    auto* otherLayer = new Layer(1);
    other->AppendChild(otherLayer);
    otherLayer->AppendChild(connector);
    // Only the right rectangle is validated, so only its half goes. The left one keeps its link
    // until it is validated itself.
    m_right->ValidateLinks(true);
    EXPECT_EQ(m_right->GetLinkCount(), 0);
    EXPECT_EQ(m_left->GetLinkCount(), 1);
}

TEST_F(LinkFollowingTest, TwoConnectorsNeverStayLinked)
{
    ConnectorObject* a = MakeConnector(CPoint(0, 0), CPoint(10000, 0), ConnectorObject::Straight);
    ConnectorObject* b = MakeConnector(CPoint(10000, 0), CPoint(20000, 0), ConnectorObject::Straight);
    m_layer->AppendChild(a);
    m_layer->AppendChild(b);
    Join(a, 1, b, 0, CPoint(10000, 0));
    // Validating one of the two connectors is enough to clear both halves.
    a->ValidateLinks(true);
    EXPECT_EQ(a->GetLinkCount(), 0);
    EXPECT_EQ(b->GetLinkCount(), 0);
}

TEST_F(LinkFollowingTest, AGroupedConnectorLosesItsLinksOutsideTheGroupWhenTheGroupMoves)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    auto* group = new GroupObject;
    m_layer->AppendChild(group);
    group->AppendChild(m_left);
    group->AppendChild(connector);
    // ValidateLinks is not called here: the group's transform itself has to drop the link to the
    // right rectangle, which stays behind. The left rectangle moves together with the connector,
    // so that link survives.
    group->ApplyTransform(V2DLtGeneral(V2DLtTranslate(1000, 0)), 0);
    ASSERT_EQ(connector->GetLinkCount(), 1);
    EXPECT_EQ(connector->GetLink(0)->GetOtherObject(), m_left);
    EXPECT_EQ(m_right->GetLinkCount(), 0);
    EXPECT_EQ(m_left->GetLinkCount(), 1);
}

TEST_F(LinkFollowingTest, ADrawingThreadOnlyMarksThePortsStaleAndTheInterfaceThreadRebuildsThem)
{
    Port* before = m_left->GetPort(1);
    ASSERT_NE(before, nullptr);
    V2DCurve bigger;
    bigger.AddRect(CRect(100000, 100000, 300000, 200000));
    V2DPolyCurve curves;
    curves.AddCurve(bigger);
    m_left->SetCurve(curves);
    // The bounds are computed on another thread, which may not replace the ports because this
    // thread may still hold pointers to them. Joining first puts that work before the checks.
    std::thread drawing([this] { m_left->GetBBox(true); });
    drawing.join();
    EXPECT_TRUE(m_left->ArePortsStale());
    // The port a reader holds is still alive and unchanged.
    EXPECT_EQ(before->GetOwner(), m_left);
    EXPECT_EQ(before->GetPosition(), CPoint(200000, 100000));
    // GetPort on this thread does the pending rebuild, so the checks on the stale mark and the old
    // port have to come before it. Afterwards the old pointer is compared but no longer followed.
    Port* after = m_left->GetPort(1);
    EXPECT_FALSE(m_left->ArePortsStale());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetPosition(), CPoint(300000, 100000));
}

TEST_F(LinkFollowingTest, ASchemaFourDocumentLosesItsStoredLinksAndGetsThemBackByCoincidence)
{
    ConnectorObject* connector = AddLinkedConnector(ConnectorObject::Straight);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.MapObject(m_left);
        ar.MapObject(connector);
        int schema = 4;
        VCFF::SerializeSchema(ar, schema);
        ar.WriteCount(1);
        // The stored link names port 2 and the point (1, 1), which matches no corner. It therefore
        // cannot be mistaken for the link found later, on port 1 at (200000, 100000).
        Link(m_left, 2, connector, 0, CPoint(1, 1)).Serialize(ar);
        ar.WriteCount(static_cast<ULONGLONG>(m_left->GetDefaultPortCount()));
        for (int i = 0; i < m_left->GetDefaultPortCount(); ++i)
            m_left->GetPort(i)->Serialize(ar);
        ar.WriteCount(0);
    });
    connector->DeleteLinks();
    m_right->DeleteLinks();
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) {
                  ar.MapObject(m_left);
                  ar.MapObject(connector);
                  // The qualified call runs just the Connectable part, which is all that the bytes
                  // above contain.
                  m_left->Connectable::Serialize(ar);
              }),
              0);
    EXPECT_EQ(m_left->GetLinkCount(), 0);

    ConnectorValidateVisitor visitor;
    visitor.VisitSpread(m_spread.get());
    ASSERT_EQ(m_left->GetLinkCount(), 1);
    EXPECT_EQ(*m_left->GetLink(0), Link(m_left, 1, connector, 0, CPoint(200000, 100000)));
    // The closed outline's first node is also its last: two ports there.
    ASSERT_EQ(m_right->GetLinkCount(), 2);
    EXPECT_EQ(*m_right->GetLink(0), Link(m_right, 0, connector, 1, CPoint(400000, 300000)));
    EXPECT_EQ(*m_right->GetLink(1), Link(m_right, 4, connector, 1, CPoint(400000, 300000)));
    // One link to the left rectangle and two to the right one, whose ports 0 and 4 share a corner.
    EXPECT_EQ(connector->GetLinkCount(), 3);
    // A second pass adds nothing.
    visitor.VisitSpread(m_spread.get());
    EXPECT_EQ(connector->GetLinkCount(), 3);
}

} // namespace
