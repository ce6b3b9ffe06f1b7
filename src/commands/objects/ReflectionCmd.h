#pragma once

#include "commands/pages/LayerEffectCmd.h"
#include "commands/objects/ReflectionParams.h"

// Sets the reflection of the selected objects ("Edit Reflection").
class ReflectionCmd : public LayerEffectCmd<ReflectionParams>
{
    DECLARE_DYNAMIC(ReflectionCmd)

public:
    explicit ReflectionCmd(const ReflectionParams& settings);
    ~ReflectionCmd() override;

    CString GetDescription(int maxLength) const override;
};
