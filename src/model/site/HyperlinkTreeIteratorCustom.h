#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// The entries of a custom list the caller owns: its first entry and that entry's following siblings.
class HyperlinkTreeIteratorCustom : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 10;

    HyperlinkTreeIteratorCustom(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                bool forExport, const Options& options);

    void Next() override;
    int GetKind() const override { return kKind; }
    void ReleaseTree() override;
    HyperlinkTree* GetRoot() override;

private:
    HyperlinkTree* m_pCustom;
};
