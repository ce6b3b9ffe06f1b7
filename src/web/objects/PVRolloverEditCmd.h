#pragma once

#include "web/objects/ResourceSwapSelectionCmd.h"

// Gives the selected imported rollover another file in place of the one at
// an index of its list ("Edit Penvale Rollover"). An index outside the
// list, or a resource that is no file, changes nothing.
class PVRolloverEditCmd : public ResourceSwapSelectionCmd
{
    DECLARE_DYNAMIC(PVRolloverEditCmd)

public:
    PVRolloverEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource);

    CString GetDescription(int maxLength) const override;

protected:
    bool Exchange(DrawObject* object, int index, Kernel::CPtr<VorelGDI::DocResource>& resource) override;
};
