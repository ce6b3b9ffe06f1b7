/*
 * Declares the walk that gives just the home entry.
 */
#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The home page, once.
class HyperlinkTreeIteratorHome : public HyperlinkTreeIterator
{
public:
    // Also the table row and factory used for kind numbers out of range.
    static constexpr int kKind = 5;

    HyperlinkTreeIteratorHome(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                              bool forExport, const Options& options);

    HyperlinkTree* Current() override;
    void Next() override;
    int GetKind() const override { return kKind; }
    CString GetLabel() override;
};
