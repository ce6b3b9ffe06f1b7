#include "model/Layer.h"
#include "model/Page.h"
#include "model/PagePosition.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/ConnectionsRef.h"
#include "model/settings/MasterPosArray.h"
#include "model/settings/Layout.h"
#include "model/settings/MasterPositions.h"
#include "model/settings/ObjectPosArray.h"
#include "model/settings/ObjectPositions.h"
#include "platform/geom/V2DLtTranslate.h"

#include "SpreadListDocument.h"
#include "support/TestShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWidth = 595000;
constexpr int kHeight = 842000;

Spread* AddSpread(SpreadListDocument& document, int pageCount)
{
    auto* spread = new Spread;
    for (int i = 0; i < pageCount; ++i)
        spread->InsertPage(new Page(i * kWidth, 0, (i + 1) * kWidth, kHeight), nullptr, -1);
    document.m_Spreads.Add(spread);
    return spread;
}

Selection SelectionOf(const std::vector<DrawObject*>& objects)
{
    Selection selection;
    for (DrawObject* object : objects)
        selection.AddObject(object);
    return selection;
}

DrawObject* AddShape(Spread* spread, LONG left)
{
    auto* shape = new TestShape(VCRect(0, 0, 1000, 1000));
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(left, 100)));
    spread->AddObject(shape, true);
    return shape;
}

std::vector<Tree*> ChildrenOf(Tree* parent)
{
    std::vector<Tree*> children;
    for (Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    return children;
}

std::vector<Spread*> SpreadsOf(SpreadListDocument& document)
{
    std::vector<Spread*> spreads;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        spreads.push_back(document.GetSpread(i));
    return spreads;
}

class PagePositionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFirst = AddSpread(m_Document, 1);
        m_pPair = AddSpread(m_Document, 2);
        m_pLast = AddSpread(m_Document, 1);
        m_pMaster = new Spread;
        m_pMaster->InsertPage(new Page(0, 0, kWidth, kHeight), nullptr, -1);
        m_Document.m_Masters.Add(m_pMaster);
        m_pLeft = AddShape(m_pPair, 100);
        m_pRightA = AddShape(m_pPair, kWidth + 100);
        m_pMiddle = AddShape(m_pPair, 200);
        m_pRightB = AddShape(m_pPair, kWidth + 200);
    }

    SpreadListDocument m_Document;
    Spread* m_pFirst = nullptr;
    Spread* m_pPair = nullptr;
    Spread* m_pLast = nullptr;
    Spread* m_pMaster = nullptr;
    DrawObject* m_pLeft = nullptr;
    DrawObject* m_pRightA = nullptr;
    DrawObject* m_pMiddle = nullptr;
    DrawObject* m_pRightB = nullptr;
};

