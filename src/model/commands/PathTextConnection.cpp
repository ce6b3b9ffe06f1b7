/*
 * Takes the stories of an object's curves out of the root, last first, and then the object out of
 * its tree; Reconnect puts the object back first and the stories after it, in curve order.
 */
#include "model/commands/PathTextConnection.h"

#include <algorithm>

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(PathTextConnection, TextObjectConnection)

PathTextConnection::PathTextConnection(PathTextObject* object) : TextObjectConnection(object), m_pObject(object) {}

PathTextConnection::~PathTextConnection() = default;

void PathTextConnection::Disconnect()
{
    m_stories.clear();
    m_pRoot = nullptr;
    for (int i = 0; m_pObject && i < m_pObject->GetCurveCount(); ++i) {
        PathTextCurve* curve = m_pObject->GetCurve(i);
        Story::CStory* story = curve ? curve->GetStory() : nullptr;
        if (!story)
            continue;
        if (!m_pRoot)
            m_pRoot = story->GetRoot();
        // Indexes are read before any story is removed, so they count positions in the full root.
        // Stories at 2 and 3 go back as 2, then 3; inserting 3 first would let the later insert at
        // 2 push it to 4.
        m_stories.emplace_back(Kernel::CPtr<Story::CStory>(story), m_pRoot ? m_pRoot->GetStoryIndex(story) : -1);
    }
    if (m_pRoot)
        for (auto it = m_stories.rbegin(); it != m_stories.rend(); ++it)
            m_pRoot->Remove(it->first.get());
    Connection::Disconnect();
}

void PathTextConnection::Reconnect()
{
    Connection::Reconnect();
    if (!m_pRoot)
        return;
    for (const auto& [story, index] : m_stories)
        if (index >= 0 && !story->GetRoot())
            m_pRoot->Insert(std::clamp(index, 0, m_pRoot->GetStoryCount()), story);
}

void PathTextConnection::DeleteNode()
{
    ReleaseText();
    Connection::DeleteNode();
}
