/*
 * Shows the home entry once: the position starts on it and Next clears it. Without a home entry
 * the walk is empty from the start.
 */
#include "model/site/HyperlinkTreeIteratorHome.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kHomeWord = 3896;
}

HyperlinkTreeIteratorHome::HyperlinkTreeIteratorHome(IDornelDoc* document, WebSiteDocPage* page,
                                                     HyperlinkTree*, bool forExport, const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    // No skip rule follows, so hideCurrent does not remove home here.
    m_pPosition = m_pHome;
}

HyperlinkTree* HyperlinkTreeIteratorHome::Current()
{
    return m_pPosition;
}

void HyperlinkTreeIteratorHome::Next()
{
    m_pPosition = nullptr;
}

CString HyperlinkTreeIteratorHome::GetLabel()
{
    if (!m_pPosition)
        return CString();
    return m_Options.named ? m_pPosition->GetTitle() : LoadResString(kHomeWord);
}
