/*
 * Changes the site address and its link flag by exchanging values with the document, so that one
 * routine serves Do, Undo and Redo.
 */
#include "commands/WebSitePropertiesCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_WEB_SITE_PROPERTIES = 1747;
} // namespace

WebSitePropertiesCmd::WebSitePropertiesCmd(DornelDoc& document, UINT descriptionId)
    : m_Document(document), m_nDescriptionId(descriptionId ? descriptionId : IDS_SET_WEB_SITE_PROPERTIES)
{
}

WebSitePropertiesCmd::~WebSitePropertiesCmd() = default;

void WebSitePropertiesCmd::SetSiteUrl(const CString& url, bool forceAbsoluteLinks)
{
    m_dwChanges |= SiteUrl;
    m_strSiteUrl = url;
    m_bForceAbsoluteLinks = forceAbsoluteLinks;
}

CString WebSitePropertiesCmd::GetDescription(int) const
{
    return LoadResString(m_nDescriptionId);
}

void WebSitePropertiesCmd::Do()
{
    DocumentKeyValues& values = m_Document.GetKeyValues();
    if (m_dwChanges & SiteUrl) {
        // The first run goes through the setter and keeps the old address. If the document held A
        // and B is set, it then holds B/ and the command A; Undo swaps them back, and Redo brings
        // B/ again without the setter.
        if (!m_bNormalised) {
            // The document's setter gives the stored form its ending.
            const CString previous = values.m_strSiteBaseUrl;
            m_Document.SetSiteBaseUrl(m_strSiteUrl);
            m_strSiteUrl = previous;
            m_bNormalised = true;
        } else {
            std::swap(values.m_strSiteBaseUrl, m_strSiteUrl);
        }
        // The flag needs no normalising, so it is swapped on every run.
        std::swap(values.m_bForceAbsoluteLinks, m_bForceAbsoluteLinks);
    }
}

void WebSitePropertiesCmd::Undo()
{
    Do();
}

void WebSitePropertiesCmd::Redo()
{
    Do();
}
