/*
 * Swaps the values of the live link and the command's link in Redo, which Do and Undo also call,
 * so running it twice restores the start.
 */
#include "commands/web/HyperlinkTreeDocAssetCmd.h"

#include "document/web/DocAsset.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kInsertHyperlink = 1622;
} // namespace

HyperlinkTreeDocAssetCmd::HyperlinkTreeDocAssetCmd(DocAsset* asset, Hyperlink* liveLink, Hyperlink* link)
    : m_pAsset(asset), m_pLiveLink(liveLink), m_pLink(link)
{
}

HyperlinkTreeDocAssetCmd::~HyperlinkTreeDocAssetCmd() = default;

CString HyperlinkTreeDocAssetCmd::GetDescription(int) const
{
    return LoadResString(kInsertHyperlink);
}

void HyperlinkTreeDocAssetCmd::Redo()
{
    if (!m_pLiveLink)
        return;
    auto kept = std::make_unique<Hyperlink>(*m_pLiveLink);
    *m_pLiveLink = m_pLink ? *m_pLink : Hyperlink();
    m_pLink = std::move(kept);
    // Told after the swap, so that the users find the new value. Without an asset the link still
    // changes, but nobody is told.
    if (m_pAsset)
        m_pAsset->NotifyUsers();
}

void HyperlinkTreeDocAssetCmd::Do()
{
    Redo();
}

void HyperlinkTreeDocAssetCmd::Undo()
{
    Redo();
}
