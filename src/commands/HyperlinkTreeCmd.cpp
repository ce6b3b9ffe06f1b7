/*
 * Changes a hyperlink in place by trading contents with a copy held by the command. The live link
 * stays the same object throughout, and a flag keeps Redo and Undo from swapping twice in a row.
 */
#include "commands/HyperlinkTreeCmd.h"

#include "commands/SelectionHints.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(HyperlinkTreeCmd, SelectionCmd)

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

void HyperlinkTreeCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void HyperlinkTreeCmd::Redo()
{
    if (!m_bSwapped)
        Swap();
}

void HyperlinkTreeCmd::Undo()
{
    if (m_bSwapped)
        Swap();
}

void HyperlinkTreeCmd::Swap()
{
    if (!m_pLiveLink)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Copied before the live link is overwritten.
    auto kept = std::make_unique<Hyperlink>(*m_pLiveLink);
    // Null means a blank link, possible only on the first swap; afterwards the command holds the
    // kept copy.
    if (m_pLink)
        *m_pLiveLink = *m_pLink;
    else
        *m_pLiveLink = Hyperlink();
    m_pLink = std::move(kept);
    m_bSwapped = !m_bSwapped;
    UpdateViews(SelectionHint::AfterChange);
}
