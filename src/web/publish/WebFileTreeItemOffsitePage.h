#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class WebTreeExternalLink;

// A file an off-site entry of the site tree links to.
class WebFileTreeItemOffsitePage : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemOffsitePage)

public:
    static constexpr UINT IdsDescription = 6324;

    WebFileTreeItemOffsitePage(DornelDoc* document, WebTreeExternalLink* node);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;
    int GetImage() const override { return 7; }

private:
    WebTreeExternalLink* m_pNode;
};
