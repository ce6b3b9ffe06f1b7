#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// One entry related to the page (its previous or next sibling or its
// parent), or an entry that links nowhere when the page has no such
// relative; labelled with a fixed word unless page names are asked for.
class HyperlinkTreeIteratorSingleLink : public HyperlinkTreeIterator
{
public:
    HyperlinkTree* Current() override;
    void Next() override;
    CString GetLabel() override;
    bool HasTarget() override;

protected:
    enum class Relative
    {
        PreviousSibling,
        NextSibling,
        Parent
    };

    HyperlinkTreeIteratorSingleLink(IDornelDoc* document, WebSiteDocPage* page, bool forExport,
                                    const Options& options, Relative relative, UINT word);

private:
    UINT m_nWord;
    bool m_bNoTarget = false;
    bool m_bDone = false;
};
