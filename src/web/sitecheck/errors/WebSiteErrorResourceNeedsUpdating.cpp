/*
 * Reports a resource whose file has changed, or a linked file that is missing. The problem owns
 * the resource row and takes from it the spread, the file name and the edit action used for
 * showing and editing. The row and its action can each be null, and display then falls back to the
 * spread.
 */
#include "web/sitecheck/errors/WebSiteErrorResourceNeedsUpdating.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "model/webinfo/WebEditCommand.h"
#include "platform/gdi/DocResource.h"
#include "web/sitemanager/WebResourceListItem.h"

namespace {
constexpr UINT IdsLinkedFileMissing = 6196;
} // namespace

// A null item leaves the problem without a spread. The destructor deletes the item, so the caller
// must give it up, and two problems must not share one.
WebSiteErrorResourceNeedsUpdating::WebSiteErrorResourceNeedsUpdating(DornelDoc* document, bool active, WebResourceListItem* item)
    : WebSitePageError(document, active, item ? item->GetSpread() : nullptr, nullptr), m_pItem(item)
{
}

void WebSiteErrorResourceNeedsUpdating::GetTitle(CString& out) const
{
    out = LoadResString(6154);
}

void WebSiteErrorResourceNeedsUpdating::GetDescription(CString& out) const
{
    const VorelGDI::DocResource* resource = m_pItem ? m_pItem->GetResource() : nullptr;
    if (IsLinkedFileMissing(resource))
        out.Format(LoadResString(IdsLinkedFileMissing), resource->GetFileName());
    else
        out = LoadResString(6083);
}

WebSiteErrorResourceNeedsUpdating::~WebSiteErrorResourceNeedsUpdating()
{
    delete m_pItem;
}

namespace {
// Puts the null test for the row in one place, so callers have to test only the action.
WebEditCommand* EditActionOf(const WebResourceListItem* item)
{
    return item ? item->GetEditAction() : nullptr;
}
} // namespace

bool WebSiteErrorResourceNeedsUpdating::CanDisplay() const
{
    const WebEditCommand* action = EditActionOf(m_pItem);
    // Either source is enough. A problem without a spread can still be shown when the row's action
    // is able to do it.
    return m_pSpread || (action && action->CanDisplay());
}

void WebSiteErrorResourceNeedsUpdating::Display(StoryNavigator& navigator)
{
    // The action goes first because it shows the use of the resource, while the base class shows
    // only the page.
    if (WebEditCommand* action = EditActionOf(m_pItem); action && action->CanDisplay())
        action->Display(&navigator);
    else
        WebSitePageError::Display(navigator);
}

bool WebSiteErrorResourceNeedsUpdating::CanEdit() const
{
    return !IsFixed() && EditActionOf(m_pItem);
}

void WebSiteErrorResourceNeedsUpdating::CreateEditCommand()
{
    const WebEditCommand* action = EditActionOf(m_pItem);
    // The row keeps its own action, so a clone is handed over. Without an action the edit command
    // is null, which matches CanEdit returning false.
    SetEditCommand(action ? action->Clone() : nullptr);
}

int WebSiteErrorResourceNeedsUpdating::Retest()
{
    // The && is evaluated before the ?:, so a null item gives 0 and the check is not run.
    return m_pItem && ResourceNeedsUpdating(m_pItem) ? 1 : 0;
}
