#pragma once

#include "commands/DropShadowParams.h"
#include "commands/LayerEffectCmd.h"

// Sets the drop shadow of the selected objects ("Edit Shadow").
class ShadowCmd : public LayerEffectCmd<DropShadowParams>
{
    DECLARE_DYNAMIC(ShadowCmd)

public:
    explicit ShadowCmd(const DropShadowParams& settings);
    ~ShadowCmd() override;

    CString GetDescription(int maxLength) const override;
};
