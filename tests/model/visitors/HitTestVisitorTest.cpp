/*
 * Tests hit testing by click point and by marquee rectangle on shapes with fixed boxes, so that
 * expected hits can be read off the coordinates. The fixture builds a spread with two overlapping
 * shapes and a group of two members; Click and Marquee each run one visitor over it into a new
 * Selection and return the names in selection order. Further tests cover member labels, unfilled
 * shapes, the relation codes of HitTestObjectRect, layer flags, the pasteboard and the members of
 * 3-D objects.
 */
#include "VisitTestDocument.h"

#include "model/Selection.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/hittest/HitTestRectVisitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A shape with a fixed box that is hit anywhere in it, or, when unfilled
// and the interior is ignored, only within 100 units of its edge.
class BoxShape : public NamedObject
{
public:
    BoxShape(std::string name, CRect box, bool filled = true)
        : NamedObject(std::move(name)), m_Box(box), m_Filled(filled)
    {
    }
    VCRect GetBBox(bool) override { return m_Box; }
    bool HitTest(const CPoint& point, int tolerance, int flags) override
    {
        m_Flags.push_back(flags);
        // The tolerance widens the box on all four sides: front, 500 to 1500, becomes 440 to 1560
        // with a tolerance of 60 and so takes the point (1550, 1550). PtInRect leaves out the
        // right and bottom edges.
        CRect grown = m_Box;
        grown.InflateRect(tolerance, tolerance);
        if (!grown.PtInRect(point))
            return false;
        // With flags 0 an unfilled shape counts as filled; other flags leave only its edge.
        if (m_Filled || flags == 0)
            return true;
        CRect inner = m_Box;
        inner.DeflateRect(100, 100);
        return !inner.PtInRect(point);
    }

    CRect m_Box;
    bool m_Filled;
    std::vector<int> m_Flags;
};

// A group as the tree sees one (by its class name), boxed around its members.
class BoxGroup : public BoxShape
{
public:
    using BoxShape::BoxShape;
    static const CRuntimeClass* BaseClass() { return RUNTIME_CLASS(DrawObject); }
    const CRuntimeClass* GetRuntimeClass() const override
    {
        // Being static, the record has the same address on every call, and its base function leads
        // on to DrawObject.
        static const CRuntimeClass cls{"GroupObject", sizeof(BoxGroup), 0, nullptr, &BoxGroup::BaseClass};
        return &cls;
    }
    // Sends the visitor down its group path instead of the one for a plain object; without a
    // visitor the answer is 2.
    int Accept(VisitorObject* visitor) override
    {
        return visitor
                   ? visitor->VisitGroupObject(reinterpret_cast<GroupObject*>(static_cast<DrawObject*>(this)))
                   : 2;
    }
};

class HitTestVisitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSpread = m_Doc.AddPageSpread();
        // Back and front overlap from 500 to 1000. The two members fill opposite corners of the
        // group's box and leave its middle empty, so a click can fall on the group without
        // touching a member. Later objects lie in front of earlier ones.
        m_pBack = new BoxShape("back", CRect(0, 0, 1000, 1000));
        m_pFront = new BoxShape("front", CRect(500, 500, 1500, 1500));
        m_pGroup = new BoxGroup("group", CRect(2000, 0, 4000, 1000));
        m_pMember = new BoxShape("member", CRect(2000, 0, 2500, 500));
        m_pGroup->AppendChild(m_pMember);
        m_pGroup->AppendChild(new BoxShape("other member", CRect(3500, 500, 4000, 1000)));
        m_pSpread->AddObject(m_pBack, true);
        m_pSpread->AddObject(m_pFront, true);
        m_pSpread->AddObject(m_pGroup, true);
    }
    std::vector<std::string> Click(int x, int y, bool insideGroups = false, int tolerance = 0)
    {
        Selection hits(&m_Doc);
        // The first flag after the tolerance lets the search enter 3-D objects, and the next one
        // makes it ignore the interior of unfilled shapes, as in a first pass.
        HitTestPointVisitor visitor(&hits, x, y, insideGroups, tolerance, false, true, nullptr);
        visitor.VisitSpread(m_pSpread);
        return Names(hits);
    }
    std::vector<std::string> Marquee(CRect rect, int mode)
    {
        Selection hits(&m_Doc);
        // Mode 0 takes what the rectangle touches, mode 1 only what it encloses.
        HitTestRectVisitor visitor(&hits, rect.left, rect.top, rect.right, rect.bottom, false, 0, mode,
                                   nullptr);
        visitor.VisitSpread(m_pSpread);
        return Names(hits);
    }
    // Keeps the order of the selection, so the comparisons also check which hit comes first.
    static std::vector<std::string> Names(const Selection& hits)
    {
        std::vector<std::string> names;
        for (int i = 0; i < hits.GetCount(); ++i)
            names.push_back(NameOf(hits.GetAt(i)));
        return names;
    }

    VisitTestDocument m_Doc;
    Spread* m_pSpread = nullptr;
    BoxShape* m_pBack = nullptr;
    BoxShape* m_pFront = nullptr;
    BoxGroup* m_pGroup = nullptr;
    BoxShape* m_pMember = nullptr;
};

