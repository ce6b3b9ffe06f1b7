#pragma once

#include "web/publish/ui/WebDirBrowserDlg.h"

// The file name and folder of one page: OK only when no other page of the
// site makes that file in that folder.
class WebSinglePageBrowserDlg : public WebDirBrowserDlg
{
    Q_OBJECT

public:
    static constexpr UINT IdsPageExtensions = 4339;
    static constexpr UINT IdsFileNameUsed = 6878;

    WebSinglePageBrowserDlg(DornelDoc* document, int pageIndex, const CString& fileName,
                            WebSiteDirectory* folder, QWidget* parent = nullptr);

protected:
    bool AcceptChoice() override;

private:
    DornelDoc* m_pDocument;
    int m_nPageIndex;
};
