/*
 * Walks the given list by siblings and never builds a tree, so m_pTree and m_pCurrent stay null:
 * deleting the iterator leaves the list alone, and hideCurrent skips nothing.
 */
#include "model/site/HyperlinkTreeIteratorCustom.h"

HyperlinkTreeIteratorCustom::HyperlinkTreeIteratorCustom(IDornelDoc* document, WebSiteDocPage* page,
                                                         HyperlinkTree* custom, bool forExport,
                                                         const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options), m_pCustom(custom)
{
    m_pPosition = custom;
    // A null list is simply an empty walk.
    ApplySkipRule();
}

void HyperlinkTreeIteratorCustom::Next()
{
    Advance();
    ApplySkipRule();
}

void HyperlinkTreeIteratorCustom::ReleaseTree()
{
    // The list belongs to the caller.
}

HyperlinkTree* HyperlinkTreeIteratorCustom::GetRoot()
{
    return m_pCustom;
}
