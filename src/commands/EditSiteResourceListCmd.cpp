#include "commands/EditSiteResourceListCmd.h"

#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "platform/gdi/DocResource.h"

EditSiteResourceListCmd::EditSiteResourceListCmd(DornelDoc& document, int index,
                                                 Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_Document(document), m_nIndex(index), m_pResource(std::move(resource))
{
}

EditSiteResourceListCmd::~EditSiteResourceListCmd() = default;

CString EditSiteResourceListCmd::GetDescription(int) const
{
    return CString(u"Modify Site Resource");
}

void EditSiteResourceListCmd::Swap()
{
    ResourceOutputPairList* list = m_Document.GetSiteResources();
    if (!list || m_nIndex < 0 || m_nIndex >= list->GetSize())
        return;
    ResourceOutputPair* entry = list->GetAt(m_nIndex);
    Kernel::CPtr<VorelGDI::DocResource> previous = entry->GetResource();
    entry->SetResource(m_pResource);
    m_pResource = std::move(previous);
}

void EditSiteResourceListCmd::Do()
{
    Swap();
}

void EditSiteResourceListCmd::Undo()
{
    Swap();
}

void EditSiteResourceListCmd::Redo()
{
    Swap();
}
