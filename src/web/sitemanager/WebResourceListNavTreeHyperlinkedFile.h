/*
 * Declares the row for a file linked from a navigation tree, which pairs an asset with one node of
 * its tree and belongs to no spread.
 */
#pragma once

#include "platform/kernel/CPtr.h"
#include "web/sitemanager/WebResourceListItemHyperlink.h"

class HyperlinkTree;
class NavTreeDocAsset;

// A file linked from an entry of a custom navigation tree.
class WebResourceListNavTreeHyperlinkedFile : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListNavTreeHyperlinkedFile)

public:
    static constexpr UINT IdsUsage = 6312;

    WebResourceListNavTreeHyperlinkedFile(DornelDoc* document, NavTreeDocAsset* asset, HyperlinkTree* node);
    ~WebResourceListNavTreeHyperlinkedFile() override;

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // The replacement link in a HyperlinkTreeDocAssetCmd.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }

private:
    // Counted, so the asset lives at least as long as the row.
    Kernel::CPtr<NavTreeDocAsset> m_pAsset;
    // Not counted: the node must stay in place for as long as the row is used.
    HyperlinkTree* m_pNode;
};
