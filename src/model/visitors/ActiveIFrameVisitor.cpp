/*
 * Lists objects of a document together with the page each is met on. The document walk sets the
 * current spread, the object visits filter by the two constructor flags, and the recording step
 * takes page name and number from that spread. Entries point at the document's objects without
 * owning them, and neither list is emptied between walks, so a second walk adds to the first.
 */
#include "model/visitors/ActiveIFrameVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/IActiveDocumentFrame.h"
#include "model/webinfo/WebPageProperties.h"

QString ActiveIFrameVisitor::Entry::Label() const
{
    return QStringLiteral("%1 : %2").arg(PageName.ToQString(), FrameName.ToQString());
}

int ActiveIFrameVisitor::VisitDocument(IDornelDoc* document)
{
    if (!document)
        return 0;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        m_pCurrentSpread = document->GetSpread(i);
        if (m_pCurrentSpread)
            VisitSpreadWithMasters(m_pCurrentSpread);
    }
    // Record adds nothing without a current spread, so frames visited outside this walk are not
    // listed under the last page.
    m_pCurrentSpread = nullptr;
    return 0;
}

void ActiveIFrameVisitor::Record(DrawObject* object, std::vector<Entry>& into) const
{
    const WebPageProperties* properties = m_pCurrentSpread ? m_pCurrentSpread->GetPageProperties() : nullptr;
    if (!properties)
        return;
    Entry entry;
    entry.PageIndex = m_pCurrentSpread->GetSpreadNumber();
    entry.PageName = m_bShowPagesAsFilenames ? properties->GetOutputPath() : properties->GetPageName();
    entry.Object = object;
    entry.FrameName = object->GetObjectID();
    into.push_back(entry);
}

int ActiveIFrameVisitor::VisitIFrameObject(IFrameObject* frame)
{
    // The visit chain shares the object's address with its drawable.
    auto* drawable = reinterpret_cast<DrawObject*>(frame);
    const auto* active = dynamic_cast<const IActiveDocumentFrame*>(drawable);
    if (!m_bSkipInlineFrames && active && active->IsActiveDocumentFrame())
        Record(drawable, m_Frames);
    return 0;
}

int ActiveIFrameVisitor::VisitSiteSearchObject(SiteSearchObject* object)
{
    if (m_bCollectSearchObjects)
        Record(reinterpret_cast<DrawObject*>(object), m_SearchObjects);
    return 0;
}
