#pragma once

#include "app/cmdtargets/UndoCmdTarget.h"

// Undo and redo for the story editor: no tool refuses there, and the
// editor's frame owns the target. Repeat acts on the selection the editor
// hands over as its text selection (none until it does).
class StoryViewUndoCmdTarget : public UndoCmdTarget
{
    DECLARE_DYNCREATE(StoryViewUndoCmdTarget)

public:
    CObject* GetRepeatTarget() const override;
    Tool* GetVetoingTool() const override { return nullptr; }
    QWidget* GetOwnerWindow() const override;
};
