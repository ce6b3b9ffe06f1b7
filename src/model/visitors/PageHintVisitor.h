#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class CPageHint;
class Page;

// The page hints of a spread that lie on one page, moved to positions
// relative to that page's top-left corner. Run with VisitSpread on the
// page's spread; the spread's objects are not walked.
class PageHintVisitor : public Visitor
{
public:
    explicit PageHintVisitor(Page* wantedPage) : WantedPage(wantedPage) {}

    int VisitSpread(Spread* spread) override;

    int GetCount() const { return static_cast<int>(Hints.size()); }
    // Null out of range.
    CPageHint* GetHint(int index) const;

    Page* WantedPage;
    std::vector<CPageHint*> Hints;
};
