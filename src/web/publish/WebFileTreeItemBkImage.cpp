/*
 * Makes a row for the background picture of a page or master page. BackgroundOf goes from the
 * spread through its page properties to the background, whose export settings and image feed the
 * base class. The same master or page distinction decides both the edit command and the name in
 * the description.
 */
#include "web/publish/WebFileTreeItemBkImage.h"

#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemBkImage, WebFileTreeItemExportInfo)

namespace {

WebBackgroundInfo* BackgroundOf(Spread* spread)
{
    // Each step may be null, and a null at either one gives a null background, so the row gets
    // neither settings nor image.
    WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    return page ? page->GetBackgroundInfo() : nullptr;
}

} // namespace

WebFileTreeItemBkImage::WebFileTreeItemBkImage(DornelDoc* document, Spread* spread)
    : WebFileTreeItemExportInfo(document,
                                BackgroundOf(spread) ? &BackgroundOf(spread)->GetExportInfo() : nullptr,
                                BackgroundOf(spread) ? BackgroundOf(spread)->GetImage().get() : nullptr),
      m_pSpread(spread)
{
    // A null spread takes the second branch, as it cannot be asked whether it is a master.
    if (spread && spread->IsMasterSpread())
        SetEditAction(new WebEditCommandMasterSpread(spread));
    else
        SetEditAction(new WebEditCommandSpread(spread, 2));
}

CString WebFileTreeItemBkImage::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), OwnerName(m_pSpread));
    return text;
}

CString WebFileTreeItemBkImage::OwnerName(const Spread* spread)
{
    // The master test comes first, so a master page shows its master name even if it has page
    // properties. With no spread or no properties the name is empty.
    if (spread && spread->IsMasterSpread())
        return spread->GetMasterSpreadName();
    const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    return page ? page->GetPageName() : CString();
}
