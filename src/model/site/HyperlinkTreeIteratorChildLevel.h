#pragma once

#include "model/site/HyperlinkTreeIteratorLevel.h"

// The page's child entries (its anchors after its child pages), with the home page ahead of them when asked;
// a page without children shows the home page.
class HyperlinkTreeIteratorChildLevel : public HyperlinkTreeIteratorLevel
{
public:
    static constexpr int kKind = 4;

    HyperlinkTreeIteratorChildLevel(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                    bool forExport, const Options& options);

    int GetKind() const override { return kKind; }
};
