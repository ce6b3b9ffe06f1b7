/*
 * Checks how objects are matched to guides by their edges, and how the marks that tie them to
 * guides change. Each object carries two masks, one for possible and one for stuck edges, in which
 * the cases use 1 for top, 2 for bottom, 4 for left, 8 for right and 32 for the centre between
 * left and right. Visitors walk the first spread and gather objects in a selection, while
 * AlterStickyCmd edits the masks as an undoable step. A vertical guide is compared by x, a
 * horizontal one by y.
 */
#include <gtest/gtest.h>

#include "commands/objects/AlterStickyCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/GuideDragVisitor.h"
#include "model/visitors/GuideUnstickVisitor.h"
#include "model/visitors/MultiGuideStickVisitor.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// Boxes on the first page's layer: "wide" 101 units wide from x 0, "tall"
// with its top at y 2,000, and inside a group a box whose left edge is at
// 5,000 like the group's.
class StickyGuideTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Spread* spread = site.GetDocument().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        wide = Add(layer, u"wide", 0, 0, 101, 50);
        tall = Add(layer, u"tall", 3000, 2000, 50, 400);
        // The group is the layer's child and the box is the group's, so a visitor can reach the
        // member only by going down into the group.
        group = new GroupObject;
        layer->AppendChild(group);
        member = Add(group, u"member", 5000, 0, 60, 60);
    }
    // The translation puts the box's left top corner at x, y, so its other edges are x + width and
    // y + height: "tall" runs from 2000 to 2400. The box goes into the tree, and the pointer
    // returned is for use while the document lives.
    DrawObject* Add(Tree* parent, const char16_t* label, int x, int y, int width, int height)
    {
        auto* box = new FixtureBox(width, height);
        box->SetLabel(label);
        box->SetTransform(V2DLtTranslate(x, y));
        parent->AppendChild(box);
        return box;
    }
    // The unstick visitor is passed through here as well, which works only as long as it derives
    // from GuideDragVisitor.
    Selection Collect(GuideDragVisitor& visitor)
    {
        visitor.VisitSpread(site.GetDocument().GetSpreads().GetAt(0));
        return visitor.Objects;
    }

    DocumentFixture site;
    Layer* layer = nullptr;
    DrawObject* wide = nullptr;
    DrawObject* tall = nullptr;
    DrawObject* member = nullptr;
    GroupObject* group = nullptr;
};

} // namespace

