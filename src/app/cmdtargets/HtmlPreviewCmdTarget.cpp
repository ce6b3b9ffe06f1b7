/*
 * Passes the preview commands on to three receivers: the document's HtmlPreviewManager for the
 * program's own window, the shared BrowserPreviewList for outside browsers, and the document's
 * frames for going from a preview to the page's editing view. The handlers find what to show
 * through GetSiteDocument and GetPreviewNode, and the latter answers differently when
 * m_bInPreviewView is set. The browser list's last command links the handlers: the browser
 * commands and the window choice set it, the repeat button reads it, and the check marks follow
 * it.
 */
#include "app/cmdtargets/HtmlPreviewCmdTarget.h"

#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CView.h"
#include "document/web/HtmlPreviewManager.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "web/publish/ui/BrowserPreviewSettingsDlg.h"
#include "web/publish/ui/EstimateDownloadTime.h"

IMPLEMENT_DYNCREATE(HtmlPreviewCmdTarget, VCBaseCommandTarget)

namespace {
constexpr int kSiteDocumentMode = 1;
} // namespace

HtmlPreviewCmdTarget::HtmlPreviewCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommandRange(BrowserPreviewList::FirstPagePreview, BrowserPreviewList::LastPagePreview,
                       [this](UINT id) { OnPreviewPage(id); });
    map.OnCommandRange(BrowserPreviewList::FirstSitePreview, BrowserPreviewList::LastSitePreview,
                       [this](UINT id) { OnPreviewSite(id); });
    map.OnCommand(ID_PREVIEW_REPEAT, [this] { OnPreviewRepeat(); });
    // One update handler serves both ranges; it tells the entries apart by the id in the CCmdUI.
    const auto update = [this](CCmdUI* ui) { OnUpdateBrowserPreview(ui); };
    map.OnUpdateRange(BrowserPreviewList::FirstPagePreview, BrowserPreviewList::LastPagePreview, update);
    map.OnUpdateRange(BrowserPreviewList::FirstSitePreview, BrowserPreviewList::LastSitePreview, update);
    map.OnCommand(ID_PREVIEW_IN_WINDOW, [this] { OnPreviewInWindow(); });
    map.OnCommand(ID_PREVIEW_WINDOW_CHOICE, [this] {
        // Picking the window is remembered like picking a browser: the last command becomes 0, and
        // OnPreviewRepeat then uses the window. ID_PREVIEW_IN_WINDOW above opens the same preview
        // but leaves the last command as it was.
        RememberingLastCommand([](BrowserPreviewList& list) { list.SetLastCommand(0); });
        OnPreviewInWindow();
    });
    map.OnUpdate(ID_PREVIEW_WINDOW_CHOICE, [this](CCmdUI* ui) { OnUpdateWindowChoice(ui); });
    map.OnCommand(ID_BROWSER_LIST, [this] { OnEditBrowserList(); });
    map.OnUpdate(ID_BROWSER_LIST, [this](CCmdUI* ui) { OnUpdateSiteDocument(ui); });
    map.OnCommand(ID_EDIT_PAGE, [this] { OnEditPage(); });
    map.OnCommand(ID_DOWNLOAD_ESTIMATE, [this] { OnDownloadEstimate(); });
    map.OnUpdate(ID_DOWNLOAD_ESTIMATE, [this](CCmdUI* ui) { OnUpdateDownloadEstimate(ui); });
}

DornelDoc* HtmlPreviewCmdTarget::GetSiteDocument() const
{
    // Null for a missing document as well as for one of another class, so the callers need a
    // single test.
    return dynamic_cast<DornelDoc*>(GetDocument());
}

WebTree* HtmlPreviewCmdTarget::GetPreviewNode() const
{
    DornelDoc* document = GetSiteDocument();
    // In a preview view the manager's selected node decides, and the current spread is not looked
    // at.
    if (m_bInPreviewView) {
        HtmlPreviewManager* preview = document ? document->GetHtmlPreviewManager() : nullptr;
        return preview ? preview->GetSelectedNode() : nullptr;
    }
    const auto* view = dynamic_cast<IDornelView*>(GetView());
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!document || !spread || spread->IsMasterSpread())
        return nullptr;
    return document->FindSitePage(spread);
}

int HtmlPreviewCmdTarget::GetPreviewPageIndex() const
{
    DornelDoc* document = GetSiteDocument();
    const auto* view = dynamic_cast<IDornelView*>(GetView());
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // A linear search by spread: when two pages share a spread, the lower index is returned. The 0
    // after the loop also stands for a spread that was not found, so a caller cannot tell that
    // case from the first page.
    for (int index = 0; document && spread && index < document->GetNumPages(); ++index)
        if (document->GetSpreadOfPage(index) == spread)
            return index;
    return 0;
}

void HtmlPreviewCmdTarget::OnPreviewPage(UINT id)
{
    // A browser beyond the list has no menu entry and previews nothing.
    if (DornelDoc* document = GetSiteDocument();
        document && document->GetDocMode() == kSiteDocumentMode && GetBrowserPreviewList().IsValidCommand(id))
        RememberingLastCommand([&](BrowserPreviewList& list) {
            // The id less the first id of its range is the browser's place in the list, so
            // FirstPagePreview + 2 means entry 2. IsValidCommand has to come first, since the
            // mapped range can be longer than the list.
            list.PreviewPage(document, GetPreviewNode(), static_cast<int>(id - BrowserPreviewList::FirstPagePreview),
                             GetPreviewPageIndex());
        });
}

