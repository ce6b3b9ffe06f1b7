/*
 * Second step for anchor links: their record numbers are already absolute, and the map says which
 * spread and name each record's anchor received. VisitLink handles Hyperlink objects and
 * VisitTextRun handles links in text. Both parse the target, ask FindCopy for the new one and
 * write it back. The map must be complete before the walk, because a link may lead to a record
 * merged after its own.
 */
#include "merge/MergeLinkAnchorUpdateVisitor.h"

#include "merge/ApplyRunLink.h"
#include "merge/MergeAnchorMap.h"
#include "model/Hyperlink.h"
#include "model/links/AnchorText.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CParagraph.h"

namespace {

constexpr int kNoRecordGiven = -1;
constexpr int kNoRecord = -6;

} // namespace

MergeLinkAnchorUpdateVisitor::MergeLinkAnchorUpdateVisitor(IDornelDoc* document,
                                                           const MergeAnchorMap* anchors)
    : CompleteHyperlinkVisitor(document, false), m_pAnchors(anchors)
{
}

MergeLinkAnchorUpdateVisitor::~MergeLinkAnchorUpdateVisitor() = default;

bool MergeLinkAnchorUpdateVisitor::FindCopy(int spread, const CString& name, int record, int& newSpread,
                                            CString& newName) const
{
    // A plain link to an anchor of a merged area goes to the first copy.
    if (record == kNoRecordGiven)
        record = 0;
    const MergeAnchorEntry* entry = m_pAnchors ? m_pAnchors->Find(spread, name) : nullptr;
    // With three records only 0 to 2 pass. A record with no noted name also fails, and the outputs
    // are then left unwritten.
    if (!entry || record < 0 || record >= static_cast<int>(entry->recordNames.size()) ||
        entry->recordNames[record].IsEmpty())
        return false;
    newSpread = entry->recordSpreads[record];
    newName = entry->recordNames[record];
    return true;
}

int MergeLinkAnchorUpdateVisitor::VisitLink(Hyperlink& link)
{
    if (link.GetType() != Hyperlink::Anchor || !m_pAnchors)
        return 0;
    if (link.m_nRecordNum == kNoRecord) {
        link.Clear();
        return 0;
    }
    int spread = 0;
    CString name;
    link.ParseAnchor(spread, name);
    int newSpread = 0;
    CString newName;
    if (!FindCopy(spread, name, link.m_nRecordNum, newSpread, newName))
        return 0;
    link.SetAnchor(newSpread, newName);
    // The new name already identifies the copy, so the link becomes a plain one.
    link.m_nRecordNum = kNoRecordGiven;
    return 0;
}

int MergeLinkAnchorUpdateVisitor::VisitTextRun(Story::CParagraph& paragraph, int first, int last)
{
    const auto* link = dynamic_cast<const HyperLinkAttProxy*>(GetRunLink(paragraph[first]));
    if (!link || link->GetType() != Story::GlyphHyperLink::Anchor || !m_pAnchors)
        return 0;
    if (link->m_nRecordNum == kNoRecord) {
        // A default-made attribute replaces the run's link.
        ApplyRunLink(paragraph, first, last, Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy));
        return 0;
    }
    int spread = 0;
    CString name;
    ParseAnchorText(link->GetString(), spread, name);
    int newSpread = 0;
    CString newName;
    if (!FindCopy(spread, name, link->m_nRecordNum, newSpread, newName))
        return 0;
    Kernel::CPtr<HyperLinkAttProxy> copy(new HyperLinkAttProxy(*link));
    CString text;
    // Spread 4 and name "Top_2" give "4#Top_2". The text and the anchor are set together so that
    // both name the same target.
    text.Format(u"%d#%s", newSpread, newName);
    copy->SetString(text);
    copy->SetAnchor(Story::CHyperLinkAtt::Anchor{newSpread, newName});
    copy->m_nRecordNum = kNoRecordGiven;
    ApplyRunLink(paragraph, first, last, copy);
    return 0;
}
