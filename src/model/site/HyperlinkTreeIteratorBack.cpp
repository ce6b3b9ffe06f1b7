/*
 * Offers a single history-back link kept as a member, so no site tree is built or freed. Current
 * gives it until Next clears the pending flag, after which the walk is over.
 */
#include "model/site/HyperlinkTreeIteratorBack.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kBackWord = 3876;
}

HyperlinkTreeIteratorBack::HyperlinkTreeIteratorBack(IDornelDoc* document, WebSiteDocPage* page,
                                                     HyperlinkTree*, bool forExport, const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    m_Back.GetHyperlink().SetURL(CString(u"javascript:history.back()"));
}

HyperlinkTree* HyperlinkTreeIteratorBack::Current()
{
    return m_bPending ? &m_Back : nullptr;
}

void HyperlinkTreeIteratorBack::Next()
{
    m_bPending = false;
}

CString HyperlinkTreeIteratorBack::GetLabel()
{
    return LoadResString(kBackWord);
}

HyperlinkTree* HyperlinkTreeIteratorBack::GetRoot()
{
    // Points into this iterator, so it must not be deleted or kept longer than it.
    return &m_Back;
}
