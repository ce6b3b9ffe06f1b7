#pragma once

#include "model/site/HyperlinkTreeIteratorSingleLink.h"

// The page's previous sibling, or an entry that links nowhere.
class HyperlinkTreeIteratorPrevious : public HyperlinkTreeIteratorSingleLink
{
public:
    static constexpr int kKind = 6;

    HyperlinkTreeIteratorPrevious(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                  bool forExport, const Options& options);

    int GetKind() const override { return kKind; }
};
