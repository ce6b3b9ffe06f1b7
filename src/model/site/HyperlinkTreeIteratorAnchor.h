#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The page's anchors marked for navigation; with none, the site's first page alone.
class HyperlinkTreeIteratorAnchor : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 12;

    HyperlinkTreeIteratorAnchor(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                bool forExport, const Options& options);

    void Next() override;
    int GetKind() const override { return kKind; }
};
