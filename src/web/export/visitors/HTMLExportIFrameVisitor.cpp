/*
 * Lists a start page and the site pages shown in its inline frames, by walking the start page's
 * spread and adding each link target found.
 */
#include "web/export/visitors/HTMLExportIFrameVisitor.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"

HTMLExportIFrameVisitor::HTMLExportIFrameVisitor(DornelDoc* document, int startPage)
    : m_pDocument(document), m_nStartPage(startPage)
{
}

const std::vector<int>& HTMLExportIFrameVisitor::Collect()
{
    // Starts the list afresh, so Collect can be called again.
    m_Pages.assign(1, m_nStartPage);
    if (Spread* spread = m_pDocument ? m_pDocument->GetSpreadOfPage(m_nStartPage) : nullptr)
        VisitSpread(spread);
    return m_Pages;
}

int HTMLExportIFrameVisitor::VisitIFrameObject(IFrameObject* frame)
{
    const Hyperlink* link = VisitAsParent<DrawObject>(frame)->GetHyperlink();
    if (link && link->GetType() == Hyperlink::SitePage) {
        const int page = link->GetTargetPage();
        // With 5 pages, targets 0 to 4 pass; the search drops repeats, the start page included.
        if (page >= 0 && page < m_pDocument->GetNumPages() &&
            std::find(m_Pages.begin(), m_Pages.end(), page) == m_Pages.end())
            m_Pages.push_back(page);
    }
    return Visitor::SkipChildren;
}
