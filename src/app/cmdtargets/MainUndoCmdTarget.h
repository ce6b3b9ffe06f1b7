#pragma once

#include "app/cmdtargets/UndoCmdTarget.h"

// Undo and redo for the document view: Repeat acts on the view's text
// selection, the view's current tool may refuse, and the main window owns
// the target.
class MainUndoCmdTarget : public UndoCmdTarget
{
    DECLARE_DYNCREATE(MainUndoCmdTarget)

public:
    CObject* GetRepeatTarget() const override;
    // The current tool of a document view; null in any other view.
    Tool* GetVetoingTool() const override;
    QWidget* GetOwnerWindow() const override;
};
