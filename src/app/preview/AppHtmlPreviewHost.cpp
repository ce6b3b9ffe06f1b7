/*
 * Opens the preview window in the main frame's MDI area, turns a site tree node into an address to
 * load, and passes layout and dock requests on to the main frame. The main frame is asked for anew
 * at each call, since it may not exist yet; without one no window is made and the dock requests
 * have no effect.
 */
#include "app/preview/AppHtmlPreviewHost.h"

#include <QMdiArea>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/DNMdiClient.h"
#include "app/preview/HtmlPreviewFrame.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/mfc/CException.h"
#include "ui/panels/TZDockTabManager.h"
#include "web/export/HTMLExport.h"
#include "web/export/SitePageIndex.h"

namespace
{
const char16_t* const kBlankPage = u"about:blank";
}  // namespace

IHtmlPreviewFrame* AppHtmlPreviewHost::CreatePreviewFrame(HtmlPreviewManager& manager, const CString& folder)
{
    CMainFrame* main = m_mainFrame ? m_mainFrame() : nullptr;
    // The preview is a browser: where its engine cannot start there is none.
    if (!main || !main->GetMdiArea() || !WebBrowserMaker::CanStartEngine())
        return nullptr;
    auto* frame = new HtmlPreviewFrame(&manager, folder);
    // The MDI area is the frame's parent from here on, so the pointer returned is not the caller's
    // to delete.
    main->GetMdiArea()->addSubWindow(frame);
    frame->showMaximized();
    return frame;
}

CString AppHtmlPreviewHost::ExportPreviewPage(DornelDoc& document, WebTree* node)
{
    // At most one of these lists gets an entry, so the export covers a single page. A link leaves
    // both empty and is answered further down, before the test that turns empty lists into a blank
    // page.
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    if (const auto* page = dynamic_cast<WebSiteDocPage*>(node))
    {
        if (const int index = PageIndexOfSitePage(document, page); index >= 0)
            pages.push_back(index);
    }
    else if (auto* item = dynamic_cast<WebTreeHtmlPage*>(node))
    {
        items.push_back(item);
    }
    HTMLExport exporter(&document, pages, items);
    if (auto* link = dynamic_cast<WebTreeExternalLink*>(node))
    {
        CString href;
        CString target;
        CString attributes;
        if (!link->GetHyperlink()
            || !exporter.ResolveHyperlink(link->GetHyperlink(), href, target, attributes, nullptr, false, true)
            || href.IsEmpty())
            return CString(kBlankPage);
        return href;
    }
    if (pages.empty() && items.empty())
        return CString(kBlankPage);
    CString home;
    CString path;
    try
    {
        if (!exporter.ExportForPreview(home, false, false))
            return CString(kBlankPage);
        // The node's own file is preferred; if it has no name or no output path, the home page the
        // export reported is used instead.
        const CString name = exporter.GetTreeNodeFileName(node);
        if (name.IsEmpty() || !exporter.GetOutputPath(name, path))
            path = home;
    }
    catch (const CException&)
    {
        return CString(kBlankPage);
    }
    return CString(QUrl::fromLocalFile(path.ToQString()).toString());
}

void AppHtmlPreviewHost::RecalcLayout()
{
    // The document tabs follow the windows that came or went.
    if (CMainFrame* main = m_mainFrame ? m_mainFrame() : nullptr)
        main->RequestTabRebuild();
}

bool AppHtmlPreviewHost::AreDockAreasMinimised()
{
    CMainFrame* main = m_mainFrame ? m_mainFrame() : nullptr;
    TZDockTabManager* docks = main ? main->GetDockTabManager() : nullptr;
    // With no docks to ask, the answer is false.
    return docks && docks->AreAllFieldsMinimized();
}

void AppHtmlPreviewHost::SetDockAreasMinimised(bool minimised)
{
    CMainFrame* main = m_mainFrame ? m_mainFrame() : nullptr;
    if (TZDockTabManager* docks = main ? main->GetDockTabManager() : nullptr)
        docks->MinimizeAllFields(minimised);
}
