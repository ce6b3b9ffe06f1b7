#include "web/navbars/FindNavBarHyperlinkVisitor.h"

#include <memory>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/objects/NavBarObject.h"

FindNavBarHyperlinkVisitor::FindNavBarHyperlinkVisitor(DornelDoc* document, Page* soughtPage, Spread* contextSpread)
    : FindHyperlinkVisitor(document, soughtPage, contextSpread), m_pDornelDoc(document)
{
}

int FindNavBarHyperlinkVisitor::VisitNavBarObject(NavBarObject* bar)
{
    if (!bar || !m_pDornelDoc)
        return 0;
    // A bar on a master page shows the links of the page that uses the master.
    Spread* spread = ContextSpread ? ContextSpread : dynamic_cast<Spread*>(bar->GetSpread());
    WebSiteDocPage* node = spread ? m_pDornelDoc->FindSitePage(spread) : nullptr;
    const std::unique_ptr<HyperlinkTreeIterator> links(bar->BuildLinkTree(m_pDornelDoc, node, true));
    if (!links)
        return 0;
    for (HyperlinkTree* entry = links->Current(); entry; links->Next(), entry = links->Current()) {
        const Hyperlink& link = entry->GetHyperlink();
        const bool leadsToAPage = link.GetType() == Hyperlink::SitePage || link.GetType() == Hyperlink::Anchor;
        if (leadsToAPage && PageMatches(link.GetTargetPage()))
            return 1;
    }
    return 0;
}

int FindNavBarHyperlinkVisitor::VisitScriptNavBarObject(ScriptNavBarObject* bar)
{
    // Only a custom list names its links itself; the other kinds are
    // built from the site tree on the visitor's side of the browser.
    if (!bar || bar->GetFactoryType() != NavBarObject::Custom)
        return 0;
    const NavTree* tree = bar->GetNavTree();
    const HyperlinkTree* root = tree ? tree->GetTree() : nullptr;
    return root ? CheckLinkTree(root) : 0;
}
