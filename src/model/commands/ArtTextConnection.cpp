/*
 * Takes an artistic text object's story out of its root together with the object, and can put both
 * back. Disconnect records the story, layout, root and index that Reconnect and DeleteNode then
 * work from.
 */
#include "model/commands/ArtTextConnection.h"

#include <algorithm>

#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(ArtTextConnection, TextObjectConnection)

ArtTextConnection::ArtTextConnection(ArtTextObject* object) : TextObjectConnection(object), m_pObject(object) {}

ArtTextConnection::~ArtTextConnection() = default;

void ArtTextConnection::Disconnect()
{
    if (m_pObject && m_pObject->GetArtStory()) {
        m_story = Kernel::CPtr<Story::CStory>(m_pObject->GetArtStory());
        m_layout = Kernel::CPtr<ArtTextLayout>(m_pObject->GetArtLayout());
        m_pRoot = m_story->GetRoot();
        // Must be read before Remove, while the story still has its place. With -1 Reconnect
        // leaves the text alone.
        m_nStoryIndex = m_pRoot ? m_pRoot->GetStoryIndex(m_story.get()) : -1;
        if (m_pRoot) {
            if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pRoot); layouts && m_layout)
                layouts->Remove(m_story.get(), m_layout.get());
            m_pRoot->Remove(m_story.get());
        }
    }
    Connection::Disconnect();
}

void ArtTextConnection::Reconnect()
{
    Connection::Reconnect();
    // A story that already has a root is not inserted a second time.
    if (!m_story || !m_pRoot || m_nStoryIndex < 0 || m_story->GetRoot())
        return;
    // The root may have shrunk meanwhile: index 5 with 3 stories left inserts at 3, the end.
    m_pRoot->Insert(std::clamp(m_nStoryIndex, 0, m_pRoot->GetStoryCount()), m_story);
    if (StoryLayoutList* layouts = StoryLayoutList::Of(m_pRoot); layouts && m_layout)
        layouts->Append(m_story.get(), m_layout.get());
}

void ArtTextConnection::DeleteNode()
{
    // Gone for good: the root's list of layouts forgets the story too.
    StoryLayoutList::ForgetRemovedStory(m_pRoot, m_story.get());
    // Comes after the call above, which still needs the story pointer.
    ReleaseText();
    Connection::DeleteNode();
}

void ArtTextConnection::ReleaseText()
{
    // With no story held, a later Reconnect stops before touching the root.
    m_story = nullptr;
    m_layout = nullptr;
}
