#include "platform/story/cmds/CCmdSelectAll.h"

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSelectAll, CCmd)

void CCmdSelectAll::Do(CSelection* selection)
{
    if (selection)
        selection->SelectAll();
}

} // namespace Story
