#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/commands/Connection.h"
#include "model/commands/Connections.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/cmds/CUndoGlyph.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

namespace {

// A drawable known by a letter, counting the live ones.
class Node : public DrawObject
{
public:
    explicit Node(char name) : m_name(name) { ++s_live; }
    ~Node() override { --s_live; }
    char m_name;
    static int s_live;
};
int Node::s_live = 0;

// "a(b,c)" for a with children b and c; siblings joined by commas.
std::string Describe(const Tree* first)
{
    std::string text;
    for (const Tree* node = first; node; node = node->GetNextSibling()) {
        if (!text.empty())
            text += ',';
        text += static_cast<const Node*>(node)->m_name;
        if (node->GetFirstChild())
            text += '(' + Describe(node->GetFirstChild()) + ')';
    }
    return text;
}

// Root r with a, a group g of x, y, z, then b; every node by name.
class ConnectionTest : public ::testing::Test
{
protected:
    ConnectionTest() : m_root('r')
    {
        for (char name : std::string("agb"))
            m_root.AppendChild(m_nodes[name] = new Node(name));
        for (char name : std::string("xyz"))
            m_nodes['g']->AppendChild(m_nodes[name] = new Node(name));
    }
    std::string Tree() const { return Describe(m_root.GetFirstChild()); }
    Selection Select(const std::string& names)
    {
        Selection selection;
        for (char name : names)
            selection.AddObject(m_nodes.at(name));
        return selection;
    }

