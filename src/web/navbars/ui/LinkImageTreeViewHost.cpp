/*
 * Serves the link tree view by running the hyperlink dialog on one node and by supplying the
 * site's link tree.
 */
#include "web/navbars/ui/LinkImageTreeViewHost.h"

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "document/DornelDoc.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/SiteNavigation.h"

bool LinkImageTreeViewHost::EditLink(DornelDoc* document, bool navBarMode, HyperlinkTree& node, QWidget* parent)
{
    WebHyperlinkSetup dialog(document, nullptr, navBarMode ? kNavBarMode : kLinkMode, parent);
    dialog.AddTitleOnlyPage();
    // The dialog is loaded from the node here and written back only after OK, so cancelling skips
    // the update.
    dialog.SetHyperlinkWithSeparators(&node);
    if (WebHyperlinkSetupBaseControls* controls = dialog.GetBaseControls()) {
        controls->RequireTitle(true);
        controls->m_bShowAccessKey = false;
        controls->m_bShowSeparators = navBarMode;
    }
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.UpdateHyperlinkWithSeparators(&node);
    return true;
}

HyperlinkTree* LinkImageTreeViewHost::BuildSiteLinkTree(DornelDoc* document)
{
    // The leading :: picks the free function; without it the method would call itself.
    return document ? ::BuildSiteLinkTree(document) : nullptr;
}

void LinkImageTreeViewHost::Install()
{
    // A static local lasts until the program ends, and repeated calls hand over the same host.
    static LinkImageTreeViewHost host;
    LinkImageTreeView::SetHost(&host);
}
