#pragma once

#include "web/objects/ResourceSwapSelectionCmd.h"

// Gives the selected video another media file in place of the one at an
// index of its list ("Edit Video"). An index outside the list, or a
// resource that is no file, changes nothing.
class VideoEditCmd : public ResourceSwapSelectionCmd
{
    DECLARE_DYNAMIC(VideoEditCmd)

public:
    VideoEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource);

    CString GetDescription(int maxLength) const override;

protected:
    bool Exchange(DrawObject* object, int index, Kernel::CPtr<VorelGDI::DocResource>& resource) override;
};
