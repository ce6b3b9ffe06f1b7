/*
 * Points the general resource list command at the document's own site resources and names the step
 * for the user, while the base class does the editing, the undoing and the keeping of the
 * operands.
 */
#include "commands/web/EditSiteResourceListCmd.h"

#include "document/DornelDoc.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"

EditSiteResourceListCmd::EditSiteResourceListCmd(DornelDoc& document) : m_Document(document) {}

EditSiteResourceListCmd::~EditSiteResourceListCmd() = default;

void EditSiteResourceListCmd::SetAdd(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile& outputFile)
{
    // The list is fetched once, when the step is set up. The base keeps that pointer for Do, Undo
    // and Redo, so the document must keep the same list meanwhile.
    EditFileResourceListCmd::SetAdd(m_Document.GetSiteResources(), std::move(resource), outputFile);
}

void EditSiteResourceListCmd::SetDelete(Kernel::CPtr<VorelGDI::DocResource> resource)
{
    EditFileResourceListCmd::SetRemove(m_Document.GetSiteResources(), std::move(resource));
}

void EditSiteResourceListCmd::SetReplace(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
{
    EditFileResourceListCmd::SetReplace(m_Document.GetSiteResources(), index, std::move(resource));
}

CString EditSiteResourceListCmd::GetDescription(int) const
{
    switch (GetMode()) {
    case Add:
        return LoadResString(IdsAdd);
    case Remove:
        return LoadResString(IdsDelete);
    case Replace:
        return LoadResString(IdsModify);
    default:
        return CString();
    }
}
