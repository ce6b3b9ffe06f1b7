/*
 * Checks that a command's target is a text selection or null before passing it to Do, and clones
 * commands for repeating if they allow it.
 */
#include "platform/story/cmds/CCmd.h"

#include "platform/mfc/CException.h"
#include "platform/story/selection/CSelection.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmd, VCCmd)

CCmd::~CCmd() = default;

bool CCmd::CanBaseDo(CObject* target) const
{
    return !target || target->IsKindOf(RUNTIME_CLASS(CSelection));
}

void CCmd::BaseDo(CObject* target)
{
    // Named with its class so that an override of CanBaseDo cannot loosen the check the cast below
    // depends on; a null target passes and reaches Do.
    if (!CCmd::CanBaseDo(target))
        throw CInvalidArgException(u"the command cannot act on this target");
    Do(static_cast<CSelection*>(target));
}

VCCmd* CCmd::CloneForRepeat() const
{
    return CanClone() ? BaseClone() : nullptr;
}

CCmd* CCmd::BaseClone() const
{
    return nullptr;
}

void CCmd::Do(CSelection*)
{
}

} // namespace Story
