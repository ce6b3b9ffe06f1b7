/*
 * Turns document hints into change counts and passes rebuild requests to the installed refresher.
 * RefreshView leads through RefreshSpreadWithMasters to the spread and then its masters, ending at
 * RefreshSpread, which does nothing until SetRefresher has been called. The refresher and the
 * guard flag are shared by all managers in the process, while the counts belong to one manager.
 */
#include "document/web/GeneratedObjectUpdateMgr.h"

#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"

namespace {

constexpr int kHintPageInserted = 11;
constexpr int kHintPageDeleted = 12;
// The site commands of this program also tell pages moved and the site's
// page list changed; bars depend on both.
constexpr int kHintPagesMoved = 13;
constexpr int kHintSitePages = 34;
constexpr int kHintSitePageData = 60;
constexpr int kHintAnchors = 61;
constexpr int kHintRegenerate = 21;
constexpr int kPasteboard = 0;

IGeneratedObjectRefresher* g_refresher = nullptr;
// Process-wide, as the refreshes all run on the user-interface thread.
bool g_guardedRefreshRunning = false;

} // namespace

void GeneratedObjectUpdateMgr::SetRefresher(IGeneratedObjectRefresher* refresher)
{
    g_refresher = refresher;
}

IGeneratedObjectRefresher* GeneratedObjectUpdateMgr::GetRefresher()
{
    return g_refresher;
}

int GeneratedObjectUpdateMgr::OnHint(int hint, void*)
{
    switch (hint) {
    case kHintPageInserted:
    case kHintPageDeleted:
    case kHintPagesMoved:
    case kHintSitePages:
    case kHintSitePageData:
        ++m_nSiteCount;
        return hint;
    case kHintAnchors:
        ++m_nAnchorCount;
        return hint;
    case kHintRegenerate:
        // Counted before the rebuild, so GetRefreshCount already includes this request while the
        // refresher runs.
        ++m_nRefreshCount;
        RefreshGeneratedObjects();
        return 0;
    default:
        return hint;
    }
}

void GeneratedObjectUpdateMgr::RefreshSpread(Spread* spread, bool skipScriptBars, bool interactive)
{
    if (g_refresher && spread)
        g_refresher->RefreshSpread(m_pDocument, spread, skipScriptBars, interactive);
}

void GeneratedObjectUpdateMgr::RefreshGeneratedObjects()
{
    if (g_refresher)
        g_refresher->RefreshGeneratedObjects(m_pDocument);
}

void GeneratedObjectUpdateMgr::RefreshSpreadGuarded(Spread* spread, bool skipScriptBars, bool interactive)
{
    // A guarded call made from inside a guarded refresh, through this manager or another, returns
    // without doing anything, which stops masters from refreshing one another endlessly.
    if (g_guardedRefreshRunning)
        return;
    g_guardedRefreshRunning = true;
    try {
        RefreshSpread(spread, skipScriptBars, interactive);
    } catch (...) {
        // The flag has to be cleared on the exception path too; left set, it would block guarded
        // refreshes for the rest of the process.
        g_guardedRefreshRunning = false;
        throw;
    }
    g_guardedRefreshRunning = false;
}

void GeneratedObjectUpdateMgr::RefreshSpreadWithMasters(Spread* spread, bool skipScriptBars, bool interactive)
{
    if (!spread)
        return;
    RefreshSpread(spread, skipScriptBars, interactive);
    // The index stays -1 without a document; the masters are still refreshed and receive that
    // value in their context.
    const int pageIndex = m_pDocument ? m_pDocument->GetSpreadIndex(spread, false) : -1;
    for (Tree* node = spread->GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* layer = dynamic_cast<Layer*>(node);
        // Only a layer's first master is used; children that are not layers, or layers without a
        // master, are passed over. Two layers showing the same master refresh it twice.
        Spread* master = layer && layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr;
        if (!master)
            continue;
        // The master's bars list the links of this page while it is refreshed.
        const Spread::MasterContext saved = master->GetMasterContext();
        master->SetMasterContext(spread->GetSpreadNumber(), pageIndex, true);
        try {
            // If a guarded refresh is already running, this call does nothing and just the context
            // is set and put back. Restoring the saved values instead of clearing them lets a
            // nested call return the master to the page an outer call was working on.
            RefreshSpreadGuarded(master, skipScriptBars, interactive);
        } catch (...) {
            master->SetMasterContext(saved.pageSpreadNumber, saved.pageIndex, saved.active);
            throw;
        }
        master->SetMasterContext(saved.pageSpreadNumber, saved.pageIndex, saved.active);
    }
}

void GeneratedObjectUpdateMgr::RefreshView(IDornelView* view)
{
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // A null view or a view without a current spread gives null here, which is ignored, and the
    // pasteboard is still refreshed.
    RefreshSpreadWithMasters(spread, false, false);
    Spread* pasteboard = m_pDocument ? m_pDocument->GetSpecialSpread(kPasteboard) : nullptr;
    // When the view is showing the pasteboard itself, it has just been refreshed above and is not
    // done again.
    if (pasteboard && pasteboard != spread)
        RefreshSpread(pasteboard, false, false);
}
