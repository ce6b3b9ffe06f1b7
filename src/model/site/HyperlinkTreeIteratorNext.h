#pragma once

#include "model/site/HyperlinkTreeIteratorSingleLink.h"

// The page's next sibling, or an entry that links nowhere.
class HyperlinkTreeIteratorNext : public HyperlinkTreeIteratorSingleLink
{
public:
    static constexpr int kKind = 7;

    HyperlinkTreeIteratorNext(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                              bool forExport, const Options& options);

    int GetKind() const override { return kKind; }
};
