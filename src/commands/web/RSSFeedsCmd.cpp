/*
 * Hands the held collection to the document and keeps the one it returns.
 */
#include "commands/web/RSSFeedsCmd.h"

#include "commands/web/RSSItemCmd.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"

RSSFeedsCmd::RSSFeedsCmd(DornelDoc& document, std::unique_ptr<CRSSFeeds> feeds)
    : m_document(document), m_pFeeds(std::move(feeds))
{
}

RSSFeedsCmd::~RSSFeedsCmd() = default;

CString RSSFeedsCmd::GetDescription(int) const
{
    return RSSItemCmd::FeedsDescription();
}

void RSSFeedsCmd::Do()
{
    Redo();
}

void RSSFeedsCmd::Undo()
{
    Redo();
}

void RSSFeedsCmd::Redo()
{
    // The former collection replaces the held one, so the next call puts it back, even when either
    // is null.
    m_pFeeds = m_document.SetRSSFeeds(std::move(m_pFeeds));
}
