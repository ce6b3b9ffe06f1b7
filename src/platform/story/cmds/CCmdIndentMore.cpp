#include "platform/story/cmds/CCmdIndentMore.h"

#include <algorithm>
#include <climits>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/cmds/CUndoParaAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdIndentMore, CCmdRecorded)

int CCmdIndentMore::GetChangeType() const
{
    return ChangeType::ParaAtts;
}

int CCmdIndentMore::GetNewLeftIndent(const CParaAtts& reference, int direction, int step)
{
    if (step <= 0)
        step = kStep;
    const long long indent = reference.Get(ParaInt::LeftIndent);
    if (direction == 0)
        return int(indent);
    long long next = direction > 0 ? (indent / step + 1) * step : ((indent + step - 1) / step - 1) * step;
    return int(std::clamp<long long>(next, 0, INT_MAX / 2));
}

void CCmdIndentMore::Change(CSelection* selection)
{
    int first = 0, last = -1;
    if (!selection || !selection->GetParagraphRange(first, last))
        return;
    CStory* story = selection->GetStory();
    CUndoParaAtts before;
    before.StoreRange(story, first, last);
    for (int p = first; p <= last; ++p) {
        CParagraph& paragraph = *story->GetParagraph(p);
        const CParaAtts& atts = *paragraph.GetAtts();
        const auto* lists = dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
        const int level = atts.Get(ParaInt::ListLevel);
        const CListAtt* list = lists ? lists->GetAt(std::clamp(level, 0, CListAtt::kMaxLevels - 1)) : nullptr;
        const bool isList = list && list->GetType() != ParaList::None;
        CParaAttsDelta delta;
        if (isList && (m_nMode == 1 || m_nMode == 2)) {
            delta.Add(ParaInt::ListLevel, std::clamp(level + m_nDirection, 0, CListAtt::kMaxLevels - 1));
        } else if (m_nMode != 2) {
            delta.Add(ParaInt::LeftIndent, GetNewLeftIndent(atts, m_nDirection));
        } else {
            continue;
        }
        paragraph.SetAtts(atts.ApplyToCopy(delta));
    }
    CUndoParaAtts after;
    after.StoreRange(story, first, last);
    Record().ParaAtts(std::move(before), std::move(after));
}

} // namespace Story
