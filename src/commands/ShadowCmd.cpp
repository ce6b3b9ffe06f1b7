/*
 * Supplies the shadow command's undo text and run-time class, leaving the effect itself to the
 * layer-effect base template.
 */
#include "commands/ShadowCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ShadowCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_SHADOW = 1527;
} // namespace

ShadowCmd::ShadowCmd(const DropShadowParams& settings) : LayerEffectCmd<DropShadowParams>(settings)
{
}

ShadowCmd::~ShadowCmd() = default;

CString ShadowCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_SHADOW);
}
