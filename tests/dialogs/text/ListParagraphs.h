#pragma once

// Paragraph deltas holding lists, and what the list pages wrote into them.

#include <climits>

#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace ListParagraphs {

// A paragraph delta with the list as its one level, and its indents.
inline Story::CParaAttsDelta WithList(const Story::CListAtt& list)
{
    Story::CParaAttsDelta delta;
    delta.Add(&list, 0);
    delta.Add(Story::ParaInt::FirstIndent, list.GetFirstIndent());
    delta.Add(Story::ParaInt::LeftIndent, list.GetLeftIndent());
    return delta;
}

inline const Story::CListAtts* ListsOf(const Story::CParaAttsDelta& delta)
{
    Story::CAttValue value;
    if (!delta.Get(Story::CAttKey(Story::ParaAtt::List), value))
        return nullptr;
    return dynamic_cast<const Story::CListAtts*>(value.GetAtt());
}

inline const Story::CListAtt* FirstListOf(const Story::CParaAttsDelta& delta)
{
    const Story::CListAtts* lists = ListsOf(delta);
    return lists ? lists->GetAt(0) : nullptr;
}

// The integer the delta sets, INT_MIN when it sets none.
inline int IntOf(const Story::CParaAttsDelta& delta, Story::ParaInt::Type type)
{
    Story::CAttValue value;
    return delta.Get(Story::CAttKey(type), value) ? value.GetInt() : INT_MIN;
}

} // namespace ListParagraphs
