// Ownership of hidden chains and children, and the lookups that ask the
// parent chain.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/merge/MergeObject.h"
#include "model/Tree.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"

using namespace DrawObjectKinds;

namespace {

// A leaf that reports itself empty whatever it holds, for the tests that remove empty children.
class EmptyText : public DrawObject
{
    DECLARE_DYNAMIC(EmptyText)

public:
    bool IsEmpty() const override { return true; }
};
IMPLEMENT_DYNAMIC(EmptyText, DrawObject)

class InnerSpread : public TestSpread
{
    DECLARE_DYNAMIC(InnerSpread)

public:
    // Answers for itself, so objects below find this spread as their inner spread. As a TestSpread
    // it is also their ordinary spread.
    DrawObject* GetInnerSpread() override { return this; }
    const DrawObject* GetInnerSpread() const override { return this; }
};
IMPLEMENT_DYNAMIC(InnerSpread, TestSpread)

class Layer : public DrawObject
{
    DECLARE_DYNAMIC(Layer)

public:
    // Ends the search for a layer here; both overloads are overridden so that const and non-const
    // callers get the same answer.
    DrawObject* GetLayer() override { return this; }
    const DrawObject* GetLayer() const override { return this; }
};
IMPLEMENT_DYNAMIC(Layer, DrawObject)

} // namespace

// ---------------------------------------------------------------------------
// Ownership of hidden chains and children

class HiddenChainTest : public ::testing::Test
{
protected:
    // The counts are global and survive from one test to the next, so without this the exact map
    // comparisons would see earlier destructions.
    void SetUp() override { g_destroyed.clear(); }

    // A detached sibling chain of objects with the given ids.
    static CountedObject* Chain(std::initializer_list<int> ids)
    {
        // Links the nodes in the order of the ids and returns the first one, or null for an empty
        // list. The chain has no parent, so it belongs to the caller until SetHiddenObject takes
        // it over.
        CountedObject* first = nullptr;
        CountedObject* last = nullptr;
        for (int id : ids) {
            auto* node = new CountedObject(id);
            if (last)
                last->InsertAfter(node);
            else
                first = node;
            last = node;
        }
        return first;
    }
};

TEST_F(HiddenChainTest, DeletingTheOwnerDeletesEveryNodeOnce)
{
    // The owner is on the heap so that the test can delete it and then look at the counts.
    auto* owner = new CountedObject(0);
    CountedObject* chain = Chain({1, 2, 3});
    // Node 4 is a child of node 1 and not part of the sibling chain, which shows that whole
    // subtrees go with the chain.
    chain->AppendChild(new CountedObject(4));
    owner->SetHiddenObject(chain);
    EXPECT_EQ(owner->GetHiddenObject(), chain);
    delete owner;
    // A leaked node would be absent from the map, and one destroyed twice would have a count above
    // 1.
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(HiddenChainTest, ANewChainReplacesTheOldAndStartsAtItsHead)
{
    CountedObject owner(0);
    owner.SetHiddenObject(Chain({1, 2}));
    CountedObject* second = Chain({3, 4});
    // Passes node 4, the second of the chain. The owner must go back to the head, node 3;
    // otherwise node 3 would be reachable by nobody and would never be deleted.
    owner.SetHiddenObject(static_cast<CountedObject*>(second->GetNextSibling()));
    EXPECT_EQ(owner.GetHiddenObject(), second);
    // The old chain is deleted during the replacement itself, while the new one is still alive.
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{1, 1}, {2, 1}}));
    owner.SetHiddenObject(nullptr);
    // Null removes the chain and deletes 3 and 4. Id 0 is missing because the owner on the stack
    // still lives.
    EXPECT_EQ(g_destroyed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(HiddenChainTest, CopiesDuplicateTheChainInOrder)
{
    CountedObject original(0);
    original.SetHiddenObject(Chain({1, 2}));
    std::unique_ptr<DrawObject> copy(original.Clone());
    auto* first = dynamic_cast<CountedObject*>(copy->GetHiddenObject());
    ASSERT_NE(first, nullptr);
    auto* second = dynamic_cast<CountedObject*>(first->GetNextSibling());
    ASSERT_NE(second, nullptr);
    // A copied node adds 1000 to its id, so 1001 and 1002 show that the nodes are duplicates in
    // the original order and not the original nodes shared by both owners.
    EXPECT_EQ(first->m_id, 1001);
    EXPECT_EQ(second->m_id, 1002);
    EXPECT_EQ(second->GetNextSibling(), nullptr);
    // The copied chain is only hidden, not a child of the copy, so its nodes have no parent.
    EXPECT_EQ(first->GetParent(), nullptr);
}

TEST(DrawObjectTest, RemoveEmptyChildrenRemovesWhatBecomesEmpty)
{
    // This test does not use the fixture, so it clears the shared counts itself.
    g_destroyed.clear();
    DrawObject root;
    // This group holds only an empty text. A group counts as filled while it has any drawable
    // child, so it becomes empty only once that child is gone: children must be handled before the
    // group itself is judged.
    auto* group = new GroupObject;
    root.AppendChild(group);
    group->AppendChild(new EmptyText);
    auto* kept = new CountedObject(1);
    root.AppendChild(kept);
    root.AppendChild(new EmptyText);
    // Two empty neighbours in a row check that removing one does not make the loop skip the next.
    root.AppendChild(new EmptyText);
    auto* nested = new GroupObject;
    root.AppendChild(nested);
    nested->AppendChild(new CountedObject(2));
    nested->AppendChild(new EmptyText);
    root.AppendChild(new Tree);

    root.RemoveEmptyChildren();

    // The survivors are identified by class, in order. The group left is the nested one, and the
    // plain Tree stays because it is not a drawable and cannot be asked whether it is empty.
    std::vector<const CRuntimeClass*> left;
    for (Tree* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        left.push_back(child->GetRuntimeClass());
    EXPECT_EQ(left, (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CountedObject),
                                                       RUNTIME_CLASS(GroupObject), RUNTIME_CLASS(Tree)}));
    // Of the nested group's two children only the counted one remains, so removal reaches below
    // groups that are kept.
    ASSERT_NE(nested->GetFirstChild(), nullptr);
    EXPECT_EQ(nested->GetFirstChild()->GetNextSibling(), nullptr);
    EXPECT_TRUE(g_destroyed.empty());
}

