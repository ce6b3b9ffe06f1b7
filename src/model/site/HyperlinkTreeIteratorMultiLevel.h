/*
 * Declares the walk that goes through the tree's levels, parents first.
 */
#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// Every entry of the link tree, depth first.
class HyperlinkTreeIteratorMultiLevel : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 13;

    HyperlinkTreeIteratorMultiLevel(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                    bool forExport, const Options& options);

    void Next() override;
    int GetKind() const override { return kKind; }
    // Goes to the first child, else to the nearest following sibling of the entry or an ancestor.
    void Advance() override;
};
