#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class ResourceManager;

namespace VorelGDI {
class DocResource;
}

// Resources that a step brought into the document's list: Do lists those
// not listed yet, Undo takes them all out of the list and Redo puts them
// back. Run inside the step whose new objects use them.
class RegisterResourcesCmd : public DocumentCmd
{
public:
    RegisterResourcesCmd(ResourceManager* manager, std::vector<Kernel::CPtr<VorelGDI::DocResource>> resources);
    ~RegisterResourcesCmd() override;

    using DocumentCmd::Do;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    ResourceManager* m_pManager;
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> m_Resources;
};
