#include "web/objects/PVRolloverEditCmd.h"

#include "model/resources/FileResource.h"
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
    if (!rollover || index < 0 || index >= rollover->GetRolloverResources().GetSize())
        return false;
    // The list holds files only; a null resource empties the entry.
    auto* file = dynamic_cast<FileResource*>(resource.get());
    if (resource && !file)
        return false;
    FileResourceList& files = rollover->GetRolloverResources();
    Kernel::CPtr<VorelGDI::DocResource> current(files[index].get());
    files[index] = Kernel::CPtr<FileResource>(file);
    resource = current;
    return true;
}
