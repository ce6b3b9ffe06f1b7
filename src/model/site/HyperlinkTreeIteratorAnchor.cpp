/*
 * Lists the anchors below one page, or a single site page when there are none. The constructor
 * first builds a tree from the page and stands on its first child; if that gives no position, it
 * drops that tree and builds the site's, without children or anchors.
 */
#include "model/site/HyperlinkTreeIteratorAnchor.h"

#include "model/IDornelDoc.h"
#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"

namespace {

// Keeps the forest's first top-level entry alone.
void DeleteLaterTopLevelEntries(HyperlinkTree* first)
{
    // Each entry is unlinked before it is deleted, because a top-level entry owns the entries
    // after it; the next one is then read again from first.
    while (Tree* later = first ? first->GetNextSibling() : nullptr) {
        later->Unlink();
        delete later;
    }
}

} // namespace

HyperlinkTreeIteratorAnchor::HyperlinkTreeIteratorAnchor(IDornelDoc* document, WebSiteDocPage* page,
                                                         HyperlinkTree*, bool forExport,
                                                         const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    if (page) {
        HyperlinkTree* home = nullptr;
        m_pTree = BuildNavLinkTreeFrom(document, page, page, home, m_pCurrent, false, true);
        DeleteLaterTopLevelEntries(m_pTree);
        m_pPosition = FirstChild(m_pTree);
    }
    if (!m_pPosition) {
        // Without anchors the bar shows the site's first page.
        delete m_pTree;
        // It may point into the tree just deleted.
        m_pCurrent = nullptr;
        m_pTree = BuildNavLinkTree(document, true, page, m_pHome, m_pCurrent, false, false);
        DeleteLaterTopLevelEntries(m_pTree);
        // The later entries are gone, so a pointer to anything but the surviving entry would
        // dangle.
        if (m_pCurrent != m_pTree)
            m_pCurrent = nullptr;
        if (m_pHome != m_pTree)
            m_pHome = nullptr;
        m_pPosition = m_pTree;
    }
}

void HyperlinkTreeIteratorAnchor::Next()
{
    Advance();
}
