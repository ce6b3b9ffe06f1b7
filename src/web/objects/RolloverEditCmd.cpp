/*
 * Trades a rollover state's picture for the one the command holds, leaving the old picture there
 * for the next undo or redo.
 */
#include "web/objects/RolloverEditCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "web/objects/RolloverObject.h"

IMPLEMENT_DYNAMIC(RolloverEditCmd, ResourceSwapSelectionCmd)

namespace {
constexpr UINT kDescription = 5115;
} // namespace

RolloverEditCmd::RolloverEditCmd(int state, Kernel::CPtr<VorelGDI::DocResource> resource)
    : ResourceSwapSelectionCmd(state, std::move(resource))
{
}

CString RolloverEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

bool RolloverEditCmd::Exchange(DrawObject* object, int state, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    auto* rollover = dynamic_cast<RolloverObject*>(object);
    if (!rollover)
        return false;
    // True means only that the object is a rollover, so the closing view update still runs.
    if (!RolloverObject::IsState(state))
        return true;
    Kernel::CPtr<VorelGDI::DocResource> current(rollover->GetStateResource(state));
    rollover->SetStateImage(state, resource.get());
    resource = current;
    return true;
}
