/*
 * Settles whether publishing may go on: an address already present ends the question, then the
 * site's setting is read, and the objects are walked only if that setting is off.
 */
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"

int WebAbsoluteLinkVisitor::VisitDrawObject(DrawObject* object)
{
    const Hyperlink* link = object ? object->GetHyperlink() : nullptr;
    if (link && link->m_bForceAbsolute) {
        m_bFound = true;
        return 2;
    }
    return 0;
}

bool WebAbsoluteLinkVisitor::CheckSiteUrl(bool force, const std::function<bool()>& askSiteUrl)
{
    if (!m_pDocument)
        return false;
    if (!m_pDocument->GetSiteBaseUrl().Trim().IsEmpty())
        return true;
    // The returns above leave NeedsAbsoluteLinks with its previous answer.
    m_bFound = m_pDocument->GetKeyValues().m_bForceAbsoluteLinks;
    if (!m_bFound)
        VisitDocument(m_pDocument);
    if (!force && !m_bFound)
        return true;
    return askSiteUrl && askSiteUrl() && !m_pDocument->GetSiteBaseUrl().Trim().IsEmpty();
}
