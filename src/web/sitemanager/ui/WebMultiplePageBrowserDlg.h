#pragma once

#include "web/publish/ui/WebDirBrowserDlg.h"

// The folder of the ticked pages: OK only when the row's page makes no file
// another page makes in that folder.
class WebMultiplePageBrowserDlg : public WebDirBrowserDlg
{
    Q_OBJECT

public:
    static constexpr UINT IdsFileNameUsed = 6878;

    WebMultiplePageBrowserDlg(DornelDoc* document, int pageIndex, WebSiteDirectory* folder,
                              QWidget* parent = nullptr);

protected:
    bool AcceptChoice() override;

private:
    DornelDoc* m_pDocument;
    int m_nPageIndex;
};
