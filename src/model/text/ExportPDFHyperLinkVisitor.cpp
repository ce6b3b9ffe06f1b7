/*
 * Takes the walk into a navigation bar by passing its leading child frames to the base's
 * VisitFrame. For children frame, frame, line, frame, the first two are visited and the loop stops
 * at the line, leaving the last frame out.
 */
#include "model/text/ExportPDFHyperLinkVisitor.h"

#include "model/text/frames/Frame.h"
#include "platform/story/atts/CHyperLinkAtt.h"

ExportPDFHyperLinkVisitor::ExportPDFHyperLinkVisitor(IDornelDoc* document, int mergeMode, bool composeAll,
                                                     bool collectAreas)
    : HyperLinkVisitor(document, mergeMode, composeAll, collectAreas)
{
}

int ExportPDFHyperLinkVisitor::VisitSiteMapNavBarObject(SiteMapNavBarObject* bar)
{
    DrawObject* object = VisitAsParent<DrawObject>(bar);
    for (Tree* child = object ? object->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        auto* frame = dynamic_cast<Frame*>(child);
        if (!frame)
            break;
        VisitFrame(frame);
    }
    // 1: the walk would visit the same frames again.
    return 1;
}
