#pragma once

#include "web/publish/ui/WebDirBrowserDlg.h"

class WebTreeHtmlPage;

// The folder and file name of a page's (or HTML page's) output file: the
// file's extension stays, and OK is refused while another page already
// makes a file of that name in the folder.
class WebPageBrowserDlg : public WebDirBrowserDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_TITLE = 6828,
        IDS_PROMPT = 6827,
        IDS_PAGE_EXTENSIONS = 4339,
    };

    // The page of the index (-1 for none) or the HTML page is left out of
    // the clash test; title and prompt 0 take the page's own.
    WebPageBrowserDlg(DornelDoc* document, int pageIndex, const WebTreeHtmlPage* node, const CString& name,
                      const CString& currentName, WebSiteDirectory* folder, QWidget* parent = nullptr,
                      const CString& title = CString(), const CString& prompt = CString());

protected:
    bool AcceptChoice() override;

private:
    DornelDoc* m_pDoc;
    int m_nPageIndex;
    const WebTreeHtmlPage* m_pNode;
};
