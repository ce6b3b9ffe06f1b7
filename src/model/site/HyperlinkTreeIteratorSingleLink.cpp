/*
 * Gives exactly one entry, then ends. The constructor resolves the wanted relative once; Current,
 * GetLabel and HasTarget answer from that result until Next marks the walk as done.
 */
#include "model/site/HyperlinkTreeIteratorSingleLink.h"

#include "platform/common/ResourceStrings.h"

HyperlinkTreeIteratorSingleLink::HyperlinkTreeIteratorSingleLink(IDornelDoc* document, WebSiteDocPage* page,
                                                                 bool forExport, const Options& options,
                                                                 Relative relative, UINT word)
    : HyperlinkTreeIterator(document, page, forExport, options), m_nWord(word)
{
    // The tree has to be built before the switch, which looks for relatives of m_pCurrent.
    BuildTree();
    switch (relative) {
    case Relative::PreviousSibling:
        m_pPosition = PreviousSibling(m_pCurrent);
        break;
    case Relative::NextSibling:
        m_pPosition = NextSibling(m_pCurrent);
        break;
    case Relative::Parent:
        m_pPosition = Parent(m_pCurrent);
        break;
    }
    // Remembered apart from the position, so that a missing relative differs from a finished walk:
    // the first gives the placeholder, the second null.
    m_bNoTarget = !m_pPosition;
}

HyperlinkTree* HyperlinkTreeIteratorSingleLink::Current()
{
    if (m_bDone)
        return nullptr;
    return m_bNoTarget ? &m_Placeholder : m_pPosition;
}

void HyperlinkTreeIteratorSingleLink::Next()
{
    m_bDone = true;
}

CString HyperlinkTreeIteratorSingleLink::GetLabel()
{
    if (m_bDone)
        return CString();
    // HasTarget guards the dereference; without a relative the fixed word is used even when names
    // are asked for.
    if (m_Options.named && HasTarget())
        return m_pPosition->GetTitle();
    return LoadResString(m_nWord);
}

bool HyperlinkTreeIteratorSingleLink::HasTarget()
{
    return !m_bNoTarget;
}
