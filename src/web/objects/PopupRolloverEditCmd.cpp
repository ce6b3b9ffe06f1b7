/*
 * Swaps one of a pop-up rollover's two pictures with the resource passed in and hands the earlier
 * picture back through the same reference, so a second exchange with that resource restores the
 * first state.
 */
#include "web/objects/PopupRolloverEditCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"

IMPLEMENT_DYNAMIC(PopupRolloverEditCmd, ResourceSwapSelectionCmd)

namespace {
constexpr UINT kDescription = 4634;
} // namespace

PopupRolloverEditCmd::PopupRolloverEditCmd(int which, Kernel::CPtr<VorelGDI::DocResource> resource)
    : ResourceSwapSelectionCmd(which, std::move(resource))
{
}

CString PopupRolloverEditCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

bool PopupRolloverEditCmd::Exchange(DrawObject* object, int which, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    auto* rollover = dynamic_cast<PopupRolloverObject*>(object);
    // An object of another kind is refused with the resource untouched.
    if (!rollover)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> current;
    if (which == 0) {
        // The old picture must be read before SetImage, after which the getter would answer with
        // the new one.
        current = rollover->GetPopupResource();
        rollover->SetImage(resource.get());
    } else if (which == 1) {
        current = rollover->GetPopupDrawObject().GetPopupResource();
        rollover->GetPopupDrawObject().SetImage(resource.get());
    } else {
        // An unknown number still answers true, and the early return keeps the resource from being
        // overwritten with the empty pointer.
        return true;
    }
    resource = current;
    return true;
}
