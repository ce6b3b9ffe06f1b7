/*
 * Starts at the current page's first child, past home and skipped entries, and falls back to home
 * when none is left. Later steps come from the level base class.
 */
#include "model/site/HyperlinkTreeIteratorChildLevel.h"

HyperlinkTreeIteratorChildLevel::HyperlinkTreeIteratorChildLevel(IDornelDoc* document, WebSiteDocPage* page,
                                                                 HyperlinkTree*, bool forExport,
                                                                 const Options& options)
    : HyperlinkTreeIteratorLevel(document, page, forExport, options)
{
    BuildTree();
    m_bHomePending = options.includeHome;
    m_pPosition = FirstChild(m_pCurrent);
    if (m_pPosition && m_pPosition == m_pHome)
        m_pPosition = NextSibling(m_pPosition);
    ApplySkipRule();
    // A page without children shows the way home.
    if (!m_pPosition)
        m_bHomePending = true;
    // Home stays pending only if the tree has a home entry; otherwise Current would give null
    // before the children were walked.
    m_bHomePending = m_bHomePending && m_pHome;
}
