/*
 * Hands the reflection settings to the LayerEffectCmd base and adds the step's description; doing
 * and undoing are left to the base.
 */
#include "commands/objects/ReflectionCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ReflectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_REFLECTION = 1526;
} // namespace

ReflectionCmd::ReflectionCmd(const ReflectionParams& settings) : LayerEffectCmd<ReflectionParams>(settings)
{
}

ReflectionCmd::~ReflectionCmd() = default;

CString ReflectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_REFLECTION);
}
