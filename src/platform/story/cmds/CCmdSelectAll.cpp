/*
 * Runs select-all on the given selection and does nothing when there is none.
 */
#include "platform/story/cmds/CCmdSelectAll.h"

#include "platform/story/selection/CSelection.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdSelectAll, CCmd)

void CCmdSelectAll::Do(CSelection* selection)
{
    if (selection)
        selection->SelectAll();
}

} // namespace Story