// Which unit moves: page 0 of a pair (or no page) takes the whole spread
// out, page 1 only that page; a second Remove after Restore repeats the
// first, and the numbers follow the list each time.
TEST_F(PagePositionTest, ThePageIndexChoosesTheUnitThatMoves)
{
    for (const int pageIndex : {0, -1}) {
        SCOPED_TRACE(pageIndex);
        PagePosition record(m_pPair, pageIndex, nullptr, nullptr, nullptr, nullptr, false);
        for (int round = 0; round < 2; ++round) {
            record.Remove();
            EXPECT_EQ(SpreadsOf(m_Document), (std::vector<Spread*>{m_pFirst, m_pLast}));
            EXPECT_EQ(m_pLast->GetSpreadNumber(), 1);
            EXPECT_EQ(record.GetPage(), nullptr);
            record.Restore();
            EXPECT_EQ(SpreadsOf(m_Document), (std::vector<Spread*>{m_pFirst, m_pPair, m_pLast}));
            EXPECT_EQ(m_pPair->GetSpreadNumber(), 1);
            EXPECT_EQ(m_pLast->GetSpreadNumber(), 2);
            EXPECT_EQ(m_pPair->GetPageCount(), 2);
        }
        // Back in the document: the record frees nothing.
        record.DeleteContents();
        EXPECT_EQ(m_Document.GetSpread(1), m_pPair);
    }

    Page* second = m_pPair->GetPage(1);
    m_pPair->GetNextLayer()->SetMasterSpread(1, m_pMaster);
    PagePosition record(m_pPair, 1, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(record.IsWholeSpread());
    for (int round = 0; round < 2; ++round) {
        record.Remove();
        EXPECT_EQ(m_Document.GetSpreadCount(), 3);
        ASSERT_EQ(m_pPair->GetPageCount(), 1);
        EXPECT_EQ(m_pPair->GetNextLayer()->GetMasterSpreadCount(), 1);
        EXPECT_EQ(record.GetPage(), second);
        record.Restore();
        ASSERT_EQ(m_pPair->GetPageCount(), 2);
        EXPECT_EQ(m_pPair->GetPage(1), second);
        EXPECT_EQ(m_pPair->GetNextLayer()->GetMasterSpreadCount(), 2);
    }
    // The record made the refresh of the spread's preview due each time.
    EXPECT_FALSE(m_Document.m_RefreshDue.empty());
}

// A one-page spread is a whole spread whatever index is named, and a master
// record takes the spread out of the master list.
TEST_F(PagePositionTest, OnePageSpreadsAndMastersMoveWhole)
{
    PagePosition single(m_pFirst, 0, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(single.IsWholeSpread());
    single.Remove();
    EXPECT_EQ(SpreadsOf(m_Document), (std::vector<Spread*>{m_pPair, m_pLast}));
    single.Restore();
    EXPECT_EQ(SpreadsOf(m_Document), (std::vector<Spread*>{m_pFirst, m_pPair, m_pLast}));

    PagePosition master(m_pMaster, -1, nullptr, nullptr, nullptr, nullptr, true);
    master.Remove();
    EXPECT_EQ(m_Document.GetMasterSpreadCount(), 0);
    EXPECT_EQ(m_Document.GetSpreadCount(), 3);
    master.Restore();
    EXPECT_EQ(m_Document.GetMasterSpread(0), m_pMaster);
    EXPECT_TRUE(m_pMaster->IsMasterSpread());
}

// The objects of the page leave with it and come back in their places
// among the ones that stayed, however often the record alternates.
TEST_F(PagePositionTest, ConnectionsTakeThePageObjectsOutAndBack)
{
    Layer* layer = m_pPair->GetNextLayer();
    const std::vector<Tree*> before = ChildrenOf(layer);
    Kernel::CPtr<ConnectionsRef> connections(new ConnectionsRef);
    // Taken out once as the removal did, and put back for the record to redo.
    connections->DisconnectObjects(SelectionOf({m_pRightA, m_pRightB}));
    connections->ReconnectAll();
    ASSERT_EQ(ChildrenOf(layer), before);
    PagePosition record(m_pPair, 1, nullptr, nullptr, connections.get(), nullptr, false);
    for (int round = 0; round < 2; ++round) {
        record.Remove();
        EXPECT_EQ(ChildrenOf(layer), (std::vector<Tree*>{m_pLeft, m_pMiddle}));
        EXPECT_EQ(m_pRightA->GetParent(), nullptr);
        record.Restore();
        EXPECT_EQ(ChildrenOf(layer), before);
    }
    record.Remove();
    // Thrown away while out: the page and its objects go with the record.
    record.DeleteContents();
    EXPECT_EQ(ChildrenOf(layer), (std::vector<Tree*>{m_pLeft, m_pMiddle}));
    EXPECT_EQ(m_pPair->GetPageCount(), 1);
}

// A whole spread thrown away while out of the document is deleted with the
// objects its connections hold.
TEST_F(PagePositionTest, DeletingARemovedSpreadFreesItAndItsObjects)
{
    Kernel::CPtr<ConnectionsRef> connections(new ConnectionsRef);
    connections->DisconnectObjects(SelectionOf({m_pLeft, m_pMiddle}));
    connections->ReconnectAll();
    PagePosition record(m_pPair, 0, nullptr, nullptr, connections.get(), nullptr, false);
    record.Remove();
    record.DeleteContents();
    EXPECT_EQ(record.GetSpread(), nullptr);
    EXPECT_EQ(SpreadsOf(m_Document), (std::vector<Spread*>{m_pFirst, m_pLast}));
}

// Moved content: the record holds where the objects stood before the
// move, and every call exchanges that with where they stand now. The
// masters of a page are exchanged the same way.
TEST_F(PagePositionTest, ObjectAndMasterPositionsAlternate)
{
    Layer* layer = m_pPair->GetNextLayer();
    const std::vector<Tree*> order = ChildrenOf(layer);
    layer->SetMasterSpread(0, m_pMaster);

    // As a page move does: record, put back, then move and clear the master.
    auto* moved = new ObjectPositions;
    moved->Capture(SelectionOf({m_pLeft, m_pMiddle}), true, false);
    EXPECT_EQ(m_pLeft->GetParent(), nullptr);
    moved->RestoreAll(true);
    ASSERT_EQ(ChildrenOf(layer), order);
    Kernel::CPtr<ObjectPosArray> objects(new ObjectPosArray);
    objects->Add(moved);
    auto* pageMasters = new MasterPositions;
    pageMasters->Init(m_pPair->GetPage(0), 0);
    pageMasters->CaptureLayer(layer);
    Kernel::CPtr<MasterPosArray> masters(new MasterPosArray);
    masters->Add(pageMasters);
    for (DrawObject* object : {m_pLeft, m_pMiddle})
        object->SetTransform(object->GetTransform() + V2DLtTranslate(kWidth, 0));
    layer->SetMasterSpread(0, nullptr);
    const V2DLtGeneral movedLeft = m_pLeft->GetTransform();

    PagePosition record(m_pPair, 1, objects.get(), masters.get(), nullptr, nullptr, false);
    for (int round = 0; round < 2; ++round) {
        record.Remove();
        EXPECT_EQ(m_pLeft->GetTransform().GetDx(), 100);
        EXPECT_EQ(m_pMiddle->GetTransform().GetDx(), 200);
        EXPECT_EQ(layer->GetMasterSpread(0), m_pMaster);
        EXPECT_EQ(m_pPair->GetPage(0)->GetMasterSpread(), m_pMaster);
        EXPECT_EQ(ChildrenOf(layer), order);
        record.Restore();
        EXPECT_EQ(m_pLeft->GetTransform(), movedLeft);
        EXPECT_EQ(layer->GetMasterSpread(0), nullptr);
        EXPECT_EQ(m_pPair->GetPage(0)->GetMasterSpread(), nullptr);
        EXPECT_EQ(ChildrenOf(layer), order);
    }
}

// A page's master assignments come back per layer; an index past a
// layer's list records null and gives that layer nothing.
TEST_F(PagePositionTest, MasterAssignmentsAreRecapturedAndRestored)
{
    Layer* layer = m_pPair->GetNextLayer();
    layer->SetMasterSpread(1, m_pMaster);
    MasterPositions recorded;
    recorded.Init(m_pPair->GetPage(1), 1);
    ASSERT_NE(recorded.GetLayout(), nullptr);
    EXPECT_EQ(*recorded.GetLayout(), *m_pPair->GetPage(1)->GetLayout());
    recorded.CaptureLayer(layer);
    ASSERT_EQ(recorded.GetLayers().size(), 1u);
    EXPECT_EQ(recorded.GetLayers()[0].second, m_pMaster);

    layer->SetMasterSpread(1, nullptr);
    MasterPositions current;
    current.Recapture(recorded);
    EXPECT_EQ(current.GetPage(), recorded.GetPage());
    EXPECT_EQ(current.GetLayers()[0].second, nullptr);
    recorded.Restore();
    EXPECT_EQ(layer->GetMasterSpread(1), m_pMaster);
    EXPECT_EQ(m_pPair->GetPage(1)->GetMasterSpread(), m_pMaster);
    current.Restore();
    EXPECT_EQ(layer->GetMasterSpread(1), nullptr);

    MasterPositions beyond;
    beyond.Init(nullptr, layer->GetMasterSpreadCount() + 3);
    beyond.CaptureLayer(layer);
    EXPECT_EQ(beyond.GetLayers()[0].second, nullptr);
    const int count = layer->GetMasterSpreadCount();
    beyond.Restore();
    EXPECT_EQ(layer->GetMasterSpreadCount(), count);
}

// Captured together, neighbours come back in their order, whichever way
// round they were captured.
TEST(ObjectPositionsTest, NeighboursComeBackInOrder)
{
    Layer layer;
    std::vector<DrawObject*> shapes;
    for (int i = 0; i < 5; ++i) {
        shapes.push_back(new TestShape(VCRect(0, 0, 10, 10)));
        layer.AppendChild(shapes.back());
    }
    const std::vector<Tree*> order = ChildrenOf(&layer);
    const std::vector<std::vector<DrawObject*>> captures = {
        {shapes[0], shapes[1], shapes[2]},
        {shapes[3], shapes[2], shapes[1]},
        {shapes[4], shapes[0]},
        {shapes[1], shapes[3]},
    };
    for (const auto& capture : captures) {
        ObjectPositions positions;
        positions.Capture(SelectionOf(capture), true, false);
        EXPECT_EQ(ChildrenOf(&layer).size(), order.size() - capture.size());
        positions.RestoreAll(true);
        EXPECT_EQ(ChildrenOf(&layer), order);
    }
}

} // namespace
