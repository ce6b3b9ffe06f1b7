/*
 * Starts at the head of the built tree and moves along its siblings, applying the skip rule after
 * each placement.
 */
#include "model/site/HyperlinkTreeIteratorTopLevel.h"

HyperlinkTreeIteratorTopLevel::HyperlinkTreeIteratorTopLevel(IDornelDoc* document, WebSiteDocPage* page,
                                                             HyperlinkTree*, bool forExport,
                                                             const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    m_pPosition = m_pTree;
    // The first entry may itself be one to skip, so the rule runs here as well as in Next.
    ApplySkipRule();
}

void HyperlinkTreeIteratorTopLevel::Next()
{
    Advance();
    ApplySkipRule();
}