TEST_F(HitTestVisitorTest, PointHitsFrontmostFirstAndStandsMembersForTheirGroup)
{
    struct Case
    {
        int x, y;
        bool insideGroups;
        int tolerance;
        std::vector<std::string> hits;
    };
    // (1600, 1600) is 100 units beyond front's corner and misses. (2100, 100) lies in the member's
    // box, 2000 to 2500 by 0 to 500: without insideGroups the group stands for the member, with it
    // the member comes first and the group after it.
    const std::vector<Case> cases{
        {700, 700, false, 0, {"front", "back"}},
        {100, 100, false, 0, {"back"}},
        {1600, 1600, false, 0, {}},
        {1550, 1550, false, 60, {"front"}},
        // In the group's box but on no member: the group.
        {3000, 200, false, 0, {"group"}},
        // On a member: the group once.
        {2100, 100, false, 0, {"group"}},
        {2100, 100, true, 0, {"member", "group"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(Click(c.x, c.y, c.insideGroups, c.tolerance), c.hits);
    }
}

TEST_F(HitTestVisitorTest, NamedMembersComeWithTheirGroup)
{
    struct Case
    {
        const char16_t* label;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases{{u"", {"group"}},
                                  // The group was met first; the member goes in front.
                                  {u"Banner", {"member", "group"}},
                                  {u"unnamed", {"group"}},
                                  {u"logo:part", {"group"}}};
    for (const Case& c : cases) {
        // The label decides here, not the name given to the constructor. An empty label, "unnamed"
        // and a label with a colon leave the member out.
        m_pMember->SetLabel(c.label);
        EXPECT_EQ(Click(2100, 100), c.hits);
    }
}

TEST_F(HitTestVisitorTest, UnfilledInteriorIsHitOnlyInTheSecondPass)
{
    // The ignored interior runs from (100, 2100) to (900, 2900), so the click at (500, 2500) is
    // well inside it.
    auto* ring = new BoxShape("ring", CRect(0, 2000, 1000, 3000), false);
    m_pSpread->AddObject(ring, true);
    Selection hits(&m_Doc);
    HitTestPointVisitor first(&hits, 500, 2500, false, 0, false, true, nullptr);
    first.VisitSpread(m_pSpread);
    EXPECT_TRUE(hits.IsEmpty());
    // Differs from the first visitor only in the flag before the last argument, and adds to the
    // same selection, which is still empty at this point.
    HitTestPointVisitor second(&hits, 500, 2500, false, 0, false, false, nullptr);
    second.VisitSpread(m_pSpread);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"ring"}));
}

