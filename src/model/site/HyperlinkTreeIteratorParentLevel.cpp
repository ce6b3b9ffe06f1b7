/*
 * Lists the level the current page's parent stands in, or the top level when the page has no
 * parent.
 */
#include "model/site/HyperlinkTreeIteratorParentLevel.h"

HyperlinkTreeIteratorParentLevel::HyperlinkTreeIteratorParentLevel(IDornelDoc* document, WebSiteDocPage* page,
                                                                   HyperlinkTree*, bool forExport,
                                                                   const Options& options)
    : HyperlinkTreeIteratorLevel(document, page, forExport, options)
{
    BuildTree();
    m_bHomePending = options.includeHome;
    if (HyperlinkTree* parent = Parent(m_pCurrent)) {
        // With C under B under A, and C current, the level is A's children, starting at the first.
        m_pPosition = FirstOfLevel(parent);
        // Home leads this level and is stepped over below, so it is shown ahead instead, even when
        // not asked for.
        if (m_pPosition && m_pPosition == m_pHome)
            m_bHomePending = true;
    } else {
        m_pPosition = m_pTree;
    }
    // A site whose home page is left out of navigation has no home entry.
    m_bHomePending = m_bHomePending && m_pHome;
    // Both may be null here, which NextSibling accepts.
    if (m_pPosition == m_pHome)
        m_pPosition = NextSibling(m_pPosition);
    ApplySkipRule();
}
