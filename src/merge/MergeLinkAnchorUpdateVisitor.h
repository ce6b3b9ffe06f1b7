#pragma once

#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "platform/mfc/CString.h"

class MergeAnchorMap;

// Points each anchor link that names a record at that record's copy of
// its anchor, once every area is merged; a link to no record is cleared.
class MergeLinkAnchorUpdateVisitor : public CompleteHyperlinkVisitor
{
public:
    MergeLinkAnchorUpdateVisitor(IDornelDoc* document, const MergeAnchorMap* anchors);
    ~MergeLinkAnchorUpdateVisitor() override;

    int VisitLink(Hyperlink& link) override;
    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override;

private:
    // The copy of the anchor that the record number names: false when the
    // link keeps its target.
    bool FindCopy(int spread, const CString& name, int record, int& newSpread, CString& newName) const;

    const MergeAnchorMap* m_pAnchors;
};
