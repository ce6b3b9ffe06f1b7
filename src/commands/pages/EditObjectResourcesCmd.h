#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"

class HTMLAnnotationListOwner;
class ResourceOutputPairList;

// Replaces the resource files an owner's HTML code attaches, or the
// resource of one of them. Do, Undo and Redo are one exchange.
class EditObjectResourcesCmd : public DocumentCmd
{
public:
    // The whole list: the command keeps a copy.
    EditObjectResourcesCmd(HTMLAnnotationListOwner& owner, const ResourceOutputPairList& resources);
    // One entry's resource; an index outside the owner's list changes
    // nothing.
    EditObjectResourcesCmd(HTMLAnnotationListOwner& owner, int index, Kernel::CPtr<VorelGDI::DocResource> resource);
    ~EditObjectResourcesCmd() override;

    // "Edit Object File Resources".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    int m_nKind;
    HTMLAnnotationListOwner& m_Owner;
    std::unique_ptr<ResourceOutputPairList> m_pResources;
    int m_nIndex = -1;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};
