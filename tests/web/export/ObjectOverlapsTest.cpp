/*
 * Lays out boxes on a master spread and on a page that uses it, then checks which objects count as
 * lying over another. Stacking follows the order of adding, so the order of the OnMaster and
 * OnPage calls is part of each test's setup. The last test needs no document and checks the
 * rectangle comparisons on their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TestShape.h"
#include "web/export/checks/ObjectOverlaps.h"

namespace {

// Document units per pixel, so the tests can use small numbers: Box(50, 50, 100, 100) starts at
// 37500 and is 75000 wide.
constexpr int kPx = 750;

// The rectangle starts at the origin and the transform alone moves it into place. The caller has
// to pass the new box on to a layer, a group or a smart pointer.
TestShape* Box(int left, int top, int width, int height)
{
    auto* box = new TestShape(VCRect(0, 0, width * kPx, height * kPx));
    box->SetTransform(V2DLtTranslate(left * kPx, top * kPx));
    return box;
}

// A master and one page that shows it, one printing layer each.
class MasterAndPage
{
public:
    MasterAndPage() : m_pDocument(std::make_unique<DornelDoc>()), m_pInfo(new LayerInfo)
    {
        m_pMaster = new Spread(m_pDocument.get(), 0);
        // Both spreads' layers are given this same LayerInfo, which is what ties the page's layer
        // to the master's.
        m_pMaster->GetNextLayer()->SetInfo(m_pInfo.get());
        m_pMaster->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        m_pDocument->GetMasterSpreads().Add(m_pMaster);
        m_pPage = new Spread(m_pDocument.get(), 0);
        m_pPage->GetNextLayer()->SetInfo(m_pInfo.get());
        // Passing the master here is what makes the page show it; the master's own page was
        // inserted with null. The master therefore has to be built first.
        m_pPage->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), m_pMaster, -1);
        m_pDocument->GetSpreads().Add(m_pPage);
    }

    DornelDoc& GetDocument() { return *m_pDocument; }
    // Returns its argument, so a test can add a box and keep its pointer in one statement. A later
    // call puts its object above the earlier ones.
    DrawObject* OnMaster(DrawObject* object)
    {
        m_pMaster->GetNextLayer()->AddObject(object, true);
        return object;
    }
    DrawObject* OnPage(DrawObject* object)
    {
        m_pPage->GetNextLayer()->AddObject(object, true);
        return object;
    }
    Spread* GetMaster() const { return m_pMaster; }

private:
    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<LayerInfo> m_pInfo;
    // Plain pointers to spreads handed to the document; this class does not delete them.
    Spread* m_pMaster = nullptr;
    Spread* m_pPage = nullptr;
};

} // namespace

TEST(ObjectOverlapsTest, AnObjectIsCoveredByWhatLiesOverIt)
{
    MasterAndPage site;
    DrawObject* lower = site.OnPage(Box(0, 0, 100, 100));
    DrawObject* upper = site.OnPage(Box(50, 50, 100, 100));
    DrawObject* apart = site.OnPage(Box(400, 400, 20, 20));
    auto* group = new GroupObject;
    group->SetTransform(V2DLtTranslate(600 * kPx, 600 * kPx));
    auto* first = Box(0, 0, 40, 40);
    auto* second = Box(10, 10, 40, 40);
    group->AppendChild(first);
    group->AppendChild(second);
    site.OnPage(group);

    // The two boxes share the square from 50 to 100 pixels. Only the lower one is covered, since
    // the upper one was added later; the box at 400 meets neither.
    EXPECT_TRUE(IsObjectCovered(&site.GetDocument(), lower));
    EXPECT_FALSE(IsObjectCovered(&site.GetDocument(), upper));
    EXPECT_FALSE(IsObjectCovered(&site.GetDocument(), apart));
    // Members are compared with their outermost group, which a member
    // never is.
    EXPECT_TRUE(IsObjectCovered(&site.GetDocument(), first));
    // A missing document or object gives false.
    EXPECT_FALSE(IsObjectCovered(nullptr, lower));
    EXPECT_FALSE(IsObjectCovered(&site.GetDocument(), nullptr));

    const std::vector<DrawObject*> hits =
        HitTestSpread(dynamic_cast<Spread*>(lower->GetSpread()), CRect(0, 0, 1000 * kPx, 1000 * kPx), false);
    // Hits come topmost first, the reverse of the order of adding. The group's members are listed
    // in its place, and the group itself does not appear.
    EXPECT_EQ(hits, (std::vector<DrawObject*>{second, first, apart, upper, lower}));
}

TEST(ObjectOverlapsTest, MasterObjectsAreCoveredByTheMasterAndThePages)
{
    MasterAndPage site;
    DrawObject* header = site.OnMaster(Box(0, 0, 800, 100));
    DrawObject* overMaster = site.OnMaster(Box(10, 10, 50, 50));
    DrawObject* overPage = site.OnPage(Box(100, 20, 50, 50));
    std::vector<Spread*> spreads;
    std::vector<DrawObject*> covering;
    ASSERT_TRUE(CollectCoveringObjects(&site.GetDocument(), header, spreads, covering));
    EXPECT_EQ(covering, (std::vector<DrawObject*>{overMaster, overPage}));
    // The two lists run in parallel, one spread for each covering object. The entry is the master
    // even for overPage, which sits on the page.
    EXPECT_EQ(spreads, (std::vector<Spread*>{site.GetMaster(), site.GetMaster()}));

    // Nothing lies over the topmost master object but the page's own.
    spreads.clear();
    // Emptied so that the check for an empty list sees only what the second call adds.
    covering.clear();
    DrawObject* alone = site.OnMaster(Box(700, 900, 10, 10));
    EXPECT_FALSE(CollectCoveringObjects(&site.GetDocument(), alone, spreads, covering));
    EXPECT_TRUE(covering.empty());
}

TEST(ObjectOverlapsTest, OnlyDrawnBoxesHitTextLines)
{
    // Two lines at 0 to 10 and 20 to 30 pixels leave a gap. The box at 25 to 30 hits the second
    // line, while the one at 12 to 17 falls between them.
    const std::vector<CRect> lines{CRect(0, 0, 100 * kPx, 10 * kPx), CRect(0, 20 * kPx, 100 * kPx, 30 * kPx)};
    std::unique_ptr<TestShape> onSecond(Box(10, 25, 5, 5));
    std::unique_ptr<TestShape> between(Box(10, 12, 5, 5));
    // Has no members and so no box of its own to hit a line with.
    GroupObject group;
    EXPECT_TRUE(ObjectHitsAnyRect(onSecond.get(), lines));
    EXPECT_FALSE(ObjectHitsAnyRect(between.get(), lines));
    EXPECT_FALSE(ObjectHitsAnyRect(&group, lines));
    EXPECT_FALSE(ObjectHitsAnyRect(nullptr, lines));
    // A rectangle of zero width still meets one it lies inside, whereas two that only share the
    // edge at 10 do not meet.
    EXPECT_TRUE(RectsMeet(CRect(5, 0, 5, 10), CRect(0, 0, 10, 10)));
    EXPECT_FALSE(RectsMeet(CRect(10, 0, 20, 10), CRect(0, 0, 10, 10)));
}
