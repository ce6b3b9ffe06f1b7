/*
 * Tests the placing, deletion, search, visiting, undo, repair, archive and property operations of
 * Tree. Most tests build a Forest from a short text, run an operation and compare the text that
 * Describe gives back, while Faults checks the links behind it. Tables drive the larger groups,
 * with a fresh forest for each case. The fixture compares the count of live test nodes before and
 * after a test, so a test that deletes nodes itself must also make the forest forget them. The
 * later tests read the stored last-child link directly and run chains of a million siblings.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TreeTestNodes.h"
#include "model/commands/TreeConnection.h"
#include "model/visitors/Visitor.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {

// A forest built from text: roots separated by ';', siblings by ',', children
// in parentheses. A number makes a TestNode with that id, "m7" a MarkNode,
// "s7" a SubMarkNode: "1(2,3(5,6),4);9;7,8".
class Forest
{
public:
    // Each pass reads one chain of siblings. For "1(2,3);9" the first ParseChain consumes "1(2,3)"
    // and returns node 1, the ';' is stepped over, and the second pass returns node 9. The text
    // has to be well formed: a character that ParseNode does not know is not consumed, and the
    // loop would not end.
    explicit Forest(const std::string& text)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            Tree* first = ParseChain(text, at, nullptr);
            m_roots.push_back(first);
            if (at < text.size() && text[at] == ';')
                ++at;
        }
    }
    // Deleting the roots is enough, since the head of a parentless chain takes the rest of the
    // chain and each node takes its subtree. The roots are collected once, before the first
    // delete, and come from the current links, because the tests move nodes about.
    ~Forest()
    {
        for (Tree* root : Roots())
            delete root;
    }
    Forest(const Forest&) = delete;
    Forest& operator=(const Forest&) = delete;

    // Id 0 gives a null node, which the tables use for a null argument and for "nothing found".
    // Another id must still be listed, or at() throws.
    TestNode* operator[](int id) const { return id ? m_nodes.at(id) : nullptr; }

    // Every parentless node without a previous sibling, ordered by id.
    std::vector<Tree*> Roots() const
    {
        std::vector<Tree*> roots;
        // This reads the links of each listed node, so a deleted node must have been forgotten
        // before. The map is sorted by id, so the text's order of roots is not kept: "1;9;7,8"
        // comes out as 1, then 7 with 8, then 9.
        for (const auto& [id, node] : m_nodes) {
            if (!node->GetParent() && !node->GetPreviousSibling())
                roots.push_back(node);
        }
        return roots;
    }

    std::string Describe() const
    {
        std::string out;
        for (Tree* root : Roots())
            out += (out.empty() ? "" : ";") + Shape(root);
        return out;
    }

    // Stops at the first root with a fault and gives its description; an empty text means that the
    // links of the whole forest agree.
    std::string Faults() const
    {
        for (Tree* root : Roots()) {
            std::string faults = LinkFaults(root);
            if (!faults.empty())
                return faults;
        }
        return {};
    }

    // The tests that delete nodes themselves say so.
    void Forget(int id) { m_nodes.erase(id); }

private:
    // Reads siblings separated by ',' and calls itself for the children of a node followed by '('.
    // The position is shared by the levels, so after the inner call it stands on the ')' that
    // closes it. Under a parent the nodes are appended as children; without one each is linked
    // after the node before it. In "2,3(5,6),4" the nodes 5 and 6 are read before 4, and the
    // caller gets node 2.
    Tree* ParseChain(const std::string& text, std::size_t& at, Tree* parent)
    {
        Tree* first = nullptr;
        Tree* last = nullptr;
        while (at < text.size()) {
            TestNode* node = ParseNode(text, at);
            if (parent)
                parent->AppendChild(node);
            else if (last)
                last->InsertAfter(node);
            if (!first)
                first = node;
            last = node;
            if (at < text.size() && text[at] == '(') {
                ++at;
                ParseChain(text, at, node);
                ++at; // ')'
            }
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        return first;
    }

    TestNode* ParseNode(const std::string& text, std::size_t& at)
    {
        char kind = 'n';
        // The letter only chooses the class. It is not part of the id, and the texts made from a
        // tree show the number alone, so "s4" comes back as "4".
        if (text[at] == 'm' || text[at] == 's')
            kind = text[at++];
        int id = 0;
        // Builds the number digit by digit: "12" gives 1, then 1 * 10 + 2 = 12. The cast is needed
        // because isdigit is undefined for negative char values.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            id = id * 10 + (text[at++] - '0');
        TestNode* node = kind == 'm'   ? new MarkNode(id)
                         : kind == 's' ? new SubMarkNode(id)
                                       : new TestNode(id);
        // Ids must be distinct within a forest: a second node with the same id would replace the
        // first in the map, and the first could no longer be looked up.
        m_nodes[id] = node;
        return node;
    }

    std::vector<Tree*> m_roots;
    std::map<int, TestNode*> m_nodes;
};

// Holds the balance of live test nodes for each test. The locals of a test body, its Forest among
// them, are destroyed before TearDown runs, so a difference there means a node lost or freed once
// too often.
class TreeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterTreeTestClasses(); }
    void SetUp() override { m_liveAtStart = TestNode::s_live; }
    void TearDown() override
    {
        EXPECT_EQ(TestNode::s_live, m_liveAtStart) << "nodes leaked or deleted twice";
    }

    int m_liveAtStart = 0;
};

// The caller owns the tree. A failing read leaves here as an exception and returns nothing, which
// the tests of archive errors rely on.
Tree* ReadTree(const QByteArray& bytes)
{
    Tree* tree = nullptr;
    ArchiveLoad(bytes, [&](CArchive& ar) { tree = static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree))); });
    return tree;
}

// The old archive form, written by hand: each node's body holds its schema
// (0), its first child with the rest of its children, its own next sibling
// with the rest of its chain, and then the id of the test node.
void WriteOldForm(CArchive& ar, const Tree* node)
{
    if (!node) {
        ar.WriteObject(nullptr);
        return;
    }
    ar.WriteClass(node->GetRuntimeClass());
    // WriteClass and MapObject do the part of WriteObject that precedes the body: the class and
    // the object's number. WriteObject itself can't be used, because it would call the node's
    // Serialize and so write the present form. The number must be taken before the body, or later
    // references in the archive would be off by one.
    ar.MapObject(node);
    ar << LONG(0);
    WriteOldForm(ar, node->GetFirstChild());
    // The sibling is written inside the body of the node before it, so a chain nests as deeply as
    // it is long. For 1(2,3) node 3 lies within 2, which lies within 1, and the ids come out as 3,
    // 2, 1.
    WriteOldForm(ar, node->GetNextSibling());
    if (const auto* test = dynamic_cast<const TestNode*>(node))
        ar << test->m_id;
}

// ---------------------------------------------------------------------------
// Ordering operations

using PlaceOp = void (Tree::*)(Tree*);

// One call on a fresh forest. The expected text covers the whole forest, so a node that vanished
// or was left behind in its old place shows up as well.
struct PlaceCase
{
    const char* name;
    PlaceOp op; // null: Unlink of the receiver
    int receiver;
    int node; // 0: a null node
    const char* expected;
};

constexpr const char* kOrderForest = "1(2,3(5,6),4);9;7,8";
// The same forest as Describe orders it, with the chain of 7 before 9. A case that expects this
// text says that the call was refused or had nothing to change.
constexpr const char* kUnchanged = "1(2,3(5,6),4);7,8;9";

// A node moves with its subtree and leaves its old place. The calls that must change nothing pass
// a null node, the receiver itself, one of its ancestors or, in several cases, a node below it.
// AppendChildList takes the named node and the siblings after it: from 3 it moves 3 and 4 to 9 and
// leaves 2 under 1. The list is refused as a whole if an ancestor of the receiver is in it, as
// when 5 is given the chain 2, 3, 4, since 3 is the parent of 5.
const PlaceCase kPlaceCases[] = {
    {"AppendChild moves a detached node last", &Tree::AppendChild, 1, 9, "1(2,3(5,6),4,9);7,8"},
    {"AppendChild moves a node between parents", &Tree::AppendChild, 3, 2, "1(3(5,6,2),4);7,8;9"},
    {"AppendChild of the receiver itself", &Tree::AppendChild, 1, 1, kUnchanged},
    {"AppendChild of a grandchild", &Tree::AppendChild, 1, 5, kUnchanged},
    {"AppendChild of an ancestor", &Tree::AppendChild, 5, 3, kUnchanged},
    {"AppendChild of a null node", &Tree::AppendChild, 1, 0, kUnchanged},
    {"InsertFirstChild of the second child", &Tree::InsertFirstChild, 1, 3, kUnchanged},
    {"InsertFirstChild before existing children", &Tree::InsertFirstChild, 3, 9, "1(2,3(9,5,6),4);7,8"},
    {"InsertFirstChild into a leaf", &Tree::InsertFirstChild, 2, 4, "1(2(4),3(5,6));7,8;9"},
    {"InsertFirstChild of the root below its leaf", &Tree::InsertFirstChild, 6, 1, kUnchanged},
    {"InsertFirstSibling under a parent", &Tree::InsertFirstSibling, 4, 9, "1(9,2,3(5,6),4);7,8"},
    {"InsertFirstSibling into another family", &Tree::InsertFirstSibling, 6, 2, "1(3(2,5,6),4);7,8;9"},
    {"InsertFirstSibling of a parentless chain", &Tree::InsertFirstSibling, 8, 9, "1(2,3(5,6),4);9,7,8"},
    {"InsertFirstSibling of the receiver's parent", &Tree::InsertFirstSibling, 5, 3, kUnchanged},
    {"AppendSibling under a parent", &Tree::AppendSibling, 2, 9, "1(2,3(5,6),4,9);7,8"},
    {"AppendSibling of a sibling", &Tree::AppendSibling, 4, 2, "1(3(5,6),4,2);7,8;9"},
    {"AppendSibling of a parentless chain", &Tree::AppendSibling, 7, 9, "1(2,3(5,6),4);7,8,9"},
    {"AppendSibling of a child of the receiver", &Tree::AppendSibling, 3, 5, kUnchanged},
    {"InsertBefore a middle child", &Tree::InsertBefore, 3, 9, "1(2,9,3(5,6),4);7,8"},
    {"InsertBefore a first child", &Tree::InsertBefore, 2, 4, "1(4,2,3(5,6));7,8;9"},
    {"InsertBefore the head of a parentless chain", &Tree::InsertBefore, 7, 9, "1(2,3(5,6),4);9,7,8"},
    {"InsertBefore of the root", &Tree::InsertBefore, 5, 1, kUnchanged},
    {"InsertAfter a middle child", &Tree::InsertAfter, 3, 9, "1(2,3(5,6),9,4);7,8"},
    {"InsertAfter a last child", &Tree::InsertAfter, 4, 2, "1(3(5,6),4,2);7,8;9"},
    {"InsertAfter moves a subtree into a chain", &Tree::InsertAfter, 8, 3, "1(2,4);7,8,3(5,6);9"},
    {"InsertAfter of a child of the receiver", &Tree::InsertAfter, 3, 5, kUnchanged},
    {"InsertAfter of the receiver's parent", &Tree::InsertAfter, 5, 3, kUnchanged},
    {"AppendChildList from a middle child", &Tree::AppendChildList, 9, 3, "1(2);7,8;9(3(5,6),4)"},
    {"AppendChildList from a first child", &Tree::AppendChildList, 9, 2, "1;7,8;9(2,3(5,6),4)"},
    {"AppendChildList of a parentless chain", &Tree::AppendChildList, 4, 7, "1(2,3(5,6),4(7,8));9"},
    {"AppendChildList after existing children", &Tree::AppendChildList, 3, 4, "1(2,3(5,6,4));7,8;9"},
    {"AppendChildList of a chain holding an ancestor", &Tree::AppendChildList, 5, 2, kUnchanged},
    {"AppendChildList of a grandchild", &Tree::AppendChildList, 1, 5, kUnchanged},
    {"AppendChildList of the receiver", &Tree::AppendChildList, 3, 3, kUnchanged},
    {"Unlink of a middle child", nullptr, 3, 0, "1(2,4);3(5,6);7,8;9"},
    {"Unlink of a chain head", nullptr, 7, 0, "1(2,3(5,6),4);7;8;9"},
    {"Unlink of a lone node", nullptr, 9, 0, kUnchanged},
};

TEST_F(TreeTest, OrderingOperationsPlaceNodesAndKeepTheirGuards)
{
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        Forest forest(kOrderForest);
        // Unlink takes no argument and so doesn't fit PlaceOp; a null pointer marks its cases, and
        // calling through it would be undefined.
        if (c.op)
            (forest[c.receiver]->*c.op)(forest[c.node]);
        else
            forest[c.receiver]->Unlink();
        EXPECT_EQ(forest.Describe(), c.expected);
        // The right text doesn't prove that the links pointing back are right too, so they are
        // checked separately.
        EXPECT_EQ(forest.Faults(), "");
    }
}

TEST_F(TreeTest, SiblingsOfAParentlessChain)
{
    Forest forest("7,8,9");
    EXPECT_EQ(forest[9]->GetFirstSibling(), forest[7]);
    EXPECT_EQ(forest[7]->GetLastSibling(), forest[9]);
    EXPECT_EQ(forest[8]->GetFirstSibling(), forest[7]);
    // A null pointer is not an ancestor, not even of a node that has no parent.
    EXPECT_FALSE(forest[8]->HasAncestor(nullptr));

    Forest nested("1(2(3))");
    // Ancestry reaches over more than one level, here from 3 past 2 to 1, but a node is not its
    // own ancestor.
    EXPECT_TRUE(nested[3]->HasAncestor(nested[1]));
    EXPECT_FALSE(nested[3]->HasAncestor(nested[3]));
    EXPECT_FALSE(nested[1]->HasAncestor(nested[3]));
}

TEST_F(TreeTest, CopyStartsDetached)
{
    Forest forest("1(2(3),4)");
    // A copy must take no links. If it shared the child of 2, node 3 would belong to two parents,
    // and the copy's destructor at the end of the test would delete it under the forest.
    Tree copy(*forest[2]);
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_EQ(copy.GetFirstChild(), nullptr);
    EXPECT_EQ(copy.GetPreviousSibling(), nullptr);
    EXPECT_EQ(copy.GetNextSibling(), nullptr);

    // Assignment leaves the target's links alone: 4 stays the last child of 1 and gains none of
    // the children of 2. The cast selects Tree's own operator.
    Tree& same = (static_cast<Tree&>(*forest[4]) = *forest[2]);
    EXPECT_EQ(&same, forest[4]);
    EXPECT_EQ(forest.Describe(), "1(2(3),4)");
    EXPECT_EQ(forest.Faults(), "");
}

// ---------------------------------------------------------------------------
// Deletion

// Deleting the first node of a parentless chain deletes the chain; a node in
// the middle of one takes what follows it; a child takes only its subtree.
TEST_F(TreeTest, DeletingANodeDeletesWhatItOwns)
{
    struct Case
    {
        const char* forest;
        int deleted;
        std::vector<int> gone;
        const char* left;
    };
    // In "1,2(3),4" deleting 2 takes its child 3 and also 4, which follows it in a parentless
    // chain. In "1(2(3,4),5,6)" the node 2 has a parent, so 5 and 6 survive.
    const Case cases[] = {
        {"1(2),3(4(5)),6;7", 1, {1, 2, 3, 4, 5, 6}, "7"},
        {"1,2(3),4", 2, {2, 3, 4}, "1"},
        {"1(2(3,4),5,6)", 2, {2, 3, 4}, "1(5,6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forest);
        Forest forest(c.forest);
        const int live = TestNode::s_live;
        delete forest[c.deleted];
        // The ids must be forgotten before Describe and the forest's destructor, both of which
        // read each node still listed.
        for (int id : c.gone)
            forest.Forget(id);
        EXPECT_EQ(TestNode::s_live, live - static_cast<int>(c.gone.size()));
        EXPECT_EQ(forest.Describe(), c.left);
        EXPECT_EQ(forest.Faults(), "");
    }
}

// ---------------------------------------------------------------------------
// Searches

enum class Search
{
    First,
    Last,
    Next,
    Previous
};

struct FindCase
{
    const char* name;
    Search search;
    int from;
    const CRuntimeClass* cls;
    // testSelf says whether the start node itself may be the answer.
    bool testSelf;
    // Passed on only for Next and Previous; the other two searches take no such flag.
    bool descend;
    int expected; // 0: nothing
};

// 10 is a plain TestNode root; m = MarkNode, s = SubMarkNode (a MarkNode too).
constexpr const char* kFindForest = "10(m1(2,s3),4(m5),6(7))";

// In document order the nodes are 10, 1, 2, 3, 4, 5, 6, 7, and 1, 3 and 5 match MarkNode. Next
// climbs past ancestors without answering them, so 3 leads to 5. From 4, Previous answers 3 when
// it may look inside sibling 1, and 1 itself when it may not. From 7 it passes the parent 6, and
// from there on it looks inside siblings even without the flag, so it finds 5 below 4.
const FindCase kFindCases[] = {
    {"first below the root", Search::First, 10, RUNTIME_CLASS(MarkNode), false, false, 1},
    {"first with self when self does not match", Search::First, 10, RUNTIME_CLASS(MarkNode), true, false, 1},
    {"first with self when self matches", Search::First, 1, RUNTIME_CLASS(MarkNode), true, false, 1},
    {"first without self finds a derived class", Search::First, 1, RUNTIME_CLASS(MarkNode), false, false, 3},
    {"first in a subtree without matches", Search::First, 6, RUNTIME_CLASS(MarkNode), false, false, 0},
    {"first of the exact derived class", Search::First, 10, RUNTIME_CLASS(SubMarkNode), false, false, 3},
    {"last below the root", Search::Last, 10, RUNTIME_CLASS(MarkNode), false, false, 5},
    {"last inside a subtree", Search::Last, 1, RUNTIME_CLASS(MarkNode), false, false, 3},
    {"last of a leaf without self", Search::Last, 3, RUNTIME_CLASS(MarkNode), false, false, 0},
    {"last of a leaf with self", Search::Last, 3, RUNTIME_CLASS(MarkNode), true, false, 3},
    {"next from a first child", Search::Next, 2, RUNTIME_CLASS(MarkNode), false, false, 3},
    {"next from the last node of a subtree skips its ancestor", Search::Next, 3, RUNTIME_CLASS(MarkNode),
     false, false, 5},
    {"next with descend enters the subtree", Search::Next, 1, RUNTIME_CLASS(MarkNode), false, true, 3},
    {"next without descend skips the subtree", Search::Next, 1, RUNTIME_CLASS(MarkNode), false, false, 5},
    {"next with self", Search::Next, 1, RUNTIME_CLASS(MarkNode), true, true, 1},
    {"next after the last match", Search::Next, 5, RUNTIME_CLASS(MarkNode), false, true, 0},
    {"next never answers an ancestor", Search::Next, 7, RUNTIME_CLASS(TestNode), false, true, 0},
    {"previous with descend on a first child answers its parent", Search::Previous, 2,
     RUNTIME_CLASS(MarkNode), false, true, 1},
    {"previous without flags on a first child answers its parent", Search::Previous, 2,
     RUNTIME_CLASS(MarkNode), false, false, 1},
    {"previous with descend takes the last match of a sibling", Search::Previous, 4, RUNTIME_CLASS(MarkNode),
     false, true, 3},
    {"previous without descend tests siblings only", Search::Previous, 4, RUNTIME_CLASS(MarkNode), false,
     false, 1},
    {"previous with descend across a sibling without matches", Search::Previous, 6, RUNTIME_CLASS(MarkNode),
     false, true, 5},
    {"previous without descend across siblings", Search::Previous, 6, RUNTIME_CLASS(MarkNode), false, false,
     1},
    {"previous above the parent always descends", Search::Previous, 7, RUNTIME_CLASS(MarkNode), false, false,
     5},
    {"previous with self", Search::Previous, 5, RUNTIME_CLASS(MarkNode), true, false, 5},
    {"previous from the first match", Search::Previous, 1, RUNTIME_CLASS(MarkNode), false, true, 0},
};

// The const start makes overload resolution pick the const searches; the twin below does the same
// for the others, so both sets run over one table.
const Tree* RunSearch(const FindCase& c, const Tree* from)
{
    switch (c.search) {
    case Search::First:
        return from->FindFirstOfClass(c.cls, c.testSelf);
    case Search::Last:
        return from->FindLastOfClass(c.cls, c.testSelf);
    case Search::Next:
        return from->FindNextOfClass(c.cls, c.testSelf, c.descend);
    case Search::Previous:
        return from->FindPreviousOfClass(c.cls, c.testSelf, c.descend);
    }
    // Reached only with a value outside the enum.
    return nullptr;
}

Tree* RunSearch(const FindCase& c, Tree* from)
{
    switch (c.search) {
    case Search::First:
        return from->FindFirstOfClass(c.cls, c.testSelf);
    case Search::Last:
        return from->FindLastOfClass(c.cls, c.testSelf);
    case Search::Next:
        return from->FindNextOfClass(c.cls, c.testSelf, c.descend);
    case Search::Previous:
        return from->FindPreviousOfClass(c.cls, c.testSelf, c.descend);
    }
    return nullptr;
}

TEST_F(TreeTest, FindOfClassOverFlagCombinations)
{
    Forest forest(kFindForest);
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(c.name);
        Tree* from = forest[c.from];
        const Tree* found = RunSearch(c, from);
        // The type of the start node picks the overload, and both must give the same node. An
        // expected id of 0 turns into null through the forest's operator.
        const Tree* foundConst = RunSearch(c, static_cast<const Tree*>(from));
        EXPECT_EQ(found, static_cast<const Tree*>(forest[c.expected]));
        EXPECT_EQ(foundConst, found);
    }
}

// ---------------------------------------------------------------------------
// Visitors

class RecordingVisitor : public Visitor
{
public:
    // Maps a node's id to the answer given for it; ids not listed answer 0. In the walks below 0
    // goes on, 1 skips the node's children, 2 ends the walk, and 3 is treated like 0.
    explicit RecordingVisitor(std::map<int, int> answers = {}) : m_answers(std::move(answers)) {}

    int VisitObject(Tree* node) override
    {
        // The cast is unchecked, so this visitor may only walk trees made of test nodes.
        const int id = static_cast<TestNode*>(node)->m_id;
        m_visited += (m_visited.empty() ? "" : ",") + std::to_string(id);
        const auto it = m_answers.find(id);
        if (it == m_answers.end())
            return 0;
        // Reached only for ids that have an answer, so a node in m_deletes must have one too. That
        // answer should be 1, which keeps the walk from looking for children in a deleted node.
        // The id was copied before, and node is not read again here.
        if (m_deletes.contains(id))
            delete node;
        return it->second;
    }

    std::map<int, int> m_answers;
    std::set<int> m_deletes;
    std::string m_visited;
};

struct WalkCase
{
    const char* name;
    bool visitSelf;
    std::map<int, int> answers;
    std::string visited;
    int result;
};

TEST_F(TreeTest, WalkVisitorFollowsTheAnswers)
{
    // The forest is 1(2(3,4),5(6),7). Answer 1 at node 2 leaves out 3 and 4 and goes on with 5.
    // The walk itself returns 2 only if it was stopped; a skip, even at the root, still gives 0.
    const WalkCase cases[] = {
        {"all go on", true, {}, "1,2,3,4,5,6,7", 0},
        {"without the root", false, {}, "2,3,4,5,6,7", 0},
        {"skip a subtree", true, {{2, 1}}, "1,2,5,6,7", 0},
        {"skip at the root", true, {{1, 1}}, "1", 0},
        {"stop at depth", true, {{3, 2}}, "1,2,3", 2},
        {"stop in a later subtree", true, {{6, 2}}, "1,2,3,4,5,6", 2},
        {"other answers go on", true, {{4, 3}}, "1,2,3,4,5,6,7", 0},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Forest forest("1(2(3,4),5(6),7)");
        RecordingVisitor visitor(c.answers);
        EXPECT_EQ(forest[1]->WalkVisitor(&visitor, c.visitSelf), c.result);
        EXPECT_EQ(visitor.m_visited, c.visited);
    }
}

TEST_F(TreeTest, AVisitorMayDeleteTheNodeItVisits)
{
    Forest forest("1(2(3,4),5(6),7)");
    // Node 2 has children and a next sibling, and 7 is the last child. After either visit the node
    // is gone, so the walk can no longer ask it for its sibling.
    RecordingVisitor visitor({{2, 1}, {7, 1}});
    visitor.m_deletes = {2, 7};
    EXPECT_EQ(visitor.Walk(forest[1]), 0);
    // Nodes 3 and 4 were not visited but died with their parent 2.
    for (int id : {2, 3, 4, 7})
        forest.Forget(id);
    EXPECT_EQ(visitor.m_visited, "1,2,5,6,7");
    EXPECT_EQ(forest.Describe(), "1(5(6))");
    EXPECT_EQ(forest.Faults(), "");
}

TEST_F(TreeTest, NullVisitorsAndNodesStop)
{
    Forest forest("1(2)");
    RecordingVisitor visitor;
    // 2 is the answer that stops a walk, so a null visitor or a null node ends it like a refusal.
    // A real node passes on the visitor's own answer, here 0.
    EXPECT_EQ(forest[1]->Accept(nullptr), 2);
    EXPECT_EQ(forest[1]->WalkVisitor(nullptr, true), 2);
    EXPECT_EQ(visitor.VisitNode(nullptr), 2);
    EXPECT_EQ(visitor.VisitNode(forest[2]), 0);
    EXPECT_EQ(visitor.m_visited, "2");
}

// ---------------------------------------------------------------------------
// Detaching for undo

TEST_F(TreeTest, ConnectionPutsANodeBackWhereItWas)
{
    struct Case
    {
        int node;
        const char* detached;
    };
    // The cases differ in the neighbours that mark the old place: 3 has siblings on both sides, 2
    // has none before it, 4 has none after it, and 5 is an only child with just its parent. The
    // child 5 travels along with 3.
    const Case cases[] = {{3, "1(2,4);3(5)"}, {2, "1(3(5),4);2"}, {4, "1(2,3(5));4"}, {5, "1(2,3,4);5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        Forest forest("1(2,3(5),4)");
        // The test owns the record that Disconnect returns. Each pass ends with the node back in
        // the tree, so the forest frees it in the usual way.
        std::unique_ptr<TreeConnection> connection(forest[c.node]->Disconnect());
        EXPECT_EQ(forest.Describe(), c.detached);
        connection->Reconnect();
        EXPECT_EQ(forest.Describe(), "1(2,3(5),4)");
        EXPECT_EQ(forest.Faults(), "");
        // Redo and undo again.
        connection->Disconnect();
        EXPECT_EQ(forest.Describe(), c.detached);
        connection->Reconnect();
        EXPECT_EQ(forest.Describe(), "1(2,3(5),4)");
    }
}

TEST_F(TreeTest, TheRecordsOwnerDecidesWhatBecomesOfItsNode)
{
    Forest forest("1(2,3(5),4)");
    const int live = TestNode::s_live;
    {
        std::unique_ptr<TreeConnection> connection(forest[3]->Disconnect());
        connection->Reconnect();
        // Back in the tree: deleting through the record leaves it there.
        connection->DeleteNode();
    }
    EXPECT_EQ(TestNode::s_live, live);
    EXPECT_EQ(forest.Describe(), "1(2,3(5),4)");
    {
        std::unique_ptr<TreeConnection> connection(forest[3]->Disconnect());
        // This time the node is still out of the tree, so the record frees it together with its
        // child 5. The live count falls by 2, and the record holds no node afterwards.
        connection->DeleteNode();
        EXPECT_EQ(connection->GetNode(), nullptr);
    }
    forest.Forget(3);
    forest.Forget(5);
    EXPECT_EQ(TestNode::s_live, live - 2);
    EXPECT_EQ(forest.Describe(), "1(2,4)");

    // A lone node has nowhere to go back to and stays out.
    auto* lone = new TestNode(20);
    {
        TreeConnection connection(lone, false);
        connection.Disconnect();
        connection.Reconnect();
        EXPECT_EQ(lone->GetParent(), nullptr);
        EXPECT_EQ(lone->GetPreviousSibling(), nullptr);
        // Reconnect found no place for the node, so it still counts as taken out and is freed
        // here. It was created after the count was taken, which is why the difference stays at the
        // 2 nodes lost earlier.
        connection.DeleteNode();
    }
    EXPECT_EQ(TestNode::s_live, live - 2);
}

TEST_F(TreeTest, DeleteNodeAndDisconnectAndDelete)
{
    Forest forest("1(2(6),3,4);7,8,9");
    const int live = TestNode::s_live;
    // Node 2 takes its child 6 along but not its siblings 3 and 4.
    forest[2]->DisconnectAndDelete();
    forest.Forget(2);
    forest.Forget(6);
    EXPECT_EQ(TestNode::s_live, live - 2);
    EXPECT_EQ(forest.Describe(), "1(3,4);7,8,9");

    // A node of a parentless chain taken out through its record is deleted
    // alone.
    TreeConnection connection(forest[8], true);
    // A plain delete of 8 would take 9 too, because 9 follows it in a parentless chain. Through
    // the record 7 and 9 end up joined.
    connection.DeleteNode();
    forest.Forget(8);
    EXPECT_EQ(TestNode::s_live, live - 3);
    EXPECT_EQ(forest.Describe(), "1(3,4);7,9");
    EXPECT_EQ(forest.Faults(), "");
}

// ---------------------------------------------------------------------------
// Link repair

TEST_F(TreeTest, RelinkChildrenRebuildsBackLinks)
{
    Forest forest("1(2(5,6),3,4)");
    // Four links are spoiled on two levels: the parent of 3 and of 5, and the previous sibling of
    // 4 and of 6. The first-child and next links stay whole, and the tree can be rebuilt from
    // them.
    TestNode::SetParentLink(forest[3], nullptr);
    TestNode::SetPreviousLink(forest[4], nullptr);
    TestNode::SetPreviousLink(forest[6], forest[1]);
    TestNode::SetParentLink(forest[5], forest[4]);
    EXPECT_NE(forest.Faults(), "");
    // One call on the root also mends the level below 2. It returns the last child of the node it
    // was called on.
    EXPECT_EQ(forest[1]->RelinkChildren(), forest[4]);
    EXPECT_EQ(forest.Faults(), "");
    EXPECT_EQ(forest.Describe(), "1(2(5,6),3,4)");
}

TEST_F(TreeTest, RepairLinksCutsLinksThatDoNotPointBack)
{
    Forest forest("1(2(5,6),3(7),4)");
    // 3 does not point back at 2: the chain is cut after 2; the cut-off part
    // (3 with 7, and 4) stays consistent and the test frees it.
    TestNode::SetPreviousLink(forest[3], nullptr);
    // 5 names another parent: 2 loses its children.
    TestNode::SetParentLink(forest[5], forest[4]);
    // Unlike RelinkChildren, which trusts the forward links and rewrites the others, this drops a
    // forward link whose target disagrees.
    forest[1]->RepairLinks();
    EXPECT_EQ(Shape(forest[1]), "1(2)");
    EXPECT_EQ(forest[2]->GetFirstChild(), nullptr);
    EXPECT_EQ(forest[2]->GetNextSibling(), nullptr);
    // What a consistent part kept is walked too: 3's child stays.
    EXPECT_EQ(forest[3]->GetFirstChild(), forest[7]);

    // Free what was cut off: the chain 5,6 and the chain 3(7),4.
    TestNode::SetParentLink(forest[5], nullptr);
    TestNode::SetParentLink(forest[6], nullptr);
    // With neither a parent nor a previous sibling, 5 heads a parentless chain, so this delete
    // takes 6 as well. Had 5 still named a parent, 6 would have been left over.
    delete forest[5];
    TestNode::SetParentLink(forest[3], nullptr);
    TestNode::SetParentLink(forest[4], nullptr);
    // Takes its child 7 and the sibling 4. The previous link of 3 was cleared at the start, so it
    // counts as the head of its chain.
    delete forest[3];
    for (int id : {3, 4, 5, 6, 7})
        forest.Forget(id);
    EXPECT_EQ(forest.Describe(), "1(2)");
}

TEST_F(TreeTest, RepairLinksKeepsAConsistentTree)
{
    // Node 8 follows the root without a parent. That link is consistent too and must not be cut.
    Forest forest("1(2(5,6),3(7),4),8");
    forest[1]->RepairLinks();
    EXPECT_EQ(forest.Describe(), "1(2(5,6),3(7),4),8");
}

// ---------------------------------------------------------------------------
// Archive form

TEST_F(TreeTest, ArchiveRoundTripKeepsOrderAndLinks)
{
    Forest forest("1(2(5,m6(8)),3,s4(7))");
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(forest[1]); });
    std::unique_ptr<Tree> read(ReadTree(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(Shape(read.get()), "1(2(5,6(8)),3,4(7))");
    EXPECT_EQ(LinkFaults(read.get()), "");
    // The shape shows ids and not classes, so the class of node 4 is checked on its own.
    EXPECT_STREQ(
        read->FindFirstOfClass(RUNTIME_CLASS(SubMarkNode), false)->GetRuntimeClass()->m_lpszClassName,
        "SubMarkNode");
    // Relinking a tree that was just read must find nothing to change and return its last child.
    EXPECT_EQ(read->RelinkChildren(), read->GetFirstChild()->GetLastSibling());
    EXPECT_EQ(LinkFaults(read.get()), "");
}

TEST_F(TreeTest, AnEmptyNodeArchivesAsItsSchemaAndOneNullObject)
{
    Tree empty;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { empty.Serialize(ar); });
    const QByteArray expected = ArchiveBytes([](CArchive& ar) {
        // Schema 1 is the form written now: the children follow one after another, and a null
        // object ends the list. With no children only that end remains.
        ar << LONG(1);
        ar.WriteObject(nullptr);
    });
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    Tree read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetFirstChild(), nullptr);
}

TEST_F(TreeTest, OldAndNewArchiveFormsReadIntoTheSameTree)
{
    const char* shapes[] = {"1", "1(2)", "1(2,3,4)", "1(2(5,6(8)),3,4(7))", "1(2(3(4(5))))"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        Forest forest(shape);
        const QByteArray newForm = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(forest[1]); });
        const QByteArray oldForm = ArchiveBytes([&](CArchive& ar) { WriteOldForm(ar, forest[1]); });
        // Guards the test itself: equal bytes would mean that one form was read twice.
        ASSERT_NE(newForm, oldForm);
        std::unique_ptr<Tree> fromNew(ReadTree(newForm));
        std::unique_ptr<Tree> fromOld(ReadTree(oldForm));
        EXPECT_EQ(Shape(fromNew.get()), shape);
        EXPECT_EQ(Shape(fromOld.get()), shape);
        // The links of the old form are checked only after a relink, whereas the round trip above
        // checks a new-form tree without one.
        fromOld->RelinkChildren();
        EXPECT_EQ(LinkFaults(fromOld.get()), "");
    }
}

TEST_F(TreeTest, ArchiveErrorsThrowAndLoseNothing)
{
    Forest forest("1(2,3)");
    NotANode stranger;
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        int cause;
    };
    // The expected cause tells the errors apart: an object of the wrong class, a reference to a
    // node that can't be placed there, missing bytes, and an unknown schema.
    const Case cases[] = {
        {"a child that is not a node",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             ar << LONG(1);
             ar.WriteObject(forest[2]);
             // Child 2 has been read and linked by the time this object turns up, so the failing
             // read has a node to free.
             ar.WriteObject(&stranger);
             ar.WriteObject(nullptr);
         },
         CArchiveException::badClass},
        {"a child listed twice",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             ar << LONG(1);
             ar.WriteObject(forest[2]);
             // An object written a second time goes into the archive as a reference to the first,
             // so the reader gets back the very node it has linked already.
             ar.WriteObject(forest[2]);
             ar.WriteObject(nullptr);
         },
         CArchiveException::badIndex},
        {"a node that is its own child",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             // Gives node 1 its number before the body, so that the WriteObject below stores a
             // reference to the node being read instead of a second, complete node.
             ar.MapObject(forest[1]);
             ar << LONG(1);
             ar.WriteObject(forest[1]);
             ar.WriteObject(nullptr);
         },
         CArchiveException::badIndex},
        {"an old-form node that is its own next sibling",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             ar.MapObject(forest[1]);
             ar << LONG(0);
             ar.WriteObject(nullptr);
             // In the old form the object after the first child is the next sibling; here it
             // refers back to the node whose body is being read.
             ar.WriteObject(forest[1]);
         },
         CArchiveException::badIndex},
        {"a list without its end",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             ar << LONG(1);
             // No null object follows, so the reader looks for another child and runs out of
             // bytes.
             ar.WriteObject(forest[2]);
         },
         CArchiveException::endOfFile},
        {"a negative schema",
         [&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(Tree));
             // Neither 0, the old form, nor 1, the present one.
             ar << LONG(-1);
             ar.WriteObject(nullptr);
         },
         CArchiveException::badSchema},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ArchiveBytes(c.write);
        const int live = TestNode::s_live;
        // The delete is reached only if the read wrongly succeeds, and then keeps the test from
        // leaking the tree. The live count after it shows that a failed read has freed the test
        // nodes it made.
        EXPECT_EQ(ArchiveCause([&] { delete ReadTree(bytes); }), c.cause);
        EXPECT_EQ(TestNode::s_live, live);
    }
}

// ThreadSanitizer's runtime keeps each thread's state (768 KB) in static
// TLS, which the C library takes from the top of the thread's own stack:
// a 1 MB thread would keep too little for even a shallow read.
#if defined(__SANITIZE_THREAD__)
constexpr unsigned kRuntimeThreadState = 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr unsigned kRuntimeThreadState = 1024 * 1024;
#else
constexpr unsigned kRuntimeThreadState = 0;
#endif
#else
constexpr unsigned kRuntimeThreadState = 0;
#endif

TEST_F(TreeTest, TooDeepArchivesAreRefused)
{
    // Nesting in depth, and an old-form chain (each sibling inside the one
    // before it), far beyond any document.
    constexpr int count = 20000;
    // The nodes only lend their addresses to MapObject and are not linked to each other. The
    // nesting exists in the bytes alone, so building it needs no recursion.
    std::vector<Tree> nodes(count);
    const QByteArray deep = ArchiveBytes([&](CArchive& ar) {
        // Each pass opens a node and does not end its list of children, so the next node becomes
        // its first child. The 20000 null objects afterwards close the lists from the innermost
        // outwards.
        for (Tree& node : nodes) {
            ar.WriteClass(RUNTIME_CLASS(Tree));
            ar.MapObject(&node);
            ar << LONG(1);
        }
        for (int i = 0; i < count; ++i)
            ar.WriteObject(nullptr);
    });
    const QByteArray chain = ArchiveBytes([&](CArchive& ar) {
        // The null object is the missing first child, and the next node then stands where the
        // sibling belongs. A single null after the loop ends the chain. Plain Tree nodes have no
        // id to follow.
        for (Tree& node : nodes) {
            ar.WriteClass(RUNTIME_CLASS(Tree));
            ar.MapObject(&node);
            ar << LONG(0);
            ar.WriteObject(nullptr);
        }
        ar.WriteObject(nullptr);
    });
    // On a thread with a small stack, so that no build could hold them.
    int deepCause = 0;
    int chainCause = 0;
    std::string nested;
    // The thread only collects its results in locals captured by reference; they are checked after
    // it has ended.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        deepCause = ArchiveCause([&] { delete ReadTree(deep); });
        chainCause = ArchiveCause([&] { delete ReadTree(chain); });
        // Twelve levels must still be read on the same small stack, so the limit can't be passed
        // by refusing nesting as such.
        Forest forest("1(2(3(4(5(6(7(8(9(10(11(12)))))))))))");
        const QByteArray ordinary = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(forest[1]); });
        std::unique_ptr<Tree> read(ReadTree(ordinary));
        nested = Shape(read.get());
    }));
    // The stack size must be set before the thread starts. The second term is zero in builds
    // without the thread sanitizer.
    thread->setStackSize(1024 * 1024 + kRuntimeThreadState);
    thread->start();
    // The results may be read only after this returns, and the captured locals must outlive the
    // thread.
    thread->wait();
    EXPECT_EQ(deepCause, CArchiveException::badIndex);
    EXPECT_EQ(chainCause, CArchiveException::badIndex);
    EXPECT_EQ(nested, "1(2(3(4(5(6(7(8(9(10(11(12)))))))))))");
}

// ---------------------------------------------------------------------------
// Named properties

TEST_F(TreeTest, PropertiesRoundTripThroughThePropertyTreeAndItsText)
{
    Forest forest("1(2(5,m6(8)),3,s4(7))");
    VCClassPropertySession writing;
    VCClassProperty* written = writing.GetRoot();
    ASSERT_TRUE(forest[1]->GetProperties(written));

    // Every child is an "_item", empty subtrees included.
    QVector<IClassProperty*> items;
    written->GetChildren(u"_item", items);
    ASSERT_EQ(items.size(), 3);
    // The list starts at 0, so entry 1 is node 3 and entry 2 is the node made from "s4".
    EXPECT_EQ(static_cast<VCClassProperty*>(items[1])->GetClassName(), CString(u"TestNode"));
    EXPECT_EQ(static_cast<VCClassProperty*>(items[2])->GetClassName(), CString(u"SubMarkNode"));

    TestNode direct;
    ASSERT_TRUE(direct.SetProperties(written));
    // SetProperties fills a node that exists already, so the comparison starts at its first child
    // and shows the chain 2, 3, 4 without the outer node.
    EXPECT_EQ(Shape(direct.GetFirstChild()), "2(5,6(8)),3,4(7)");
    EXPECT_EQ(LinkFaults(&direct), "");

    const QByteArray xml = VCPropertyXml::Write(*written);
    VCClassPropertySession reading;
    // The text is read into a second session, so nothing of the first property tree can help this
    // read.
    VCPropertyXml::Read(xml, *reading.GetRoot());
    TestNode fromText;
    ASSERT_TRUE(fromText.SetProperties(reading.GetRoot()));
    EXPECT_EQ(Shape(fromText.GetFirstChild()), "2(5,6(8)),3,4(7)");
    EXPECT_EQ(LinkFaults(&fromText), "");
    // From 2 over 3 to 4: the derived class must survive the text form as well.
    EXPECT_TRUE(
        fromText.GetFirstChild()->GetNextSibling()->GetNextSibling()->IsKindOf(RUNTIME_CLASS(SubMarkNode)));
}

TEST_F(TreeTest, PropertyReadingSkipsChildrenThatAreNotNodes)
{
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    TestNode first(1);
    TestNode last(3);
    NotANode stranger;
    root->AddChild(u"_item")->PutObject("TestNode", &first);
    root->AddChild(u"_item")->PutObject("NotANode", &stranger);
    root->AddChild(u"_item"); // holds no object
    root->AddChild(u"_item")->PutObject("TestNode", &last);

    // Taken after stranger was built. An unchanged count shows that the reader rejects the entry
    // before it creates an object of that class.
    const int created = NotANode::s_created;
    Tree read;
    ASSERT_TRUE(read.SetProperties(root));
    EXPECT_EQ(NotANode::s_created, created);
    // The two entries in between leave no gap: 1 and 3 become neighbours in their original order.
    EXPECT_EQ(Shape(read.GetFirstChild()), "1,3");
    EXPECT_EQ(LinkFaults(read.GetFirstChild()), "");
}

TEST_F(TreeTest, PropertyReadingReplacesTheChildren)
{
    Forest source("1(2,3)");
    Forest target("7(8(9))");
    VCClassPropertySession session;
    source[1]->GetProperties(session.GetRoot());
    // Six nodes are alive here. Reading makes new nodes 2 and 3 and deletes 8 and 9, so the count
    // is the same afterwards.
    const int live = TestNode::s_live;
    target[7]->SetProperties(session.GetRoot());
    // The new children are not in the target's map; they are freed along with their parent 7.
    target.Forget(8);
    target.Forget(9);
    EXPECT_EQ(TestNode::s_live, live);
    EXPECT_EQ(Shape(target[7]->GetFirstChild()), "2,3");
}

// ---------------------------------------------------------------------------
// Last-child links

// Reads the last-child link as it stands, without finding it.
struct TailProbe : Tree
{
    // Access to a protected member is granted only through the derived class's own name. The
    // pointer to member formed that way still belongs to Tree, so it can be applied to a node of
    // another class.
    static const Tree* Stored(const Tree* node) { return node->*(&TailProbe::m_pLastChild); }
};

enum class Tail
{
    // The stored link must name the real last child, and must be null for a leaf.
    Exact,
    // After a reader that links the children itself: the link may be null
    // (found on first use) but never names a wrong node.
    MayBeUnknown
};

std::string TailLabel(const Tree* node)
{
    const auto* test = dynamic_cast<const TestNode*>(node);
    // "T" stands for a node without an id, such as a plain Tree.
    return test ? std::to_string(test->m_id) : "T";
}

// Empty when every node of the chain from root, and below it, knows its
// last child; else the first node that does not.
std::string TailFaults(const Tree* root, Tail mode)
{
    // Siblings are walked in a loop and only children recurse, so the depth follows the nesting of
    // the tree and not the length of its chains.
    for (const Tree* node = root; node; node = node->GetNextSibling()) {
        const Tree* last = nullptr;
        for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            last = child;
        // The raw link is read before GetLastChild is called, since that call may fill in a link
        // still unknown and so hide the state to be checked.
        const Tree* stored = TailProbe::Stored(node);
        // With children 2 and 3, a link that names 2 is a fault in both modes, while a null link
        // is a fault only in Exact.
        if (stored != last && (mode == Tail::Exact || stored))
            return "stored last child of " + TailLabel(node);
        if (node->GetLastChild() != last)
            return "last child of " + TailLabel(node);
        if (last && node->GetFirstChild()->GetLastSibling() != last)
            return "last sibling below " + TailLabel(node);
        if (node->GetFirstChild()) {
            std::string inner = TailFaults(node->GetFirstChild(), mode);
            if (!inner.empty())
                return inner;
        }
    }
    return {};
}

using TailOp = std::function<std::unique_ptr<Tree>(Forest&)>;

TailOp Placing(PlaceOp op, int receiver, int node)
{
    // Captures by value, so the operation can run after this function has returned. The empty
    // pointer says that no tree was read.
    return [=](Forest& f) {
        (f[receiver]->*op)(f[node]);
        return std::unique_ptr<Tree>();
    };
}

TailOp Unlinking(int node)
{
    return [=](Forest& f) {
        f[node]->Unlink();
        return std::unique_ptr<Tree>();
    };
}

QByteArray NewForm(const Tree* node)
{
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(node); });
}

QByteArray OldForm(const Tree* node)
{
    return ArchiveBytes([&](CArchive& ar) { WriteOldForm(ar, node); });
}

// A test node's own body in the old form: its children, no next sibling.
QByteArray OldFormBody(const TestNode* node)
{
    // Serialize reads a body alone, so no class and no object number are written in front, unlike
    // in OldForm.
    return ArchiveBytes([&](CArchive& ar) {
        ar << LONG(0);
        WriteOldForm(ar, node->GetFirstChild());
        ar.WriteObject(nullptr);
        ar << node->m_id;
    });
}

struct TailCase
{
    const char* name;
    const char* forest;
    TailOp op;            // may hand back a tree it read, which is checked too
    const char* expected; // the forest, then " + " and what the operation read
    Tail mode = Tail::Exact;
};

TEST_F(TreeTest, EveryOperationKeepsTheLastChild)
{
    // Many cases take a node from the end of one list or put it at the end of another. When 9
    // takes 4 from 1, two links must change: 9 now ends with 4, and 1 with 3.
    const TailCase cases[] = {
        {"append to a parent", kOrderForest, Placing(&Tree::AppendChild, 1, 9), "1(2,3(5,6),4,9);7,8"},
        {"append to a leaf", kOrderForest, Placing(&Tree::AppendChild, 2, 9), "1(2(9),3(5,6),4);7,8"},
        {"append takes another parent's last child", kOrderForest, Placing(&Tree::AppendChild, 9, 4),
         "1(2,3(5,6));7,8;9(4)"},
        {"append takes the last child of the receiver's sibling", kOrderForest,
         Placing(&Tree::AppendChild, 2, 6), "1(2(6),3(5),4);7,8;9"},
        {"insert first into a leaf takes a first child", kOrderForest, Placing(&Tree::InsertFirstChild, 9, 2),
         "1(3(5,6),4);7,8;9(2)"},
        {"insert first into a leaf takes a last child", kOrderForest, Placing(&Tree::InsertFirstChild, 2, 4),
         "1(2(4),3(5,6));7,8;9"},
        {"insert first sibling takes the last child", kOrderForest, Placing(&Tree::InsertFirstSibling, 2, 4),
         "1(4,2,3(5,6));7,8;9"},
        {"insert before the first takes the last child", kOrderForest, Placing(&Tree::InsertBefore, 2, 4),
         "1(4,2,3(5,6));7,8;9"},
        {"insert after the last child", kOrderForest, Placing(&Tree::InsertAfter, 4, 9),
         "1(2,3(5,6),4,9);7,8"},
        {"insert after a middle child", kOrderForest, Placing(&Tree::InsertAfter, 2, 9),
         "1(2,9,3(5,6),4);7,8"},
        {"insert after moves the last child down", kOrderForest, Placing(&Tree::InsertAfter, 6, 4),
         "1(2,3(5,6,4));7,8;9"},
        {"append sibling under a parent", kOrderForest, Placing(&Tree::AppendSibling, 5, 4),
         "1(2,3(5,6,4));7,8;9"},
        {"append sibling to a parentless chain", kOrderForest, Placing(&Tree::AppendSibling, 7, 6),
         "1(2,3(5),4);7,8,6;9"},
        {"unlink of a first child", kOrderForest, Unlinking(2), "1(3(5,6),4);2;7,8;9"},
        {"unlink of a middle child", kOrderForest, Unlinking(3), "1(2,4);3(5,6);7,8;9"},
        {"unlink of a last child", kOrderForest, Unlinking(4), "1(2,3(5,6));4;7,8;9"},
        {"unlink of an only child", "1(2(3))", Unlinking(3), "1(2);3"},
        {"child list from a middle child", kOrderForest, Placing(&Tree::AppendChildList, 9, 3),
         "1(2);7,8;9(3(5,6),4)"},
        {"child list from a first child", kOrderForest, Placing(&Tree::AppendChildList, 9, 2),
         "1;7,8;9(2,3(5,6),4)"},
        {"child list of a parentless chain", kOrderForest, Placing(&Tree::AppendChildList, 3, 7),
         "1(2,3(5,6,7,8),4);9"},
        {"child list of the receiver's next siblings", kOrderForest, Placing(&Tree::AppendChildList, 2, 3),
         "1(2(3(5,6),4));7,8;9"},
        {"relink after a next link was added", kOrderForest,
         [](Forest& f) {
             // Only the forward link from 4 is set. Node 9 knows neither its new parent nor its
             // previous sibling until the relink, which must also make it the last child of 1.
             TestNode::SetNextLink(f[4], f[9]);
             f[1]->RelinkChildren();
             return std::unique_ptr<Tree>();
         },
         "1(2,3(5,6),4,9);7,8"},
        {"disconnect, and the record deletes the node", kOrderForest,
         [](Forest& f) {
             // The record lives until the end of this statement, long enough for DeleteNode to run
             // on it.
             std::unique_ptr<TreeConnection>(f[3]->Disconnect())->DeleteNode(); // with 5 and 6
             for (int id : {3, 5, 6})
                 f.Forget(id);
             f[4]->DisconnectAndDelete();
             f.Forget(4);
             return std::unique_ptr<Tree>();
         },
         "1(2);7,8;9"},
        {"disconnect and reconnect of each child", kOrderForest,
         [](Forest& f) {
             // Takes out the last, first and middle child of 1, then the last and first child of
             // 3. Each is back in place before the next one goes.
             for (int id : {4, 2, 3, 6, 5}) {
                 std::unique_ptr<TreeConnection> connection(f[id]->Disconnect());
                 connection->Reconnect();
             }
             return std::unique_ptr<Tree>();
         },
         "1(2,3(5,6),4);7,8;9"},
        {"delete of a last child", kOrderForest,
         [](Forest& f) {
             // After this 3 must end with 5, and after the delete of 4 node 1 must end with 3.
             delete f[6];
             f.Forget(6);
             delete f[4];
             f.Forget(4);
             return std::unique_ptr<Tree>();
         },
         "1(2,3(5));7,8;9"},
        {"new archive form", kOrderForest,
         [](Forest& f) { return std::unique_ptr<Tree>(ReadTree(NewForm(f[1]))); },
         "1(2,3(5,6),4);7,8;9 + 1(2,3(5,6),4)"},
        {"old archive form", kOrderForest,
         [](Forest& f) { return std::unique_ptr<Tree>(ReadTree(OldForm(f[1]))); },
         "1(2,3(5,6),4);7,8;9 + 1(2,3(5,6),4)"},
        {"new archive form read into a node with children", "1(2,3(5,6))",
         [](Forest& f) {
             const QByteArray body = ArchiveBytes([&](CArchive& ar) { f[3]->Serialize(ar); });
             // Reading adds to the children already there: the new nodes 5 and 6 follow the old
             // ones. The forest's map doesn't list them; they are freed with their parent.
             ArchiveLoad(body, [&](CArchive& ar) { f[3]->Serialize(ar); });
             return std::unique_ptr<Tree>();
         },
         "1(2,3(5,6,5,6))"},
        {"old archive form read into a node with children", "1(2,3(5,6))",
         [](Forest& f) {
             const QByteArray body = OldFormBody(f[3]);
             // The old form must append in the same way, so the last child of 3 is the new 6 and
             // not the old one.
             ArchiveLoad(body, [&](CArchive& ar) { f[3]->Serialize(ar); });
             return std::unique_ptr<Tree>();
         },
         "1(2,3(5,6,5,6))"},
        {"old archive form gives a child next siblings", "1(2);9",
         [](Forest& f) {
             const QByteArray body = ArchiveBytes([&](CArchive& ar) {
                 // A body for node 2 written piece by piece: the old schema, no first child, a
                 // copy of 9 as the next sibling, and the id. Reading it gives 2 a new sibling,
                 // while the original 9 stays a root of its own.
                 ar << LONG(0);
                 ar.WriteObject(nullptr);
                 WriteOldForm(ar, f[9]);
                 ar << f[2]->m_id;
             });
             ArchiveLoad(body, [&](CArchive& ar) { f[2]->Serialize(ar); });
             // The siblings read name no parent until the reader relinks.
             EXPECT_EQ(TailFaults(f[1], Tail::MayBeUnknown), "");
             // Now the new node names 1 as its parent and becomes its last child.
             f[1]->RelinkChildren();
             return std::unique_ptr<Tree>();
         },
         "1(2,9);9"},
        {"repair after crafted breaks", "1(2(5,6),3(7),4)",
         [](Forest& f) {
             // 2 loses its children and 1 everything after 2; each cut-off
             // chain is left parentless for the forest to free.
             for (int id : {5, 6, 3, 4})
                 TestNode::SetParentLink(f[id], nullptr);
             TestNode::SetPreviousLink(f[3], nullptr);
             f[1]->RepairLinks();
             return std::unique_ptr<Tree>();
         },
         "1(2);3(7),4;5,6"},
        {"repair from a first child", "1(2,3,4(5))",
         [](Forest& f) {
             TestNode::SetParentLink(f[4], nullptr);
             TestNode::SetPreviousLink(f[4], nullptr);
             // Starts at a child, not at the parent. Node 3 loses its next link, because 4 no
             // longer points back, and the last child of 1 must change from 4 to 3 all the same.
             f[2]->RepairLinks();
             return std::unique_ptr<Tree>();
         },
         "1(2,3);4(5)"},
        {"repair keeps no last child that names another parent", "1(2,3)",
         [](Forest& f) {
             TestNode::SetParentLink(f[3], nullptr);
             // Node 3 still points back at 2 but names no parent, so it must not remain the
             // recorded last child of 1. That link may be unknown afterwards, hence the looser
             // mode of this case.
             f[1]->RepairLinks();
             f[3]->Unlink(); // would leave 1 holding it
             return std::unique_ptr<Tree>();
         },
         "1(2);3", Tail::MayBeUnknown},
        {"property form, then an append", kOrderForest,
         [](Forest& f) {
             VCClassPropertySession session;
             f[1]->GetProperties(session.GetRoot());
             auto read = std::make_unique<TestNode>(20);
             // Gives the reader a child to replace, so the last-child link must move from 21 to
             // the newly read 4. The id 20 is replaced as well, by the 1 from the properties.
             read->AppendChild(new TestNode(21));
             read->SetProperties(session.GetRoot());
             EXPECT_EQ(TailFaults(read.get(), Tail::Exact), "");
             // Appends below the second child, node 3, and then below the node itself. Both rely
             // on the last-child links left by the reader.
             read->GetFirstChild()->GetNextSibling()->AppendChild(new TestNode(22));
             read->AppendChild(new TestNode(23));
             return std::unique_ptr<Tree>(std::move(read));
         },
         "1(2,3(5,6),4);7,8;9 + 1(2,3(5,6,22),4,23)"},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(c.name);
        Forest forest(c.forest);
        // A tree that was read does not belong to the forest; the pointer frees it at the end of
        // the pass.
        std::unique_ptr<Tree> read = c.op(forest);
        EXPECT_EQ(forest.Describe() + (read ? " + " + Shape(read.get()) : ""), c.expected);
        for (Tree* root : forest.Roots())
            EXPECT_EQ(TailFaults(root, c.mode), "") << "in " << forest.Describe();
        if (read) {
            EXPECT_EQ(TailFaults(read.get(), c.mode), "");
            // Applies only to trees that were read. The forest's other links are left to the
            // expected text here, not to Faults.
            EXPECT_EQ(LinkFaults(read.get()), "");
        }
    }
}

// ---------------------------------------------------------------------------
// Long sibling chains

Tree* BuildParentlessChain(int count)
{
    // The caller owns the head and, through it, the chain. The head is made without looking at
    // count, so count must be at least 1. Each node is inserted after the last one, which is
    // remembered, so the chain isn't searched for its end.
    Tree* head = new Tree;
    Tree* last = head;
    for (int i = 1; i < count; ++i) {
        Tree* node = new Tree;
        last->InsertAfter(node);
        last = node;
    }
    return head;
}

class CountingVisitor : public Visitor
{
public:
    // Looks at no id, because the nodes it counts are plain Trees without one. The answer 0 keeps
    // the walk going.
    int VisitObject(Tree*) override
    {
        ++m_count;
        return 0;
    }
    int m_count = 0;
};

TEST_F(TreeTest, AMillionSiblingsWithoutRecursion)
{
    // Long enough that one call per sibling would exhaust an ordinary stack, and that searching
    // the chain anew for each node would take around 10^12 steps.
    constexpr int count = 1000000;

    // Deleting the head of a parentless chain deletes it all.
    delete BuildParentlessChain(count);

    Tree root;
    Tree* head = BuildParentlessChain(count);
    Tree* last = head->GetLastSibling();
    // From here on the chain belongs to root, whose destructor frees it at the end of the test.
    root.AppendChildList(head);
    EXPECT_EQ(last->GetParent(), &root);
    EXPECT_EQ(root.FindLastOfClass(RUNTIME_CLASS(Tree), false), last);
    // No test node exists in the chain, so the search has to run to its end.
    EXPECT_EQ(head->FindNextOfClass(RUNTIME_CLASS(TestNode), false, true), nullptr);
    EXPECT_EQ(root.RelinkChildren(), last);
    root.RepairLinks();
    EXPECT_EQ(last->GetFirstSibling(), head);

    CountingVisitor counter;
    // The root itself is not visited, so the count is that of the siblings alone.
    EXPECT_EQ(root.WalkVisitor(&counter, false), 0);
    EXPECT_EQ(counter.m_count, count);

    {
        // The block ends the life of the bytes and of the second million nodes before the property
        // form builds its own.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { root.Serialize(ar); });
        Tree read;
        ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
        Tree* readLast = read.RelinkChildren();
        read.RepairLinks();
        ASSERT_TRUE(readLast);
        EXPECT_EQ(readLast->GetFirstSibling(), read.GetFirstChild());
        EXPECT_EQ(read.GetFirstChild()->GetLastSibling(), readLast);
    }
    {
        VCClassPropertySession session;
        root.GetProperties(session.GetRoot());
        Tree read;
        ASSERT_TRUE(read.SetProperties(session.GetRoot()));
        // Finds the last node from the top and goes back from it to the first, so the chain must
        // hold together in both directions.
        EXPECT_EQ(read.FindLastOfClass(RUNTIME_CLASS(Tree), false)->GetFirstSibling(), read.GetFirstChild());
    }
}

} // namespace
