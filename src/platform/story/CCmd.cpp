#include "platform/story/CCmd.h"

#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmd, VCCmd)
IMPLEMENT_DYNAMIC(CCmdWithSelection, CCmd)

CCmd::~CCmd() = default;

bool CCmd::CanBaseDo(CObject* target) const
{
    return target == nullptr;
}

void CCmd::BaseDo(CObject* target)
{
    // Text selections are not told apart from other targets yet: a command
    // that acts on a target overrides BaseDo.
    if (target)
        throw CInvalidArgException(u"the command cannot act on this target");
    Do(nullptr);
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

CCmdWithSelection::~CCmdWithSelection() = default;

void CCmdWithSelection::Do(CSelection* selection)
{
    Apply(selection);
}

void CCmdWithSelection::Undo()
{
    Unapply();
}

void CCmdWithSelection::Redo()
{
    Reapply();
}

void CCmdWithSelection::Reapply()
{
    Apply(m_pOldSelection.get());
}

} // namespace Story
