#pragma once

#include "web/objects/ResourceSwapSelectionCmd.h"

// Gives the selected rollover button another picture for one of its states
// ("Edit Rollover"); a state outside the four changes nothing.
class RolloverEditCmd : public ResourceSwapSelectionCmd
{
    DECLARE_DYNAMIC(RolloverEditCmd)

public:
    RolloverEditCmd(int state, Kernel::CPtr<VorelGDI::DocResource> resource);

    CString GetDescription(int maxLength) const override;

protected:
    bool Exchange(DrawObject* object, int state, Kernel::CPtr<VorelGDI::DocResource>& resource) override;
};
