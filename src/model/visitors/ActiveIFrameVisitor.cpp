#include "model/visitors/ActiveIFrameVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"

int ActiveIFrameVisitor::VisitDocument(IDornelDoc* document)
{
    if (!document)
        return 0;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        m_pCurrentSpread = document->GetSpread(i);
        if (m_pCurrentSpread)
            VisitSpreadWithMasters(m_pCurrentSpread);
    }
    m_pCurrentSpread = nullptr;
    return 0;
}

int ActiveIFrameVisitor::VisitSiteSearchObject(SiteSearchObject* object)
{
    const WebPageProperties* properties = m_pCurrentSpread ? m_pCurrentSpread->GetPageProperties() : nullptr;
    if (!m_bCollectSearchObjects || !properties)
        return 0;
    // The visit chain shares the object's address with its drawable.
    auto* drawable = reinterpret_cast<DrawObject*>(object);
    Entry entry;
    entry.PageIndex = m_pCurrentSpread->GetSpreadNumber();
    entry.PageName = m_bShowPagesAsFilenames ? properties->GetOutputPath() : properties->GetPageName();
    entry.Object = drawable;
    entry.FrameName = drawable->GetObjectID();
    m_SearchObjects.push_back(entry);
    return 0;
}
