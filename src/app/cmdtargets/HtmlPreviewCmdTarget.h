#pragma once

#include <functional>

#include "platform/common/VCBaseCommandTarget.h"

class CCmdUI;

class BrowserPreviewList;
class DornelDoc;
class WebTree;

// The preview commands: the page in the program's own preview window, the
// page or the whole site in a listed browser, and the preview button
// repeating the last of them; the browser list, going to the page in the
// page views and the page's download time. Each browser command becomes
// the browser list's last command (0 for the preview window), stored with
// the list so that it outlives the session, and is checked while it is;
// the browser commands need a site document (document mode 1).
class HtmlPreviewCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNCREATE(HtmlPreviewCmdTarget)

public:
    HtmlPreviewCmdTarget();

    enum : UINT
    {
        ID_PREVIEW_REPEAT = 34079,
        ID_PREVIEW_IN_WINDOW = 34344,
        ID_PREVIEW_WINDOW_CHOICE = 34343,
        ID_BROWSER_LIST = 34080,
        ID_EDIT_PAGE = 35336,
        ID_DOWNLOAD_ESTIMATE = 35332,
    };

    // The target of a preview view: the page is the preview's, and the
    // window choice is not offered there.
    void SetInPreviewView(bool inPreview) { m_bInPreviewView = inPreview; }

private:
    void OnPreviewInWindow();
    void OnEditBrowserList();
    void OnEditPage();
    void OnDownloadEstimate();
    void OnUpdateSiteDocument(CCmdUI* ui);
    void OnUpdateWindowChoice(CCmdUI* ui);
    void OnUpdateDownloadEstimate(CCmdUI* ui);
    void OnPreviewPage(UINT id);
    void OnPreviewSite(UINT id);
    void OnPreviewRepeat();
    void OnUpdateBrowserPreview(CCmdUI* ui);
    // Runs a preview on the list and saves the list when its last command
    // changed.
    void RememberingLastCommand(const std::function<void(BrowserPreviewList&)>& preview);

    DornelDoc* GetSiteDocument() const;
    // The page the view shows (in a preview view, the preview's page);
    // null (the site's first page) on a master.
    WebTree* GetPreviewNode() const;
    // The index of the page the view shows; 0 on a master.
    int GetPreviewPageIndex() const;

    bool m_bInPreviewView = false;
};