TEST_F(HitTestVisitorTest, MarqueeModesAndGroups)
{
    struct Case
    {
        CRect rect;
        int mode;
        std::vector<std::string> hits;
    };
    // The rectangle from -10 to 1100 holds all of back, which ends at 1000, but cuts front, which
    // runs to 1500. Mode 1 therefore gives back alone and mode 0 gives both.
    const std::vector<Case> cases{
        // Wholly inside one large shape: touching takes it, enclosed not.
        {CRect(100, 100, 200, 200), 0, {"back"}},
        {CRect(100, 100, 200, 200), 1, {}},
        {CRect(-10, -10, 1100, 1100), 1, {"back"}},
        {CRect(-10, -10, 1100, 1100), 0, {"front", "back"}},
        // One member touched: nothing unless the whole group is inside.
        {CRect(2100, 100, 2200, 200), 0, {}},
        {CRect(1900, -100, 4100, 1100), 1, {"group"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << " mode " << c.mode);
        EXPECT_EQ(Marquee(c.rect, c.mode), c.hits);
    }
}

TEST(HitTestObjectRectTest, RelationCodes)
{
    BoxShape shape("shape", CRect(100, 100, 200, 200));
    struct Case
    {
        CRect rect;
        // 0 means apart, 1 partly overlapping, 2 the shape inside the rectangle, 4 the rectangle
        // inside the shape.
        int code;
        // The return value depends on the last argument. With a code pointer, true stands for code
        // 4; with a null pointer, true means that the rectangle encloses the shape.
        bool withCode;
        bool enclosed;
    };
    const std::vector<Case> cases{{CRect(300, 300, 400, 400), 0, false, false},
                                  {CRect(150, 150, 400, 400), 1, false, false},
                                  {CRect(0, 0, 400, 400), 2, false, true},
                                  {CRect(120, 120, 180, 180), 4, true, false},
                                  // The far corner on the rectangle's edge is outside.
                                  {CRect(100, 100, 200, 200), 4, true, false}};
    for (const Case& c : cases) {
        // Starts at -1, which is no relation code, so that a written 0 can be told from an
        // untouched variable.
        int code = -1;
        EXPECT_EQ(HitTestObjectRect(&shape, c.rect, 0, &code), c.withCode);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(HitTestObjectRect(&shape, c.rect, 0, nullptr), c.enclosed);
    }
    // The rectangle encloses the group completely, yet a group itself gets code 0 and false.
    BoxGroup group("group", CRect(0, 0, 10, 10));
    int code = -1;
    EXPECT_FALSE(HitTestObjectRect(&group, CRect(-5, -5, 50, 50), 0, &code));
    EXPECT_EQ(code, 0);
}

TEST_F(HitTestVisitorTest, LockedOrHiddenLayersAreNeverHitExceptOnThePasteboard)
{
    LayerInfo* info = m_pSpread->GetNextLayer()->GetInfo();
    info->SetLocked(true);
    EXPECT_TRUE(Click(700, 700).empty());
    // The lock is taken off before the layer is hidden, so that each flag is tested alone.
    info->SetLocked(false);
    info->SetVisible(false);
    EXPECT_TRUE(Click(700, 700).empty());
    // A non-printing layer can still be hit.
    info->SetVisible(true);
    info->SetPrintable(false);
    EXPECT_EQ(Click(700, 700), (std::vector<std::string>{"front", "back"}));

    Spread* pasteboard = m_Doc.GetSpecialSpread(0);
    pasteboard->AddObject(new BoxShape("loose", CRect(0, 0, 100, 100)), true);
    // The same lock that stopped the clicks above has no effect when the spread is visited as the
    // pasteboard.
    pasteboard->GetNextLayer()->GetInfo()->SetLocked(true);
    Selection hits(&m_Doc);
    HitTestPointVisitor visitor(&hits, 50, 50, false, 0, false, true, nullptr);
    visitor.VisitPasteboardSpread(pasteboard);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"loose"}));
}

TEST_F(HitTestVisitorTest, ThreeDMembersOnlyWhenAsked)
{
    auto* box = new TestThreeD("box");
    // At y 5000 the member is far from the fixture's shapes.
    box->AppendChild(new BoxShape("inside", CRect(0, 5000, 100, 5100)));
    m_pSpread->AddObject(box, true);
    for (const bool enter : {false, true}) {
        Selection hits(&m_Doc);
        // insideGroups is true in both runs, so only the enter flag can make the difference for
        // the member.
        HitTestPointVisitor visitor(&hits, 50, 5050, true, 0, enter, true, nullptr);
        visitor.VisitSpread(m_pSpread);
        EXPECT_EQ(
            hits.Contains(box->GetFirstChild() ? static_cast<DrawObject*>(box->GetFirstChild()) : nullptr),
            enter);
    }
}

} // namespace
