#pragma once

#include "platform/story/cmds/CCmdWithSelection.h"

// Records the text selection in the undo history: the text-editing tool
// runs it first in a group so that undoing the group puts the selection
// back where it stood. It changes no text itself.
class CSaveSelectionCmd : public Story::CCmdWithSelection
{
public:
    CSaveSelectionCmd();
    ~CSaveSelectionCmd() override;

    Story::CCmd* BaseClone() const override;
    void Apply(Story::CSelection* selection) override;
    void Unapply() override;
};
