#pragma once

#include "model/site/HyperlinkTreeIteratorSingleLink.h"

// The page's parent, or an entry that links nowhere.
class HyperlinkTreeIteratorUp : public HyperlinkTreeIteratorSingleLink
{
public:
    static constexpr int kKind = 8;

    HyperlinkTreeIteratorUp(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom, bool forExport,
                            const Options& options);

    int GetKind() const override { return kKind; }
};
