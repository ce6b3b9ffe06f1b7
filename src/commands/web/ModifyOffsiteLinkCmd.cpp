/*
 * Exchanges the node's text and link with the command's, but only the parts that were set, after
 * the base class has exchanged its own settings. Each run leaves the former values in the command
 * for the next.
 */
#include "commands/web/ModifyOffsiteLinkCmd.h"

#include <utility>

#include "model/Hyperlink.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_OFFSITE_LINK = 1649;
} // namespace

ModifyOffsiteLinkCmd::ModifyOffsiteLinkCmd(DornelDoc& document, WebTreeExternalLink& node)
    : WebTreeCmd(document, node), m_LinkNode(node)
{
}

ModifyOffsiteLinkCmd::~ModifyOffsiteLinkCmd() = default;

void ModifyOffsiteLinkCmd::SetText(const CString& text)
{
    m_dwLinkChanges |= Text;
    m_strText = text;
}

void ModifyOffsiteLinkCmd::SetLink(Hyperlink* link)
{
    // The bit marks the change, not the pointer, so a null link counts as a change and takes the
    // node's link away.
    m_dwLinkChanges |= Link;
    m_pLink.reset(link);
}

CString ModifyOffsiteLinkCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_OFFSITE_LINK);
}

bool ModifyOffsiteLinkCmd::HasChanges() const
{
    return WebTreeCmd::HasChanges() || m_dwLinkChanges != 0;
}

bool ModifyOffsiteLinkCmd::Exchange()
{
    WebTreeCmd::Exchange();
    if (m_dwLinkChanges & Text) {
        CString was = m_LinkNode.GetTitle();
        m_LinkNode.SetTitle(m_strText);
        m_strText = std::move(was);
    }
    if (m_dwLinkChanges & Link) {
        // The node hands over its old link before it receives the new one, so each has one owner
        // throughout.
        std::unique_ptr<Hyperlink> was(m_LinkNode.ReleaseHyperlink());
        m_LinkNode.SetHyperlink(m_pLink.release());
        m_pLink = std::move(was);
    }
    // The site lists show the item's text and link: they are told always.
    return true;
}
