// Taking objects out of the tree and the document notifications.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/Tree.h"
#include "model/commands/Connection.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"

using namespace DrawObjectKinds;

namespace {

// A kind that records the document hooks into a shared log.
class HookRecorder : public DrawObject
{
    DECLARE_DYNAMIC(HookRecorder)

public:
    // The log is held by reference and shared by the recorders, so it shows the order between
    // objects. It has to outlive them, which is why the test declares it first.
    HookRecorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnReturnedToDocument() override { m_log.push_back("returned " + m_name); }
    void OnRemovedFromDocument() override { m_log.push_back("removed " + m_name); }
    void OnDetachedFromDocument() override { m_log.push_back("detached " + m_name); }
    // Logs before calling the base, which goes on to the children, so a parent appears ahead of
    // its subtree.
    Tree* RelinkChildren() override
    {
        m_log.push_back("relink " + m_name);
        return DrawObject::RelinkChildren();
    }
    void FixWebDirectories() override
    {
        m_log.push_back("fix " + m_name);
        DrawObject::FixWebDirectories();
    }

    std::string m_name;
    std::vector<std::string>& m_log;
};
IMPLEMENT_DYNAMIC(HookRecorder, DrawObject)

class TestStory : public Story::IPlaceHolderStory
{
public:
    // Counts the requests without touching the glyph, so the test sees how often the story was
    // asked.
    void RemovePlaceHolder(Story::CGlyphPlaceHolder&) override { ++m_removed; }
    int m_removed = 0;
};

} // namespace

// ---------------------------------------------------------------------------
// Taking objects out and the document notifications

TEST(DrawObjectTest, DisconnectKeepsTheGlyphAndUnlinkTakesItOutOfTheStory)
{
    DrawObject parent;
    auto* first = new DrawObject;
    auto* object = new DrawObject;
    parent.AppendChild(first);
    parent.AppendChild(object);
    TestStory story;
    Story::CGlyphPlaceHolder glyph;
    glyph.SetStory(&story);
    object->SetInlineAnchor(&glyph);

    // The record remembers where the object stood: its previous sibling is what puts it back
    // behind first on Reconnect.
    std::unique_ptr<TreeConnection> record(object->Disconnect());
    auto* connection = dynamic_cast<Connection*>(record.get());
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->GetNode(), object);
    EXPECT_EQ(connection->GetPreviousSibling(), first);
    EXPECT_EQ(object->GetParent(), nullptr);
    // Taking the object out asked the story once to remove the place holder. The count must still
    // be 1 after the later Unlink.
    EXPECT_EQ(story.m_removed, 1);

    connection->Reconnect();
    EXPECT_EQ(first->GetNextSibling(), object);
    // Unlinking an object that is in no story asks nobody.
    object->Unlink();
    EXPECT_EQ(story.m_removed, 1);
    // Unlink left the object without a parent, so it is handed back to one that will delete it.
    parent.AppendChild(object);
}

TEST(DrawObjectTest, NotifyWalksVisitEveryDrawableDepthFirst)
{
    std::vector<std::string> log;
    TestDocument document;
    // The spread ties the tree to the document, which is how the folder repairs further down reach
    // it.
    TestSpread spread(&document);
    auto* a = new HookRecorder("a", log);
    spread.AppendChild(a);
    a->AppendChild(new HookRecorder("a1", log));
    // A plain Tree has none of these hooks; it stands between the two drawables to show that the
    // walk steps over it.
    a->AppendChild(new Tree);
    a->AppendChild(new HookRecorder("a2", log));

    a->NotifyRemovedFromDocument();
    EXPECT_EQ(log, (std::vector<std::string>{"removed a", "removed a1", "removed a2"}));
    log.clear();
    a->NotifyDetachedFromDocument();
    EXPECT_EQ(log, (std::vector<std::string>{"detached a", "detached a1", "detached a2"}));
    log.clear();
    // There are two rounds: first the whole tree hears that it returned, then links and folders
    // are put right, with a child finished before its parent.
    a->NotifyReturnedToDocument();
    // Relinking a node relinks its subtree, and the walk then relinks each
    // child drawable again before the web folders are repaired.
    EXPECT_EQ(log,
              (std::vector<std::string>{"returned a", "returned a1", "returned a2", "relink a", "relink a1",
                                        "relink a2", "relink a1", "fix a1", "relink a2", "fix a2", "fix a"}));
    // One repair for each drawable, and the parent's comes last.
    ASSERT_EQ(document.m_repaired.size(), 3u);
    EXPECT_EQ(document.m_repaired.back(), a);
}
