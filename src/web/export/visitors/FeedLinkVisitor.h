#pragma once

#include <vector>

#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "platform/mfc/CString.h"

// The feeds a page's links lead to: the hash of every link to one of the
// site's own feeds, on objects and in their text, in the order met.
class FeedLinkVisitor : public CompleteHyperlinkVisitor
{
public:
    explicit FeedLinkVisitor(IDornelDoc* document) : CompleteHyperlinkVisitor(document, true) {}

    int VisitLink(Hyperlink& link) override;
    int VisitTextLink(const Story::CHyperLinkAtt& link) override;

    bool LinksTo(const CString& hash) const;
    const std::vector<CString>& GetFeedHashes() const { return m_Hashes; }

private:
    void Add(const CString& reference);

    std::vector<CString> m_Hashes;
};
