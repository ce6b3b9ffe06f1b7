/*
 * Swaps the contents of two links, not their pointers, so the live link keeps its address and the
 * next run can still reach it.
 */
#include "commands/web/HyperlinkTreeCmd.h"

#include "commands/SelectionHints.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(HyperlinkTreeCmd, ExchangeSelectionCmd)

namespace {
constexpr UINT IDS_INSERT_HYPERLINK = 1622;
} // namespace

HyperlinkTreeCmd::HyperlinkTreeCmd(Hyperlink* liveLink, Hyperlink* link) : m_pLiveLink(liveLink), m_pLink(link)
{
}

HyperlinkTreeCmd::~HyperlinkTreeCmd() = default;

CString HyperlinkTreeCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_HYPERLINK);
}

void HyperlinkTreeCmd::Exchange()
{
    if (!m_pLiveLink)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Copied before the assignment overwrites it. With a null m_pLink the live link becomes a
    // default Hyperlink, and this copy brings it back on undo.
    auto kept = std::make_unique<Hyperlink>(*m_pLiveLink);
    if (m_pLink)
        *m_pLiveLink = *m_pLink;
    else
        *m_pLiveLink = Hyperlink();
    m_pLink = std::move(kept);
    Exchanged();
    UpdateViews(SelectionHint::AfterChange);
}
