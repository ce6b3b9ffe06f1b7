#pragma once

#include "model/site/HyperlinkTreeIteratorLevel.h"

// The entries of the level above the page (the top level for a top-level page), the home page ahead of them
// when asked or when that level begins with it, never in the middle.
class HyperlinkTreeIteratorParentLevel : public HyperlinkTreeIteratorLevel
{
public:
    static constexpr int kKind = 1;

    HyperlinkTreeIteratorParentLevel(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                     bool forExport, const Options& options);

    int GetKind() const override { return kKind; }
};
