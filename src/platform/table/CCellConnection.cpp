#include "platform/table/CCellConnection.h"

#include <algorithm>

#include "platform/story/text/CRoot.h"
#include "platform/table/CCell.h"

namespace Table {

CCellConnection::CCellConnection(CCell* cell, Story::CRoot* root, int index)
    : m_cell(cell), m_pRoot(root), m_nIndex(index)
{
}

void CCellConnection::Reconnect()
{
    Story::CStory* story = m_cell ? m_cell->GetStory() : nullptr;
    if (!story || !m_pRoot || story->GetRoot())
        return;
    // Back in its old place when the root still has that many stories.
    m_pRoot->Insert(std::clamp(m_nIndex, 0, m_pRoot->GetStoryCount()), Kernel::CPtr<Story::CStory>(story));
}

} // namespace Table
