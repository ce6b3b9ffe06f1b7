#pragma once

#include "web/publish/WebFileTreeItemNameAndDir.h"

class RSSFeed;

// A feed's published file, named by its output file.
class WebFileTreeItemRSSFeed : public WebFileTreeItemNameAndDir
{
    DECLARE_DYNAMIC(WebFileTreeItemRSSFeed)

public:
    static constexpr UINT IdsDescription = 6648;
    static constexpr UINT IdsExtensions = 5249;

    WebFileTreeItemRSSFeed(DornelDoc* document, RSSFeed* feed);

    // The title of the feed's first channel.
    CString GetDescription() const override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    // The same kind and the same name, letter case counting.
    bool IsSame(const WebFileTreeItem& other) const override;

    RSSFeed* GetFeed() const { return m_pFeed; }

private:
    RSSFeed* m_pFeed;
};
