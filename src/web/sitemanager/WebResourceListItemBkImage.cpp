/*
 * Lists the picture in the web background of a page or master page, with the spread as the sole
 * key to the use. The background is reached through the spread's page properties on demand, and a
 * break in that chain reads as no picture. Since there is no display object, Display() can go to
 * the spread but selects nothing.
 */
#include "web/sitemanager/WebResourceListItemBkImage.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "web/publish/WebFileTreeItemBkImage.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemBkImage, WebResourceListItem)

namespace {

// Gives null for a missing spread, missing page properties or a page without background, so
// callers need one test.
WebBackgroundInfo* BackgroundOf(const Spread* spread)
{
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    return page ? page->GetBackgroundInfo() : nullptr;
}

} // namespace

WebResourceListItemBkImage::WebResourceListItemBkImage(DornelDoc* document, Spread* spread)
    : WebResourceListItem(document), m_pSpread(spread)
{
    // Master pages have an edit action of their own; a null spread falls to the page action.
    if (spread && spread->IsMasterSpread())
        SetEditAction(new WebEditCommandMasterSpread(spread));
    else
        SetEditAction(new WebEditCommandSpread(spread, 2));
}

VorelGDI::DocResource* WebResourceListItemBkImage::GetResource() const
{
    const WebBackgroundInfo* background = BackgroundOf(m_pSpread);
    return background ? background->GetImage().get() : nullptr;
}

bool WebResourceListItemBkImage::IsSameAs(const WebResourceListItem* other) const
{
    const auto* image = dynamic_cast<const WebResourceListItemBkImage*>(other);
    // The spread is compared because two pages may share one picture and have the same owner name.
    return IsSameBase(other) && image && image->m_pSpread == m_pSpread;
}

void WebResourceListItemBkImage::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), WebFileTreeItemBkImage::OwnerName(m_pSpread));
}

void WebResourceListItemBkImage::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                         WebResourceVisitor& visitor)
{
    const WebBackgroundInfo* background = BackgroundOf(m_pSpread);
    // Without a background there is nothing to clone, so the method ends before a command or a row
    // is made.
    if (!background || !GetDocument())
        return;
    // The picture is set on a clone so that the document's own background is changed by the
    // command alone, and the other background settings carry over. The clone is freed when this
    // method returns.
    std::unique_ptr<WebBackgroundInfo> copy(background->Clone());
    copy->SetImage(Kernel::CPtr<VorelGDI::DocResource>(resource));
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new UpdatePageBkgndCmd(*GetDocument(), m_pSpread, *copy)));
    visitor.AddRow(new WebResourceListItemBkImage(GetDocument(), m_pSpread));
}
