#include "web/sitemanager/WebResourceListItemSiteResource.h"

#include "commands/CmdTransaction.h"
#include "commands/web/EditSiteResourceListCmd.h"
#include "document/DornelDoc.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemSiteResource, WebResourceListItem)

namespace {

ResourceOutputPair* EntryOf(const DornelDoc* document, int index)
{
    ResourceOutputPairList* list = document ? document->GetSiteResources() : nullptr;
    return list && index >= 0 && index < list->GetSize() ? list->GetAt(index) : nullptr;
}

} // namespace

WebResourceListItemSiteResource::WebResourceListItemSiteResource(DornelDoc* document, int index)
    : WebResourceListItem(document), m_nIndex(index)
{
    const ResourceOutputPair* entry = EntryOf(document, index);
    SetEditAction(new WebEditCommandFileManager(entry ? entry->GetOutputPath() : CString()));
}

VorelGDI::DocResource* WebResourceListItemSiteResource::GetResource() const
{
    const ResourceOutputPair* entry = EntryOf(GetDocument(), m_nIndex);
    return entry ? entry->GetResource().get() : nullptr;
}

void WebResourceListItemSiteResource::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

void WebResourceListItemSiteResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                              WebResourceVisitor& visitor)
{
    if (!EntryOf(GetDocument(), m_nIndex) || !dynamic_cast<FileResource*>(resource))
        return;
    auto command = Kernel::CPtr<EditSiteResourceListCmd>(new EditSiteResourceListCmd(*GetDocument()));
    command->SetReplace(m_nIndex, Kernel::CPtr<VorelGDI::DocResource>(resource));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    visitor.AddRow(new WebResourceListItemSiteResource(GetDocument(), m_nIndex));
}
