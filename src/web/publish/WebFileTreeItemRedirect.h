/*
 * Finds a page's redirect link through its spread whenever the link is asked for.
 */
#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class Spread;

// The file a page redirects to.
class WebFileTreeItemRedirect : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemRedirect)

public:
    static constexpr UINT IdsDescription = 6623;

    WebFileTreeItemRedirect(DornelDoc* document, Spread* spread);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;
    int GetImage() const override { return 8; }

private:
    // Not owned; the spread must outlive the row.
    Spread* m_pSpread;
};
