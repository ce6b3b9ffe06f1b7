/*
 * Walks from the top-level ancestor of the current page down to the page itself. Parent links only
 * lead upward, so each step climbs again from the current page to find the entry just below the
 * position.
 */
#include "model/site/HyperlinkTreeIteratorBreadcrumb.h"

HyperlinkTreeIteratorBreadcrumb::HyperlinkTreeIteratorBreadcrumb(IDornelDoc* document, WebSiteDocPage* page,
                                                                 HyperlinkTree*, bool forExport,
                                                                 const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    m_bHomePending = options.includeHome && m_pHome;
    m_pPosition = m_pCurrent;
    while (Parent(m_pPosition))
        m_pPosition = Parent(m_pPosition);
    ApplySkipRule();
    if (m_bHomePending) {
        // Home is shown once, as the first crumb.
        if (m_pPosition == m_pHome)
            m_bHomePending = false;
    } else if (!m_pPosition) {
        // No trail is left, for instance when the page has no entry, so home is shown alone if
        // there is one.
        m_pPosition = m_pHome;
    }
}

HyperlinkTree* HyperlinkTreeIteratorBreadcrumb::Current()
{
    return m_bHomePending ? m_pHome : m_pPosition;
}

void HyperlinkTreeIteratorBreadcrumb::Next()
{
    if (m_bHomePending) {
        m_bHomePending = false;
        ApplySkipRule();
        return;
    }
    Advance();
    ApplySkipRule();
}

// The next crumb is the ancestor of the current page just below the
// position; the trail ends at the current page.
void HyperlinkTreeIteratorBreadcrumb::Advance()
{
    if (!m_pPosition || m_pPosition == m_pCurrent) {
        m_pPosition = nullptr;
        return;
    }
    // With C under B under A, C current and the position at A, the climb passes C, whose parent is
    // B, and stops at B. With includeHome it also stops just below home, which was already shown
    // as the first crumb.
    HyperlinkTree* node = m_pCurrent;
    while (node) {
        HyperlinkTree* parent = Parent(node);
        if (parent == m_pPosition || (m_Options.includeHome && parent && parent == m_pHome))
            break;
        node = parent;
    }
    m_pPosition = node;
}
