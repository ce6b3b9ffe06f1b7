#pragma once

#include "commands/objects/FeatherParams.h"
#include "commands/pages/LayerEffectCmd.h"

// Sets the feather of the selected objects' edges ("Edit Feather"). A drag
// over the dialog's sliders merges into one step that undoes to the
// feather from before the drag.
class FeatherCmd : public LayerEffectCmd<FeatherParams>
{
    DECLARE_DYNAMIC(FeatherCmd)

public:
    FeatherCmd();
    explicit FeatherCmd(const FeatherParams& settings);
    // The feather the object has now.
    explicit FeatherCmd(DrawObject& object);
    ~FeatherCmd() override;

    CString GetDescription(int maxLength) const override;
};
