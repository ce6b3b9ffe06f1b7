/*
 * Default answers for document commands: an undoable edit that can be neither repeated nor cloned.
 */
#include "commands/DocumentCmd.h"

#include "platform/common/ResourceStrings.h"

DocumentCmd::~DocumentCmd() = default;

CString DocumentCmd::GetDescription(int) const
{
    return LoadResString(3466);
}

bool DocumentCmd::IsEdit() const
{
    return true;
}

bool DocumentCmd::IsSelectOnly() const
{
    return false;
}

bool DocumentCmd::CanUndo() const
{
    return true;
}

bool DocumentCmd::CanRepeat(CObject*) const
{
    return false;
}

bool DocumentCmd::CanClone() const
{
    return false;
}

void DocumentCmd::Merge(VCCmd*)
{
}

Story::CCmd* DocumentCmd::BaseClone() const
{
    return nullptr;
}

// Does nothing with a selection; subclasses do their work in the Do without arguments.
void DocumentCmd::Do(Story::CSelection*)
{
}
