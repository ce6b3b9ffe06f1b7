/*
 * Drives ObjectMoveQueue, which collects pending changes of parent for drawing objects and carries
 * them out later. Tests queue moves on four shapes of a document, then either feed update hints to
 * the queue or let it apply the moves, and compare the remaining moves or the new parents. Hints
 * travel both ways: those arriving can drop moves, and those the queue sends while it works are
 * recorded by listeners. Most tests use the document's own queue, so a move left over from one
 * step affects the next.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "support/TestShape.h"

namespace {

// The hints after the queue has seen them, with the objects each selection
// held at that moment.
struct HintLog : IDornelDocListener
{
    struct Entry
    {
        LONG hint;
        std::vector<DrawObject*> selected;
    };
    // The selected objects are copied out at once, since the selection belongs to the sender and
    // may not outlast the call. A hint that carries no Selection is logged with an empty list.
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        Entry entry{hint, {}};
        if (auto* selection = dynamic_cast<Selection*>(object))
            for (int i = 0; i < selection->GetCount(); ++i)
                entry.selected.push_back(selection->GetAt(i));
        entries.push_back(entry);
    }
    std::vector<Entry> entries;
};

// Counts the text it is asked to lay out again.
struct CountingQueue : ObjectMoveQueue
{
    using ObjectMoveQueue::ObjectMoveQueue;
    bool KeepsComposedText() const override { return true; }
    // Records the placeholder and lays nothing out, so the number of entries is the number of
    // requests, repeats included.
    void UncomposeText(Story::CGlyphPlaceHolder& placeholder) override { nudged.push_back(&placeholder); }
    std::vector<Story::CGlyphPlaceHolder*> nudged;
};

struct MoveQueueFixture : ::testing::Test
{
    // Each shape is first added to the spread, and shapes[3] is then moved under shapes[2], which
    // gives the tests one nested pair. The others have home as their parent, so a move to home
    // leaves them under the parent they already have.
    MoveQueueFixture()
    {
        spread = doc.GetSpecialSpread(0);
        for (auto*& shape : shapes) {
            shape = new TestShape(VCRect(0, 0, 1000, 1000));
            spread->AppendChild(shape);
        }
        // The spread puts its objects on its layer.
        home = shapes[0]->GetParent();
        // shapes[2] holds shapes[3].
        shapes[2]->AppendChild(shapes[3]);
    }
    std::vector<DrawObject*> Queued(const ObjectMoveQueue& q) const
    {
        std::vector<DrawObject*> objects;
        for (const ObjectMoveQueue::Move& move : q.GetMoves())
            objects.push_back(move.object);
        return objects;
    }

    DornelDoc doc;
    Spread* spread = nullptr;
    Tree* home = nullptr;
    TestShape* shapes[4] = {};
    // Differs from the identity, so queueing a shape to the parent it already has still counts as
    // a change and is kept.
    const V2DLtGeneral shift{V2DLtTranslate(100, 0)};
};

using Objects = std::vector<DrawObject*>;

} // namespace

TEST_F(MoveQueueFixture, QueueingKeepsOneMovePerObjectAndNoneThatChangesNothing)
{
    ObjectMoveQueue& q = doc.GetObjectMoveQueue();
    q.Queue(shapes[0], shapes[1], V2DLtGeneral());
    q.Queue(shapes[0], home, shift);
    ASSERT_EQ(Queued(q), Objects{shapes[0]});
    EXPECT_EQ(q.GetMoves()[0].newParent, home);

    // Back to where it is, unchanged: the earlier move goes and none comes.
    q.Queue(shapes[0], home, V2DLtGeneral());
    EXPECT_TRUE(q.IsEmpty());

    // A move into an object goes when that object is queued.
    q.Queue(shapes[1], shapes[0], V2DLtGeneral());
    q.Queue(shapes[0], home, shift);
    EXPECT_EQ(Queued(q), Objects{shapes[0]});

    // A null object is ignored, and the move of shapes[0] queued before it stays.
    q.Queue(nullptr, home, shift);
    EXPECT_EQ(q.GetMoves().size(), 1u);
}

TEST_F(MoveQueueFixture, HintsDropTheMovesOfObjectsLeaving)
{
    // Each row starts from the same three moves. A shape that leaves takes its own move, those of
    // objects inside it and those that lead into it: for shapes[2] that removes 3 and 1 and keeps
    // 0.
    struct Case
    {
        const char* name;
        LONG hint;
        int shape; // the shape the hint carries; -1 for none
        bool asSelection;
        std::vector<int> kept;
    };
    // The queue holds: 0 to the spread, 3 (inside 2) to the spread, 1 into 2.
    const Case cases[] = {
        {"leaving selection", 5, 2, true, {0}},
        {"leaving without selection", 5, -1, false, {}},
        {"deleted object", 64, 2, false, {0}},
        {"deleted other", 64, 1, false, {0, 3}},
        {"deleted as selection", 64, 2, true, {0, 3, 1}},
        {"redraw", 8, 2, false, {0, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveQueue& q = doc.GetObjectMoveQueue();
        q.Queue(shapes[0], home, shift);
        q.Queue(shapes[3], home, shift);
        q.Queue(shapes[1], shapes[2], V2DLtGeneral());
        Selection selection(&doc, c.shape >= 0 ? shapes[c.shape] : nullptr);
        CObject* object = nullptr;
        if (c.shape >= 0)
            object =
                c.asSelection ? static_cast<CObject*>(&selection) : static_cast<CObject*>(shapes[c.shape]);
        // Hint 5 reads its objects from a Selection and empties the queue when it has none. Hint
        // 64 takes the object itself, so the same shape wrapped in a Selection drops nothing.
        q.OnUpdate(c.hint, object);
        Objects expected;
        for (int index : c.kept)
            expected.push_back(shapes[index]);
        EXPECT_EQ(Queued(q), expected);
        // The cases share the document's queue, so it is emptied here; a leftover move would spoil
        // the expectations of the next row.
        q.OnUpdate(5, nullptr);
        ASSERT_TRUE(q.IsEmpty());
    }
}

TEST_F(MoveQueueFixture, TakingAnObjectOutSendsBeforeLeavingAndAfter)
{
    HintLog log;
    doc.AddListener(&log);
    // DetachNow acts at once and returns the parent the object had. Hints 6 and 5 still carry the
    // object in a selection, while the closing 7 carries none. A second call finds no parent and
    // returns null.
    EXPECT_EQ(doc.GetObjectMoveQueue().DetachNow(shapes[0]), home);
    EXPECT_EQ(shapes[0]->GetParent(), nullptr);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].hint, 6);
    EXPECT_EQ(log.entries[0].selected, Objects{shapes[0]});
    EXPECT_EQ(log.entries[1].hint, 5);
    EXPECT_EQ(log.entries[1].selected, Objects{shapes[0]});
    EXPECT_EQ(log.entries[2].hint, 7);
    EXPECT_TRUE(log.entries[2].selected.empty());
    EXPECT_EQ(doc.GetObjectMoveQueue().DetachNow(shapes[0]), nullptr);
    doc.RemoveListener(&log);
    // Out of the tree the shape has no parent left to delete it, so the test does.
    delete shapes[0];
}

TEST_F(MoveQueueFixture, AScaledMoveScalesTheWrapBordersRoundingHalvesUp)
{
    shapes[1]->SetWrapOutlineRect(CRect(10, 10, 21, 21), 2, 0);
    ObjectMoveQueue& q = doc.GetObjectMoveQueue();
    q.Queue(shapes[1], shapes[0], V2DLtGeneral(V2DLtScale(1.5)));
    q.ApplyAll();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(shapes[1]->GetParent(), shapes[0]);
    // Scaled by 1.5, 10 becomes 15 and 21 becomes 31.5, which rounds up to 32. The wrap style is
    // not a length and stays 2.
    EXPECT_EQ(shapes[1]->GetWrapOutline().GetBorders(), CRect(15, 15, 32, 32));
    EXPECT_EQ(shapes[1]->GetWrapOutline().GetWrapStyle(), 2);
}

TEST_F(MoveQueueFixture, TheLockHoldsMovesBackUntilItIsCleared)
{
    doc.SetTextLayoutLocked(true);
    doc.GetObjectMoveQueue().Queue(shapes[0], shapes[1], V2DLtGeneral());
    EXPECT_FALSE(doc.TextIdleStep());
    EXPECT_EQ(shapes[0]->GetParent(), home);
    doc.SetTextLayoutLocked(false);
    // No idle step runs between clearing the lock and this check, so clearing it applies the
    // waiting move by itself.
    EXPECT_EQ(shapes[0]->GetParent(), shapes[1]);

    doc.GetObjectMoveQueue().Queue(shapes[0], home, V2DLtGeneral());
    // Without the lock one idle step applies the move, yet its result is false here just as under
    // the lock; the parent is what tells the two apart.
    EXPECT_FALSE(doc.TextIdleStep());
    EXPECT_EQ(shapes[0]->GetParent(), home);
}

TEST_F(MoveQueueFixture, ChangesToObjectsInTextLayTheirTextOutAgainExceptWhileTheyMove)
{
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph(new Story::CGlyphPlaceHolder());
    shapes[2]->SetInlineAnchor(glyph.get());
    CountingQueue q(&doc);
    doc.AddListener(&q);
    Selection inner(&doc, shapes[3]);
    q.OnUpdate(6, &inner); // shapes[3] stands in text through its parent
    q.OnUpdate(8, shapes[2]);
    q.OnUpdate(8, shapes[0]);
    q.OnUpdate(9, shapes[0]); // not a selection
    // The two requests come from the selection holding shapes[3] and from shapes[2] itself.
    // shapes[0] stands in no text, and hint 9 came with a bare shape.
    EXPECT_EQ(q.nudged.size(), 2u);

    // The hints the queue sends for its own move leave that text alone.
    q.nudged.clear();
    q.Queue(shapes[2], shapes[0], V2DLtGeneral());
    q.ApplyAll();
    EXPECT_TRUE(q.nudged.empty());
    doc.RemoveListener(&q);
    // The shape belongs to the fixture and outlives the local glyph, so its anchor is cleared
    // before the glyph's pointer goes.
    shapes[2]->SetInlineAnchor(nullptr);
}

TEST_F(MoveQueueFixture, TheQueueHearsTheDocumentsHintsBeforeItsOtherListeners)
{
    struct QueueWatcher : IDornelDocListener
    {
        explicit QueueWatcher(ObjectMoveQueue& q) : queue(q) {}
        void OnDocumentUpdate(CView*, LONG, CObject*) override { seen.push_back(queue.GetMoves().size()); }
        ObjectMoveQueue& queue;
        std::vector<size_t> seen;
    };
    ObjectMoveQueue& q = doc.GetObjectMoveQueue();
    QueueWatcher watcher(q);
    doc.AddListener(&watcher);
    q.Queue(shapes[0], home, shift);
    q.Queue(shapes[3], home, shift);
    doc.UpdateAllViews(nullptr, 64, shapes[2]);
    // Hint 64 for shapes[2] drops the move of shapes[3] inside it, so two moves have become one by
    // the time the watcher is called. The single entry also shows that queueing sends no hint.
    EXPECT_EQ(watcher.seen, std::vector<size_t>{1});
    doc.RemoveListener(&watcher);

    // A page spread that leaves the document takes the moves of its objects.
    auto* page = new Spread;
    doc.GetSpreads().Add(page);
    auto* onPage = new TestShape(VCRect(0, 0, 10, 10));
    page->AppendChild(onPage);
    q.Queue(onPage, home, shift);
    ASSERT_EQ(q.GetMoves().size(), 2u);
    doc.DeleteSpreads(0, 1);
    // shapes[0] lies on a special spread, not on the deleted page, so its move survives.
    EXPECT_EQ(Queued(q), Objects{shapes[0]});
    delete page; // the document lets go of a deleted spread
}

TEST_F(MoveQueueFixture, RemovalsDropTheMovesInsideAndMovesQueuedWhileApplyingRunToo)
{
    ObjectMoveQueue& q = doc.GetObjectMoveQueue();
    q.Queue(shapes[3], home, shift); // inside shapes[2]
    q.QueueRemove(shapes[2]);
    ASSERT_EQ(Queued(q), Objects{shapes[2]});
    // A removal is stored as a move whose new parent is null, so it shares the queue's order and
    // its rule of dropping moves inside the object.
    EXPECT_EQ(q.GetMoves()[0].newParent, nullptr);
    TestShape loose(VCRect(0, 0, 10, 10));
    q.QueueRemove(&loose); // in no tree: nothing to take out
    q.QueueRemove(nullptr);
    EXPECT_EQ(q.GetMoves().size(), 1u);
    // Clears the pending removal; otherwise ApplyAll below would take shapes[2] out of the tree as
    // well.
    q.OnUpdate(5, nullptr);

    // A listener that queues a move when it hears of the first one.
    struct Chain : IDornelDocListener
    {
        void OnDocumentUpdate(CView*, LONG hint, CObject*) override
        {
            if (hint == 7 && next) {
                // Emptying next before queueing makes this happen once. The second move sends hint
                // 7 too, and would otherwise queue itself again.
                DrawObject* object = std::exchange(next, nullptr);
                queue->Queue(object, target, V2DLtGeneral());
            }
        }
        ObjectMoveQueue* queue = nullptr;
        DrawObject* next = nullptr;
        Tree* target = nullptr;
    } chain;
    chain.queue = &q;
    chain.next = shapes[1];
    chain.target = shapes[0];
    doc.AddListener(&chain);
    q.Queue(shapes[3], home, V2DLtGeneral());
    q.ApplyAll();
    doc.RemoveListener(&chain);
    // ApplyAll therefore has to pick up moves added while it runs, rather than walk a fixed copy
    // of the list.
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(shapes[3]->GetParent(), home);
    EXPECT_EQ(shapes[1]->GetParent(), shapes[0]);
}

TEST_F(MoveQueueFixture, AMoveIntoTheObjectItselfLeavesItWhereItIs)
{
    ObjectMoveQueue& q = doc.GetObjectMoveQueue();
    q.Queue(shapes[2], shapes[3], shift); // shapes[3] lies inside shapes[2]
    // Carrying this out would make shapes[2] its own ancestor, so applying it leaves both parents
    // as they were.
    q.ApplyAll();
    EXPECT_EQ(shapes[2]->GetParent(), home);
    EXPECT_EQ(shapes[3]->GetParent(), shapes[2]);
}