    Node m_root;
    std::map<char, Node*> m_nodes;
};

// Each row takes the named objects out together and puts them back: the
// tree is the same after every round, and out of it in between.
TEST_F(ConnectionTest, ReconnectingPutsEveryNodeBackInItsFormerOrder)
{
    struct Case
    {
        const char* taken;
        const char* without;
    };
    const Case cases[] = {
        {"a", "g(x,y,z),b"},       // first of three: back as the first child
        {"g", "a,b"},              // the group goes with its three children
        {"b", "a,g(x,y,z)"},       // last: back after its previous sibling
        {"agb", ""},               // siblings in their order: the third goes back first
        {"bga", ""},               // and in the reverse order
        {"x", "a,g(y,z),b"},       // a group member alone
        {"y", "a,g(x,z),b"},       // the middle member
        {"zx", "a,g(y),b"},        // members out of order
        {"yg", "a,b"},             // a member, then its group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        Connections connections;
        connections.DisconnectObjects(Select(c.taken));
        EXPECT_EQ(Tree(), c.without);
        connections.ReconnectAll();
        EXPECT_EQ(Tree(), "a,g(x,y,z),b");
        // Kept across the undo, the records take the same nodes out again.
        connections.DisconnectAll();
        EXPECT_EQ(Tree(), c.without);
        connections.ReconnectAll();
        EXPECT_EQ(Tree(), "a,g(x,y,z),b");
        connections.Clear(false);
    }
}

// A disconnected group comes apart into a tree of records, first child first.
TEST_F(ConnectionTest, AGroupIsTakenApartIntoRecordsOfItsChildren)
{
    std::unique_ptr<TreeConnection> record(m_nodes['g']->Disconnect());
    auto* group = dynamic_cast<Connection*>(record.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(m_nodes['g']->GetFirstChild(), nullptr);
    ASSERT_EQ(group->GetChildren().GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->GetChildren().GetAt(i)->GetNode(), m_nodes["xyz"[i]]);
        EXPECT_EQ(group->GetChildren().GetAt(i)->GetPreviousSibling(), nullptr);
    }
    group->Reconnect();
    EXPECT_EQ(Tree(), "a,g(x,y,z),b");
    // Linked again, the children need no records.
    EXPECT_EQ(group->GetChildren().GetCount(), 0);
}

TEST_F(ConnectionTest, ANodeThatStoodNowhereStaysOut)
{
    Node lone('l');
    Connection record(&lone, false);
    record.Disconnect();
    record.Reconnect();
    EXPECT_EQ(lone.GetParent(), nullptr);
    EXPECT_EQ(Tree(), "a,g(x,y,z),b");
}

TEST_F(ConnectionTest, SamePlaceComparesParentAndPreviousSiblingOnly)
{
    const TreeConnection x(m_nodes['x'], false);
    EXPECT_FALSE(x.IsSamePlace(TreeConnection(m_nodes['a'], false)));
    EXPECT_FALSE(x.IsSamePlace(TreeConnection(m_nodes['y'], false)));
    // Another node where x stood is in the same place.
    m_nodes['x']->Unlink();
    m_nodes['z']->Unlink();
    m_nodes['g']->InsertFirstChild(m_nodes['z']);
    EXPECT_TRUE(TreeConnection(m_nodes['z'], false).IsSamePlace(x));
    const TreeConnection lone(m_nodes['y'], true);
    EXPECT_FALSE(TreeConnection(m_nodes['y'], false).IsSamePlace(lone));
    EXPECT_TRUE(TreeConnection().IsSamePlace(TreeConnection(m_nodes['y'], false)));
    m_nodes['g']->AppendChild(m_nodes['x']);
    m_nodes['g']->AppendChild(m_nodes['y']);
}

// Dropping a change deletes exactly the nodes still out of the tree, and
// through the children records their subtrees; nodes back in stay.
TEST_F(ConnectionTest, ClearingWithNodesDeletesOnlyWhatIsOut)
{
    const int live = Node::s_live;
    {
        Connections undone;
        undone.DisconnectObjects(Select("ab"));
        undone.ReconnectAll();
        undone.Clear(true);
        EXPECT_EQ(Node::s_live, live);
        EXPECT_EQ(Tree(), "a,g(x,y,z),b");
    }
    Connections redone;
    redone.DisconnectObjects(Select("gb"));
    redone.Clear(true);
    EXPECT_EQ(Node::s_live, live - 5);
    EXPECT_EQ(Tree(), "a");
    EXPECT_EQ(redone.GetCount(), 0);
}

// An object placed inside text leaves its text with it and comes back to
// the same logical position, attached to the same glyph.
TEST(ConnectionInTextTest, AnInlineObjectComesBackIntoItsText)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(u"abcd"));
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph(new Story::CGlyphPlaceHolder);
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                            Story::CGlyphAtts::GetDefault())});
    DrawObject frame;
    auto* before = new DrawObject;
    auto* inlined = new DrawObject;
    frame.AppendChild(before);
    frame.AppendChild(inlined);
    inlined->SetInlineAnchor(glyph.get());
    const CString text = story->GetText();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<TreeConnection> record(inlined->Disconnect());
        auto* connection = static_cast<Connection*>(record.get());
        ASSERT_NE(connection->GetGlyphRecord(), nullptr);
        EXPECT_EQ(connection->GetGlyphRecord()->GetOffset(), 2);
        EXPECT_EQ(story->GetText(), CString(u"abcd"));
        EXPECT_EQ(glyph->GetOwnerStory(), nullptr);

        connection->Reconnect();
        EXPECT_EQ(before->GetNextSibling(), inlined);
        EXPECT_EQ(story->GetText(), text);
        EXPECT_EQ(story->GetState(2).GetGlyph(), glyph.get());
        EXPECT_EQ(inlined->GetInlineAnchor(), glyph.get());
        // A copy carries its own glyph record.
        const Connection copy(*connection);
        ASSERT_NE(copy.GetGlyphRecord(), nullptr);
        EXPECT_NE(copy.GetGlyphRecord(), connection->GetGlyphRecord());
        EXPECT_EQ(copy.GetGlyphRecord()->GetGlyph(), glyph.get());
        EXPECT_EQ(copy.GetChildren().GetCount(), 0);
    }
}

} // namespace
