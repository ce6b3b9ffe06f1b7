/*
 * Answers by default whether text may resume in a column, and holds the one shared null frame.
 */
#include "platform/story/layout/CFrame.h"

#include "platform/story/layout/CColumn.h"

namespace Story {

bool CFrame::IsBegin(const CColumn& column, int breakType) const
{
    if (breakType == 1)
        return true;
    return column.GetIndexInFrame() == 0;
}

CFrame* CFrame::GetNullFrame()
{
    static CFrame null;
    return &null;
}

} // namespace Story
