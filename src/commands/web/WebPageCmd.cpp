/*
 * Gives the site tree commands their common behaviour: Do forwards to Redo, the description is
 * empty, and two helpers send hints to the document's views.
 */
#include "commands/web/WebPageCmd.h"

#include "document/DornelDoc.h"
#include "model/docmodel/PagesHint.h"

WebPageCmd::WebPageCmd(DornelDoc& document, WebTree* node)
    : m_Document(document), m_pSite(document.GetWebSiteProperties()), m_pNode(node)
{
}

WebPageCmd::~WebPageCmd() = default;

CString WebPageCmd::GetDescription(int) const
{
    return CString();
}

void WebPageCmd::Do()
{
    Redo();
}

void WebPageCmd::Hint(LONG hint, CObject* hintObject)
{
    m_Document.UpdateAllViews(nullptr, hint, hintObject);
}

void WebPageCmd::PagesHint(LONG hint)
{
    ::PagesHint pages(&m_Document, false, m_nPageIndex, 1);
    // The hint object is a local, so a view may use it only during this call.
    m_Document.UpdateAllViews(nullptr, hint, &pages);
}
