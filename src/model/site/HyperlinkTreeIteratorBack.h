#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// One entry that goes back in the browser's history; no tree is built.
class HyperlinkTreeIteratorBack : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 9;

    HyperlinkTreeIteratorBack(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                              bool forExport, const Options& options);

    HyperlinkTree* Current() override;
    void Next() override;
    int GetKind() const override { return kKind; }
    CString GetLabel() override;
    HyperlinkTree* GetRoot() override;

private:
    HyperlinkTree m_Back;
    bool m_bPending = true;
};
