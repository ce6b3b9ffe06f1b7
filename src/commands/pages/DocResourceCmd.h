#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {
class DocResource;
} // namespace VorelGDI

// Gives the selected objects a document resource. Redo keeps each object's
// own resource and gives it the command's; Undo gives the kept ones back,
// and the objects their geometry from before.
class DocResourceCmd : public SelectionCmd
{
public:
    explicit DocResourceCmd(VorelGDI::DocResource* resource);
    ~DocResourceCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    struct Saved
    {
        Kernel::CPtr<VorelGDI::DocResource> resource;
        // Whether the object took the command's resource.
        bool taken = false;
    };

    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    std::vector<Saved> m_Saved;
    ObjectPositions m_Positions;
};
