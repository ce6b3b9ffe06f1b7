/*
 * Checks how a PortHolder numbers, measures, stores and copies its ports, and what becomes of its
 * links on the way. Two objects serve as owners, so that a test can write ports under one and read
 * them under the other. The archive helpers put an owner into the archive's object map before
 * calling Serialize; the owner reference stored with a port then resolves to whatever object the
 * reading side mapped in that place. A port's number counts through the default ports first and
 * then through the user ports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/DrawObject.h"
#include "model/NeighbourTestSupport.h"
#include "model/connect/Connectable.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/connect/PortHolder.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

class ConnectableTest : public ::testing::Test
{
protected:
    // The ports get the holder's own owner, and SetPorts empties the local array as it takes the
    // pointers, so nothing is left here to delete.
    void AddDefaultPorts(PortHolder& holder, std::initializer_list<CPoint> points)
    {
        PortArray ports;
        for (const CPoint& p : points)
            ports.append(new Port(holder.GetOwner(), p));
        holder.SetPorts(ports);
    }

    // Stores the holder with its owner already known to the archive, as
    // inside the owner's own Serialize.
    QByteArray StoreHolder(PortHolder& holder)
    {
        // MapObject has to come before Serialize: it gives the owner its place in the map, so that
        // the ports store a reference to it and not the object itself. LoadHolder maps one object
        // at the same point to keep the references in step.
        return ArchiveBytes([&](CArchive& ar) {
            ar.MapObject(holder.GetOwner());
            holder.Serialize(ar);
        });
    }

    // The mapped object stands in for the one StoreHolder mapped. With the holder's own owner the
    // stored ports are accepted; with a different object the load throws.
    qint64 LoadHolder(const QByteArray& bytes, PortHolder& holder, DrawObject* mappedOwner)
    {
        return ArchiveLoad(bytes, [&](CArchive& ar) {
            ar.MapObject(mappedOwner);
            holder.Serialize(ar);
        });
    }

    DrawObject m_owner;
    DrawObject m_otherOwner;
};

TEST_F(ConnectableTest, PortBoundsAreTheUnionOfOneUnitBoxesAtEveryPort)
{
    struct Case
    {
        std::vector<CPoint> defaults;
        std::vector<CPoint> users;
        CRect expected;
    };
    // A port at (10, 20) counts as the box (10, 20, 11, 21). Joined with (-5, 40, -4, 41) from the
    // user port it gives (-5, 20, 11, 41). Two ports on one spot cover a single box, and without
    // ports the rectangle is all zero.
    const Case cases[] = {
        {{}, {}, CRect(0, 0, 0, 0)},
        {{CPoint(10, 20)}, {}, CRect(10, 20, 11, 21)},
        {{CPoint(10, 20)}, {CPoint(-5, 40)}, CRect(-5, 20, 11, 41)},
        {{}, {CPoint(7, 7), CPoint(7, 7)}, CRect(7, 7, 8, 8)},
    };
    for (const Case& c : cases) {
        PortHolder holder(&m_owner);
        PortArray ports;
        for (const CPoint& p : c.defaults)
            ports.append(new Port(&m_owner, p));
        holder.SetPorts(ports);
        for (const CPoint& p : c.users)
            holder.AddUserPort(new Port(&m_owner, p));
        EXPECT_TRUE(ports.isEmpty());
        EXPECT_EQ(holder.GetPortBounds(false), c.expected);
        EXPECT_EQ(holder.GetPortCount(), static_cast<int>(c.defaults.size() + c.users.size()));
    }
}

TEST_F(ConnectableTest, PortsAreNumberedDefaultFirstAndUserPortsAreNotAddedTwice)
{
    PortHolder holder(&m_owner);
    AddDefaultPorts(holder, {CPoint(1, 1), CPoint(2, 2)});
    Port* user = new Port(&m_owner, CPoint(3, 3));
    // Two default ports take the numbers 0 and 1, so the first user port is 2. Adding the same
    // pointer again returns the number it already has; a second entry would make the holder keep
    // one port twice.
    EXPECT_EQ(holder.AddUserPort(user), 2);
    EXPECT_EQ(holder.AddUserPort(user), 2);
    EXPECT_EQ(holder.GetUserPortCount(), 1);
    EXPECT_EQ(holder.GetPort(2), user);
    EXPECT_EQ(holder.GetPort(3), nullptr);
    EXPECT_EQ(holder.GetPort(-1), nullptr);
}

TEST_F(ConnectableTest, ArchiveKeepsBothPortListsForTheReadingOwnerAndDropsLinks)
{
    PortHolder source(&m_owner);
    AddDefaultPorts(source, {CPoint(0, 0), CPoint(100, 50)});
    source.AddUserPort(new Port(&m_owner, CPoint(-20, 30)));
    source.AddLink(new Link(&m_owner, 0, &m_otherOwner, 1, CPoint(5, 5)));
    const QByteArray bytes = StoreHolder(source);

    // The target starts with a port and a link of its own, so the counts below also show that
    // loading replaces what was there.
    PortHolder target(&m_otherOwner);
    AddDefaultPorts(target, {CPoint(9, 9)});
    target.AddLink(new Link(&m_otherOwner, 0, &m_owner, 0, CPoint(1, 1)));
    EXPECT_EQ(LoadHolder(bytes, target, &m_otherOwner), 0);

    ASSERT_EQ(target.GetDefaultPortCount(), 2);
    ASSERT_EQ(target.GetUserPortCount(), 1);
    EXPECT_EQ(target.GetPort(1)->GetPosition(), CPoint(100, 50));
    EXPECT_EQ(target.GetUserPort(0)->GetPosition(), CPoint(-20, 30));
    for (int i = 0; i < target.GetPortCount(); ++i)
        EXPECT_EQ(target.GetPort(i)->GetOwner(), &m_otherOwner);
    // Neither the link stored by the source nor the one the target held before the load is left.
    EXPECT_EQ(target.GetLinkCount(), 0);
    EXPECT_EQ(target.GetPortBounds(false), CRect(-20, 0, 101, 51));
}

TEST_F(ConnectableTest, PortsOfAnotherObjectAreRefused)
{
    PortHolder source(&m_owner);
    AddDefaultPorts(source, {CPoint(1, 2)});
    const QByteArray bytes = StoreHolder(source);

    // The stored owner reference resolves to an object that is not the
    // reading holder's owner.
    PortHolder target(&m_otherOwner);
    DrawObject stranger;
    try {
        LoadHolder(bytes, target, &stranger);
        // Reached only when the load returns without throwing, so an unnoticed success cannot
        // pass.
        FAIL() << "ports of another object were taken";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

// Older layouts, written the way older documents held them.
TEST_F(ConnectableTest, OlderSchemasReadTheirPortsAndDropStoredLinks)
{
    // The const original stays as it is; writeLinks serializes a fresh copy for each case.
    const Link storedLink(&m_owner, 0, &m_owner, 1, CPoint(4, 4));
    auto writePorts = [&](CArchive& ar, std::initializer_list<CPoint> points) {
        ar.WriteCount(points.size());
        for (const CPoint& p : points) {
            Port port(&m_owner, p);
            port.Serialize(ar);
        }
    };
    auto writeLinks = [&](CArchive& ar) {
        ar.WriteCount(1);
        Link link = storedLink;
        link.Serialize(ar);
    };
    // Written straight after the holder's data. Reading it back intact shows that the holder
    // consumed exactly its own layout, including the lists it drops; one item too many or too few
    // would shift this value.
    const LONG sentinel = 0x5EA1;

    struct Case
    {
        int schema;
        int expectedDefaults;
        int expectedUsers;
    };
    // Schema 1 reads and drops its lists; schema 2 holds nothing; 3 to 5
    // replace the ports.
    const Case cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 2, 1}, {4, 2, 1}, {5, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar.MapObject(&m_owner);
            int schema = c.schema;
            VCFF::SerializeSchema(ar, schema);
            // Schema 1 has one port list and then links, schema 2 nothing after its number.
            // Schemas 3 to 5 have default ports and then user ports, with schema 4 putting the
            // links in front of them.
            if (c.schema == 1) {
                writePorts(ar, {CPoint(8, 8)});
                writeLinks(ar);
            } else if (c.schema >= 3) {
                if (c.schema == 4)
                    writeLinks(ar);
                writePorts(ar, {CPoint(1, 1), CPoint(2, 2)});
                writePorts(ar, {CPoint(3, 3)});
            }
            ar << sentinel;
        });

        PortHolder target(&m_owner);
        // One port and one link beforehand tell the outcomes apart: a default count of 1 means the
        // port at (77, 77) was kept, 2 means the stored list replaced it.
        AddDefaultPorts(target, {CPoint(77, 77)});
        target.AddLink(new Link(&m_owner, 0, &m_otherOwner, 0, CPoint(0, 0)));
        LONG after = 0;
        ArchiveLoad(bytes, [&](CArchive& ar) {
            ar.MapObject(&m_owner);
            target.Serialize(ar);
            ar >> after;
        });
        EXPECT_EQ(after, sentinel);
        EXPECT_EQ(target.GetDefaultPortCount(), c.expectedDefaults);
        EXPECT_EQ(target.GetUserPortCount(), c.expectedUsers);
        // Only schemas 4 and 5 drop the links the object holds.
        EXPECT_EQ(target.GetLinkCount(), c.schema >= 4 ? 0 : 1);
    }
}

TEST_F(ConnectableTest, ANewerSchemaIsRefused)
{
    // Nothing follows the number, so the refusal has to come from the schema check itself.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 6;
        VCFF::SerializeSchema(ar, schema);
    });
    PortHolder target(&m_owner);
    try {
        LoadHolder(bytes, target, &m_owner);
        FAIL() << "schema 6 was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

TEST_F(ConnectableTest, AnImpossiblePortCountIsRefusedBeforeReading)
{
    // The count is not backed by a single port. The holder has to reject it before letting go of
    // its present ports, which is why the port at (1, 1) must still be there after the throw.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 5;
        VCFF::SerializeSchema(ar, schema);
        ar.WriteCount(1000000);
    });
    PortHolder target(&m_owner);
    AddDefaultPorts(target, {CPoint(1, 1)});
    EXPECT_THROW(LoadHolder(bytes, target, &m_owner), CArchiveException);
    EXPECT_EQ(target.GetDefaultPortCount(), 1);
}

TEST_F(ConnectableTest, UserPortsPropertyIsWrittenOnlyWithUserPortsAndReadingReplacesThem)
{
    PortHolder none(&m_owner);
    AddDefaultPorts(none, {CPoint(1, 1)});
    Pass empty;
    none.WriteUserPorts(empty.Root());
    EXPECT_FALSE(HasValue(empty.Root(), u"UserPorts"));

    PortHolder source(&m_owner);
    source.AddUserPort(new Port(&m_owner, CPoint(10, -20)));
    source.AddUserPort(new Port(&m_owner, CPoint(30, 40)));
    Pass written;
    source.WriteUserPorts(written.Root());
    ASSERT_TRUE(HasValue(written.Root(), u"UserPorts"));

    PortHolder target(&m_otherOwner);
    target.AddUserPort(new Port(&m_otherOwner, CPoint(5, 5)));
    target.ReadUserPorts(written.Root());
    ASSERT_EQ(target.GetUserPortCount(), 2);
    EXPECT_EQ(target.GetUserPort(0)->GetPosition(), CPoint(10, -20));
    EXPECT_EQ(target.GetUserPort(1)->GetPosition(), CPoint(30, 40));
    EXPECT_EQ(target.GetUserPort(1)->GetOwner(), &m_otherOwner);
    // The left edge is 10 and not 5, so the replaced port at (5, 5) no longer counts towards the
    // bounds.
    EXPECT_EQ(target.GetPortBounds(false), CRect(10, -20, 31, 41));

    // A missing or unreadable key leaves no user ports.
    Pass garbage;
    garbage.Root()->SetValue(u"UserPorts", CVariant(u"not points"));
    // The empty pass clears the two ports read above; the garbage pass must then add none.
    for (Pass* pass : {&empty, &garbage}) {
        target.ReadUserPorts(pass->Root());
        EXPECT_EQ(target.GetUserPortCount(), 0);
    }
}

TEST_F(ConnectableTest, CopyClonesPortsForTheNewOwnerButNotLinks)
{
    PortHolder source(&m_owner);
    AddDefaultPorts(source, {CPoint(1, 2)});
    source.AddUserPort(new Port(&m_owner, CPoint(3, 4)));
    source.AddLink(new Link(&m_owner, 0, &m_otherOwner, 0, CPoint(0, 0)));

    PortHolder copy(&m_otherOwner);
    copy.AddUserPort(new Port(&m_otherOwner, CPoint(9, 9)));
    copy.CopyPortsFrom(source);
    ASSERT_EQ(copy.GetPortCount(), 2);
    // The copy needs ports of its own: a shared pointer would belong to two holders and could name
    // only one owner.
    EXPECT_NE(copy.GetPort(0), source.GetPort(0));
    EXPECT_EQ(copy.GetPort(0)->GetOwner(), &m_otherOwner);
    EXPECT_EQ(copy.GetUserPort(0)->GetPosition(), CPoint(3, 4));
    EXPECT_EQ(copy.GetLinkCount(), 0);
    EXPECT_EQ(copy.GetPortBounds(false), source.GetPortBounds(false));
    EXPECT_EQ(source.GetPort(0)->GetOwner(), &m_owner);
}

TEST_F(ConnectableTest, AnEqualLinkIsKeptOnceAndLinkPointsMoveWithTheTransform)
{
    PortHolder holder(&m_owner);
    // The second link equals the first in both ports, the other object and the point, so it is not
    // added. The third differs only in its own port, 1 instead of 0, and that is enough to keep
    // it.
    holder.AddLink(new Link(&m_owner, 0, &m_otherOwner, 1, CPoint(10, 20)));
    holder.AddLink(new Link(&m_owner, 0, &m_otherOwner, 1, CPoint(10, 20)));
    holder.AddLink(new Link(&m_owner, 1, &m_otherOwner, 1, CPoint(10, 20)));
    ASSERT_EQ(holder.GetLinkCount(), 2);

    holder.TransformPorts(V2DLtGeneral(2, 0, 0, 1, 100, -5));
    // x becomes 2 * 10 + 100 = 120 and y becomes 20 - 5 = 15.
    EXPECT_EQ(holder.GetLink(0)->GetPoint(), CPoint(120, 15));
    EXPECT_EQ(holder.GetLink(1)->GetPoint(), CPoint(120, 15));
}

} // namespace
