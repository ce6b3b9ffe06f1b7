#pragma once

#include <functional>

#include "platform/common/VCBaseCommandTarget.h"

class BrowserPreviewList;
class DornelDoc;
class WebTree;

// The preview commands: the page or the whole site in a listed browser,
// and the preview button repeating the last of them. Each browser command
// becomes the browser list's last command, stored with the list so that it
// outlives the session, and is checked while it is; all of them need a site
// document (document mode 1).
class HtmlPreviewCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNCREATE(HtmlPreviewCmdTarget)

public:
    HtmlPreviewCmdTarget();

    enum : UINT
    {
        ID_PREVIEW_REPEAT = 34079
    };

private:
    void OnPreviewPage(UINT id);
    void OnPreviewSite(UINT id);
    void OnPreviewRepeat();
    void OnUpdateBrowserPreview(CCmdUI* ui);
    // Runs a preview on the list and saves the list when its last command
    // changed.
    void RememberingLastCommand(const std::function<void(BrowserPreviewList&)>& preview);

    DornelDoc* GetSiteDocument() const;
    // The page the view shows; null (the site's first page) on a master.
    WebTree* GetPreviewNode() const;
    // The index of the page the view shows; 0 on a master.
    int GetPreviewPageIndex() const;
};
