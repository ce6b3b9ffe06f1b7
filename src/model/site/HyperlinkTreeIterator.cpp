/*
 * Holds the common part of a walk over a page's navigation links: the tree it owns, the position
 * in it and the steps between neighbours. A kind's constructor places m_pPosition, often after
 * BuildTree, and its Next usually moves it with Advance and then ApplySkipRule. Home and current
 * point into the tree and own nothing, so deleting it must clear them.
 */
#include "model/site/HyperlinkTreeIterator.h"

#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteDocPage.h"

HyperlinkTreeIterator::HyperlinkTreeIterator(IDornelDoc* document, WebSiteDocPage* page, bool forExport,
                                             const Options& options)
    : m_pDocument(document), m_pPage(page), m_bForExport(forExport), m_Options(options)
{
}

HyperlinkTreeIterator::~HyperlinkTreeIterator()
{
    // Virtual dispatch has already left the derived classes here, so this runs the base version
    // even where a kind overrides ReleaseTree.
    ReleaseTree();
}

void HyperlinkTreeIterator::ReleaseTree()
{
    delete m_pTree;
    m_pTree = nullptr;
    m_pHome = nullptr;
    m_pCurrent = nullptr;
    m_pPosition = nullptr;
}

HyperlinkTree* HyperlinkTreeIterator::Current()
{
    return m_pPosition;
}

CString HyperlinkTreeIterator::GetLabel()
{
    HyperlinkTree* entry = Current();
    return entry ? entry->GetTitle() : CString();
}

bool HyperlinkTreeIterator::HasTarget()
{
    return true;
}

HyperlinkTree* HyperlinkTreeIterator::GetRoot()
{
    return m_pTree;
}

void HyperlinkTreeIterator::BuildTree()
{
    m_pTree =
        BuildNavLinkTree(m_pDocument, true, m_pPage, m_pHome, m_pCurrent, true, m_Options.includeAnchors);
}

void HyperlinkTreeIterator::ApplySkipRule()
{
    // Advance is virtual, so a kind's own step decides what comes after a skipped entry. The loop
    // ends once that step runs out of entries and gives null.
    while (m_pPosition &&
           ((m_pPosition == m_pCurrent && m_Options.hideCurrent) || !m_pPosition->IsInNavigation()))
        Advance();
}

void HyperlinkTreeIterator::Advance()
{
    m_pPosition = NextSibling(m_pPosition);
}

HyperlinkTree* HyperlinkTreeIterator::FirstOfLevel(HyperlinkTree* entry) const
{
    if (!entry)
        return nullptr;
    // Top-level entries have no parent, so their level starts at the tree's first entry.
    HyperlinkTree* parent = Parent(entry);
    return parent ? FirstChild(parent) : m_pTree;
}

HyperlinkTree* HyperlinkTreeIterator::Parent(HyperlinkTree* entry)
{
    return entry ? static_cast<HyperlinkTree*>(entry->GetParent()) : nullptr;
}

HyperlinkTree* HyperlinkTreeIterator::FirstChild(HyperlinkTree* entry)
{
    return entry ? static_cast<HyperlinkTree*>(entry->GetFirstChild()) : nullptr;
}

HyperlinkTree* HyperlinkTreeIterator::NextSibling(HyperlinkTree* entry)
{
    return entry ? static_cast<HyperlinkTree*>(entry->GetNextSibling()) : nullptr;
}

HyperlinkTree* HyperlinkTreeIterator::PreviousSibling(HyperlinkTree* entry)
{
    return entry ? static_cast<HyperlinkTree*>(entry->GetPreviousSibling()) : nullptr;
}
