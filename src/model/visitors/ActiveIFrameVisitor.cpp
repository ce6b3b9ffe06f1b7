#include "model/visitors/ActiveIFrameVisitor.h"

#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"

int ActiveIFrameVisitor::VisitDocumentSpread(Spread* spread)
{
    const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    m_strPageName = properties ? properties->GetPageName() : CString();
    return Visitor::VisitDocumentSpread(spread);
}

int ActiveIFrameVisitor::VisitDrawObject(DrawObject*)
{
    return 0;
}
