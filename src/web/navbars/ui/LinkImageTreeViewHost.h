#pragma once

#include "ui/controls/LinkImageTreeView.h"

// The link tree view's link dialog (the hyperlink dialog with its
// title-only kind) and the site's links, for the views of this program.
class LinkImageTreeViewHost : public ILinkImageTreeHost
{
public:
    static constexpr int kNavBarMode = 7;
    static constexpr int kLinkMode = 1;

    bool EditLink(DornelDoc* document, bool navBarMode, HyperlinkTree& node, QWidget* parent) override;
    HyperlinkTree* BuildSiteLinkTree(DornelDoc* document) override;

    // Installs one host for the whole program.
    static void Install();
};
