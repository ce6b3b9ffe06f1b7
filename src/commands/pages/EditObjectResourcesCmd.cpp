/*
 * Exchanges an owner's resource list, or the resource of one entry, with the value the command
 * holds. Do, Undo and Redo all call Swap, so the command always holds the side that is not in the
 * owner, and the calls must alternate. The owner is kept by reference and has to outlive the
 * command.
 */
#include "commands/pages/EditObjectResourcesCmd.h"

#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_OBJECT_RESOURCES = 2243;
} // namespace

EditObjectResourcesCmd::EditObjectResourcesCmd(HTMLAnnotationListOwner& owner,
                                               const ResourceOutputPairList& resources)
    : m_nKind(0), m_Owner(owner), m_pResources(std::make_unique<ResourceOutputPairList>(resources))
{
}

EditObjectResourcesCmd::EditObjectResourcesCmd(HTMLAnnotationListOwner& owner, int index,
                                               Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_nKind(1), m_Owner(owner), m_nIndex(index), m_pResource(std::move(resource))
{
}

// Defined here because the unique_ptr needs the complete ResourceOutputPairList to delete it.
EditObjectResourcesCmd::~EditObjectResourcesCmd() = default;

CString EditObjectResourcesCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_OBJECT_RESOURCES);
}

void EditObjectResourcesCmd::Do()
{
    Swap();
}

void EditObjectResourcesCmd::Undo()
{
    Swap();
}

void EditObjectResourcesCmd::Redo()
{
    Swap();
}

void EditObjectResourcesCmd::Swap()
{
    if (m_nKind == 0) {
        // The owner's list is copied before SetResources replaces it; that copy then becomes the
        // value for the next exchange.
        ResourceOutputPairList current(m_Owner.GetResources());
        m_Owner.SetResources(*m_pResources);
        *m_pResources = current;
        return;
    }
    if (ResourceOutputPair* pair = m_Owner.GetResource(m_nIndex)) {
        Kernel::CPtr<VorelGDI::DocResource> current = pair->GetResource();
        pair->SetResource(m_pResource);
        m_pResource = current;
    }
}
