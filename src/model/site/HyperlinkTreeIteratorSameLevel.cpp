/*
 * Walks in three stages: the home entry, the parent entry, then the siblings from the first of the
 * level. The constructor prepares all three at once, and Current reports the first stage not yet
 * used up. Next uses up one stage at a time and moves along the level once both leading entries
 * are gone.
 */
#include "model/site/HyperlinkTreeIteratorSameLevel.h"

HyperlinkTreeIteratorSameLevel::HyperlinkTreeIteratorSameLevel(IDornelDoc* document, WebSiteDocPage* page,
                                                               HyperlinkTree*, bool forExport,
                                                               const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    // Pending is set only when a home entry exists, so Current cannot return null, which would end
    // the walk, while siblings are still to come.
    m_bHomePending = options.includeHome && m_pHome;
    HyperlinkTree* parent = Parent(m_pCurrent);
    // A parent that is the home page is dropped here when home is already listed first.
    if (options.includeParent && parent && !(options.includeHome && parent == m_pHome))
        m_pParentEntry = parent;
    m_pPosition = FirstOfLevel(m_pCurrent);
    if (options.hideCurrent && m_pPosition && m_pPosition == m_pCurrent)
        m_pPosition = NextSibling(m_pPosition);
    // The home entry ahead of the level is not listed again within it.
    if (options.includeHome && m_pPosition && m_pPosition == m_pHome)
        m_pPosition = NextSibling(m_pPosition);
    ApplySkipRule();
}

HyperlinkTree* HyperlinkTreeIteratorSameLevel::Current()
{
    if (m_bHomePending)
        return m_pHome;
    if (m_pParentEntry)
        return m_pParentEntry;
    return m_pPosition;
}

void HyperlinkTreeIteratorSameLevel::Next()
{
    if (m_bHomePending) {
        m_bHomePending = false;
        return;
    }
    if (m_pParentEntry) {
        // The position already stands on the first sibling to show, so Next returns without
        // advancing; otherwise that sibling would be lost.
        m_pParentEntry = nullptr;
        return;
    }
    Advance();
    ApplySkipRule();
}

void HyperlinkTreeIteratorSameLevel::Advance()
{
    m_pPosition = NextSibling(m_pPosition);
    // Home may lie anywhere in the level, so each step checks for it, not just the start.
    if (m_Options.includeHome && m_pPosition && m_pPosition == m_pHome)
        m_pPosition = NextSibling(m_pPosition);
}
