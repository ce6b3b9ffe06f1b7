#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class Spread;
class WebTreeHtmlPage;

// Gives every page and HTML page other than the home page that uses the
// home page's file name a name of its own, made from its page name. The
// renames run in the caller's transaction, so they undo as one step.
class WebSiteErrorFixVisitor
{
public:
    // One page to rename: a page (its spread and number) or an HTML page
    // of the site tree.
    struct FixData
    {
        CString fileName;
        Spread* spread = nullptr;
        int page = -1;
        WebTreeHtmlPage* node = nullptr;
    };

    WebSiteErrorFixVisitor(DornelDoc* document, CmdTransaction& transaction);

    void RenameIndexPages();

    // The pages the last rename found, in the order renamed.
    const std::vector<FixData>& GetFixes() const { return m_Fixes; }

private:
    void Collect();

    DornelDoc* m_pDocument;
    CmdTransaction& m_Transaction;
    std::vector<FixData> m_Fixes;
};
