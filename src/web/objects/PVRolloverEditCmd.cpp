/*
 * Applies a file swap to a rollover: Exchange hands the object's resource list, the index and the
 * resource to ExchangeFile and passes on its answer, while an object of any other class gives
 * false and stays untouched.
 */
#include "web/objects/PVRolloverEditCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/PVRolloverObject.h"

IMPLEMENT_DYNAMIC(PVRolloverEditCmd, ResourceSwapSelectionCmd)

namespace {
constexpr UINT kDescription = 2093;
} // namespace

PVRolloverEditCmd::PVRolloverEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
    : ResourceSwapSelectionCmd(index, std::move(resource))
{
}

CString PVRolloverEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

bool PVRolloverEditCmd::Exchange(DrawObject* object, int index, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    auto* rollover = dynamic_cast<PVRolloverObject*>(object);
    return rollover && ExchangeFile(rollover->GetRolloverResources(), index, resource);
}