void HtmlPreviewCmdTarget::OnPreviewSite(UINT id)
{
    if (DornelDoc* document = GetSiteDocument();
        document && document->GetDocMode() == kSiteDocumentMode && GetBrowserPreviewList().IsValidCommand(id))
        RememberingLastCommand([&](BrowserPreviewList& list) {
            // The same reckoning as for a page, from the start of the site range. Neither node nor
            // page index goes along, because the whole site is shown.
            list.PreviewSite(document, static_cast<int>(id - BrowserPreviewList::FirstSitePreview));
        });
}

void HtmlPreviewCmdTarget::OnPreviewRepeat()
{
    // Handled before the document mode is tested, as the program's own window is not bound to site
    // documents the way the browsers are.
    if (GetBrowserPreviewList().GetLastCommand() == 0) {
        OnPreviewInWindow();
        return;
    }
    if (DornelDoc* document = GetSiteDocument(); document && document->GetDocMode() == kSiteDocumentMode)
        GetBrowserPreviewList().Preview(document, GetPreviewNode(), GetPreviewPageIndex());
}

void HtmlPreviewCmdTarget::OnPreviewInWindow()
{
    DornelDoc* document = GetSiteDocument();
    if (HtmlPreviewManager* preview = document ? document->GetHtmlPreviewManager() : nullptr)
        preview->Preview(GetPreviewNode());
}

void HtmlPreviewCmdTarget::OnEditBrowserList()
{
    // The list receives the dialog as a function. Names, commands and count are handed on by
    // reference, so the dialog can change them in place.
    GetBrowserPreviewList().EditSettings(
        [](int maxEntries, CStringArray& names, CStringArray& commands, int& count) {
            return BrowserPreviewSettingsDlg::Edit(maxEntries, names, commands, count);
        });
}

void HtmlPreviewCmdTarget::OnEditPage()
{
    DornelDoc* document = GetSiteDocument();
    // The cast leaves just the nodes that are document pages. Other nodes, such as a
    // WebTreeHtmlPage, give no spread, and the command ends below.
    auto* page = dynamic_cast<WebSiteDocPage*>(GetPreviewNode());
    Spread* spread = document && page ? document->FindSpreadForSitePage(page) : nullptr;
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    if (!spread || !frames)
        return;
    // A document can have several frames. Those whose active view is not a page view are passed
    // over, and the break further down leaves just the inner search, so each remaining frame that
    // shows the spread turns to it.
    for (CFrameWnd* frame : frames->GetViewFrames(*document)) {
        auto* view = dynamic_cast<IDornelView*>(frame->GetActiveView());
        if (!view)
            continue;
        frame->ActivateFrame();
        // The spread is looked for by pointer among those this view shows, because
        // SetCurrentSpreadIndex is given a place in that list and not a page number of the
        // document.
        for (int index = 0; index < view->GetShownSpreadCount(); ++index)
            if (view->GetShownSpread(index) == spread) {
                view->SetCurrentSpreadIndex(index);
                break;
            }
    }
}

void HtmlPreviewCmdTarget::OnDownloadEstimate()
{
    if (DornelDoc* document = GetSiteDocument())
        EstimateDownloadTime(document, GetPreviewNode());
}

void HtmlPreviewCmdTarget::OnUpdateSiteDocument(CCmdUI* ui)
{
    const DornelDoc* document = GetSiteDocument();
    ui->Enable(document && document->GetDocMode() == kSiteDocumentMode);
}

void HtmlPreviewCmdTarget::OnUpdateWindowChoice(CCmdUI* ui)
{
    // Follows the same rule as OnPreviewRepeat, where 0 means the window, so the check mark tells
    // what the preview button will do.
    ui->SetCheck(GetBrowserPreviewList().GetLastCommand() == 0 ? 1 : 0);
    ui->Enable(!m_bInPreviewView);
}

void HtmlPreviewCmdTarget::OnUpdateDownloadEstimate(CCmdUI* ui)
{
    // A master page shows no page of the site.
    const auto* view = dynamic_cast<IDornelView*>(GetView());
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    const bool onMaster = !m_bInPreviewView && spread && spread->IsMasterSpread();
    // Two kinds of node qualify for an estimate: document pages and HTML pages of the site tree.
    // Any other node, or none, disables the command.
    WebTree* node = GetPreviewNode();
    ui->Enable(!onMaster && node
               && (dynamic_cast<WebSiteDocPage*>(node) || dynamic_cast<WebTreeHtmlPage*>(node)));
}

void HtmlPreviewCmdTarget::RememberingLastCommand(const std::function<void(BrowserPreviewList&)>& preview)
{
    // The choice is stored as soon as it changes, so that the preview
    // button repeats it after a restart.
    BrowserPreviewList& list = GetBrowserPreviewList();
    // Noted before the call because the preview itself sets the new last command. Previewing twice
    // in the same browser leaves the value equal, and the list is not written again.
    const UINT before = list.GetLastCommand();
    preview(list);
    if (list.GetLastCommand() != before)
        list.Save();
}

void HtmlPreviewCmdTarget::OnUpdateBrowserPreview(CCmdUI* ui)
{
    const DornelDoc* document = GetSiteDocument();
    // Compared with the id of the entry being updated, so at most one entry of the two ranges
    // carries the mark, and none does while the last command is 0.
    ui->SetCheck(GetBrowserPreviewList().GetLastCommand() == ui->m_nID ? 1 : 0);
    ui->Enable(document && document->GetDocMode() == kSiteDocumentMode);
}
