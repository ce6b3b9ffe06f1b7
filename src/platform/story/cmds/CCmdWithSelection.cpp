#include "platform/story/cmds/CCmdWithSelection.h"

#include "platform/mfc/CException.h"
#include "platform/story/selection/CSelection.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdWithSelection, CCmd)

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
    // Held here: Apply may put a new old selection in its place.
    const std::shared_ptr<CSelection> old = m_pOldSelection;
    Apply(old.get());
}

void CCmdWithSelection::MergeAtts(CParagraph&, int, int)
{
}

} // namespace Story
