#pragma once

#include "model/visitors/links/CompleteHyperlinkVisitor.h"

class MergeAnchorMap;

// Points each anchor link that names a record at that record's copy of
// its anchor, once every area is merged; a link to no record is cleared.
class MergeLinkAnchorUpdateVisitor : public CompleteHyperlinkVisitor
{
public:
    MergeLinkAnchorUpdateVisitor(IDornelDoc* document, const MergeAnchorMap* anchors);
    ~MergeLinkAnchorUpdateVisitor() override;

    int VisitLink(Hyperlink& link) override;

private:
    const MergeAnchorMap* m_pAnchors;
};
