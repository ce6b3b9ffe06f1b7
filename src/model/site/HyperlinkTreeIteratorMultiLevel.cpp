/*
 * Walks the whole link tree in pre-order, starting at its first top-level entry and passing
 * skipped entries by the same step.
 */
#include "model/site/HyperlinkTreeIteratorMultiLevel.h"

HyperlinkTreeIteratorMultiLevel::HyperlinkTreeIteratorMultiLevel(IDornelDoc* document, WebSiteDocPage* page,
                                                                 HyperlinkTree*, bool forExport,
                                                                 const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    m_pPosition = m_pTree;
    ApplySkipRule();
}

void HyperlinkTreeIteratorMultiLevel::Next()
{
    Advance();
    ApplySkipRule();
}

// Pre-order: a skipped entry's children are still reached.
void HyperlinkTreeIteratorMultiLevel::Advance()
{
    if (!m_pPosition)
        return;
    if (HyperlinkTree* child = FirstChild(m_pPosition)) {
        m_pPosition = child;
        return;
    }
    // Climbs until an entry has a next sibling. With A holding B and C, and D after A, the step
    // from C finds no sibling, climbs to A and lands on D.
    for (HyperlinkTree* node = m_pPosition; node; node = Parent(node)) {
        if (HyperlinkTree* next = NextSibling(node)) {
            m_pPosition = next;
            return;
        }
    }
    m_pPosition = nullptr;
}
