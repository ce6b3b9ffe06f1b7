#include "platform/story/cmds/CCmdDeleteText.h"

#include <algorithm>

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/selection/CSelecter.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdDeleteText, CCmdRecorded)

CCmdDeleteText::CCmdDeleteText(int count) : m_nCount(count)
{
}

CCmdDeleteText::CCmdDeleteText(Kernel::CPtr<const CSelecter> selecter, int count)
    : m_nCount(count), m_selecter(std::move(selecter))
{
}

int CCmdDeleteText::GetChangeType() const
{
    return ChangeType::DeleteText;
}

void CCmdDeleteText::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    if (selection->IsEmpty()) {
        const CLogPos caret = selection->GetCaret();
        CStory* story = caret.GetStory();
        const int at = story->ToOffset(caret), last = story->size() - 1;
        int from = at, to = at;
        if (m_selecter) {
            CLogPos pos = caret;
            for (int i = 0; i < std::max(1, m_nCount); ++i) {
                const CLogPos next = m_selecter->Select(pos);
                if (next == pos)
                    break; // at an end of the story: more steps lead nowhere
                pos = next;
            }
            const int other = pos.GetStory() == story ? story->ToOffset(pos) : at;
            from = std::min(at, other);
            to = std::max(at, other);
        } else if (m_nCount >= 0) {
            // Compared, not added: a count may be as large as an int goes.
            to = m_nCount > last - at ? last : at + m_nCount;
        } else {
            from = m_nCount < -at ? 0 : at + m_nCount;
        }
        to = std::min(to, last);
        if (from == to)
            return;
        selection->SetRange(story->ToLogPos(from), story->ToLogPos(to));
    }
    DeleteRanges(selection);
}

CCmd* CCmdDeleteText::BaseClone() const
{
    return m_selecter ? new CCmdDeleteText(m_selecter, m_nCount) : new CCmdDeleteText(m_nCount);
}

} // namespace Story
