#pragma once

#include <map>

#include "model/visitors/links/CompleteHyperlinkVisitor.h"

// Points the site-page links of content copied from template pages at the
// pages those template pages became: a page the map sends to -1 was not
// inserted and its links become empty; pages not in the map keep theirs.
// The text changes are not recorded: the text is new content of the
// inserted pages, which go and come back as a whole.
class TemplateUpdateHyperlinkVisitor : public CompleteHyperlinkVisitor
{
public:
    TemplateUpdateHyperlinkVisitor(IDornelDoc* templateDocument, IDornelDoc* targetDocument,
                                   const std::map<int, int>& pageMap);
    ~TemplateUpdateHyperlinkVisitor() override;

    int VisitLink(Hyperlink& link) override;
    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override;

private:
    // The mapped page of a template page, when the map has it.
    bool Lookup(int page, int& mapped) const;

    std::map<int, int> m_PageMap;
};
