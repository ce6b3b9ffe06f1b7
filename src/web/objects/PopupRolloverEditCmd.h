#pragma once

#include "web/objects/ResourceSwapSelectionCmd.h"

// Gives the selected pop-up rollover another picture ("Edit Popup
// Rollover"): 0 its own, 1 the one it pops up; any other number changes
// nothing.
class PopupRolloverEditCmd : public ResourceSwapSelectionCmd
{
    DECLARE_DYNAMIC(PopupRolloverEditCmd)

public:
    PopupRolloverEditCmd(int which, Kernel::CPtr<VorelGDI::DocResource> resource);

    CString GetDescription(int maxLength) const override;

protected:
    bool Exchange(DrawObject* object, int which, Kernel::CPtr<VorelGDI::DocResource>& resource) override;
};