TEST_F(StickyGuideTest, TheDragVisitorTakesObjectsWhosePossibleEdgeLiesOnTheGuide)
{
    struct Row
    {
        const char* what;
        // Names a field of the fixture, not an object; this->* in the loop turns it into the
        // object of the running test.
        DrawObject* StickyGuideTest::*object;
        BYTE possible;
        int vertical;
        int position;
        bool collected;
    };
    // "wide" spans 0 to 101, so its centre is 101 / 2 = 50 in integers: a guide at 50 takes it and
    // one at 51 does not, though the true middle is 50.5.
    const Row rows[] = {
        {"a left edge", &StickyGuideTest::wide, 4, 1, 0, true},
        {"a right edge", &StickyGuideTest::wide, 8, 1, 101, true},
        {"a centre is the integer mean", &StickyGuideTest::wide, 32, 1, 50, true},
        {"not half a unit off", &StickyGuideTest::wide, 32, 1, 51, false},
        {"an edge on the guide but not possible", &StickyGuideTest::wide, 8, 1, 0, false},
        {"a top edge on a horizontal guide", &StickyGuideTest::tall, 1, 0, 2000, true},
        {"a vertical guide is no horizontal one", &StickyGuideTest::tall, 1, 1, 2000, false},
        {"a group's member never", &StickyGuideTest::member, 4, 1, 5000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DrawObject* object = this->*row.object;
        object->SetPossStickiness(row.possible);
        GuideDragVisitor visitor(&site.GetDocument(), row.vertical, row.position);
        EXPECT_EQ(Collect(visitor).IsSelected(object), row.collected);
        // Several rows share an object, so its mask is cleared before the next row.
        object->SetPossStickiness(0);
    }
}

TEST_F(StickyGuideTest, TheUnstickVisitorTakesStuckEdgesAndPossibleOnesWhenAsked)
{
    // The right edge, at 101, is stuck, and the left edge, at 0, is only possible. The four
    // visitors below vary guide position, edge and last argument: the stuck edge is found at once,
    // the wrong edge at 101 is not, and the left edge counts only when possible edges are asked
    // for.
    wide->SetStickiness(8);
    wide->SetPossStickiness(4);
    GuideUnstickVisitor stuckOnly(&site.GetDocument(), 1, 101, 8, false);
    EXPECT_TRUE(Collect(stuckOnly).IsSelected(wide));
    GuideUnstickVisitor otherEdge(&site.GetDocument(), 1, 101, 4, false);
    EXPECT_FALSE(Collect(otherEdge).IsSelected(wide));
    GuideUnstickVisitor possibleLeft(&site.GetDocument(), 1, 0, 4, false);
    EXPECT_FALSE(Collect(possibleLeft).IsSelected(wide));
    GuideUnstickVisitor withPossible(&site.GetDocument(), 1, 0, 4, true);
    EXPECT_TRUE(Collect(withPossible).IsSelected(wide));
}

TEST_F(StickyGuideTest, AlterStickyClearsSetsOrTogglesAndUndoesExactly)
{
    struct Row
    {
        int kind;
        BYTE possible, stuck;
        BYTE afterPossible, afterStuck;
    };
    // From possible 4 | 32 and stuck 8.
    const Row rows[] = {
        {AlterStickyCmd::Clear, 4, 8, 32, 0},
        {AlterStickyCmd::Set, 1, 2, 4 | 32 | 1, 8 | 2},
        {AlterStickyCmd::Toggle, 4 | 8, 8, 32 | 8, 0},
    };
    for (const Row& row : rows) {
        // Masks and stack are reset first, so each row starts from the same state, the dump taken
        // next is the right target for undo, and the stack holds only this row's step.
        wide->SetPossStickiness(4 | 32);
        wide->SetStickiness(8);
        site.GetDocument().GetCmdStack()->Clear();
        const std::string before = DocumentDump::DumpDocument(site.GetDocument());
        Selection selection(&site.GetDocument());
        selection.AddCollectedObject(wide);
        {
            CmdTransaction transaction(&site.GetDocument(), CString());
            transaction.DoSelectionCmd(
                Kernel::CPtr<AlterStickyCmd>(new AlterStickyCmd(row.kind, row.possible, row.stuck)), &selection);
        }
        // Starting from 4 | 32 = 36, Clear with 4 leaves 32, Set with 1 gives 37, and Toggle with
        // 4 | 8 drops the 4 and adds the 8, giving 40. The stuck mask goes from 8 to 0, 10 and 0
        // by the same rules.
        EXPECT_EQ(wide->GetPossStickiness(), row.afterPossible) << row.kind;
        EXPECT_EQ(wide->GetStickiness(), row.afterStuck) << row.kind;
        DocumentDump::ExpectUndoRedo(site.GetDocument(), before, DocumentDump::DumpDocument(site.GetDocument()));
    }
}

// After the guides are set anew each object on the layer is marked against
// all of them: held at both sides it follows its left (top) edge and stays
// stuck at the other; with sticky guides off nothing follows a drag; a
// group's member is never marked.
TEST_F(StickyGuideTest, TheMultiGuideVisitorMarksWhatLiesOnTheNewGuides)
{
    struct Row
    {
        const char* what;
        bool sticky;
        std::vector<std::pair<bool, int>> guides;
        DrawObject* StickyGuideTest::*object;
        BYTE possible;
        BYTE stuck;
    };
    const Row rows[] = {
        {"both sides on guides", true, {{true, 0}, {true, 101}}, &StickyGuideTest::wide, 4, 8},
        {"the centre only", true, {{true, 50}}, &StickyGuideTest::wide, 32, 0},
        {"top and bottom", true, {{false, 2000}, {false, 2400}}, &StickyGuideTest::tall, 1, 2},
        {"sticky guides off", false, {{true, 0}, {true, 101}}, &StickyGuideTest::wide, 0, 12},
        {"no guide on it", true, {{true, 7}}, &StickyGuideTest::wide, 0, 0},
    };
    // The masks are not reset between rows, so the visitor itself has to overwrite old marks: the
    // last row expects 0 and 0 although the row before it left 12 on the same object.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MultiGuideStickVisitor visitor(&site.GetDocument(), row.sticky);
        for (const auto& [vertical, position] : row.guides)
            visitor.AddGuide(vertical, position);
        visitor.VisitSpread(site.GetDocument().GetSpreads().GetAt(0));
        DrawObject* object = this->*row.object;
        EXPECT_EQ(object->GetPossStickiness(), row.possible);
        EXPECT_EQ(object->GetStickiness(), row.stuck);
        // Even the object that no guide touches is in the selection, so here, unlike with the drag
        // visitor, being collected does not mean being matched.
        EXPECT_TRUE(visitor.Objects.IsSelected(object));
    }
    // The guide lies exactly on the member's left edge. Had the visitor gone into the group, bit 4
    // would be set and the member collected.
    MultiGuideStickVisitor members(&site.GetDocument(), true);
    members.AddGuide(true, 5000);
    member->SetPossStickiness(0);
    members.VisitSpread(site.GetDocument().GetSpreads().GetAt(0));
    EXPECT_EQ(member->GetPossStickiness(), 0);
    EXPECT_FALSE(members.Objects.IsSelected(member));
}
