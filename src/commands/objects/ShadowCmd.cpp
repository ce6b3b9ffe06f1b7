/*
 * Describes the shadow edit by a resource string and decides whether a later edit may merge into
 * it.
 */
#include "commands/objects/ShadowCmd.h"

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

bool ShadowCmd::CanMergeWith(const SelectionCmd& other) const
{
    // The later edit's own flag decides; the one set here is not read.
    const auto* later = dynamic_cast<const ShadowCmd*>(&other);
    return later && later->m_bJoinsEarlier;
}
