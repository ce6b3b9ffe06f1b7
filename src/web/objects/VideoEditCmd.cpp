#include "web/objects/VideoEditCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNAMIC(VideoEditCmd, ResourceSwapSelectionCmd)

namespace {
constexpr UINT kDescription = 5973;
} // namespace

VideoEditCmd::VideoEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
    : ResourceSwapSelectionCmd(index, std::move(resource))
{
}

CString VideoEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

bool VideoEditCmd::Exchange(DrawObject* object, int index, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    auto* video = dynamic_cast<VideoObject*>(object);
    return video && ExchangeFile(video->GetVideoResources(), index, resource);
}
