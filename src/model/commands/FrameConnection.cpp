/*
 * Takes a text frame out of its object tree and out of the chain of its layout, and puts it back
 * in both. When the frame was alone in the chain, its story leaves the root too, and the record
 * keeps story and layout alive meanwhile. Reconnect works in reverse: story, chain, then tree.
 */
#include "model/commands/FrameConnection.h"

#include <algorithm>

#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(FrameConnection, TextObjectConnection)

FrameConnection::FrameConnection(Frame* frame) : TextObjectConnection(frame), m_pFrame(frame) {}

FrameConnection::~FrameConnection() = default;

FrameConnection* FrameConnection::Disconnect(Frame* frame)
{
    auto* record = new FrameConnection(frame);
    record->Disconnect();
    return record;
}

void FrameConnection::Disconnect()
{
    TextObjectConnection::Disconnect();
    FrameLayout* layout = m_pFrame ? m_pFrame->GetFrameLayout() : nullptr;
    if (!layout)
        return;
    m_layout = Kernel::CPtr<FrameLayout>(layout);
    // Index, story and frame count are read before RemoveFrame, which changes the chain they
    // describe.
    m_nFrameIndex = layout->IndexOfFrame(m_pFrame);
    Story::CStory* story = layout->GetStory();
    const bool lastFrame = m_nFrameIndex == 0 && layout->GetFrameCount() == 1;
    layout->RemoveFrame(m_pFrame);
    // Reset because a redo runs this again; Reconnect takes 0 or more to mean that the story was
    // removed.
    m_nStoryIndex = -1;
    m_pRoot = story ? story->GetRoot() : nullptr;
    if (!lastFrame || !m_pRoot)
        return;
    // Nothing shows the story any more: it leaves the root with its layout.
    m_story = Kernel::CPtr<Story::CStory>(story);
    m_nStoryIndex = m_pRoot->GetStoryIndex(story);
    if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pRoot))
        layouts->Remove(story, layout);
    m_pRoot->Remove(story);
}

void FrameConnection::Reconnect()
{
    if (m_nStoryIndex >= 0 && m_story && m_pRoot && !m_story->GetRoot()) {
        // The root may have shrunk: index 5 with 3 stories present inserts at 3, the end.
        m_pRoot->Insert(std::clamp(m_nStoryIndex, 0, m_pRoot->GetStoryCount()), m_story);
        if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pRoot))
            layouts->Append(m_story.get(), m_layout.get());
        m_story = nullptr;
    }
    // A frame that already has a layout is skipped, so it cannot enter a chain twice.
    if (m_layout && m_pFrame && !m_pFrame->GetFrameLayout())
        m_layout->InsertFrame(std::clamp(m_nFrameIndex, 0, m_layout->GetFrameCount()), m_pFrame);
    // The first frame back lays its story out again from the start.
    if (m_nFrameIndex == 0 && m_pFrame)
        if (Story::CColumn* column = m_pFrame->GetFirstColumn())
            column->Uncompose(true);
    TextObjectConnection::Reconnect();
}

void FrameConnection::ReleaseText()
{
    m_story = nullptr;
}

void FrameConnection::DeleteNode()
{
    // Gone for good: the root's list of layouts forgets the story too.
    StoryLayoutList::ForgetRemovedStory(m_pRoot, m_story.get());
    // Must follow the call above, which still needs the story pointer; this may drop the last
    // reference to it.
    ReleaseText();
    Connection::DeleteNode();
}
