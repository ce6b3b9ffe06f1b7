/*
 * Trades a held link or enclosure with the feed item's, depending on which setter was called last,
 * since both fill the same pointer. Also supplies the description text for the other feed
 * commands.
 */
#include "commands/web/RSSItemCmd.h"

#include <utility>

#include "model/Hyperlink.h"
#include "model/links/RSSItem.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_RSS_FEEDS = 5248;
} // namespace

RSSItemCmd::RSSItemCmd(DornelDoc& document, RSSItem& item) : m_document(document), m_item(item) {}

RSSItemCmd::~RSSItemCmd() = default;

void RSSItemCmd::SetLink(std::unique_ptr<Hyperlink> link)
{
    m_nMode = Link;
    m_pValue = std::move(link);
}

void RSSItemCmd::SetEnclosure(std::unique_ptr<Hyperlink> enclosure, DWORD size, const CString& type)
{
    m_nMode = Enclosure;
    m_pValue = std::move(enclosure);
    m_nSize = size;
    m_strType = type;
}

CString RSSItemCmd::FeedsDescription()
{
    return LoadResString(IDS_EDIT_RSS_FEEDS);
}

CString RSSItemCmd::GetDescription(int) const
{
    return FeedsDescription();
}

void RSSItemCmd::Do()
{
    Redo();
}

void RSSItemCmd::Undo()
{
    Redo();
}

void RSSItemCmd::Redo()
{
    if (m_nMode == Link) {
        m_pValue.reset(m_item.ExchangeItemLink(m_pValue.release()));
    } else if (m_nMode == Enclosure) {
        m_pValue.reset(m_item.ExchangeEnclosure(m_pValue.release()));
        // Size and type travel with the enclosure so that the three always match. If the item had
        // 500 and the command 900, the item now has 900 and the command keeps 500 for undo.
        std::swap(m_item.m_nEnclosureFileSize, m_nSize);
        std::swap(m_item.m_strEnclosureMimeType, m_strType);
    }
}
