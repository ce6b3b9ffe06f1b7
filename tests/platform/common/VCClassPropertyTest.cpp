/*
 * Checks the property tree: nodes that hold ordered values, child nodes and a class name, and the
 * session they answer to. Objects are written into a node under their class name and made again
 * through the class registry, so the fixture registers the test classes first. Its static counts
 * of living objects are set to zero before a test and must be zero after it, which catches an
 * object left behind by a failed read. A node's session depends on the tree it is in, so moving or
 * copying content changes the answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestObjects.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IDocument.h"

namespace {

// Answers one service number with itself and others with null, so a test can tell that the session
// hands out this very document, and counts the steps passed on to it.
class CountingDocument : public IDocument
{
public:
    void* QueryService(int number) override { return number == ExportNameRegistry ? this : nullptr; }
    void StepProgress() override { ++steps; }
    int steps = 0;
};

QVector<CString> Names(std::initializer_list<const char16_t*> names)
{
    QVector<CString> out;
    for (const char16_t* n : names)
        out.append(CString(n));
    return out;
}

// A factory whose count only grows and is shared by every class record built on Make. Tests that
// use its objects still have to discard them, as the count of living PropThings covers those too.
struct Counter
{
    static inline int made = 0;
    static CObject* Make()
    {
        ++made;
        return new PropThing;
    }
};

class VCClassPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestClasses();
        PropThing::s_alive = OtherThing::s_alive = PlainObject::s_alive = FailingThing::s_alive = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(PropThing::s_alive, 0);
        EXPECT_EQ(OtherThing::s_alive, 0);
        EXPECT_EQ(PlainObject::s_alive, 0);
        EXPECT_EQ(FailingThing::s_alive, 0);
    }
};

} // namespace

TEST_F(VCClassPropertyTest, ValuesKeepTheirOrderAndReplaceInPlace)
{
    VCClassProperty node;
    node.SetValue(u"b", CVariant(1));
    node.SetValue(u"a", CVariant(u"x"));
    node.SetValue(u"c", CVariant(2.5));
    // Replaces the text by a value of another type; the key stays in second place, between b and
    // c.
    node.SetValue(u"a", CVariant(true));

    QVector<CString> names;
    node.GetValueNames(names);
    EXPECT_EQ(names, Names({u"b", u"a", u"c"}));
    CVariant value;
    ASSERT_TRUE(node.GetValue(u"a", value));
    EXPECT_TRUE(value == CVariant(true));
    EXPECT_FALSE(node.GetValue(u"A", value));
    EXPECT_TRUE(value == CVariant(true)) << "a missing value leaves the output as it was";

    EXPECT_TRUE(node.RemoveValue(u"b"));
    node.GetValueNames(names);
    EXPECT_EQ(names, Names({u"a", u"c"}));
    ASSERT_TRUE(node.GetValue(u"c", value));
    // Removing b moved c from third to second place, so whatever remembers positions must have
    // followed.
    EXPECT_TRUE(value == CVariant(2.5));
}

// Small nodes are searched in order, large ones through an index: lookups,
// replacements and removals must agree on both sides of the switch.
TEST_F(VCClassPropertyTest, LookupsHoldAcrossGrowingAndShrinkingNodes)
{
    VCClassProperty node;
    const auto key = [](int i) { return CString(QStringLiteral("k%1").arg(i)); };
    // After each round the node holds k0 up to k(count-1). With count 3, k0 is -3 while k1 and k2
    // still hold 1 and 2, so a replacement that hit the wrong key would show.
    for (int count = 1; count <= 40; ++count) {
        node.SetValue(key(count - 1), CVariant(count - 1));
        node.SetValue(key(0), CVariant(-count)); // replaced, never appended
        ASSERT_EQ(node.GetValueCount(), count);
        CVariant value;
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(node.GetValue(key(i), value)) << count << " values, key " << i;
            EXPECT_TRUE(value == CVariant(i == 0 ? -count : i));
        }
        EXPECT_FALSE(node.HasValue(key(count)));
    }
    // Keys go from the front, which shifts the place of all that remain; an index with old
    // positions would go wrong here.
    for (int removed = 0; removed < 40; ++removed) {
        ASSERT_TRUE(node.RemoveValue(key(removed)));
        EXPECT_FALSE(node.HasValue(key(removed)));
        EXPECT_FALSE(node.RemoveValue(key(removed)));
        for (int i = removed + 1; i < 40; ++i)
            ASSERT_TRUE(node.HasValue(key(i))) << 40 - removed - 1 << " values left, key " << i;
        // k39 is the last key, so this replaces a value in rounds 0 to 38. In round 39 it was
        // removed just above and is added anew, hence a count of 1 there and not 0.
        node.SetValue(key(39), CVariant(7)); // still replaces in place
        EXPECT_EQ(node.GetValueCount(), removed == 39 ? 1 : 40 - removed - 1);
        if (removed == 39)
            break;
    }
    VCClassProperty copy;
    // Only k39 is left of forty keys at this point. With k1 added, the copy has two values to take
    // from a node that has grown and shrunk.
    node.SetValue(key(1), CVariant(1));
    copy.CopyFrom(node);
    EXPECT_TRUE(copy.HasValue(key(39)));
    EXPECT_TRUE(copy == node);
}

TEST_F(VCClassPropertyTest, ChildrenMayShareANameAndKeepTheirOrder)
{
    VCClassProperty root;
    // first and second are used after more children were added, so nodes must keep their address
    // while the list of children grows.
    IClassProperty* first = root.AddChild(u"_item");
    root.AddChild(u"Border")->SetValue(u"Width", CVariant(3));
    IClassProperty* second = root.AddChild(u"_item");
    first->SetValue(u"n", CVariant(1));
    second->SetValue(u"n", CVariant(2));

    EXPECT_EQ(root.FindChild(u"_item"), first);
    EXPECT_EQ(root.FindChild(u"Missing"), nullptr);
    QVector<IClassProperty*> items;
    root.GetChildren(u"_item", items);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], first);
    EXPECT_EQ(items[1], second);
    // items still holds two entries from the call before. A search without a match empties the
    // list, whereas GetValue leaves its output alone.
    root.GetChildren(u"Nothing", items);
    EXPECT_TRUE(items.isEmpty());
    QVector<CString> names;
    root.GetChildNames(names);
    // Two children are named "_item", but a name is given once, at the place of its first child.
    EXPECT_EQ(names, Names({u"_item", u"Border"}));
}

TEST_F(VCClassPropertyTest, EveryNodeAnswersTheSessionOfItsRoot)
{
    CountingDocument document;
    VCClassPropertySession session(&document, true, false);
    VCClassProperty* root = session.GetRoot();
    IClassProperty* deep = root->AddChild(u"a")->AddChild(u"b");
    EXPECT_EQ(deep->GetSession(), &session);
    EXPECT_TRUE(deep->WritesAllValues());
    EXPECT_FALSE(deep->FillsDefaults());
    // deep was made before this change, so it has to ask the session each time and not keep the
    // setting it was added under.
    session.SetFillsDefaults(true);
    EXPECT_TRUE(deep->FillsDefaults());

    deep->GetSession()->StepProgress();
    deep->GetSession()->StepProgress();
    EXPECT_EQ(document.steps, 2);
    EXPECT_EQ(session.GetProgressSteps(), 2);
    EXPECT_EQ(deep->GetSession()->GetDocument()->QueryService(IDocument::ExportNameRegistry), &document);

    // Without a session: normal writing (defaults left out), no defaults filled.
    VCClassProperty loose;
    EXPECT_EQ(loose.AddChild(u"x")->GetSession(), nullptr);
    EXPECT_FALSE(loose.WritesAllValues());
    EXPECT_FALSE(loose.FillsDefaults());
    VCClassPropertySession noDocument;
    noDocument.StepProgress(); // nothing to step, and no crash
    // The session counts the step itself; without a document only the passing on falls away.
    EXPECT_EQ(noDocument.GetProgressSteps(), 1);
}

// Subtrees moved or copied between trees answer the session of the tree
// they land in, down to their deepest nodes.
TEST_F(VCClassPropertyTest, MovedAndCopiedSubtreesAnswerTheirNewRootsSession)
{
    // Filling defaults is on because a node without a session answers false, so FillsDefaults
    // tells a landed node from a loose one.
    VCClassPropertySession session(nullptr, false, true);
    // Two levels below the root, so the landed nodes have to find a session that does not belong
    // to their direct parent.
    VCClassProperty* target = session.GetRoot()->AddChildNode(u"a")->AddChildNode(u"b");

    // Follows the last child of each level until a node has none. In a tree with x, y, z in one
    // line and w beside x, that is w.
    const auto deepest = [](VCClassProperty& node) {
        VCClassProperty* at = &node;
        while (at->GetChildCount() > 0)
            at = at->GetChildAt(at->GetChildCount() - 1);
        return at;
    };
    // The tree belongs to no session, and its two branches differ in depth, three levels and one.
    const auto looseTree = [] {
        auto tree = std::make_unique<VCClassProperty>();
        tree->AddChildNode(u"x")->AddChildNode(u"y")->AddChildNode(u"z");
        tree->AddChildNode(u"w");
        return tree;
    };

    enum class How { Move, Copy, BuildForThenMove };
    struct Case
    {
        const char* name;
        How how;
    };
    for (const Case& c : {Case{"moved in", How::Move}, Case{"copied in", How::Copy},
                          Case{"built for it, then moved in", How::BuildForThenMove}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<VCClassProperty> loose;
        if (c.how == How::BuildForThenMove) {
            loose = std::make_unique<VCClassProperty>();
            // Lets nodes answer the target's session before they are part of its tree, as the
            // check at the end of this branch shows.
            loose->BuildFor(*target);
            loose->AddChildNode(u"x")->AddChildNode(u"y")->AddChildNode(u"z");
            loose->AddChildNode(u"w");
            EXPECT_EQ(deepest(*loose)->GetSession(), &session);
        } else {
            loose = looseTree();
            ASSERT_EQ(deepest(*loose)->GetSession(), nullptr);
        }
        if (c.how != How::Copy)
            target->TakeContentFrom(*loose);
        else
            target->CopyFrom(*loose);
        // The children x and w land directly below target; the loose root itself does not come
        // along as a level of its own.
        ASSERT_EQ(target->GetChildCount(), 2);
        // The nodes x, y, z and w in turn, so one that was missed halfway down would show as well.
        for (VCClassProperty* node : {target->GetChildAt(0), target->GetChildAt(0)->GetChildAt(0),
                                      target->GetChildAt(0)->GetChildAt(0)->GetChildAt(0), target->GetChildAt(1)}) {
            EXPECT_EQ(node->GetSession(), &session);
            EXPECT_EQ(node->GetRoot(), session.GetRoot());
            EXPECT_TRUE(node->FillsDefaults());
        }
        // Nodes added below the landed subtree answer it too.
        EXPECT_EQ(deepest(*target)->AddChild(u"more")->GetSession(), &session);
        // Moved back out, the same nodes answer no session.
        VCClassProperty out;
        out.TakeContentFrom(*target);
        // The node reached here is "more", made while its tree belonged to the session, so it must
        // lose a session it has had from the start.
        EXPECT_EQ(deepest(out)->GetSession(), nullptr);
        EXPECT_EQ(out.GetChildAt(0)->GetChildAt(0)->GetRoot(), &out);
        // Taking the content empties the source, so the next case starts again from a target
        // without children.
        EXPECT_EQ(target->GetChildCount(), 0);
    }
    // A subtree of the session's own tree moved into one of its nodes.
    VCClassProperty* left = session.GetRoot()->AddChildNode(u"left");
    left->AddChildNode(u"p")->AddChildNode(u"q");
    VCClassProperty* right = session.GetRoot()->AddChildNode(u"right");
    // Takes q out of p and into right. Source and target share one root, so leaving the old place
    // must not cost q its session.
    right->TakeContentFrom(*left->GetChildAt(0));
    EXPECT_EQ(right->GetChildAt(0)->GetSession(), &session);
}

TEST_F(VCClassPropertyTest, PutObjectAndTakeObjectRecreateTheObject)
{
    VCClassProperty node;
    {
        // The source objects end with this block, so whatever is taken out below can come only
        // from the data in the node.
        PropThing thing(u"outer", 3);
        thing.m_items.push_back(std::make_unique<PropThing>(u"first", 1));
        thing.m_items.push_back(std::make_unique<PropThing>(u"second", 2));
        // A value keyed like the class attribute cannot clash with it.
        node.PutObject("PropThing", &thing);
        node.SetValue(u"class", CVariant(u"NotAClass"));
    }
    EXPECT_EQ(PropThing::s_alive, 0);
    EXPECT_TRUE(node.GetClassName() == u"PropThing");
    QVector<CString> names;
    node.GetValueNames(names);
    EXPECT_EQ(names, Names({u"Name", u"Count", u"class"}));

    IPropHandler* object = nullptr;
    ASSERT_TRUE(node.TakeObject(object, RUNTIME_CLASS(VCObject)));
    auto* thing = dynamic_cast<PropThing*>(object);
    ASSERT_NE(thing, nullptr);
    EXPECT_TRUE(thing->m_name == u"outer");
    EXPECT_EQ(thing->m_count, 3);
    ASSERT_EQ(thing->m_items.size(), 2u);
    EXPECT_TRUE(thing->m_items[1]->m_name == u"second");
    // The outer object and its two items, all made by TakeObject, since the originals are gone.
    EXPECT_EQ(PropThing::s_alive, 3);
    // The object belongs to the caller after a successful TakeObject and has to be given up,
    // together with the items it owns.
    node.DiscardObject(object);
    EXPECT_EQ(PropThing::s_alive, 0);
}

TEST_F(VCClassPropertyTest, TakeObjectRefusals)
{
    struct Case
    {
        const char* storedClass;
        const CRuntimeClass* expected;
    };
    const Case cases[] = {
        {"PropThing", RUNTIME_CLASS(OtherThing)}, // not the expected class: refused before creating
        {"OtherThing", RUNTIME_CLASS(PropThing)},
        {"NoSuchClass", nullptr},  // not registered
        {"VCObject", nullptr},     // not creatable
        {"PlainObject", nullptr},  // created, but no property handler: deleted
        {"FailingThing", nullptr}, // its reading fails: deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedClass);
        VCClassProperty node;
        node.SetClassName(CString::FromUtf8(c.storedClass));
        const int createdBefore = PropThing::s_alive + OtherThing::s_alive;
        // An address that is compared but never followed. Unlike null, it shows when a refusal
        // clears the output.
        IPropHandler* sentinel = reinterpret_cast<IPropHandler*>(&node);
        IPropHandler* object = sentinel;
        EXPECT_FALSE(node.TakeObject(object, c.expected));
        EXPECT_EQ(object, sentinel) << "the output is left as it was";
        EXPECT_EQ(PropThing::s_alive + OtherThing::s_alive, createdBefore);
        EXPECT_EQ(PlainObject::s_alive, 0);
        EXPECT_EQ(FailingThing::s_alive, 0);
    }

    // A node without a class name holds no object.
    VCClassProperty empty;
    empty.SetValue(u"Name", CVariant(u"x"));
    IPropHandler* object = nullptr;
    EXPECT_FALSE(empty.TakeObject(object));
    EXPECT_EQ(object, nullptr);
}

TEST_F(VCClassPropertyTest, TakeObjectChecksExpectedBeforeCreating)
{
    // The factory's counter would show any instance made and dropped, even
    // one deleted at once.
    static const CRuntimeClass countedClass = {"CountedPropThing", sizeof(PropThing), 1, &Counter::Make,
                                               &PropThing::GetThisClass};
    // The registry keeps hold of the record, which is why it is static and not a local of this
    // test.
    CRuntimeClass::Register(&countedClass);
    VCClassProperty node;
    node.SetClassName(u"CountedPropThing");
    IPropHandler* object = nullptr;
    EXPECT_FALSE(node.TakeObject(object, RUNTIME_CLASS(OtherThing)));
    // Still 0: the classes were compared by their records before Make ran. The 1 below shows that
    // the counter does count when an object is made.
    EXPECT_EQ(Counter::made, 0);
    ASSERT_TRUE(node.TakeObject(object, RUNTIME_CLASS(PropThing)));
    EXPECT_EQ(Counter::made, 1);
    node.DiscardObject(object);
}

TEST_F(VCClassPropertyTest, TakeObjectFindsEachNameItsOwnClassAndOneRegisteredLater)
{
    // More names than the lookup remembers, each its own record; the
    // registry keeps the records, so they live to the end.
    constexpr int kClasses = 200;
    // Held through pointers that are not deleted, so the names and records stay valid even while
    // other static objects are destroyed.
    static auto* const names = new std::vector<std::string>;
    static auto* const classes = new std::vector<CRuntimeClass>;
    // Repeated in one process, the test finds the names filled. It then skips both the filling and
    // the refusals that hold only before registration.
    const bool registered = !names->empty();
    if (!registered) {
        for (int i = 0; i < kClasses; ++i)
            names->push_back("NumberedPropThing" + std::to_string(i));
        // Starts after the last name is in place: a growing vector moves its strings, which could
        // leave a record with a dangling c_str.
        for (const std::string& name : *names)
            classes->push_back(
                CRuntimeClass{name.c_str(), sizeof(PropThing), 1, &Counter::Make, &PropThing::GetThisClass});
    }

    const auto take = [](int i, const CRuntimeClass* expected) {
        VCClassProperty node;
        node.SetClassName(CString::FromUtf8((*names)[size_t(i)].c_str()));
        IPropHandler* object = nullptr;
        const bool taken = node.TakeObject(object, expected);
        // Objects made by a successful call are discarded at once, or the count in TearDown would
        // not come back to zero.
        if (taken)
            node.DiscardObject(object);
        return taken;
    };
    // Not registered yet: refused, and not remembered as refused.
    if (!registered) {
        for (int i = 0; i < kClasses; ++i)
            EXPECT_FALSE(take(i, nullptr)) << i;
        // Registered only when the vector is full, as adding another record could move those the
        // registry already points to.
        for (const CRuntimeClass& cls : *classes)
            CRuntimeClass::Register(&cls);
    }
    // Only its own record is found for each name: another name's record as
    // the expected class refuses.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kClasses; ++i) {
            EXPECT_TRUE(take(i, &(*classes)[size_t(i)])) << i;
            // The next record in the list is the wrong class: 0 is tried against 1 and, by the
            // remainder, 199 against 0. In the second round each name comes back after 199 others
            // were looked up.
            EXPECT_FALSE(take(i, &(*classes)[size_t((i + 1) % kClasses)])) << i;
        }
}

TEST_F(VCClassPropertyTest, PutObjectWithoutNameOrObjectStoresNothing)
{
    VCClassProperty node;
    PropThing thing(u"x", 1);
    node.PutObject(nullptr, &thing);
    node.PutObject("", &thing);
    node.PutObject("PropThing", nullptr);
    // Neither a class name nor a value may be left by the three calls, which lack a name, have an
    // empty one, or lack the object.
    EXPECT_FALSE(node.HasObject());
    EXPECT_EQ(node.GetValueCount(), 0);
}

TEST_F(VCClassPropertyTest, CopyFromAndEqualityCoverTheWholeSubtree)
{
    VCClassProperty a;
    a.SetClassName(u"Tree");
    a.SetValue(u"k", CVariant(1));
    IClassProperty* item = a.AddChild(u"_item");
    item->SetValue(u"deep", CVariant(u"v"));
    item->AddChild(u"_item")->SetValue(u"deeper", CVariant(2.0));

    VCClassProperty b;
    // CopyFrom replaces and does not merge: if this value stayed, the nodes would not be equal.
    b.SetValue(u"old", CVariant(0));
    b.CopyFrom(a);
    EXPECT_TRUE(b == a);
    // A child that was shared, or copied with its links, would still name a as its parent.
    EXPECT_EQ(b.GetChildAt(0)->GetParent(), &b);

    // Changes only the deepest value, so equality has to go down both levels to notice. It also
    // shows that b has nodes of its own.
    b.GetChildAt(0)->GetChildAt(0)->SetValue(u"deeper", CVariant(3.0));
    EXPECT_FALSE(b == a);
    // Made equal again before each change, so that every inequality has a single cause.
    b.CopyFrom(a);
    b.SetClassName(u"Other");
    EXPECT_FALSE(b == a);
    b.CopyFrom(a);
    // A child without values or children still counts as a difference.
    b.AddChild(u"_item");
    EXPECT_FALSE(b == a);

    // Copying a node's own child into it keeps the child's content.
    VCClassProperty c;
    c.CopyFrom(a);
    // The source is part of the target, so clearing c's children before copying would destroy what
    // is to be copied. The result is compared with a's child, since c's own has been replaced.
    c.CopyFrom(*c.GetChildAt(0));
    EXPECT_TRUE(c == *a.GetChildAt(0));
}
