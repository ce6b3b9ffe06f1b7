/*
 * Ties one link entry to its navigation-tree asset.
 */
#pragma once

#include "platform/kernel/CPtr.h"
#include "web/publish/WebFileTreeItemHyperlink.h"

class HyperlinkTree;
class NavTreeDocAsset;

// A file an entry of a navigation-tree asset links to.
class WebFileTreeItemNavTreeHyperlinkedFile : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemNavTreeHyperlinkedFile)

public:
    static constexpr UINT IdsDescription = 6312;

    WebFileTreeItemNavTreeHyperlinkedFile(DornelDoc* document, NavTreeDocAsset* asset, HyperlinkTree* entry);
    ~WebFileTreeItemNavTreeHyperlinkedFile() override;

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    Kernel::CPtr<NavTreeDocAsset> m_pAsset;
    // Not owned, so the entry must outlive the row. The counted pointer above keeps the asset
    // alive, but not an entry that is taken out of the tree.
    HyperlinkTree* m_pEntry;
};
