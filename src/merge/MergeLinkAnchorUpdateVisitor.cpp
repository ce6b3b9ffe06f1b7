#include "merge/MergeLinkAnchorUpdateVisitor.h"

#include "merge/MergeAnchorMap.h"
#include "model/Hyperlink.h"

namespace {

constexpr int kNoRecordGiven = -1;
constexpr int kNoRecord = -6;

} // namespace

MergeLinkAnchorUpdateVisitor::MergeLinkAnchorUpdateVisitor(IDornelDoc* document, const MergeAnchorMap* anchors)
    : CompleteHyperlinkVisitor(document, false), m_pAnchors(anchors)
{
}

MergeLinkAnchorUpdateVisitor::~MergeLinkAnchorUpdateVisitor() = default;

int MergeLinkAnchorUpdateVisitor::VisitLink(Hyperlink& link)
{
    if (link.GetType() != Hyperlink::Anchor || !m_pAnchors)
        return 0;
    int record = link.m_nRecordNum;
    if (record == kNoRecord) {
        link.Clear();
        return 0;
    }
    // A plain link to an anchor of a merged area goes to the first copy.
    if (record == kNoRecordGiven)
        record = 0;
    if (record < 0)
        return 0;
    int spread = 0;
    CString name;
    link.ParseAnchor(spread, name);
    const MergeAnchorEntry* entry = m_pAnchors->Find(spread, name);
    if (!entry || record >= static_cast<int>(entry->recordNames.size()) || entry->recordNames[record].IsEmpty())
        return 0;
    link.SetAnchor(entry->recordSpreads[record], entry->recordNames[record]);
    link.m_nRecordNum = kNoRecordGiven;
    return 0;
}
