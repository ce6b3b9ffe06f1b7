#include <gtest/gtest.h>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"

namespace {

// A layer holding a, a group g of x, y, z, and b, each placed and filled
// apart from the others.
class ObjectPositionsTest : public ::testing::Test
{
protected:
    ObjectPositionsTest()
    {
        for (DrawObject** object : {&a, &g, &b})
            m_Layer.AppendChild(*object = new DrawObject);
        for (DrawObject** object : {&x, &y, &z})
            g->AppendChild(*object = new DrawObject);
        int step = 1;
        for (DrawObject* object : {a, g, b, x, y, z}) {
            object->SetTransform(V2DLtGeneral(V2DLtTranslate(1000 * step, 500 * step)));
            object->SetSize(CSize(100 * step, 50 * step));
            const VorelGDI::CFillSolid fill(0x010101u * static_cast<unsigned>(step++));
            object->SetBrushFill(&fill);
        }
    }
    Selection Select(std::initializer_list<DrawObject*> objects)
    {
        Selection selection;
        for (DrawObject* object : objects)
            selection.AddObject(object);
        return selection;
    }
    // Moves, refills and reorders everything.
    void Disturb()
    {
        const VorelGDI::CFillSolid grey(0x808080);
        for (DrawObject* object : {a, g, b, x, y, z}) {
            object->SetTransform(V2DLtGeneral(V2DLtTranslate(7, 7)));
            object->SetSize(CSize(1, 1));
            object->SetBrushFill(&grey);
        }
        m_Layer.AppendChild(x);
        m_Layer.InsertFirstChild(b);
    }
    std::string Dump() const { return DocumentDump::DumpTree(m_Layer); }

    Layer m_Layer;
    DrawObject *a, *g, *b, *x, *y, *z;
};

// Restoring puts everything back, and restoring again gives the same tree:
// the snapshots keep their copies.
TEST_F(ObjectPositionsTest, RestoringTwiceGivesTheSameTree)
{
    const std::string before = Dump();
    ObjectPositions positions;
    positions.CaptureSelection(Select({a, g, b}), true);
    ASSERT_EQ(positions.GetCount(), 3);
    EXPECT_NE(positions.GetAt(1)->GetFirstChild(), nullptr);
    for (int round = 0; round < 2; ++round) {
        Disturb();
        positions.RestoreAll(true);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}

// Without full snapshots only the placement comes back: a changed fill
// stays changed.
TEST_F(ObjectPositionsTest, APlacementSnapshotLeavesTheAttributes)
{
    ObjectPositions positions;
    positions.CaptureSelection(Select({x}), false);
    const V2DLtGeneral placed = x->GetTransform();
    const VorelGDI::CFillSolid grey(0x808080);
    x->SetBrushFill(&grey);
    x->SetTransform(V2DLtGeneral(V2DLtTranslate(7, 7)));
    m_Layer.AppendChild(x);
    positions.RestoreAll(false);
    EXPECT_EQ(x->GetTransform(), placed);
    EXPECT_EQ(x->GetParent(), g);
    EXPECT_EQ(x->GetNextSibling(), y);
    EXPECT_TRUE(*x->GetBrushFill() == grey);
}

// Captured objects leave the tree in selection order and come back last
// first; the list can hand its objects to a selection.
TEST_F(ObjectPositionsTest, CaptureTakesOutAndRestoreAllPutsBack)
{
    const std::string before = Dump();
    const std::vector<std::vector<DrawObject*>> captures = {{a, g, b}, {b, g, a}, {y, a}, {x, z, g}};
    for (const auto& capture : captures) {
        Selection selection;
        for (DrawObject* object : capture)
            selection.AddObject(object);
        ObjectPositions positions;
        positions.Capture(selection, true, false);
        for (DrawObject* object : capture)
            EXPECT_EQ(object->GetParent(), nullptr);
        positions.RestoreAll(true);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
        Selection again;
        positions.SelectObjects(again);
        EXPECT_TRUE(again == selection);
    }
    ObjectPositions one;
    one.CaptureOne(y, true);
    EXPECT_EQ(y->GetParent(), nullptr);
    one.RestoreAll(false);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    one.CaptureAndRestore(Select({z, a}), true);
    EXPECT_EQ(one.GetCount(), 2);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

} // namespace
