/*
 * Checks how a point is drawn to the ports of an object, through a view whose settings each test
 * chooses. One test compares the snap kinds worked out from the view's mask; the others place a
 * point close to port 0 of object A, or far away, and look at the result, the object found and the
 * point handed back. A gets its ports before the position of one is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FixedSnapView.h"
#include "PortPoints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Port.h"
#include "settings/ConnectionPointSnap.h"
#include "settings/Snapper.h"
#include "support/document/DocumentFixture.h"

namespace {

// A view over one spread placed as it is, with its own settings.
class SpreadSnapView : public FixedSnapView
{
public:
    // Only the pointer is kept, so the spread, and the fixture it comes from, must outlive the
    // view.
    SpreadSnapView(Spread* spread, bool snapping, bool alt, int mask)
        : m_pSpread(spread), m_bSnapping(snapping), m_bAlt(alt), m_nMask(mask)
    {
    }
    bool IsSnapping() const override { return m_bSnapping; }
    bool IsSnapInverted() const override { return m_bAlt; }
    int GetSnapMask() const override { return m_nMask; }
    Spread* GetSnapSpreadAt(const CPoint&) const override { return m_pSpread; }

private:
    Spread* m_pSpread;
    bool m_bSnapping;
    bool m_bAlt;
    int m_nMask;
};

TEST(ConnectionPointSnapTest, KindsAreTheViewsPlusOutlinesWithoutObjectPoints)
{
    struct Row {
        int mask;
        UINT kinds;
    };
    // Outlines are added to whatever the mask asks for and object points are taken out: points
    // plus guides gives outlines plus guides. A full mask of 0x3FFF also loses the bits 0x2000 and
    // 0x0200, the difference to 0x1DFF.
    const Row rows[] = {
        {0, Snapper::kObjectOutlines},
        {Snapper::kObjectPoints | Snapper::kRulerGuides, Snapper::kObjectOutlines | Snapper::kRulerGuides},
        {Snapper::kAlways | Snapper::kPageEdges, Snapper::kObjectOutlines | Snapper::kPageEdges},
        {0x3FFF, 0x1DFF & ~UINT(Snapper::kObjectPoints)},
    };
    for (const Row& row : rows) {
        // The rows vary only the mask, so a null spread will do.
        const SpreadSnapView view(nullptr, true, false, row.mask);
        EXPECT_EQ(ConnectionPointSnap::GetKinds(view), row.kinds) << row.mask;
    }
}

TEST(ConnectionPointSnapTest, APointNearAPortSnapsEvenWithSnappingOffButNotWithAlt)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    GivePorts(a);
    auto* spread = dynamic_cast<Spread*>(a->GetSpread());
    ASSERT_NE(spread, nullptr);
    const CPoint port = PortOnSpread(a, 0);
    // Off on both axes, so a hit has to move both coordinates. The distance is about 361 units,
    // the root of 300 squared plus 200 squared.
    const CPoint near(port.x + 300, port.y - 200);
    struct Row {
        const char* name;
        bool snapping;
        bool alt;
        bool snaps;
    };
    const Row rows[] = {
        {"snapping on", true, false, true},
        {"snapping off is forced", false, false, true},
        {"Alt suppresses it", true, true, false},
    };
    for (const Row& row : rows) {
        SpreadSnapView view(spread, row.snapping, row.alt, 0);
        DrawObject* object = nullptr;
        CPoint snapped;
        EXPECT_EQ(ConnectionPointSnap::SnapToConnectionPoint(view, near, nullptr, object, snapped), row.snaps)
            << row.name;
        EXPECT_EQ(object, row.snaps ? a : nullptr) << row.name;
        EXPECT_EQ(snapped, row.snaps ? port : near) << row.name;

        object = nullptr;
        // This form takes the spread as an argument and has no exclusion list, but must obey the
        // view's Alt state just the same.
        EXPECT_EQ(ConnectionPointSnap::SnapToConnectionPointInSpread(view, spread, near, object, snapped), row.snaps)
            << row.name;
        EXPECT_EQ(snapped, row.snaps ? port : near) << row.name;
    }
}

TEST(ConnectionPointSnapTest, ExcludedObjectsAndEmptySpaceGiveNoObjectButThePoint)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    GivePorts(a);
    auto* spread = dynamic_cast<Spread*>(a->GetSpread());
    SpreadSnapView view(spread, true, false, 0);
    const CPoint port = PortOnSpread(a, 0);
    Selection excluded = fixture.Select({u"A"});
    DrawObject* object = nullptr;
    CPoint snapped;
    // 100 units is nearer than the offset that snaps in the test above, so distance cannot explain
    // the miss; the exclusion of A must.
    EXPECT_FALSE(ConnectionPointSnap::SnapToConnectionPoint(view, CPoint(port.x + 100, port.y), &excluded, object,
                                                            snapped));
    EXPECT_EQ(object, nullptr);
    const CPoint far(-900000, -900000);
    EXPECT_FALSE(ConnectionPointSnap::SnapToConnectionPoint(view, far, nullptr, object, snapped));
    EXPECT_EQ(snapped, far);
}

} // namespace
