/*
 * Walks a site's node tree depth first and hands pages, HTML pages and external links to their own
 * virtual visits; a node of another type gets no visit, but its children are still walked.
 */
#include "model/site/WebTreeVisitor.h"

#include "model/IDornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"

int WebTreeVisitor::Walk()
{
    if (!m_pDocument || m_pDocument->GetDocumentMode() == 2)
        return 0;
    // A document without site properties counts as an empty tree and gives 0, the same answer as a
    // completed walk.
    WebSiteProperties* site = m_pDocument->GetWebSiteProperties();
    return site ? VisitNode(site->GetFirstNode()) : 0;
}

// Siblings in a loop and children by recursion, so a long top level costs
// no stack.
int WebTreeVisitor::VisitNode(Tree* node)
{
    for (; node; node = node->GetNextSibling()) {
        int result = 0;
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
            result = VisitPage(page);
        else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node))
            result = VisitHtmlPage(html);
        else if (auto* link = dynamic_cast<WebTreeExternalLink*>(node))
            result = VisitExternalLink(link);
        // Leaving here skips the node's subtree and later siblings; the value passes unchanged
        // through the recursion levels to Walk's caller.
        if (result)
            return result;
        if (node->GetFirstChild()) {
            if (const int below = VisitNode(node->GetFirstChild()))
                return below;
        }
    }
    return 0;
}

int WebTreeVisitor::VisitPage(WebSiteDocPage*)
{
    return 0;
}

int WebTreeVisitor::VisitHtmlPage(WebTreeHtmlPage*)
{
    return 0;
}

int WebTreeVisitor::VisitExternalLink(WebTreeExternalLink*)
{
    return 0;
}
