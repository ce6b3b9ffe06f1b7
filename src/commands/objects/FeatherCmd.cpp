/*
 * Supplies the feather command's description and its starting settings, which come from the
 * defaults, the caller or an object's present feather; the LayerEffectCmd base receives the
 * finished record and does the rest.
 */
#include "commands/objects/FeatherCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(FeatherCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_FEATHER = 1524;
} // namespace

FeatherCmd::FeatherCmd() : LayerEffectCmd<FeatherParams>(FeatherParams())
{
}

FeatherCmd::FeatherCmd(const FeatherParams& settings) : LayerEffectCmd<FeatherParams>(settings)
{
}

FeatherCmd::FeatherCmd(DrawObject& object) : LayerEffectCmd<FeatherParams>(FeatherParams(object))
{
}

FeatherCmd::~FeatherCmd() = default;

CString FeatherCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_FEATHER);
}