// ---------------------------------------------------------------------------
// Lookups through the parent chain

TEST(DrawObjectTest, AskTheParentLookups)
{
    // Declared before the spread, which points to it, so that it is destroyed after the spread.
    TestDocument document;
    TestSpread spread(&document);
    auto* layer = new Layer;
    spread.AppendChild(layer);
    auto* form = new WebFormObject;
    layer->AppendChild(form);
    auto* group = new GroupObject;
    form->AppendChild(group);
    auto* inner = new GroupObject;
    group->AppendChild(inner);
    auto* object = new DrawObject;
    inner->AppendChild(object);

    EXPECT_EQ(object->GetSpread(), &spread);
    EXPECT_EQ(object->GetLayer(), layer);
    // The spread answers null for itself, which also stops a search for a layer from climbing past
    // it.
    EXPECT_EQ(spread.GetLayer(), nullptr);
    EXPECT_EQ(object->GetWebFormObject(), form);
    EXPECT_EQ(object->GetMergeArea(), nullptr);
    EXPECT_EQ(object->GetInnerSpread(), nullptr);
    EXPECT_TRUE(object->GetMergeObject() == nullptr);
    EXPECT_EQ(object->GetDocument(), &document);
    // The const overload is a separate virtual method and needs its own check.
    EXPECT_EQ(static_cast<const DrawObject*>(object)->GetDocument(), &document);

    // The nearest group is found here, while the next line asks for the farthest one. The form
    // above the groups is no group and does not count.
    EXPECT_EQ(object->GetParentGroup(), inner);
    EXPECT_EQ(object->GetOutermostGroup(nullptr), group);
    // The argument sets an upper limit: the result is the outermost group strictly below it. Below
    // group that is inner, and below inner there is none.
    EXPECT_EQ(object->GetOutermostGroup(group), inner);
    EXPECT_EQ(object->GetOutermostGroup(inner), nullptr);
    EXPECT_EQ(group->GetParentGroup(), nullptr);

    // A drawable below a plain node asks nobody.
    Tree plain;
    auto* orphan = new DrawObject;
    plain.AppendChild(orphan);
    EXPECT_EQ(orphan->GetSpread(), nullptr);
    EXPECT_EQ(orphan->GetDocument(), nullptr);
}

TEST(DrawObjectTest, TheAnchorGlyphIsFoundOnTheNearestAncestor)
{
    DrawObject outer;
    auto* middle = new DrawObject;
    outer.AppendChild(middle);
    auto* object = new DrawObject;
    middle->AppendChild(object);
    // With no anchor set on any ancestor the search runs to the top and gives null.
    EXPECT_EQ(object->GetAnchorPlaceHolder(), nullptr);

    Story::CGlyphPlaceHolder outerGlyph;
    Story::CGlyphPlaceHolder middleGlyph;
    outer.SetInlineAnchor(&outerGlyph);
    EXPECT_EQ(object->GetAnchorPlaceHolder(), &outerGlyph);
    middle->SetInlineAnchor(&middleGlyph);
    // The outer object still has its glyph, but the nearer ancestor wins.
    EXPECT_EQ(object->GetAnchorPlaceHolder(), &middleGlyph);
}

TEST(DrawObjectTest, BottomOffsetMovesObjectsOnPageLayersOnly)
{
    struct Case
    {
        bool inInnerSpread;
        bool attached;
        double expectedDy;
    };
    // The offset counts only when the object is attached to the bottom and its spread is not an
    // inner spread; each of the other rows breaks one of the two conditions.
    const Case cases[] = {{false, true, 3000}, {true, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        std::unique_ptr<TestSpread> spread(c.inInnerSpread ? new InnerSpread : new TestSpread);
        auto* layer = new Layer;
        spread->AppendChild(layer);
        auto* object = new DrawObject;
        layer->AppendChild(object);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(10, 20)));
        object->SetAttachedToBottom(c.attached);
        object->SetBottomOffset(3000);
        // The first row gives 20 + 3000 = 3020. The offset is added only to the local transform,
        // so the stored transform below keeps its 20 in every row.
        EXPECT_EQ(object->GetLocalTransform().GetDy(), 20 + c.expectedDy) << c.inInnerSpread << c.attached;
        EXPECT_EQ(object->GetTransform().GetDy(), 20);
    }
}
