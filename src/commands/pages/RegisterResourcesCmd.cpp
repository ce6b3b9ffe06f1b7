/*
 * Adds a list of resources to a resource manager and removes them again, with Do being simply the
 * first Redo. The list stays with the command, so Redo puts back the same objects.
 */
#include "commands/pages/RegisterResourcesCmd.h"

#include <utility>

#include "model/resources/ResourceManager.h"
#include "platform/gdi/DocResource.h"

RegisterResourcesCmd::RegisterResourcesCmd(ResourceManager* manager,
                                           std::vector<Kernel::CPtr<VorelGDI::DocResource>> resources)
    : m_pManager(manager), m_Resources(std::move(resources))
{
}

RegisterResourcesCmd::~RegisterResourcesCmd() = default;

void RegisterResourcesCmd::Do()
{
    Redo();
}

void RegisterResourcesCmd::Undo()
{
    if (!m_pManager)
        return;
    // Removal mirrors Redo's order: added as A, B, C, they are removed as C, B, A.
    for (auto it = m_Resources.rbegin(); it != m_Resources.rend(); ++it)
        m_pManager->RemoveResource(it->get());
}

void RegisterResourcesCmd::Redo()
{
    if (!m_pManager)
        return;
    for (const auto& resource : m_Resources)
        m_pManager->AddResource(resource.get());
}
