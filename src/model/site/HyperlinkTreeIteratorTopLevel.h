/*
 * Supplies the stepping and the kind number for a walk along the top level; Current and the labels
 * are inherited from the base iterator.
 */
#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The top-level entries in site order.
class HyperlinkTreeIteratorTopLevel : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 0;

    HyperlinkTreeIteratorTopLevel(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                  bool forExport, const Options& options);

    void Next() override;
    int GetKind() const override { return kKind; }
};
