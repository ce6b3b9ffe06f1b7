#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class Spread;

// The background picture of a page or a master page.
class WebFileTreeItemBkImage : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemBkImage)

public:
    static constexpr UINT IdsDescription = 6014;

    WebFileTreeItemBkImage(DornelDoc* document, Spread* spread);

    Spread* GetSpread() const { return m_pSpread; }
    CString GetDescription() const override;
    // The master page's name, or the page's.
    static CString OwnerName(const Spread* spread);

private:
    Spread* m_pSpread;
};
