/*
 * Selects everything through the selection's own SelectAll. It derives from CCmd directly, not
 * from the recording base, and does nothing for a null selection.
 */
#include "platform/story/CCmdSelectAll.h"

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphChar.h"
#include "platform/story/CGlyphFactory.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSelectAll, CCmd)

void CCmdSelectAll::Do(CSelection* selection)
{
    if (selection)
        selection->SelectAll();
}

} // namespace Story
