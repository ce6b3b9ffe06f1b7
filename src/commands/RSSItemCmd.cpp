/*
 * Changes a feed item's link or its whole enclosure by swapping the stored values with the item's.
 * A setter picks the mode before Do, and without one the exchange does nothing. The item is held
 * by reference, so it must outlive the command.
 */
#include "commands/RSSItemCmd.h"

#include <utility>

#include "model/links/RSSFeed.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_RSS_FEEDS = 5248;
} // namespace

RSSItemCmd::RSSItemCmd(DornelDoc& document, RSSItem& item) : m_document(document), m_item(item) {}

RSSItemCmd::~RSSItemCmd() = default;

void RSSItemCmd::SetLink(const CString& link)
{
    m_nMode = Link;
    m_strValue = link;
}

void RSSItemCmd::SetEnclosure(const CString& enclosure, int length, const CString& type)
{
    m_nMode = Enclosure;
    m_strValue = enclosure;
    m_nLength = length;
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
        std::swap(m_item.m_strLink, m_strValue);
    } else if (m_nMode == Enclosure) {
        // Address, length and type move together, so that an Undo never leaves one enclosure's
        // address with another's length.
        std::swap(m_item.m_strEnclosure, m_strValue);
        std::swap(m_item.m_nEnclosureLength, m_nLength);
        std::swap(m_item.m_strEnclosureType, m_strType);
    }
}
