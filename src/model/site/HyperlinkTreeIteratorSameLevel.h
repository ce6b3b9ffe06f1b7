#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The entries of the page's own level, with the home page and the parent page ahead of them when asked.
class HyperlinkTreeIteratorSameLevel : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 2;

    HyperlinkTreeIteratorSameLevel(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                   bool forExport, const Options& options);

    HyperlinkTree* Current() override;
    void Next() override;
    int GetKind() const override { return kKind; }
    void Advance() override;

private:
    bool m_bHomePending = false;
    HyperlinkTree* m_pParentEntry = nullptr;
};
