#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The trail from the page's top-level ancestor down to the page, with the home page first when asked.
class HyperlinkTreeIteratorBreadcrumb : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 11;

    HyperlinkTreeIteratorBreadcrumb(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                    bool forExport, const Options& options);

    HyperlinkTree* Current() override;
    void Next() override;
    int GetKind() const override { return kKind; }
    void Advance() override;

private:
    bool m_bHomePending = false;
};
