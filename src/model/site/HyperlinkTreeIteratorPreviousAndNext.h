#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// Up to four entries: home, previous sibling, parent and next sibling, a missing one standing in as an entry
// that links nowhere (with page names, missing siblings are left out).
class HyperlinkTreeIteratorPreviousAndNext : public HyperlinkTreeIterator
{
public:
    static constexpr int kKind = 3;

    HyperlinkTreeIteratorPreviousAndNext(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                         bool forExport, const Options& options);

    HyperlinkTree* Current() override;
    void Next() override;
    int GetKind() const override { return kKind; }
    CString GetLabel() override;
    bool HasTarget() override;

private:
    HyperlinkTree* EntryOfState() const;
    bool HasTargetInState() const;
    void PassStatesWithoutTarget();

    int m_nState = 1;
    HyperlinkTree* m_pPrevious = nullptr;
    HyperlinkTree* m_pUp = nullptr;
    HyperlinkTree* m_pNextEntry = nullptr;
};
