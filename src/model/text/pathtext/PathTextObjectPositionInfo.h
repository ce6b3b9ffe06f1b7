#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/story/cmds/CUndoGlyphAtts.h"
#include "platform/story/cmds/CUndoParaAtts.h"

namespace Story {
class CColumn;
class CStory;
} // namespace Story

// What a path text snapshot keeps of one text run: its column's origin and
// the attributes of its whole story.
class PathTextObjectPositionInfo : public CObject, public Kernel::CRefCount
{
public:
    PathTextObjectPositionInfo(Story::CStory& story, const Story::CColumn& column);

    // False, with nothing changed, when the story is no longer the one
    // kept or its runs changed since.
    bool Matches(const Story::CStory* story) const;
    void Restore(Story::CColumn& column);

private:
    CPoint m_origin;
    Story::CUndoParaAtts m_paraAtts;
    Story::CUndoGlyphAtts m_glyphAtts;
};
