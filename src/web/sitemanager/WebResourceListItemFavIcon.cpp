#include "web/sitemanager/WebResourceListItemFavIcon.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemFavIcon, WebResourceListItem)

WebResourceListItemFavIcon::WebResourceListItemFavIcon(DornelDoc* document) : WebResourceListItem(document)
{
    SetEditAction(new WebEditCommandSiteProperties(0));
}

VorelGDI::DocResource* WebResourceListItemFavIcon::GetResource() const
{
    const ResourceOutputPair* icon = GetDocument() ? GetDocument()->GetFavIcon() : nullptr;
    return icon ? icon->GetResource().get() : nullptr;
}

void WebResourceListItemFavIcon::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

void WebResourceListItemFavIcon::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                         WebResourceVisitor& visitor)
{
    const ResourceOutputPair* icon = GetDocument() ? GetDocument()->GetFavIcon() : nullptr;
    if (!icon || !dynamic_cast<FileResource*>(resource))
        return;
    const ResourceOutputPair replacement(Kernel::CPtr<VorelGDI::DocResource>(resource),
                                         &icon->GetOutputFile());
    auto command = Kernel::CPtr<WebSitePropertiesCmd>(new WebSitePropertiesCmd(*GetDocument()));
    command->SetFavIcon(replacement);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    visitor.AddRow(new WebResourceListItemFavIcon(GetDocument()));
}
