#include "platform/story/text/CStoryEditLock.h"

#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

CStoryEditLock::CStoryEditLock(CStory* story) : m_pStory(story)
{
    if (!m_pStory)
        return;
    // A note's body may not be in the root itself; its owner is.
    m_pRoot = m_pStory->GetRoot() ? m_pStory->GetRoot() : m_pStory->GetFinalOwningStory()->GetRoot();
    if (m_pRoot)
        m_pRoot->LockRendering();
}

CStoryEditLock::~CStoryEditLock()
{
    if (m_pStory)
        m_pStory->MarkEdited();
    if (m_pRoot)
        m_pRoot->UnlockRendering();
}

} // namespace Story
