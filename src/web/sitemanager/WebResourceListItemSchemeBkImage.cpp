#include "web/sitemanager/WebResourceListItemSchemeBkImage.h"

#include "commands/CmdTransaction.h"
#include "commands/styles/SchemeCmd.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemSchemeBkImage, WebResourceListItem)

WebResourceListItemSchemeBkImage::WebResourceListItemSchemeBkImage(DornelDoc* document)
    : WebResourceListItem(document)
{
    SetEditAction(new WebEditCommandSchemeManager(document));
}

VorelGDI::DocResource* WebResourceListItemSchemeBkImage::GetResource() const
{
    const ColourScheme* scheme = GetDocument() ? GetDocument()->GetColourScheme() : nullptr;
    return scheme ? scheme->GetPictureBackground() : nullptr;
}

void WebResourceListItemSchemeBkImage::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

void WebResourceListItemSchemeBkImage::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                               WebResourceVisitor& visitor)
{
    const ColourScheme* scheme = GetDocument() ? GetDocument()->GetColourScheme() : nullptr;
    if (!scheme)
        return;
    const Kernel::CPtr<ColourScheme> copy(scheme->Clone());
    copy->SetPictureBackground(resource);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new SchemeCmd(*GetDocument(), *copy, kSchemeParts, IdsSetColourScheme)));
    visitor.AddRow(new WebResourceListItemSchemeBkImage(GetDocument()));
}

bool WebResourceListItemSchemeBkImage::IsOnSpread(const Spread* spread) const
{
    // A page on a master takes the master's background.
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    const WebBackgroundInfo* background = page ? page->GetBackgroundInfo() : nullptr;
    return GetResource() && (!background || !background->GetInUse() || !background->GetImage());
}

Spread* WebResourceListItemSchemeBkImage::GetSpread() const
{
    DornelDoc* document = GetDocument();
    if (!document)
        return nullptr;
    for (int i = 0; i < document->GetSpreadCount(); ++i)
        if (Spread* spread = document->GetSpread(i); spread && IsOnSpread(spread))
            return spread;
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (Spread* spread = document->GetMasterSpread(i); spread && IsOnSpread(spread))
            return spread;
    return nullptr;
}
